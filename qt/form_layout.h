// SPDX-License-Identifier: MIT
#pragma once

#include <QRgb>
#include <QString>
#include <string>
#include <vector>

namespace sof2 {

// Layout values are twips; 15 of them make one logical pixel.
inline constexpr int kTwipsPerPixel = 15;

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    bool Contains(int x, int y) const { return x >= left && x < left + width && y >= top && y < top + height; }
};

// Either a fixed colour or one of the system's, resolved when drawn.
struct Colour {
    enum class Source { Fixed, WindowText, ButtonFace };
    Source source = Source::Fixed;
    QRgb rgb = 0;
};

inline constexpr Colour Rgb(QRgb rgb) { return {Colour::Source::Fixed, rgb}; }
inline constexpr Colour kBlack = Rgb(0x000000);
inline constexpr Colour kWhite = Rgb(0xFFFFFF);
inline constexpr Colour kPanelGrey = Rgb(0xC0C0C0);
inline constexpr Colour kWindowText{Colour::Source::WindowText, 0};
inline constexpr Colour kButtonFace{Colour::Source::ButtonFace, 0};

enum class Kind { Label, Shape, Line, Picture, TextBox, ListBox };
enum class Event { None, Click, Press };

// One row of a window's control table. For a line, rect runs from
// (left, top) to (left + width, top + height).
struct Control {
    std::string name;
    Kind kind = Kind::Label;
    QString text;
    TwipsRect rect;
    Colour ink = kBlack;  // text, border or line colour
    Colour fill = kPanelGrey;
    bool centred = false;
    bool bordered = false;
    bool multiLine = false;
    QString picture;  // resource path of a picture
    Event event = Event::None;
};

// A window: its size and ground, and its controls from front to back.
struct FormLayout {
    std::string name;
    int width = 0;
    int height = 0;
    Colour background = kButtonFace;
    std::vector<Control> controls;
};

// "Label42_Click", "Label9_MouseDown"; empty when the control has no event.
std::string HandlerName(const Control& control);

}  // namespace sof2
