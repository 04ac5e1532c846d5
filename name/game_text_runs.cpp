// SPDX-License-Identifier: MIT
#include "name/game_text_runs.h"

#include "name/game_colours.h"

namespace sof2 {
namespace {

// Walks the text once with a current colour, which codes change without being drawn, and gives
// each symbol its own run while other bytes gather into runs of one colour.
constexpr unsigned char kLastSymbol = 31;

bool IsSymbol(char byte) {
    const auto value = static_cast<unsigned char>(byte);
    return value >= 1 && value <= kLastSymbol;
}

bool StartsColourCode(std::string_view text, std::size_t i) {
    // In "^^1a" the first caret is drawn, and the second starts a code that turns "a" red.
    return text[i] == kColourEscape && i + 1 < text.size() && text[i + 1] != kColourEscape;
}

}  // namespace

std::vector<GameTextRun> GameTextRuns(std::string_view text) {
    const auto& table = GameColourTable();
    std::vector<GameTextRun> runs;
    std::uint32_t colour = table[kWhiteIndex];
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (StartsColourCode(text, i)) {
            // The code's byte is consumed here, before the symbol test, so a byte 1 to 31 after a
            // caret is never drawn.
            colour = table[ColourIndex(text[++i])];
        } else if (IsSymbol(text[i])) {
            // Colours are compared, not codes: "a^7b" stays one run "ab", being white already.
            runs.push_back({std::string(1, text[i]), colour, true});
        } else if (!runs.empty() && !runs.back().symbol && runs.back().colour == colour) {
            runs.back().bytes += text[i];
        } else {
            runs.push_back({std::string(1, text[i]), colour, false});
        }
    }
    return runs;
}

std::vector<GameTextRun> NamePreviewRuns(std::string_view name, GameMode mode) {
    return GameTextRuns(ServerName(name, mode));
}

}  // namespace sof2
