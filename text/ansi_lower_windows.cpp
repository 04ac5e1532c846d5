// SPDX-License-Identifier: MIT
#include "text/ansi_lower.h"

#include <windows.h>

#include <array>

namespace sof2 {

// The system's own code page decides which bytes are letters; asked once for
// all 256 bytes.
const std::array<char, 256>& AnsiLowerTable() {
    static const auto table = [] {
        std::array<char, 256> lower{};
        for (std::size_t i = 0; i < lower.size(); ++i) lower[i] = static_cast<char>(i);
        CharLowerBuffA(lower.data(), static_cast<DWORD>(lower.size()));
        return lower;
    }();
    return table;
}

}  // namespace sof2
