/*
 * Keeps one translator for the whole process, set by setTranslator and read atomically on each
 * translate() call. With no translator set, translate() returns the source text with %n filled in.
 * withArguments fills %1 to %9 in a single left-to-right pass.
 */
#include "translate.h"

#include <atomic>

namespace calc {

namespace {

std::atomic<Translator> g_translator{nullptr};

// Without a translator: the Catalan text, with %n replaced as Qt's translate() does.
std::string untranslated(const char* source, int n) {
    std::string text(source);
    if (n < 0) return text;
    const std::string count = std::to_string(n);
    // Each search starts again just past the digits it has put in. For example, "%n de %n" with n
    // = 3 becomes "3 de 3".
    for (std::size_t at = text.find("%n"); at != std::string::npos; at = text.find("%n", at + count.size()))
        text.replace(at, 2, count);
    return text;
}

} // namespace

void setTranslator(Translator translator) {
    g_translator.store(translator);
}

std::string translate(const char* context, const char* source, const char* disambiguation, int n) {
    const Translator translator = g_translator.load();
    return translator ? translator(context, source, disambiguation, n) : untranslated(source, n);
}

std::string withArguments(std::string_view text, std::initializer_list<std::string_view> arguments) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only the single digit after % counts. With two arguments, "%12" gives argument 1
        // followed by a literal "2". %0, and any number above the argument count, are kept as
        // written.
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const std::size_t number = next >= '1' && next <= '9' ? std::size_t(next - '0') : 0;
        if (text[i] == '%' && number >= 1 && number <= arguments.size()) {
            result += *(arguments.begin() + (number - 1));
            ++i;
        } else {
            result += text[i];
        }
    }
    return result;
}

} // namespace calc
