// SPDX-License-Identifier: MIT
#include "qt/window_font.h"

#include <QFontDatabase>
#include <QString>

namespace sof2 {
namespace {

const QString kFamily = QStringLiteral("Tahoma");

void EnsureTahomaLoaded() {
    static const bool attempted = [] {
        if (!QFontDatabase::hasFamily(kFamily))
            QFontDatabase::addApplicationFont(QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"));
        return true;
    }();
    (void)attempted;
}

}  // namespace

QFont WindowFont() {
    EnsureTahomaLoaded();
    QFont font(kFamily);
    font.setPointSizeF(6.75);
    font.setWeight(QFont::Normal);
    font.setStyleStrategy(QFont::PreferMatch);
    return font;
}

}  // namespace sof2
