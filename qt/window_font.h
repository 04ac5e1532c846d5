// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>

#include "forms/surface.h"

namespace sof2 {

// Tahoma 6.75 pt regular, the face of every text in the windows. Where the
// system lacks Tahoma, Wine's metric-compatible copy is loaded first.
QFont WindowFont();

// The font of a face: the window's, or a clear sans-serif like the game's.
QFont FontOf(Face face);

}  // namespace sof2
