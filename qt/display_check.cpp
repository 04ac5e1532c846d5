// SPDX-License-Identifier: MIT
#include "qt/display_check.h"

#ifdef SOF2_X11
#include <xcb/xcb.h>
#include <cstdlib>
#include <string_view>
#endif

namespace sof2 {

#ifdef SOF2_X11
namespace {

// Decides before Qt starts whether its windows could open. On X11 builds it first rules out the
// cases where Qt would not use X, then tries a real connection; other builds report no obstacle.
bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

}  // namespace

std::optional<std::string> WhyNoDisplay() {
    if (Set("QT_QPA_PLATFORM")) {
        // An explicit platform outranks WAYLAND_DISPLAY: with "xcb" the check goes on even under
        // Wayland.
        if (std::string_view(std::getenv("QT_QPA_PLATFORM")) != "xcb") return std::nullopt;
    } else if (Set("WAYLAND_DISPLAY")) {
        return std::nullopt;
    }
    if (!Set("DISPLAY")) return "no display to open the windows on: DISPLAY is not set";
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    // xcb_connect returns an object even on failure, so the error state tells the result and the
    // object is released either way.
    const bool reached = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (reached) return std::nullopt;
    return "no display to open the windows on: " + std::string(std::getenv("DISPLAY")) + " cannot be reached";
}
#else
std::optional<std::string> WhyNoDisplay() { return std::nullopt; }
#endif

}  // namespace sof2
