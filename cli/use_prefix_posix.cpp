// SPDX-License-Identifier: MIT
#include <stdlib.h>

#include "cli/use_prefix.h"

namespace sof2 {

bool UseWinePrefix(const std::filesystem::path& prefix) {
    // Wine takes only an absolute WINEPREFIX, and so do the places.
    return setenv("WINEPREFIX", std::filesystem::absolute(prefix).c_str(), 1) == 0;
}

}  // namespace sof2
