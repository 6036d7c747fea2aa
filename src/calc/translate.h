// The Qt-free layers' way to the user's language. Every text a user sees is written in Catalan in
// the source and handed to translate() with a context (the name of the window it belongs to, or
// "Quotamira" for texts of the whole program); the shell installs a translator that asks Qt's, so
// lupdate finds each call and the .ts files hold its Spanish and English. With no translator
// installed (the model's own tests) the Catalan text comes back as it is.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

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

// A translated sentence with its parts put in: %1 to %9 become the arguments in one pass, as
// QString::arg with several arguments does, so a part's own "%2" is kept as written; a number with
// no argument stays as it is. Sentences are whole, with %1-style places, never glued from pieces.
std::string withArguments(std::string_view text, std::initializer_list<std::string_view> arguments);

} // namespace calc
