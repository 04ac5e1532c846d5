// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sof2 {

// The fixed help text listing the key names a bind accepts, CR LF after every
// line.
const std::string& KeyNameReference();

// Whether the game knows the name (in lower case) as a key: the engine's
// names, which hold every name of the reference, and a key number "0x"
// with two hex digits.
bool KnownKeyName(std::string_view lower);

// The known name nearest to a name (in lower case) that is none, as the
// game writes it ("KP_5"); none where no name is close.
std::optional<std::string_view> NearestKeyName(std::string_view lower);

}  // namespace sof2
