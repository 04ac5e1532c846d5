// SPDX-License-Identifier: MIT
#pragma once

#include <QPainter>
#include <QPalette>

#include "forms/surface.h"

namespace sof2 {

// Draws a form with a QPainter; system colours come from the widget's palette
// and pictures from the program's resources.
class QtSurface : public Surface {
public:
    QtSurface(QPainter& painter, const QPalette& palette) : painter_(painter), palette_(palette) {}

    void Fill(const PixelRect& area, Colour colour) override;
    void Frame(const PixelRect& area, Colour colour) override;
    void Line(int x1, int y1, int x2, int y2, Colour colour) override;
    void Text(const PixelRect& area, const std::string& text, Colour colour, bool centred) override;
    void Picture(const PixelRect& area, const std::string& name) override;
    void TintedPicture(const PixelRect& area, const std::string& name, std::uint32_t tint) override;
    void TextLine(const PixelRect& clip, int x, int y, const std::string& text, Colour colour, Face face) override;
    int TextWidth(const std::string& text, Face face) override;
    int TextHeight(Face face) override;

private:
    QColor Resolve(Colour colour) const;
    void Draw(const PixelRect& area, const QPixmap& picture);

    QPainter& painter_;
    const QPalette& palette_;
};

// The picture of that name, from the resources: ":/<name>.png".
QPixmap PictureNamed(const std::string& name);

}  // namespace sof2
