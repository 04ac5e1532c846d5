// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <string>

namespace sof2 {

// A window's text, or a control's: its caption, or what its box holds.
std::wstring WindowText(HWND window);

}  // namespace sof2
