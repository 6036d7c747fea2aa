/*
 * Checks that a byte string is well-formed XML with a recursive-descent Parser and can hand back
 * the character data each element holds directly. checkXml builds a Parser whose run validates the
 * whole string as UTF-8 limited to XML characters, skips an optional declaration and the comments
 * or processing instructions around the root, parses exactly one root element, and then requires
 * the end of the input. All parsing steps share one cursor, m_p, and one message, m_error, which
 * keeps only the first fault. appendUtf8 is also used outside the parser to rebuild characters
 * from escapes.
 */
#include "xml_checker.h"

#include <cstdint>
#include <set>

namespace fuzzcheck {

// Picks the 1- to 4-byte form from the size of c; for example U+00E9 becomes 0xC0|(0xE9>>6) = 0xC3
// followed by 0x80|(0xE9&0x3F) = 0xA9.
void appendUtf8(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

namespace {

// The XML 1.0 character set: tab, LF and CR, then the ranges that leave out the other control
// characters, the surrogates and U+FFFE/U+FFFF.
bool allowedChar(std::uint32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

// Strict UTF-8 decoding: no overlong forms, no surrogates, nothing past U+10FFFF; with
// xmlChars, only the characters XML allows.
bool validUtf8(std::string_view s, std::string& error, bool xmlChars) {
    // Each pass decodes one sequence whose length n comes from the lead byte, and min is the
    // smallest code point that really needs n bytes.
    for (std::size_t p = 0; p < s.size();) {
        const unsigned char c = static_cast<unsigned char>(s[p]);
        std::size_t n = 0;
        std::uint32_t cp = 0, min = 0;
        if (c < 0x80) {
            n = 1, cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            n = 2, cp = c & 0x1Fu, min = 0x80;
        } else if ((c & 0xF0) == 0xE0) {
            n = 3, cp = c & 0x0Fu, min = 0x800;
        } else if ((c & 0xF8) == 0xF0) {
            n = 4, cp = c & 0x07u, min = 0x10000;
        } else {
            error = "byte " + std::to_string(p) + " starts no UTF-8 sequence";
            return false;
        }
        // Checked before the continuation bytes are read, so a truncated sequence is reported and
        // never read past the end.
        if (p + n > s.size()) {
            error = "UTF-8 sequence cut at the end";
            return false;
        }
        for (std::size_t k = 1; k < n; ++k) {
            const unsigned char d = static_cast<unsigned char>(s[p + k]);
            if ((d & 0xC0) != 0x80) {
                error = "bad UTF-8 continuation at byte " + std::to_string(p + k);
                return false;
            }
            cp = cp << 6 | (d & 0x3Fu);
        }
        // Rejects the longer encodings of small values; for example C0 80 decodes to 0, which is
        // below 0x80, so it is overlong.
        if (n > 1 && cp < min) {
            error = "overlong UTF-8 at byte " + std::to_string(p);
            return false;
        }
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF) || (xmlChars && !allowedChar(cp))) {
            error = "character U+" + std::to_string(cp) + " not allowed in XML at byte " + std::to_string(p);
            return false;
        }
        p += n;
    }
    return true;
}

bool nameStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':';
}
bool nameChar(char c) {
    return nameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}
bool space(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Holds only a view of the document, so the caller's string must outlive the parse; m_texts may be
// null when no texts are wanted.
class Parser {
public:
    Parser(std::string_view doc, std::vector<XmlText>* texts)
        : m_doc(doc)
        , m_texts(texts) {}

    // UTF-8 is checked first and as a whole, so the steps that follow can work byte by byte on
    // ASCII syntax; the body of the declaration is only skipped, never checked.
    bool run(std::string& error) {
        if (!validUtf8(m_doc, error, true)) return false;
        if (m_doc.substr(0, 5) == "<?xml" && !skipPast("?>")) return fail(error, "unterminated declaration");
        skipMisc();
        if (!element()) return fail(error, m_error);
        skipMisc();
        if (m_p != m_doc.size()) return fail(error, "content after the root element");
        return true;
    }

private:
    // The position reported is where the cursor stopped, which for a failed element is the place
    // where parsing gave up.
    bool fail(std::string& error, const std::string& what) {
        error = what + " (at byte " + std::to_string(m_p) + ")";
        return false;
    }
    // Only the first message is kept, so the outer calls that return false while unwinding do not
    // overwrite the real cause; it returns false so callers can write return bad(...).
    bool bad(const std::string& what) {
        if (m_error.empty()) m_error = what;
        return false;
    }
    bool at(std::string_view s) const { return m_doc.substr(m_p, s.size()) == s; }
    bool skipPast(std::string_view s) {
        const std::size_t e = m_doc.find(s, m_p);
        if (e == std::string_view::npos) return false;
        m_p = e + s.size();
        return true;
    }
    void skipSpace() {
        while (m_p < m_doc.size() && space(m_doc[m_p]))
            ++m_p;
    }
    // Whitespace, comments and processing instructions around the root.
    void skipMisc() {
        for (;;) {
            skipSpace();
            // An unterminated comment or instruction is not skipped, which leaves the cursor on it
            // so the root parse or the end check that follows reports it.
            if (at("<!--") && skipPast("-->")) continue;
            if (at("<?") && skipPast("?>")) continue;
            return;
        }
    }
    // Names are ASCII only, so an element or attribute name with any non-ASCII letter is refused.
    bool name(std::string& out) {
        const std::size_t start = m_p;
        if (m_p >= m_doc.size() || !nameStart(m_doc[m_p])) return bad("name expected");
        while (m_p < m_doc.size() && nameChar(m_doc[m_p]))
            ++m_p;
        out = m_doc.substr(start, m_p - start);
        return true;
    }
    // At '&': decodes one reference into out.
    bool reference(std::string& out) {
        // The ';' must come within 12 bytes of the '&'; for example "&#x10FFFF;" has its ';' 9
        // bytes on, and "&" followed by plain text with no nearby ';' fails.
        const std::size_t semi = m_doc.find(';', m_p);
        if (semi == std::string_view::npos || semi - m_p > 12) return bad("& without a reference");
        const std::string_view ref = m_doc.substr(m_p + 1, semi - m_p - 1);
        m_p = semi + 1;
        // The comma expression appends the character and then returns true.
        if (ref == "amp") return out += '&', true;
        if (ref == "lt") return out += '<', true;
        if (ref == "gt") return out += '>', true;
        if (ref == "quot") return out += '"', true;
        if (ref == "apos") return out += '\'', true;
        if (ref.size() < 2 || ref[0] != '#') return bad("unknown entity &" + std::string(ref) + ";");
        const bool hex = ref[1] == 'x';
        const std::string_view digits = ref.substr(hex ? 2 : 1);
        if (digits.empty()) return bad("empty character reference");
        std::uint32_t cp = 0;
        for (char c : digits) {
            int d = -1;
            if (c >= '0' && c <= '9') d = c - '0';
            if (hex && c >= 'a' && c <= 'f') d = c - 'a' + 10;
            if (hex && c >= 'A' && c <= 'F') d = c - 'A' + 10;
            if (d < 0) return bad("bad character reference");
            cp = cp * (hex ? 16u : 10u) + static_cast<std::uint32_t>(d);
            // Checked after each digit, so a long run of digits is refused before cp can overflow.
            if (cp > 0x10FFFF) return bad("character reference out of range");
        }
        if (!allowedChar(cp)) return bad("character reference to a character XML forbids");
        appendUtf8(out, cp);
        return true;
    }
    // before records the cursor so that an attribute glued to the previous one, as in a="1"b="2",
    // or to the tag name, is refused; empty reports whether the tag ended in "/>".
    bool attributes(bool& empty) {
        std::set<std::string> seen;
        for (;;) {
            const std::size_t before = m_p;
            skipSpace();
            if (at("/>")) return m_p += 2, empty = true, true;
            if (at(">")) return m_p += 1, empty = false, true;
            if (m_p == before) return bad("space expected between attributes");
            std::string attr;
            if (!name(attr)) return false;
            // seen is local to each tag, so the same attribute name may repeat on different
            // elements.
            if (!seen.insert(attr).second) return bad("attribute " + attr + " twice");
            skipSpace();
            if (!at("=")) return bad("= expected after " + attr);
            ++m_p;
            skipSpace();
            if (m_p >= m_doc.size() || (m_doc[m_p] != '"' && m_doc[m_p] != '\''))
                return bad("unquoted value");
            const char quote = m_doc[m_p++];
            std::string value;
            // The decoded value only serves to run every reference through the checks; it is not
            // kept.
            while (m_p < m_doc.size() && m_doc[m_p] != quote) {
                if (m_doc[m_p] == '<') return bad("< in an attribute value");
                if (m_doc[m_p] == '&') {
                    if (!reference(value)) return false;
                } else {
                    value += m_doc[m_p++];
                }
            }
            if (m_p >= m_doc.size()) return bad("unterminated attribute value");
            ++m_p;
        }
    }
    // Recursive: each child is parsed by a nested call, so text collects only this element's own
    // character data, and the records of children are pushed before their parent's.
    bool element() {
        if (!at("<")) return bad("root element expected");
        ++m_p;
        std::string tag;
        if (!name(tag)) return false;
        bool empty = false;
        if (!attributes(empty)) return false;
        if (empty) return true;
        std::string text;
        for (;;) {
            if (m_p >= m_doc.size()) return bad("<" + tag + "> never closed");
            const char c = m_doc[m_p];
            if (c == '&') {
                if (!reference(text)) return false;
            } else if (at("]]>")) {
                return bad("]]> in text");
            } else if (at("</")) {
                m_p += 2;
                std::string closing;
                if (!name(closing)) return false;
                // Tags must match by exact name; for example <a></b> fails here with the message
                // "</b> closes <a>".
                if (closing != tag) return bad("</" + closing + "> closes <" + tag + ">");
                skipSpace();
                if (!at(">")) return bad("> expected");
                ++m_p;
                break;
            } else if (at("<!--")) {
                const std::size_t e = m_doc.find("-->", m_p + 4);
                if (e == std::string_view::npos) return bad("unterminated comment");
                m_p = e + 3;
            } else if (at("<![CDATA[")) {
                const std::size_t e = m_doc.find("]]>", m_p + 9);
                if (e == std::string_view::npos) return bad("unterminated CDATA");
                // CDATA contents are appended raw, with no reference decoding, and are merged with
                // the surrounding text.
                text += m_doc.substr(m_p + 9, e - m_p - 9);
                m_p = e + 3;
            } else if (at("<?")) {
                if (!skipPast("?>")) return bad("unterminated processing instruction");
            } else if (c == '<') {
                if (!element()) return false;
            } else {
                text += c;
                ++m_p;
            }
        }
        // Elements whose own text is empty, including those holding only children, produce no
        // record.
        if (m_texts && !text.empty()) m_texts->push_back({tag, std::move(text)});
        return true;
    }

    std::string_view m_doc;
    std::vector<XmlText>* m_texts;
    std::size_t m_p = 0;
    std::string m_error;
};

} // namespace

bool checkXml(std::string_view doc, std::string& error, std::vector<XmlText>* texts) {
    return Parser(doc, texts).run(error);
}

} // namespace fuzzcheck
