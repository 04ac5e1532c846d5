// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <string>

namespace sof2 {

// The system's own words for an error code, UTF-8, without the line end.
std::string SystemReason(DWORD error);

}  // namespace sof2
