// SPDX-License-Identifier: MIT
#include "win32/window_font.h"

#include <cmath>

#include "forms/layout.h"
#include "text/wide_text.h"
#include "win32/dpi.h"

namespace sof2 {

WindowFont::WindowFont(int dpi, Face kind) {
    LOGFONTW face{};
    if (kind == Face::Game) {
        face.lfHeight = -MulDiv(kGameFontPixels, dpi, kBaseDpi);
        face.lfWeight = FW_BOLD;
    } else {
        // Negative: the size of the characters, not of their cells, as points are.
        face.lfHeight = -static_cast<LONG>(std::lround(kFontPoints * dpi / 72.0));
        face.lfWeight = FW_NORMAL;
    }
    face.lfCharSet = DEFAULT_CHARSET;
    const std::wstring family = Utf8ToWide(kFontFamily);
    family.copy(face.lfFaceName, LF_FACESIZE - 1);
    font_ = CreateFontIndirectW(&face);
}

WindowFont::~WindowFont() { DeleteObject(font_); }

}  // namespace sof2
