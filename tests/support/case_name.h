// SPDX-License-Identifier: MIT
#pragma once

#include <cctype>
#include <string>
#include <string_view>

namespace sof2::test {

// A table row's description as a case name, which may hold only letters,
// digits and underscores: each run of other characters becomes one "_".
inline std::string CaseName(std::string_view what) {
    std::string name;
    for (const char c : what) {
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
        else if (!name.empty() && name.back() != '_')
            name += '_';
    }
    while (!name.empty() && name.back() == '_') name.pop_back();
    return name;
}

}  // namespace sof2::test
