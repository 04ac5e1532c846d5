// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>

namespace sof2::bench {

// The least any rewrite of a file can cost: read its bytes into one buffer and
// write them to a temporary file beside the target, flushed to disk and renamed
// over it, with the folder flushed after. Returns false on any failure.
bool CopyThroughTemporary(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace sof2::bench
