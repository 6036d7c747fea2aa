// The program's five simulation panels: the window each sits on and its controls.
#pragma once

#include "screens/panel.h"

namespace testsupport {

struct PanelOnScreen {
    const char* window;
    const screens::PanelControls& controls;
};

inline const PanelOnScreen kPanels[] = {
    {"frmPaso2", screens::kFirstPanel},  {"frmPaso2", screens::kSecondPanel},
    {"frmPaso3", screens::kSecondPanel}, {"frmPaso4", screens::kFirstPanel},
    {"frmPaso4", screens::kSecondPanel},
};

} // namespace testsupport
