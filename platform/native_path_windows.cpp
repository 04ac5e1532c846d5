// SPDX-License-Identifier: MIT
#include "platform/native_path.h"

namespace sof2 {

std::string PathTextToUtf8(const std::string& windowsText) { return windowsText; }

}  // namespace sof2
