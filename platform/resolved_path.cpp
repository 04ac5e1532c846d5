// SPDX-License-Identifier: MIT
#include "platform/resolved_path.h"

namespace sof2 {

// Tidies paths by text alone or by asking the disk first; the second way ends in the first, so
// both give the same form.
std::filesystem::path NormalPath(const std::filesystem::path& path) {
    auto normal = path.lexically_normal();
    // Drops a trailing separator: "/a/b/" has no filename and becomes "/a/b", while a bare "/"
    // stays.
    if (!normal.has_filename() && normal.has_relative_path()) normal = normal.parent_path();
    return normal;
}

std::filesystem::path ResolvedPath(const std::filesystem::path& path) {
    std::error_code ec;
    const auto resolved = std::filesystem::weakly_canonical(path, ec);
    return NormalPath(ec || resolved.empty() ? path : resolved);
}

}  // namespace sof2
