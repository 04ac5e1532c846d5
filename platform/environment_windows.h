// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

namespace sof2 {

// The environment variable's value; none when it is not set or empty.
std::optional<std::wstring> EnvironmentValue(const wchar_t* name);

}  // namespace sof2
