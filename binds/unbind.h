// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "store/line_buffer.h"

namespace sof2 {

struct UnbindOutcome {
    std::optional<LineBuffer> lines;  // none when no line binds the key: nothing to write
    std::size_t removed = 0;
};

// Every line that binds the key (BindsKey) goes; every other byte stays.
UnbindOutcome UnbindPass(LineBuffer lines, std::string_view key);

}  // namespace sof2
