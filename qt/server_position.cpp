// SPDX-License-Identifier: MIT
#include "qt/server_position.h"

#include <QWidget>

#ifdef SOF2_X11
#include <xcb/xcb.h>
#include <QGuiApplication>
#include <QScreen>
#include <cstdlib>
#include <memory>
#endif

namespace sof2 {

#ifdef SOF2_X11
namespace {

// Qt places windows in its own pixels, which a scale factor makes larger
// than the server's; a screen's top left corner is the same in both.
QPoint ToQtPixels(QPoint server, const QWidget& window) {
    const QScreen* holding = window.screen();
    for (const QScreen* screen : QGuiApplication::screens()) {
        const QRect area = screen->geometry();
        if (QRect(area.topLeft(), area.size() * screen->devicePixelRatio()).contains(server)) holding = screen;
    }
    if (!holding) return server;
    const QPoint corner = holding->geometry().topLeft();
    return corner + (QPointF(server - corner) / holding->devicePixelRatio()).toPoint();
}

}  // namespace

std::optional<QPoint> ServerPosition(const QWidget& window) {
    // The offscreen platform answers as an X11 application too, with no server.
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !window.isVisible()) return std::nullopt;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return std::nullopt;
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const auto cookie = xcb_translate_coordinates(connection, static_cast<xcb_window_t>(window.winId()), root, 0, 0);
    const std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> reply(
        xcb_translate_coordinates_reply(connection, cookie, nullptr), &std::free);
    if (!reply) return std::nullopt;
    return ToQtPixels(QPoint(reply->dst_x, reply->dst_y), window);
}
#else
// Other systems report a window's place as it is.
std::optional<QPoint> ServerPosition(const QWidget&) { return std::nullopt; }
#endif

}  // namespace sof2
