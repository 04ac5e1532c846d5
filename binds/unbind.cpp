// SPDX-License-Identifier: MIT
#include "binds/unbind.h"

#include <string>
#include <utility>

#include "binds/bind_line.h"
#include "text/ansi_lower.h"

namespace sof2 {

UnbindOutcome UnbindPass(LineBuffer lines, std::string_view key) {
    const std::string lower = LowerAnsi(std::string(key));
    UnbindOutcome out;
    lines.RemoveLinesHolding(PatternSearch(lower, AnsiLowerTable()), [&](std::string_view line) {
        const bool binds = BindsKey(line, lower);
        out.removed += binds ? 1 : 0;
        return binds;
    });
    if (out.removed > 0) out.lines = std::move(lines);
    return out;
}

}  // namespace sof2
