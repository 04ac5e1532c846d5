// SPDX-License-Identifier: MIT
#include "platform/elevation.h"

namespace sof2 {

// Linux asks for no administrator: a refusal is the file's or the folder's own.
Elevation& SystemElevation() {
    static NoElevation elevation;
    return elevation;
}

}  // namespace sof2
