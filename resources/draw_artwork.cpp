// SPDX-License-Identifier: MIT
// Draws the splash picture, the symbol pictures and the icon into the folder given as
// the first argument. Run by tools/draw-artwork; its output is committed.
#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>
#include <functional>

namespace {

// Paints the artwork with QPainter into QImages and saves it as PNG files. main goes through the
// splash, three icon sizes and the symbol table; for a table row, Picture lays the ground, sets
// the pale pen and calls the row's Glyph to draw on it. Glyphs are plain functions or lambdas
// built for one text or digit. A failed save is reported and the run goes on, but the exit code is
// then 1.
const QColor kOlive(0x3D, 0x4A, 0x1F);
const QColor kPale(0xEE, 0xF0, 0xE0);
const QColor kPanelGrey(0xC0, 0xC0, 0xC0);

// Full hinting fits the strokes to the pixel grid, which matters at sizes of 8 to 11 pixels.
QFont Face(int pixels, bool bold) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

using Glyph = std::function<void(QPainter&, QRect)>;

// A picture of width x height whose first glyphWidth columns are the olive
// ground with the glyph; any columns after them are panel grey.
QImage Picture(int width, int height, int glyphWidth, const Glyph& glyph) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(kPanelGrey);
    QPainter painter(&image);
    const QRect ground(0, 0, glyphWidth, height);
    painter.fillRect(ground, kOlive);
    painter.setPen(QPen(kPale, 1));
    painter.setBrush(Qt::NoBrush);
    glyph(painter, ground);
    return image;
}

Glyph Text(const QString& text, int pixels) {
    // Captures by value, because the Glyph is kept in the symbol table after the arguments are
    // gone.
    return [text, pixels](QPainter& p, QRect r) {
        p.setFont(Face(pixels, true));
        p.drawText(r, Qt::AlignCenter, text);
    };
}

Glyph DigitInRing(int digit) {
    return [digit](QPainter& p, QRect r) {
        p.setRenderHint(QPainter::Antialiasing);
        // The half pixel puts the one-pixel line on pixel centres: on a 21 by 21 ground the ring
        // runs from 2.5 to 18.5.
        p.drawEllipse(QRectF(r).adjusted(2.5, 2.5, -2.5, -2.5));
        Text(QString::number(digit), 11)(p, r);
    };
}

Glyph DigitInSquare(int digit) {
    return [digit](QPainter& p, QRect r) {
        // Right and bottom give up one more than left and top, as drawRect covers an extra pixel
        // there. On a 21 by 21 ground the outline runs from pixel 2 to 18, leaving two free on
        // every side.
        p.drawRect(r.adjusted(2, 2, -3, -3));
        Text(QString::number(digit), 11)(p, r);
    };
}

Glyph KeyLabel(const QString& text) {
    return [text](QPainter& p, QRect r) {
        p.setRenderHint(QPainter::Antialiasing);
        p.drawRoundedRect(QRectF(r).adjusted(1.5, 1.5, -1.5, -1.5), 3, 3);
        p.setRenderHint(QPainter::Antialiasing, false);
        // Text with a line break gets the smaller size, since two lines must share the key's
        // height.
        p.setFont(Face(text.contains(QLatin1Char('\n')) ? 8 : 9, false));
        p.drawText(r.adjusted(0, 1, 0, 0), Qt::AlignCenter, text);
    };
}

void SquareWithDot(QPainter& p, QRect r) {
    p.drawRect(r.adjusted(3, 3, -4, -4));
    const QPoint c = r.center();
    // On a 23 by 23 ground the dot fills columns 10 to 12 and rows 14 to 16, centred but below the
    // middle.
    p.fillRect(c.x() - 1, r.bottom() - 8, 3, 3, kPale);
}

