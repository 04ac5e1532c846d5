// SPDX-License-Identifier: MIT
#include "platform/native_path.h"
#include "text/code_page.h"

namespace sof2 {

// Registry text is Windows-1252 here, so it is converted for display.
std::string PathTextToUtf8(const std::string& windowsText) { return AnsiToUtf8(windowsText); }

}  // namespace sof2
