// SPDX-License-Identifier: MIT
#include "platform/state_folder.h"

#include "platform/user_folders.h"

namespace sof2 {

// Looks the environment up afresh on each call and only names the folder, without creating it; a
// relative XDG_STATE_HOME is passed over and HOME tried next.
const char kNoStateFolder[] = "neither XDG_STATE_HOME nor HOME is set";

std::optional<std::filesystem::path> OwnStateFolder() {
    if (auto state = AbsolutePathIn("XDG_STATE_HOME")) return *state / "sof2name";
    if (auto home = HomeFolder()) return *home / ".local" / "state" / "sof2name";
    return std::nullopt;
}

}  // namespace sof2
