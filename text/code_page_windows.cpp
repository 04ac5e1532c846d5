// SPDX-License-Identifier: MIT
#include "text/code_page.h"

#include "text/wide_text.h"

namespace sof2 {

std::string AnsiToUtf8(const std::string& bytes) { return WideToUtf8(AnsiToWide(bytes)); }

std::string Utf8ToAnsi(const std::string& text) { return WideToAnsi(Utf8ToWide(text)); }

}  // namespace sof2
