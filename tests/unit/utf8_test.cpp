// Strict UTF-8: the one reading of text shared by workbooks, folder names and household files.
// Each case is a whole text; the boundaries of every sequence length and each kind of fault.
#include "calc/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using calc::Utf8Status;

// One case per whole text: the status checkUtf8 must report for it.
struct Utf8Case {
    const char* name;
    std::string text;
    Utf8Status expected;
};

// Each sequence length is tried at its first and last code point, with both sides of the surrogate
// gap, every overlong form and anything past U+10FFFF. A sequence missing bytes at the very end is
// CutAtEnd, while one broken before more text is Invalid. FirstOfEachLength gives its length of 10
// because it opens with a NUL byte, where a plain string literal would end.
const Utf8Case kUtf8Cases[] = {
    {"Empty", "", Utf8Status::Valid},
    {"Ascii", "Préstec  Personal 1", Utf8Status::Valid},
    {"LastOfEachLength", "\x7F\xDF\xBF\xEF\xBF\xBF\xF4\x8F\xBF\xBF", Utf8Status::Valid},
    {"FirstOfEachLength", std::string("\x00\xC2\x80\xE0\xA0\x80\xF0\x90\x80\x80", 10), Utf8Status::Valid},
    {"AroundSurrogates", "\xED\x9F\xBF\xEE\x80\x80", Utf8Status::Valid}, // U+D7FF, U+E000
    {"OverlongTwo", "a\xC0\xAF", Utf8Status::Invalid},                   // "/" in two bytes
    {"OverlongThree", "\xE0\x9F\xBF", Utf8Status::Invalid},
    {"OverlongFour", "\xF0\x8F\xBF\xBF", Utf8Status::Invalid},
    {"HighSurrogate", "\xED\xA0\x80", Utf8Status::Invalid},
    {"LowSurrogate", "\xED\xBF\xBF", Utf8Status::Invalid},
    {"BeyondLastCodePoint", "\xF4\x90\x80\x80", Utf8Status::Invalid},
    {"LeadBeyondF4", "\xF5\x80\x80\x80", Utf8Status::Invalid},
    {"FiveByteLead", "\xF8\x88\x80\x80\x80", Utf8Status::Invalid},
    {"LoneContinuation", "a\x80", Utf8Status::Invalid},
    {"ContinuationMissingInside",
     "\xE2\x82"
     "a",
     Utf8Status::Invalid},
    {"Latin1", "pr\xE9stec", Utf8Status::Invalid},
    {"CutAtEnd", "abc\xE2\x82", Utf8Status::CutAtEnd},
    {"CutAtEndAfterLead", "\xF0", Utf8Status::CutAtEnd},
};

class Utf8Test : public testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Test, ReadsTheWholeText) {
    const Utf8Case& c = GetParam();
    EXPECT_EQ(calc::checkUtf8(c.text), c.expected);
    // isUtf8 is true only for Valid; a text cut at its end counts as not UTF-8.
    EXPECT_EQ(calc::isUtf8(c.text), c.expected == Utf8Status::Valid);
}

INSTANTIATE_TEST_SUITE_P(Cases, Utf8Test, testing::ValuesIn(kUtf8Cases),
                         [](const testing::TestParamInfo<Utf8Case>& i) { return std::string(i.param.name); });

// Walks the text by each character's reported length: 1 + 2 + 3 + 4 bytes end exactly at the
// text's size of 10.
TEST(Utf8, DecodesOneCharacterAtATime) {
    const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"; // a, é, €, 😀
    const char32_t expected[] = {U'a', U'\u00E9', U'\u20AC', U'\U0001F600'};
    std::size_t at = 0;
    for (char32_t cp : expected) {
        const calc::Utf8Character c = calc::decodeUtf8(text, at);
        ASSERT_EQ(c.status, Utf8Status::Valid);
        EXPECT_EQ(c.codePoint, cp);
        at += c.length;
    }
    EXPECT_EQ(at, text.size());
    // A caller advancing by length must therefore check the status, or it would never move past a
    // fault.
    EXPECT_EQ(calc::decodeUtf8("\xED\xA0\x80", 0).length, 0u); // a bad character takes no bytes
}

} // namespace
