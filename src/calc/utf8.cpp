/*
 * Decodes one UTF-8 sequence at a time, choosing its length from the lead byte. It checks each
 * continuation byte, then rejects overlong forms, surrogates and values above U+10FFFF. checkUtf8
 * walks the text one sequence at a time with decodeUtf8 and stops at the first failure.
 */
#include "utf8.h"

namespace calc {

Utf8Character decodeUtf8(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(at);
    if (lead < 0x80) return {Utf8Status::Valid, lead, 1};
    char32_t cp = 0;
    std::size_t length = 0;
    char32_t least = 0; // below it, a shorter form would have done: overlong
    if ((lead & 0xE0) == 0xC0) {
        cp = lead & 0x1Fu;
        length = 2;
        least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        cp = lead & 0x0Fu;
        length = 3;
        least = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        cp = lead & 0x07u;
        length = 4;
        least = 0x10000;
    } else {
        // A continuation byte (10xxxxxx) or a byte from F8 to FF cannot start a character.
        return {Utf8Status::Invalid, 0, 0};
    }
    for (std::size_t k = 1; k < length; ++k) {
        // The end of the text is checked before each byte. CutAtEnd therefore means every byte
        // seen so far was a proper continuation byte.
        if (at + k >= text.size()) return {Utf8Status::CutAtEnd, 0, 0};
        if ((byte(at + k) & 0xC0) != 0x80) return {Utf8Status::Invalid, 0, 0};
        cp = (cp << 6) | (byte(at + k) & 0x3Fu);
    }
    // Examples: C0 80 decodes to 0, below 0x80, so it is overlong. ED A0 80 decodes to 0xD800, a
    // surrogate. F4 90 80 80 decodes to 0x110000, which is out of range.
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return {Utf8Status::Invalid, 0, 0};
    return {Utf8Status::Valid, cp, length};
}

Utf8Status checkUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Character c = decodeUtf8(text, at);
        if (c.status != Utf8Status::Valid) return c.status;
        at += c.length;
    }
    return Utf8Status::Valid;
}

} // namespace calc
