// SPDX-License-Identifier: MIT
#include "wine/cached_reg_file.h"

#include "platform/files.h"

namespace sof2 {

CachedRegFile::CachedRegFile(std::filesystem::path path, std::optional<KeySet> kept)
    : Stamped(std::move(path),
              [kept = std::move(kept)](const std::filesystem::path& file) -> std::optional<WineRegistryText> {
                  const auto read = ReadWholeFile(file);
                  if (!read.ok) return std::nullopt;
                  return kept ? ParseWineRegistry(read.bytes, *kept) : ParseWineRegistry(read.bytes);
              }) {}

}  // namespace sof2
