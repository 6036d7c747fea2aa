/*
 * Builds a window of the program from its name, using one fixed table that pairs each window's
 * declared name constant with a constructor for its class. Callers get the window to own, and no
 * window is registered anywhere by this code. A name not in the table gives nullptr.
 */
#include "factory.h"

#include "comparison.h"
#include "comparison_names.h"
#include "info_windows.h"
#include "info_windows_names.h"
#include "menu.h"
#include "menu_names.h"
#include "savings.h"
#include "savings_names.h"
#include "step1.h"
#include "step1_names.h"
#include "step2.h"
#include "step2_names.h"
#include "step3.h"
#include "step3_names.h"
#include "step4.h"
#include "step4_names.h"
#include "step5.h"
#include "step5_names.h"
#include "stress.h"
#include "stress_names.h"

#include <functional>
#include <map>

namespace screens {

// householdSchema uses this to make windows only to read their controls, and
// householdRestoreProblem passes it to a scratch App as that App's window maker.
std::unique_ptr<core::Window> createWindow(core::App& app, const std::string& name) {
    using Creator = std::function<std::unique_ptr<core::Window>(core::App&)>;
    // The table is built on the first call and shared by every later call. std::less<> allows
    // lookups by any string-like key.
    static const std::map<std::string, Creator, std::less<>> kCreators = {
        {frmSplash::kWindow, [](core::App& a) { return std::make_unique<FrmSplash>(a); }},
        {::Form2::kWindow, [](core::App& a) { return std::make_unique<Form2>(a); }},
        {frmPaso1::kWindow, [](core::App& a) { return std::make_unique<FrmPaso1>(a); }},
        {frmPaso2::kWindow, [](core::App& a) { return std::make_unique<FrmPaso2>(a); }},
        {frmPaso3::kWindow, [](core::App& a) { return std::make_unique<FrmPaso3>(a); }},
        {frmPaso4::kWindow, [](core::App& a) { return std::make_unique<FrmPaso4>(a); }},
        {frmPaso5::kWindow, [](core::App& a) { return std::make_unique<FrmPaso5>(a); }},
        {frmPresentacion2::kWindow, [](core::App& a) { return std::make_unique<FrmPresentacion2>(a); }},
        {frmMonitor::kWindow, [](core::App& a) { return std::make_unique<FrmMonitor>(a); }},
        {frmAyuda::kWindow, [](core::App& a) { return std::make_unique<FrmAyuda>(a); }},
        {frmLinks::kWindow, [](core::App& a) { return std::make_unique<FrmLinks>(a); }},
        {frmComparativa::kWindow, [](core::App& a) { return std::make_unique<FrmComparativa>(a); }},
        {frmEstres::kWindow, [](core::App& a) { return std::make_unique<FrmEstres>(a); }},
        {frmEstalvis::kWindow, [](core::App& a) { return std::make_unique<FrmEstalvis>(a); }},
    };
    auto it = kCreators.find(name);
    // Callers must check for nullptr.
    return it == kCreators.end() ? nullptr : it->second(app);
}

} // namespace screens