void OpposedArrows(QPainter& p, QRect r) {
    const int y = r.center().y();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(kPale);
    p.fillRect(7, y - 6, 2, 13, kPale);
    p.drawPolygon(QPolygonF({QPointF(10, y + 0.5), QPointF(17, y - 5), QPointF(17, y + 6)}));
    p.fillRect(r.right() - 8, y - 6, 2, 13, kPale);
    // Mirrors the left arrow: on a 39-pixel ground right() is 38, so the tip is at 29 and the base
    // at 22, against 10 and 17 on the left.
    const double tip = r.right() - 9;
    p.drawPolygon(QPolygonF({QPointF(tip, y + 0.5), QPointF(tip - 7, y - 5), QPointF(tip - 7, y + 6)}));
}

void Snowflake(QPainter& p, QRect r) {
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c = QRectF(r).center();
    for (int spoke = 0; spoke < 6; ++spoke) {
        // Saved and restored per spoke, or the shifts and 60-degree turns would add up.
        p.save();
        p.translate(c);
        p.rotate(spoke * 60.0);
        p.drawLine(QPointF(0, 0), QPointF(0, -8.5));
        p.drawLine(QPointF(-2.5, -6), QPointF(2.5, -6));
        p.restore();
    }
}

void SolidArrowLeft(QPainter& p, QRect r) {
    const double y = QRectF(r).center().y();
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(kPale);
    // The x positions are fixed for a 39-pixel ground; only the height follows the rectangle.
    p.drawPolygon(QPolygonF({QPointF(5, y), QPointF(16, y - 7), QPointF(16, y - 3), QPointF(33, y - 3),
                             QPointF(33, y + 3), QPointF(16, y + 3), QPointF(16, y + 7)}));
}

void TwoBars(QPainter& p, QRect r) {
    // With the centre at 11 on a 23-pixel ground, the bars fill columns 6 to 8 and 14 to 16, six
    // from either edge.
    p.fillRect(r.center().x() - 5, 4, 3, r.height() - 8, kPale);
    p.fillRect(r.center().x() + 3, 4, 3, r.height() - 8, kPale);
}

void OutlinedArrowUp(QPainter& p, QRect r) {
    const double x = QRectF(r).center().x();
    p.setRenderHint(QPainter::Antialiasing);
    p.drawPolygon(QPolygonF({QPointF(x, 3), QPointF(x + 7, 11), QPointF(x + 3, 11), QPointF(x + 3, 19),
                             QPointF(x - 3, 19), QPointF(x - 3, 11), QPointF(x - 7, 11)}));
}

// The code names the output file. A glyphWidth below width leaves grey columns on the right: 39
// with 23 leaves 16.
struct Symbol {
    int code;
    int width;
    int height;
    int glyphWidth;
    Glyph glyph;
};

std::vector<Symbol> Symbols() {
    std::vector<Symbol> symbols = {
        {14, 39, 23, 23, SquareWithDot},
        {5, 39, 23, 39, KeyLabel(QStringLiteral("Num\nLock"))},
        {9, 39, 23, 39, OpposedArrows},
        {16, 39, 23, 23, DigitInSquare(0)},
        {3, 26, 21, 26, KeyLabel(QStringLiteral("Alt"))},
        {27, 39, 23, 39, KeyLabel(QStringLiteral("Esc"))},
        {6, 39, 23, 39, KeyLabel(QStringLiteral("Scroll\nLock"))},
        {2, 21, 21, 21, Snowflake},
        {8, 39, 21, 39, SolidArrowLeft},
        {7, 39, 23, 23, TwoBars},
        {1, 39, 23, 23, OutlinedArrowUp},
    };
    // Digits 1 to 9 in squares get codes 17 to 25, following on from the 0 at 16 in the table; the
    // ringed digits get 28 to 31.
    for (int digit = 1; digit <= 9; ++digit) symbols.push_back({16 + digit, 21, 21, 21, DigitInSquare(digit)});
    for (int digit = 1; digit <= 4; ++digit) symbols.push_back({27 + digit, 21, 21, 21, DigitInRing(digit)});
    return symbols;
}

