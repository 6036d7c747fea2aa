// The start-up splash and the main menu.
// Kept names: FrmSplash (frmSplash), Form2. Everything else is ours, in English.
#pragma once

#include "calc/translate.h"
#include "core/app.h"
#include "menu_names.h"

namespace screens {

class FrmSplash : public core::Window {
public:
    explicit FrmSplash(core::App& application);
    void load() override;
    // The timer's first tick or a key press: main menu shown, splash closed. Runs once.
    void proceed();

private:
    bool m_done = false;
};

class Form2 : public core::Window {
public:
    // The household file's buttons.
    static constexpr const char* kSaveButton = ::Form2::cmdSave;
    static constexpr const char* kSaveAsButton = ::Form2::cmdSaveAs;
    static constexpr const char* kOpenButton = ::Form2::cmdOpen;
    // The language of the running program, each named in its own.
    static constexpr const char* kLanguageChoice = ::Form2::cboLanguage;
    struct LanguageItem {
        const char* code; // as App::language holds it
        const char* name;
    };
    static constexpr LanguageItem kLanguages[] = {
        {"ca", "Català"},  // untranslated: a language's name in itself
        {"es", "Español"}, // untranslated: a language's name in itself
        {"en", "English"}, // untranslated: a language's name in itself
    };
    // In Catalan; asked through calc::translate("Form2", ...).
    static constexpr const char* kExitQuestion =
        QUOTAMIRA_TRANSLATE_NOOP("Form2", "Sortir de l'aplicació. Desitja continuar?");
    // Asked after Yes to kExitQuestion when figures are not saved.
    static constexpr const char* kUnsavedQuestion = QUOTAMIRA_TRANSLATE_NOOP(
        "Form2", "Hi ha xifres que no s'han desat. Desitja desar-les abans de sortir?");

    explicit Form2(core::App& application);
    void close() override;
    // The language list shows the language of that code, with nothing switched.
    void showLanguage(const std::string& code);

private:
    void quitProgram();
    bool m_showingOnly = false;
};

} // namespace screens
