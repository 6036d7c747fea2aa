// Creates any window of the program by its name (frmSplash, Form2, frmPaso1..frmPaso5,
// frmPresentacion2, frmMonitor, frmAyuda, frmLinks).
#pragma once

#include "core/app.h"

#include <memory>
#include <string>

namespace screens {

std::unique_ptr<core::Window> createWindow(core::App& app, const std::string& name);

} // namespace screens
