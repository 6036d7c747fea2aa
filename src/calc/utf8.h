// Strict UTF-8, as every text the program reads or writes must be: no overlong forms, no
// surrogates, nothing beyond U+10FFFF. One reading for workbook texts, folder names and
// household files, so they never disagree on what counts as text.
#pragma once

#include <cstddef>
#include <string_view>

namespace calc {

enum class Utf8Status {
    Valid,
    Invalid,
    CutAtEnd, // the text ends inside a character whose bytes so far were right
};

struct Utf8Character {
    Utf8Status status;
    char32_t codePoint; // when valid
    std::size_t length; // bytes taken when valid; 0 otherwise
};

// The character starting at byte `at` (below text.size()).
Utf8Character decodeUtf8(std::string_view text, std::size_t at);

// The whole text: Valid, or what stops it at its first bad character.
Utf8Status checkUtf8(std::string_view text);

inline bool isUtf8(std::string_view text) {
    return checkUtf8(text) == Utf8Status::Valid;
}

} // namespace calc
