// SPDX-License-Identifier: MIT
#include "qt/window_font.h"

#include <QFontDatabase>
#include <QString>

#include "forms/layout.h"

namespace sof2 {
namespace {

// Builds the fonts for the windows and the game text. WindowFont runs the one-time font check
// first, and FontOf derives its other face from WindowFont's result, so both go through that
// check.
void EnsureTahomaLoaded() {
    static const bool attempted = [] {
        if (!QFontDatabase::hasFamily(QString::fromLatin1(kFontFamily))) {
            QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
            QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf"));
        }
        return true;
    }();
    (void)attempted;
}

}  // namespace

QFont WindowFont() {
    EnsureTahomaLoaded();
    QFont font(QString::fromLatin1(kFontFamily));
    font.setPointSizeF(kFontPoints);
    font.setWeight(QFont::Normal);
    font.setStyleStrategy(QFont::PreferMatch);
    return font;
}

QFont FontOf(Face face) {
    if (face == Face::Window) return WindowFont();
    QFont font = WindowFont();
    // Replaces the point size set by WindowFont, so this face no longer varies with the screen's
    // dpi.
    font.setPixelSize(kGameFontPixels);
    font.setBold(true);
    return font;
}

}  // namespace sof2
