// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "store/line_buffer.h"

namespace sof2 {

// The name line, `seta name "..."`: where it stands, and the name it holds.
inline constexpr std::string_view kNameSearch = "seta name ";

// Finds "seta name " where it stands outside double quotes, one hit after the
// other. A hit inside quotes belongs to another command's text (a bind or an
// alias that renames), not to the player's own name setting. The game's
// tokenizer knows no escapes, so the quotes counted from the start of the
// line tell; the count goes on from hit to hit, so a long line costs one pass.
class NameLineFinder {
public:
    explicit NameLineFinder(std::string_view line) : line_(line) {}

    // The next hit outside quotes, or npos when there is none.
    std::size_t Next();

private:
    std::string_view line_;
    std::size_t from_ = 0;
    std::size_t counted_ = 0;
    std::size_t quotes_ = 0;
};

// Whether the line sets the name: "seta name " outside quotes.
bool SetsTheName(std::string_view line);

// The name of the last "seta name " in the lines that stands outside double
// quotes: what follows the character after it (the opening quote's place),
// double quotes removed. None when no line holds one.
std::optional<std::string> ScanName(const LineBuffer& lines);

}  // namespace sof2
