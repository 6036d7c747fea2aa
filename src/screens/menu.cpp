/*
 * Builds the splash shown at start-up and the main menu, which opens the other windows by name.
 * The splash zeroes module1's shared instalments when it loads. On proceed it opens the menu,
 * destroys itself and then fires app().started. The menu turns static tables into buttons: one per
 * window, plus three household-file buttons routed to app().fileCommand. A language list is routed
 * to app().switchLanguage. Leaving goes through quitProgram, which asks the exit question and then
 * settles unsaved figures before app().quit.
 */
#include "menu.h"
#include "comparison_names.h"
#include "info_windows_names.h"
#include "menu_names.h"
#include "quotamira_facts.h"
#include "savings_names.h"
#include "step1_names.h"
#include "step2_names.h"
#include "step3_names.h"
#include "step4_names.h"
#include "step5_names.h"
#include "stress_names.h"

namespace screens {

FrmSplash::FrmSplash(core::App& application)
    : core::Window(application, frmSplash::kWindow, "") {
    addLabel(frmSplash::lblTitol, "QUOTAMIRA"); // untranslated: the program's name
    addLabel(frmSplash::lblVersio,
             calc::withArguments(calc::translate("frmSplash", "Versió %1"), {QUOTAMIRA_VERSION}));
}

// Each time the splash loads, the shared instalments in module1 are reset to zero.
void FrmSplash::load() {
    app().module1().zeroInstalments();
}

void FrmSplash::proceed() {
    // m_done turns a second timer tick or key press into a no-op, so the menu is opened and the
    // splash destroyed only once.
    if (m_done) return;
    m_done = true;
    core::App& program = app(); // this window may be gone once destroyed
    program.open(::Form2::kWindow);
    // destroy comes after open and before started. From here on only the local program reference
    // may be used, never this or a member.
    program.destroy(*this);
    if (program.started) program.started();
}

Form2::Form2(core::App& application)
    : core::Window(application, ::Form2::kWindow, "Quotamira") { // untranslated: the program's name
    // The title names the open household file, marked while it has unsaved figures.
    fileMark = FileMark::FileName;
    // One menu picture: its control name, its untranslated tooltip source, and the name of the
    // window it opens.
    struct MenuEntry {
        const char* button;
        const char* tooltip;
        const char* window;
    };
    static constexpr MenuEntry kButtons[] = {
        {::Form2::Image7, QUOTAMIRA_TRANSLATE_NOOP("Form2", "Instruccions"), frmPresentacion2::kWindow},
        {::Form2::Image6, QUOTAMIRA_TRANSLATE_NOOP("Form2", "Què estic pagant de prèstecs?"),
         frmPaso1::kWindow},
        {::Form2::Image4,
         QUOTAMIRA_TRANSLATE_NOOP("Form2", "Què em costaria demanar una nova hipoteca o renovar l'actual?"),
         frmPaso2::kWindow},
        {::Form2::Image5, QUOTAMIRA_TRANSLATE_NOOP("Form2", "Què em costaria demanar un préstec personal?"),
         frmPaso3::kWindow},
        {::Form2::Image15,
         QUOTAMIRA_TRANSLATE_NOOP("Form2",
                                  "Què em costaria reagrupar els meus préstecs en un préstec hipotecari?"),
         frmPaso4::kWindow},
        {::Form2::Image16,
         QUOTAMIRA_TRANSLATE_NOOP(
             "Form2",
             "Coneix el percentatge de la quota mensual dels teus préstecs sobre els teus ingressos"),
         frmPaso5::kWindow},
        {::Form2::Image2, QUOTAMIRA_TRANSLATE_NOOP("Form2", "Ajuda"), frmAyuda::kWindow},
        {::Form2::Image9, QUOTAMIRA_TRANSLATE_NOOP("Form2", "Ajuda Links d' interès"), frmLinks::kWindow},
    };
    for (const MenuEntry& e : kButtons) {
        // Copying the window name into a std::string gives each lambda its own target.
        std::string window = e.window;
        addButton(e.button, "", calc::translate("Form2", e.tooltip)).onClick = [this, window] {
            app().open(window);
        };
    }
    // Unlike the picture buttons, whose captions are empty, these three buttons carry both a
    // caption and a tooltip.
    addButton(::Form2::cmdComparativa, calc::translate("Form2", "Compara el cost total"),
              calc::translate("Form2", "Comparativa: quant pagaré en total amb cada opció?"))
        .onClick = [this] { app().open(frmComparativa::kWindow); };
    addButton(::Form2::cmdEstres, calc::translate("Form2", "I si pugen els tipus?"),
              calc::translate("Form2", "La quota de cada opció si l'Euríbor puja 1, 2 o 3 punts"))
        .onClick = [this] { app().open(frmEstres::kWindow); };
    addButton(::Form2::cmdEstalvis, calc::translate("Form2", "Avançar pagaments"),
              calc::translate("Form2", "Tinc diners per avançar: quin deute pago abans, i com?"))
        .onClick = [this] { app().open(frmEstalvis::kWindow); };
    addButton(::Form2::Image3, "", calc::translate("Form2", "Sortir del programa")).onClick = [this] {
        quitProgram();
    };
    struct FileEntry {
        const char* button;
        const char* caption;
        core::App::FileCommand command;
    };
    static constexpr FileEntry kFileButtons[] = {
        {kSaveButton, QUOTAMIRA_TRANSLATE_NOOP("Form2", "Desa"), core::App::FileCommand::Save},
        {kSaveAsButton, QUOTAMIRA_TRANSLATE_NOOP("Form2", "Desa com a..."), core::App::FileCommand::SaveAs},
        {kOpenButton, QUOTAMIRA_TRANSLATE_NOOP("Form2", "Obre..."), core::App::FileCommand::Open},
    };
    for (const FileEntry& e : kFileButtons) {
        // When fileCommand is null, the three file buttons do nothing.
        const core::App::FileCommand command = e.command;
        addButton(e.button, calc::translate("Form2", e.caption)).onClick = [this, command] {
            if (app().fileCommand) app().fileCommand(command);
        };
    }
    std::vector<std::string> languages;
    // current stays 0 (the first entry) when app().language matches no code. For example, "en"
    // gives 2, because two names are already in languages when English is reached.
    int current = 0;
    for (const LanguageItem& item : kLanguages) {
        if (app().language == item.code) current = int(languages.size());
        languages.emplace_back(item.name);
    }
    core::Choice& language =
        addChoice(kLanguageChoice, std::move(languages), calc::translate("Form2", "Llengua del programa"));
    language.setCurrent(current);
    // The choice's current index indexes kLanguages directly, because the list was built in the
    // same order. m_showingOnly keeps showLanguage from switching anything.
    language.onChange = [this, &language] {
        if (!m_showingOnly && app().switchLanguage) app().switchLanguage(kLanguages[language.current()].code);
    };
    // The pictures, the exit, the household file's buttons, then the comparison and the language.
    setTabOrder({::Form2::Image7, ::Form2::Image6, ::Form2::Image4, ::Form2::Image5, ::Form2::Image15,
                 ::Form2::Image16, ::Form2::Image2, ::Form2::Image9, ::Form2::Image3, kSaveButton,
                 kSaveAsButton, kOpenButton});
}

void Form2::showLanguage(const std::string& code) {
    for (std::size_t k = 0; k < std::size(kLanguages); ++k)
        if (code == kLanguages[k].code) {
            // Any onChange that this setCurrent triggers sees m_showingOnly raised and skips
            // switchLanguage. An unknown code leaves the list as it is.
            m_showingOnly = true;
            choice(kLanguageChoice).setCurrent(int(k));
            m_showingOnly = false;
        }
}

// The exit question as it always was; only then, figures not yet saved get their own question.
void Form2::quitProgram() {
    // Either question can stop the exit: a No to the first, or a false from settleUnsaved, returns
    // without quitting.
    if (!app().ask(calc::translate("Form2", kExitQuestion))) return;
    if (!app().settleUnsaved(calc::translate("Form2", kUnsavedQuestion))) return;
    app().quit();
}

// The main menu is never hidden: its close control asks the exit question.
void Form2::close() {
    // The window's close control therefore goes through the same two questions as the exit
    // picture.
    quitProgram();
}

} // namespace screens
