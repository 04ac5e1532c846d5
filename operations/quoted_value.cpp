// SPDX-License-Identifier: MIT
#include "operations/quoted_value.h"

#include <cstdio>
#include <utility>

#include "text/code_page.h"
#include "text/utf8.h"

namespace sof2 {
namespace {

// The bytes a quoted value cannot hold, as a refusal names them.
const char* Unquotable(char byte) {
    // Null means that the byte may stand between quotes. Looking at single bytes is enough in
    // UTF-8, where the bytes of a longer character are all 0x80 or above and cannot match one of
    // these.
    switch (byte) {
    case '"': return "a double quote";
    case '\r': return "a line break (CR)";
    case '\n': return "a line break (LF)";
    case '\0': return "a NUL character";
    default: return nullptr;
    }
}

std::string CodePoint(char32_t c) {
    // Room for "U+", the eight hex digits a 32-bit value can need, and the NUL: 11 bytes. Four
    // digits are the least shown, so 0xE9 gives U+00E9 and 0x1F600 gives U+1F600.
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c));
    return code;
}

}  // namespace

QuotedValue ValueForQuotes(std::string_view text, std::string_view what) {
    const std::string the = "the " + std::string(what) + " ";
    for (const char byte : text)
        if (const char* named = Unquotable(byte))
            return {{},
                    the + "holds " + named +
                        ", which sof2mp.cfg cannot hold: it would end the line's quotes, and the rest would run as "
                        "console commands"};
    // The bytes are converted only after the forbidden ones are ruled out. Malformed text is
    // refused before a missing character is looked at.
    auto exact = Utf8ToAnsiExact(text);
    if (exact.malformed) return {{}, the + "is not valid UTF-8 text"};
    if (exact.missing) {
        std::string shown;
        AppendUtf8(shown, *exact.missing);
        return {{},
                the + "holds \"" + shown + "\" (" + CodePoint(*exact.missing) + "), which the game's code page, " +
                    CodePageName() + ", lacks"};
    }
    // The empty refusal is what makes ok() true, so each refusal above must carry some text.
    return {std::move(exact.bytes), {}};
}

std::optional<std::string> LineTooLong(std::string_view line, std::string_view what) {
    // The limit itself still fits: 1023 bytes pass and 1024 are refused. The count is of the
    // game's bytes, so line must be the finished line after conversion, not the UTF-8 text.
    if (line.size() <= kLongestGameLine) return std::nullopt;
    return "the " + std::string(what) + " makes its line in sof2mp.cfg " + std::to_string(line.size()) +
           " bytes long, and the game runs at most " + std::to_string(kLongestGameLine) +
           " bytes of a line as one command: the rest would run as console commands";
}

}  // namespace sof2
