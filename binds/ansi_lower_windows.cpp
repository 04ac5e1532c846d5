#include "binds/ansi_lower.h"

#include <windows.h>

namespace sof2 {

// The system's own code page decides which bytes are letters.
std::string LowerAnsi(std::string bytes) {
    if (!bytes.empty()) CharLowerBuffA(bytes.data(), static_cast<DWORD>(bytes.size()));
    return bytes;
}

}  // namespace sof2
