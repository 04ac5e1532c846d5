// SPDX-License-Identifier: MIT
#include "qt/qt_surface.h"

#include <QFontMetrics>
#include <QPixmapCache>

#include "qt/window_font.h"

namespace sof2 {
namespace {

// Carries out a form's drawing calls on a borrowed QPainter, turning abstract colours into QColor
// and pixel areas into QRect on the way. Pictures come from the resources through Qt's shared
// pixmap cache, and tinted copies are kept there under keys of their own. Methods that change the
// clip or the font save and restore the painter, while Frame and Line leave their pen set for
// whatever draws next.
QRect ToQRect(const PixelRect& area) { return {area.left, area.top, area.width, area.height}; }

}  // namespace

QPixmap PictureNamed(const std::string& name) {
    const QString path = QStringLiteral(":/") + QString::fromStdString(name) + QStringLiteral(".png");
    QPixmap picture;
    if (!QPixmapCache::find(path, &picture)) {
        picture.load(path);
        QPixmapCache::insert(path, picture);
    }
    return picture;
}

QColor QtSurface::Resolve(Colour colour) const {
    switch (colour.role) {
    case Colour::Role::WindowText: return palette_.color(QPalette::WindowText);
    case Colour::Role::ButtonFace: return palette_.color(QPalette::Button);
    case Colour::Role::Fixed: break;
    }
    return QColor::fromRgb(colour.rgb);
}

void QtSurface::Fill(const PixelRect& area, Colour colour) { painter_.fillRect(ToQRect(area), Resolve(colour)); }

void QtSurface::Frame(const PixelRect& area, Colour colour) {
    painter_.setPen(QPen(Resolve(colour), 1));
    painter_.setBrush(Qt::NoBrush);
    // drawRect with a one-pixel pen covers one pixel more than its rectangle, so width and height
    // shrink by one to keep a 10 by 5 area's outline inside those 10 by 5 pixels.
    painter_.drawRect(ToQRect(area).adjusted(0, 0, -1, -1));
}

void QtSurface::Line(int x1, int y1, int x2, int y2, Colour colour) {
    painter_.setPen(QPen(Resolve(colour), 1));
    painter_.drawLine(x1, y1, x2, y2);
}

void QtSurface::Text(const PixelRect& area, const std::string& text, Colour colour, bool centred) {
    painter_.save();
    painter_.setClipRect(ToQRect(area).adjusted(-1, -1, 1, 1), Qt::IntersectClip);
    painter_.setPen(Resolve(colour));
    const QString lines = QString::fromStdString(text);
    // Wider than its pixel to spare: the face is not the layout's.
    const int width = QFontMetrics(painter_.font()).boundingRect(ToQRect(area), Qt::TextDontClip, lines).width();
    if (width > area.width + 1) {
        QFont fitted = painter_.font();
        // Shrinks in proportion: text 110 pixels wide in a 100-pixel area takes a 6.75 pt font to
        // about 6.14 pt. The painter's font must be set in points, as pointSizeF gives -1 for one
        // set in pixels.
        fitted.setPointSizeF(fitted.pointSizeF() * area.width / width);
        painter_.setFont(fitted);
    }
    const Qt::Alignment align = (centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop;
    painter_.drawText(ToQRect(area), static_cast<int>(align) | Qt::TextDontClip, lines);
    painter_.restore();
}

void QtSurface::Picture(const PixelRect& area, const std::string& name) { Draw(area, PictureNamed(name)); }

void QtSurface::TintedPicture(const PixelRect& area, const std::string& name, std::uint32_t tint) {
    // The tint follows as six hex digits, so 0xFF ends the key in "#0000ff" and never meets the
    // untinted picture's key.
    const QString key =
        QStringLiteral(":/%1.png#%2").arg(QString::fromStdString(name)).arg(tint, 6, 16, QLatin1Char('0'));
    QPixmap tinted;
    if (!QPixmapCache::find(key, &tinted)) {
        // Plain ARGB32 is not premultiplied, so the loop can keep the alpha byte and tint the low
        // 24 bits alone.
        QImage image = PictureNamed(name).toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
            for (int x = 0; x < image.width(); ++x)
                line[x] = (line[x] & 0xFF000000u) | Tinted(line[x] & 0xFFFFFFu, tint);
        }
        tinted = QPixmap::fromImage(image);
        QPixmapCache::insert(key, tinted);
    }
    Draw(area, tinted);
}

void QtSurface::Draw(const PixelRect& area, const QPixmap& picture) {
    painter_.save();
    painter_.setClipRect(ToQRect(area));
    painter_.drawPixmap(area.left, area.top, picture);
    painter_.restore();
}

void QtSurface::TextLine(const PixelRect& clip, int x, int y, const std::string& text, Colour colour, Face face) {
    painter_.save();
    painter_.setClipRect(ToQRect(clip));
    painter_.setFont(FontOf(face));
    painter_.setPen(Resolve(colour));
    const QFontMetrics metrics(painter_.font());
    // drawText takes the baseline, while y is the top of the line.
    painter_.drawText(x, y + metrics.ascent(), QString::fromStdString(text));
    painter_.restore();
}

int QtSurface::TextWidth(const std::string& text, Face face) {
    return QFontMetrics(FontOf(face)).horizontalAdvance(QString::fromStdString(text));
}

int QtSurface::TextHeight(Face face) { return QFontMetrics(FontOf(face)).height(); }

}  // namespace sof2
