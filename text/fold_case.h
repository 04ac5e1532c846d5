// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

namespace sof2 {

// Windows and Wine match registry and file names without regard to the case
// of ASCII letters; other bytes must match exactly.
inline std::string FoldCase(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

}  // namespace sof2
