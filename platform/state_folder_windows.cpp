// SPDX-License-Identifier: MIT
#include "platform/state_folder.h"

#include "platform/environment_windows.h"

namespace sof2 {

// Forms the folder's path from LOCALAPPDATA on each call without creating it; there is no second
// place to try.
const char kNoStateFolder[] = "LOCALAPPDATA is not set";

std::optional<std::filesystem::path> OwnStateFolder() {
    const auto local = EnvironmentValue(L"LOCALAPPDATA");
    if (!local) return std::nullopt;
    return std::filesystem::path(*local) / L"sof2name";
}

}  // namespace sof2
