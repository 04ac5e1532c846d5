// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

namespace sof2 {

// Tahoma 6.75 pt regular, the face of every text in the windows. Where the
// system lacks Tahoma, Wine's metric-compatible copy is loaded first.
QFont WindowFont();

}  // namespace sof2
