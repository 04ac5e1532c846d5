// SPDX-License-Identifier: MIT
#include "names/own_file.h"

#include <utility>

#include "operations/edit_step.h"

namespace sof2 {

// Replaces the whole content of the file with the given lines through EditFile, passing no
// history, and hands back the edit's notes for each status other than Written.
std::optional<Notes> WriteOwnFile(const std::filesystem::path& file, LineBuffer lines, std::string words,
                                  const FileAccess& access) {
    auto edit = EditFile(
        file,
        [&](LineBuffer) {
            return std::optional(Change{std::move(lines), std::move(words), std::nullopt});
        },
        access);
    if (edit.status == EditStatus::Written) return std::nullopt;
    return std::move(edit.notes);
}

}  // namespace sof2
