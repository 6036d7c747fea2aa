// The program's five simulation panels: the window each sits on and its controls.
#pragma once

#include "screens/panel.h"
#include "screens/step2_names.h"
#include "screens/step3_names.h"
#include "screens/step4_names.h"

namespace testsupport {

struct PanelOnScreen {
    const char* window;
    const screens::PanelControls& controls;
};

inline const PanelOnScreen kPanels[] = {
    {frmPaso2::kWindow, screens::kFirstPanel},  {frmPaso2::kWindow, screens::kSecondPanel},
    {frmPaso3::kWindow, screens::kSecondPanel}, {frmPaso4::kWindow, screens::kFirstPanel},
    {frmPaso4::kWindow, screens::kSecondPanel},
};

} // namespace testsupport
