// SPDX-License-Identifier: MIT
#include "wine/cached_reg_file.h"

namespace sof2 {

// Gives Stamped a parser that yields nothing for an unreadable file, and sets a value by reading,
// changing and replacing the whole file.
CachedRegFile::CachedRegFile(FileSystem& files, std::filesystem::path path)
    : Stamped(std::move(path),
              [&files](const std::filesystem::path& file) -> std::optional<WineRegistryText> {
                  const auto read = files.Read(file);
                  if (!read.ok) return std::nullopt;
                  return ParseWineRegistry(read.bytes);
              }),
      files_(files) {}

bool CachedRegFile::Set(const std::string& keyPath, const std::string& valueName, const std::string& text) {
    // Read afresh rather than from the cache, which may keep only some keys.
    WineRegistryText keys;
    // Only a missing file starts from no keys; going on after a failed read would replace the
    // existing records with this one value.
    if (files_.Inspect(path()) != PathKind::Missing) {
        const auto read = files_.Read(path());
        if (!read.ok) return false;
        keys = ParseWineRegistry(read.bytes);
    }
    keys.Set(keyPath, valueName, text);
    // A folder that already exists is no error, and the result rests on Replace alone.
    std::error_code ignored;
    std::filesystem::create_directories(path().parent_path(), ignored);
    const std::string bytes = FormatWineRegistry(keys);
    const std::string_view whole = bytes;
    return files_.Replace(path(), {&whole, 1}, {}).status == ReplaceStatus::Replaced;
}

}  // namespace sof2
