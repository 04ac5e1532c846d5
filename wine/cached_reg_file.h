// SPDX-License-Identifier: MIT
#pragma once

#include <filesystem>
#include <optional>

#include "platform/stamped.h"
#include "wine/wine_reg_text.h"

namespace sof2 {

// A registry file, parsed again only when it has changed: the game is looked
// up on every timer tick while it is not found. A missing or unreadable file
// holds no values.
class CachedRegFile : public Stamped<WineRegistryText> {
public:
    // With kept, only those keys are kept, for files searched rather than used.
    explicit CachedRegFile(std::filesystem::path path, std::optional<KeySet> kept = std::nullopt);
};

}  // namespace sof2
