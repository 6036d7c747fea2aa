#include "factory.h"

#include "comparison.h"
#include "info_windows.h"
#include "menu.h"
#include "step1.h"
#include "step2.h"
#include "step3.h"
#include "step4.h"
#include "step5.h"

#include <functional>
#include <map>

namespace screens {

std::unique_ptr<core::Window> createWindow(core::App& app, const std::string& name) {
    using Creator = std::function<std::unique_ptr<core::Window>(core::App&)>;
    static const std::map<std::string, Creator, std::less<>> kCreators = {
        {"frmSplash", [](core::App& a) { return std::make_unique<FrmSplash>(a); }},
        {"Form2", [](core::App& a) { return std::make_unique<Form2>(a); }},
        {"frmPaso1", [](core::App& a) { return std::make_unique<FrmPaso1>(a); }},
        {"frmPaso2", [](core::App& a) { return std::make_unique<FrmPaso2>(a); }},
        {"frmPaso3", [](core::App& a) { return std::make_unique<FrmPaso3>(a); }},
        {"frmPaso4", [](core::App& a) { return std::make_unique<FrmPaso4>(a); }},
        {"frmPaso5", [](core::App& a) { return std::make_unique<FrmPaso5>(a); }},
        {"frmPresentacion2", [](core::App& a) { return std::make_unique<FrmPresentacion2>(a); }},
        {"frmMonitor", [](core::App& a) { return std::make_unique<FrmMonitor>(a); }},
        {"frmAyuda", [](core::App& a) { return std::make_unique<FrmAyuda>(a); }},
        {"frmLinks", [](core::App& a) { return std::make_unique<FrmLinks>(a); }},
        {"frmComparativa", [](core::App& a) { return std::make_unique<FrmComparativa>(a); }},
    };
    auto it = kCreators.find(name);
    return it == kCreators.end() ? nullptr : it->second(app);
}

} // namespace screens
