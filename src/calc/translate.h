// The Qt-free layers' way to the user's language. Every text a user sees is written in Catalan in
// the source and handed to translate() with a context (the name of the window it belongs to, or
// "Quotamira" for texts of the whole program); the shell installs a translator that asks Qt's, so
// lupdate finds each call and the .ts files hold its Spanish and English. With no translator
// installed (the model's own tests) the Catalan text comes back as it is.
#pragma once

#include <string>

// Marks a text kept in a constant for lupdate; the constant is handed to calc::translate() with
// the same context where it is shown. lupdate knows it as QT_TRANSLATE_NOOP (-tr-function-alias).
#define QUOTAMIRA_TRANSLATE_NOOP(context, text) text

namespace calc {

// context and source are UTF-8; n >= 0 chooses the plural form and replaces %n.
using Translator = std::string (*)(const char* context, const char* source, const char* disambiguation,
                                   int n);

// The shell's translator for every later call; nullptr goes back to the Catalan texts.
void setTranslator(Translator translator);

// The text in the user's language. Both context and source must be string literals (or constants
// marked with QUOTAMIRA_TRANSLATE_NOOP), never built at run time, or lupdate cannot find them.
std::string translate(const char* context, const char* source, const char* disambiguation = nullptr,
                      int n = -1);

} // namespace calc
