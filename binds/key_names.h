// SPDX-License-Identifier: MIT
#pragma once

#include <string>

namespace sof2 {

// The fixed help text listing the key names a bind accepts, CR LF after every
// line.
const std::string& KeyNameReference();

}  // namespace sof2
