// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace sof2 {

// Layout values are twips; 15 of them make one logical pixel, which each
// shell scales to the screen.
inline constexpr int kTwipsPerPixel = 15;

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool Contains(int x, int y) const { return x >= left && x < left + width && y >= top && y < top + height; }
};

// Every text of the windows: Tahoma, 6.75 point, regular weight.
inline constexpr char kFontFamily[] = "Tahoma";
inline constexpr double kFontPoints = 6.75;

// A rectangle in logical pixels.
struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool operator==(const PixelRect&) const = default;
};

PixelRect ToPixels(const TwipsRect& rect);

// Either a fixed colour, 0xRRGGBB, or one of the system's, resolved by the
// shell when it draws.
struct Colour {
    enum class Role { Fixed, WindowText, ButtonFace };
    Role role = Role::Fixed;
    std::uint32_t rgb = 0;

    bool operator==(const Colour&) const = default;
};

inline constexpr Colour Rgb(std::uint32_t rgb) { return {Colour::Role::Fixed, rgb}; }
inline constexpr Colour kBlack = Rgb(0x000000);
inline constexpr Colour kWhite = Rgb(0xFFFFFF);
inline constexpr Colour kPanelGrey = Rgb(0xC0C0C0);
inline constexpr Colour kWindowText{Colour::Role::WindowText, 0};
inline constexpr Colour kButtonFace{Colour::Role::ButtonFace, 0};

enum class Kind { Label, Shape, Line, Picture, TextBox, ListBox };

// What sets a control's action off: a click (press and release of the left
// button on it) or any press.
enum class Trigger { None, Click, Press };

// What a control does; the program runs it. An action the program does not
// handle fails to build.
enum class Action { None, Drag, Minimise, Hide, Exit, SplashPressed, SetMpName, BindMessage, ViewBinds, Clear, Insert };

enum class WindowId { LoadUp, Main, ViewBinds, BindValues };

// Every window of the program, in the order of WindowId.
inline constexpr std::array kWindowIds{WindowId::LoadUp, WindowId::Main, WindowId::ViewBinds, WindowId::BindValues};

// One row of a window's control table. For a line, rect runs from
// (left, top) to (left + width, top + height).
struct Control {
    std::string name;  // as the window's table names it
    Kind kind = Kind::Label;
    std::string text;  // UTF-8
    TwipsRect rect;
    Colour ink = kBlack;  // text, border or line colour
    Colour fill = kPanelGrey;
    bool centred = false;
    bool bordered = false;
    bool multiLine = false;
    std::string picture;  // a picture's name, e.g. "symbols/code28"
    Trigger trigger = Trigger::None;
    Action action = Action::None;
    std::string code;  // what Action::Insert puts into the name box, UTF-8
};

// A window: its size and ground, and its controls from front to back.
struct FormLayout {
    WindowId id = WindowId::Main;
    std::string name;
    int width = 0;
    int height = 0;
    Colour background = kButtonFace;
    std::vector<Control> controls;

    // The label of that name; null when there is none.
    const Control* Label(std::string_view labelName) const;
    Control* Label(std::string_view labelName);
};

}  // namespace sof2
