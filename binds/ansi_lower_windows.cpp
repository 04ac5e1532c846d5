#include "binds/ansi_lower.h"

#include <windows.h>

#include <array>

namespace sof2 {

// The system's own code page decides which bytes are letters; asked once for
// all 256 bytes, as the bind pass lowers whole files.
char LowerAnsiByte(char byte) {
    static const auto table = [] {
        std::array<char, 256> lower{};
        for (int i = 0; i < 256; ++i) lower[i] = static_cast<char>(i);
        CharLowerBuffA(lower.data(), static_cast<DWORD>(lower.size()));
        return lower;
    }();
    return table[static_cast<unsigned char>(byte)];
}

}  // namespace sof2
