// SPDX-License-Identifier: MIT
#include "platform/native_path.h"

#include "text/wide_text.h"

namespace sof2 {

// Windows takes the registry's text as it is; from here on the path is wide.
std::optional<std::filesystem::path> SystemNativePath(const std::string& windowsText) {
    return std::filesystem::path(Utf8ToWide(windowsText));
}

std::string PathTextToUtf8(const std::string& windowsText) { return windowsText; }

}  // namespace sof2
