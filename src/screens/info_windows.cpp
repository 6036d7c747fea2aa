/*
 * Builds the four windows that only inform: the instructions menu, the per-step help, the general
 * help and the links list. Each constructor registers its labels and buttons with core::Window and
 * wires clicks to app() calls: hide this window, open another by name, close a modal, or open an
 * address through the platform. The instructions window shows one of its seven explanations and
 * frames at a time through showExplanation, and load starts it on the first. The help window picks
 * its visible text in load from module1's PasoAyuda marker, so that marker has to be set before
 * the window loads.
 */
#include "info_windows.h"
#include "info_windows_names.h"
#include "step1_names.h"

#include "calc/translate.h"
#include "common.h"

#include <algorithm>
#include <iterator>
#include <utility>

#ifndef QUOTAMIRA_HOST_CONSUM
// A build definition may replace either host. The paths in kAddresses are joined to it by
// string-literal concatenation, so the value must be a string literal, and since those paths begin
// with a slash it should not end in one.
#define QUOTAMIRA_HOST_CONSUM "https://consum.oriventa.cat"
#endif
#ifndef QUOTAMIRA_HOST_ECOFIN
#define QUOTAMIRA_HOST_ECOFIN "https://ecofin.oriventa.cat"
#endif

namespace screens {

FrmPresentacion2::FrmPresentacion2(core::App& application)
    : core::Window(application, frmPresentacion2::kWindow,
                   calc::translate("frmPresentacion2", "INSTRUCCIONS")) {
    positionTwips = {{320, 1720}};
    background = core::rgb(224, 255, 255);
    addLabel(frmPresentacion2::Text1);
    static constexpr const char* kTooltips[] = {
        QUOTAMIRA_TRANSLATE_NOOP("frmPresentacion2", "Què estic pagant de prèstecs?"),
        QUOTAMIRA_TRANSLATE_NOOP("frmPresentacion2",
                                 "Què em costaria demanar una nova hipoteca o renovar l'actual?"),
        QUOTAMIRA_TRANSLATE_NOOP("frmPresentacion2", "Què em costaria demanar un préstec personal?"),
        QUOTAMIRA_TRANSLATE_NOOP("frmPresentacion2",
                                 "Què em costaria reagrupar els meus préstecs en un préstec hipotecari?"),
        QUOTAMIRA_TRANSLATE_NOOP(
            "frmPresentacion2",
            "Coneix el percentatge de la quota mensual dels teus préstecs sobre els teus ingressos"),
        QUOTAMIRA_TRANSLATE_NOOP("frmPresentacion2", "Ajuda"),
        QUOTAMIRA_TRANSLATE_NOOP("frmPresentacion2", "Sortir del programa")};
    // k runs 1..7 to match showExplanation's numbering, and i is its zero-based index into the
    // three parallel arrays. Capturing k by value gives each picture its own explanation.
    // Explanations and frames start hidden until load shows the first.
    for (int k = 1; k <= 7; ++k) {
        const std::size_t i = std::size_t(k - 1);
        addButton(frmPresentacion2::kPictures[i], "", calc::translate("frmPresentacion2", kTooltips[i]))
            .onClick = [this, k] { showExplanation(k); };
        addLabel(frmPresentacion2::kExplanations[i]).setVisible(false);
        addLabel(frmPresentacion2::kFrames[i]).setVisible(false);
    }
    // Image11 repeats the first picture's tooltip but behaves differently: it hides the
    // instructions and opens Step 1 instead of showing an explanation.
    addButton(frmPresentacion2::Image11, "",
              calc::translate("frmPresentacion2", "Què estic pagant de prèstecs?"))
        .onClick = [this] {
        app().hide(*this);
        app().open(frmPaso1::kWindow);
    };
    addButton(frmPresentacion2::Image12, "", calc::translate("frmPresentacion2", "Sortida pantalla"))
        .onClick = [this] { app().hide(*this); };
    // The pictures first, then their explanations.
    std::vector<std::string> order = {frmPresentacion2::Text1};
    for (const char* picture : frmPresentacion2::kPictures)
        order.push_back(picture);
    // Explanations and frames are labels and stay out of the tab order; the two action buttons
    // come last.
    order.insert(order.end(), {frmPresentacion2::Image11, frmPresentacion2::Image12});
    setTabOrder(order);
}

void FrmPresentacion2::load() {
    showExplanation(1);
}

// Every index is compared with k, so a k outside 1..7 hides all seven, and repeating the same k
// changes nothing.
void FrmPresentacion2::showExplanation(int k) {
    for (int j = 1; j <= 7; ++j) {
        label(frmPresentacion2::kFrames[std::size_t(j - 1)]).setVisible(j == k);
        label(frmPresentacion2::kExplanations[std::size_t(j - 1)]).setVisible(j == k);
    }
}

FrmMonitor::FrmMonitor(core::App& application)
    : core::Window(application, frmMonitor::kWindow,
                   calc::translate("frmMonitor", "Ajuda per omplir aquesta pantalla")) {
    // As a modal, it is dismissed through platform().closeModal, both by the close picture and by
    // close(), not by app().hide.
    modal = true;
    addLabel(frmMonitor::Image2);
    for (const char* help : frmMonitor::kStepHelp)
        addLabel(help).setVisible(false);
    // The three extra texts start hidden like the step help; load reveals at most one of them.
    addLabel(frmMonitor::txtComparativa).setVisible(false);
    addLabel(frmMonitor::txtEstres).setVisible(false);
    addLabel(frmMonitor::txtEstalvis).setVisible(false);
    core::Button& close = addButton(frmMonitor::Image1);
    close.handPointer = false;
    close.onClick = [this] { app().platform().closeModal(*this); };
}

void FrmMonitor::load() {
    // Each marker shows its own text alone.
    static constexpr std::pair<const char*, const char*> kTexts[] = {
        {"PASO1", frmMonitor::txtPaso1},   {"PASO2", frmMonitor::txtPaso2},
        {"PASO3", frmMonitor::txtPaso3},   {"PASO4", frmMonitor::txtPaso4},
        {"PASO5", frmMonitor::txtPaso5},   {"COMPARATIVA", frmMonitor::txtComparativa},
        {"ESTRES", frmMonitor::txtEstres}, {"ESTALVIS", frmMonitor::txtEstalvis}};
    // PasoAyuda is read at each load. For example, "PASO3" matches the third entry, and the loop
    // then shows txtPaso3 and hides the other seven.
    const std::string& marker = app().module1().PasoAyuda;
    const auto* shown = std::find_if(std::begin(kTexts), std::end(kTexts),
                                     [&marker](const auto& entry) { return marker == entry.first; });
    // An unknown marker leaves the texts as they are.
    if (shown == std::end(kTexts)) return;
    // Entries are compared by address rather than by name, so only the matched entry's label stays
    // visible.
    for (const auto& entry : kTexts)
        label(entry.second).setVisible(&entry == shown);
}

void FrmMonitor::close() {
    app().platform().closeModal(*this);
}

FrmAyuda::FrmAyuda(core::App& application)
    : core::Window(application, frmAyuda::kWindow, calc::translate("frmAyuda", "Ajuda")) {
    positionTwips = {{1520, 1820}};
    background = core::rgb(255, 255, 224);
    addLabel(frmAyuda::Text1);
    addButton(frmAyuda::Image8, "", calc::translate("frmAyuda", "Sortida pantalla")).onClick = [this] {
        app().hide(*this);
    };
}

// Each address is a host macro followed by a path, joined at compile time. Index k matches the
// k-th entry of kLinks and kCaptions.
const char* const FrmLinks::kAddresses[3] = {
    QUOTAMIRA_HOST_CONSUM "/temes_de_consum/serveisfinancers2/index.html",
    QUOTAMIRA_HOST_ECOFIN "/ecofin_webacc/AppJava/frontend/bibliografia_detall.jsp?id=8795&idioma=1",
    QUOTAMIRA_HOST_ECOFIN "/ecofin_webacc/AppJava/frontend/bibliografia_detall.jsp?id=6833&idioma=1"};

FrmLinks::FrmLinks(core::App& application)
    : core::Window(application, frmLinks::kWindow, calc::translate("frmLinks", "Links d´interès")) {
    background = core::rgb(208, 232, 255);
    addLabel(frmLinks::Label1, calc::translate("frmLinks", "En aquests enllaços trobaràs més informació:"));
    static constexpr const char* kCaptions[] = {
        QUOTAMIRA_TRANSLATE_NOOP("frmLinks", "Oriventa: Informació sobre serveis financers"),
        QUOTAMIRA_TRANSLATE_NOOP("frmLinks", "Oriventa: Fullet informatiu sobre reagrupament de crèdits"),
        QUOTAMIRA_TRANSLATE_NOOP("frmLinks", "Oriventa: Fullet informatiu sobre crèdits ràpids")};
    for (int k = 0; k < 3; ++k) {
        // The address is copied into a std::string so that each lambda owns its own copy. The same
        // text is both the button's tooltip and what openAddress receives.
        const std::string address = kAddresses[k];
        // The address shows as the link's tooltip, before the user follows it.
        addButton(frmLinks::kLinks[std::size_t(k)], calc::translate("frmLinks", kCaptions[k]), address)
            .onClick = [this, address] { app().platform().openAddress(address); };
    }
    addButton(frmLinks::Image8, "", calc::translate("frmLinks", "Sortida pantalla")).onClick = [this] {
        app().hide(*this);
    };
}

} // namespace screens
