// SPDX-License-Identifier: MIT
#include "platform/native_path.h"

namespace sof2 {
namespace {

// One installation is in use for the whole run, as ConfigDir is one.
NativePathMapper& GamePaths() {
    static NativePathMapper mapper;
    return mapper;
}

}  // namespace

std::optional<std::filesystem::path> ToNativePath(const std::string& windowsText) {
    const auto& mapper = GamePaths();
    return mapper ? mapper(windowsText) : SystemNativePath(windowsText);
}

void UseGamePaths(NativePathMapper mapper) { GamePaths() = std::move(mapper); }

}  // namespace sof2