QImage Splash() {
    // Matches the LoadUp form's picture at 15 twips to the pixel. The title ends at row 34 and the
    // next text starts at 62, which leaves room for the form's status label at rows 42 to 55.
    QImage image(164, 109, QImage::Format_RGB32);
    QPainter p(&image);
    QLinearGradient ground(0, 0, 0, 109);
    ground.setColorAt(0, kOlive);
    ground.setColorAt(1, Qt::black);
    p.fillRect(image.rect(), ground);
    p.setPen(kPale);
    p.setFont(Face(22, true));
    p.drawText(QRect(0, 6, 164, 28), Qt::AlignCenter, QStringLiteral("SOF2 name"));
    p.setFont(Face(9, false));
    p.drawText(QRect(0, 62, 164, 12), Qt::AlignCenter, QStringLiteral("names, colours and chat binds"));
    // These values have no alpha byte; fromRgb ignores alpha and makes them opaque.
    const QRgb swatches[] = {0xFFFFFF, 0xFF0000, 0x68BB23, 0xFAFB23, 0x0000FF, 0x1BEDE4, 0xFF00FF, 0xC58D43};
    for (int i = 0; i < 8; ++i) p.fillRect(26 + i * 14, 86, 10, 10, QColor::fromRgb(swatches[i]));
    return image;
}

// The program's icon: a colour code on the olive ground over a row of swatches,
// drawn on a 64-unit grid at any size.
QImage Icon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    // The corners outside the rounded square stay transparent.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Everything after this is in grid units: at size 48 the factor is 0.75, so the 30-pixel font
    // comes out 22.5 pixels high.
    p.scale(size / 64.0, size / 64.0);
    QLinearGradient ground(0, 0, 0, 64);
    ground.setColorAt(0, kOlive);
    ground.setColorAt(1, Qt::black);
    p.setPen(QPen(kPanelGrey, 2));
    p.setBrush(ground);
    // The pen is 2 units wide and centred on the edge, so it reaches from 1 to 63 and is not cut
    // off by the grid's border.
    p.drawRoundedRect(QRectF(2, 2, 60, 60), 10, 10);
    p.setPen(kPale);
    QFont face(QStringLiteral("Tahoma"));
    face.setPixelSize(30);
    face.setBold(true);
    p.setFont(face);
    p.drawText(QRect(0, 6, 64, 36), Qt::AlignCenter, QStringLiteral("^7"));
    const QRgb swatches[] = {0xFF0000, 0xFAFB23, 0x68BB23, 0x0000FF};
    for (int i = 0; i < 4; ++i) p.fillRect(QRectF(10 + i * 11.5, 44, 9, 9), QColor::fromRgb(swatches[i]));
    return image;
}

bool Save(const QImage& image, const QString& path) {
    if (image.save(path)) return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw_artwork <resources folder>\n");
        return 2;
    }
    // Loaded before any drawing, as the fonts are asked for by family name.
    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
    QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf"));
    const QDir out(QString::fromLocal8Bit(argv[1]));
    // Saving an image does not create folders, so these must exist first.
    out.mkpath(QStringLiteral("symbols"));
    out.mkpath(QStringLiteral("icons"));
    bool ok = Save(Splash(), out.filePath(QStringLiteral("splash.png")));
    // Save stands to the left of && so that an earlier failure does not skip the remaining files.
    for (const int size : {48, 64, 256})
        ok = Save(Icon(size), out.filePath(QStringLiteral("icons/sof2name-%1.png").arg(size))) && ok;
    for (const Symbol& s : Symbols()) {
        // Pads the code to two digits: 5 gives "symbols/code05.png".
        const QString name = QStringLiteral("symbols/code%1.png").arg(s.code, 2, 10, QLatin1Char('0'));
        ok = Save(Picture(s.width, s.height, s.glyphWidth, s.glyph), out.filePath(name)) && ok;
    }
    return ok ? 0 : 1;
}
