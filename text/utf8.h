// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace sof2 {

// Appends the character's UTF-8 bytes to out.
void AppendUtf8(std::string& out, char32_t c);

}  // namespace sof2
