// SPDX-License-Identifier: MIT
#include "win32/window_font.h"

#include <cmath>

#include "forms/layout.h"
#include "text/wide_text.h"
#include "win32/dpi.h"

namespace sof2 {
namespace {

// Tahoma's em square: at this size a width is the face's own, in font units.
constexpr int kUnhintedPixels = 2048;

// The characters' height in pixels at a DPI, unrounded.
double FacePixels(Face face, int dpi) {
    if (face == Face::Game) return static_cast<double>(kGameFontPixels) * dpi / kBaseDpi;
    return kFontPoints * dpi / 72.0;
}

HFONT CreateFace(Face face, const std::wstring& family, LONG pixels) {
    LOGFONTW font{};
    // Negative: the size of the characters, not of their cells, as points are.
    font.lfHeight = -pixels;
    font.lfWeight = face == Face::Game ? FW_BOLD : FW_NORMAL;
    font.lfCharSet = DEFAULT_CHARSET;
    family.copy(font.lfFaceName, LF_FACESIZE - 1);
    return CreateFontIndirectW(&font);
}

}  // namespace

WindowFont::WindowFont(int dpi, Face face) : WindowFont(dpi, face, Utf8ToWide(kFontFamily)) {}

WindowFont::WindowFont(int dpi, Face face, const std::wstring& family)
    : WindowFont(FacePixels(face, dpi), FacePixels(face, kBaseDpi), face, family) {}

// Hinted characters run wider than their place at the exact height; at the
// whole height below it they fit, where the one above would crowd.
WindowFont::WindowFont(double pixels, double logicalPixels, Face face, const std::wstring& family)
    : pixels_(pixels),
      logicalPixels_(logicalPixels),
      face_(face),
      family_(family),
      unhinted_(CreateFace(face, family, kUnhintedPixels)),
      font_(CreateFace(face, family, static_cast<LONG>(std::floor(pixels_)))) {}

std::unique_ptr<WindowFont> WindowFont::Shrunk(double share) const {
    return std::unique_ptr<WindowFont>(new WindowFont(pixels_ * share, logicalPixels_ * share, face_, family_));
}

WindowFont::~WindowFont() {
    DeleteObject(font_);
    DeleteObject(unhinted_);
}

std::vector<int> WindowFont::EndsAt(HDC dc, const std::wstring& line, double pixels) const {
    std::vector<int> ends(line.size());
    if (line.empty()) return ends;
    const HGDIOBJ previous = SelectObject(dc, unhinted_);
    SIZE size{};
    GetTextExtentExPointW(dc, line.c_str(), static_cast<int>(line.size()), 0, nullptr, ends.data(), &size);
    SelectObject(dc, previous);
    for (int& end : ends) end = static_cast<int>(std::lround(end * pixels / kUnhintedPixels));
    return ends;
}

std::vector<int> WindowFont::Ends(HDC dc, const std::wstring& line) const { return EndsAt(dc, line, pixels_); }

int WindowFont::LogicalWidth(HDC dc, const std::wstring& line) const {
    const std::vector<int> ends = EndsAt(dc, line, logicalPixels_);
    return ends.empty() ? 0 : ends.back();
}

}  // namespace sof2
