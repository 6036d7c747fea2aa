// A light XML 1.0 well-formedness check, strict where a spreadsheet program's parser is: the
// document is UTF-8 with only characters XML allows, one root element, tags nest and match,
// attributes are quoted and unique, every & starts a known or numeric reference to an allowed
// character, and no text holds < or ]]>. No DTDs (the workbook parts never carry one).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace fuzzcheck {

struct XmlText {
    std::string element; // name of the element holding the text
    std::string text;    // the character data, references decoded
};

// Appends code point c (up to U+10FFFF) as UTF-8.
void appendUtf8(std::string& out, std::uint32_t c);

// Returns false and sets error on the first fault; texts gets every element's own text.
bool checkXml(std::string_view doc, std::string& error, std::vector<XmlText>* texts = nullptr);

} // namespace fuzzcheck
