// SPDX-License-Identifier: MIT
#include "platform/state_folder.h"

#include "platform/user_folders.h"

namespace sof2 {

std::optional<std::filesystem::path> OwnStateFolder() {
    if (auto state = AbsolutePathIn("XDG_STATE_HOME")) return *state / "sof2name";
    if (auto home = HomeFolder()) return *home / ".local" / "state" / "sof2name";
    return std::nullopt;
}

}  // namespace sof2
