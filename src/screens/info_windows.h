// The windows that only inform: instructions, per-screen help, general help and links.
// Kept names: FrmPresentacion2, FrmMonitor, FrmAyuda, FrmLinks (frmPresentacion2 ...). Everything
// else is ours, in English.
#pragma once

#include "core/app.h"

namespace screens {

class FrmPresentacion2 : public core::Window {
public:
    explicit FrmPresentacion2(core::App& application);
    void load() override;
    // Shows explanation k (1..7) with its frame and hides the other six.
    void showExplanation(int k);
};

class FrmMonitor : public core::Window {
public:
    explicit FrmMonitor(core::App& application);
    void load() override;
    void close() override;
};

class FrmAyuda : public core::Window {
public:
    explicit FrmAyuda(core::App& application);
};

class FrmLinks : public core::Window {
public:
    explicit FrmLinks(core::App& application);
    static const char* const kAddresses[3];
};

} // namespace screens
