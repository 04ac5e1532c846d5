// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "forms/control_names.h"
#include "forms/surface.h"
#include "forms/window_layouts.h"

namespace sof2 {
namespace {

// Logs every call with its pixels.
class RecordingSurface : public Surface {
public:
    // Kept in the order of the calls, so comparing the list also checks what is painted over what.
    std::vector<std::string> calls;

    void Fill(const PixelRect& a, Colour c) override { calls.push_back("fill " + Rect(a) + Of(c)); }
    void Frame(const PixelRect& a, Colour c) override { calls.push_back("frame " + Rect(a) + Of(c)); }
    // Rect serves only to print four numbers here: they are the two end points, not a width and
    // height.
    void Line(int x1, int y1, int x2, int y2, Colour c) override {
        calls.push_back("line " + Rect({x1, y1, x2, y2}) + Of(c));
    }
    void Text(const PixelRect& a, const std::string& text, Colour c, bool centred) override {
        calls.push_back("text " + Rect(a) + Of(c) + (centred ? " centred " : " ") + text);
    }
    void Picture(const PixelRect& a, const std::string& name) override {
        calls.push_back("picture " + Rect(a) + " " + name);
    }
    // Logged like a plain picture with the tint added behind the name, so a picture drawn without
    // its tint does not match.
    void TintedPicture(const PixelRect& a, const std::string& name, std::uint32_t tint) override {
        calls.push_back("picture " + Rect(a) + " " + name + Of(Rgb(tint)));
    }
    // The rectangle is left out of the log; face, position, colour and text are what the tests
    // compare. The "line of" start sets these calls apart from drawn rules, which begin with
    // "line" and a number.
    void TextLine(const PixelRect&, int x, int y, const std::string& text, Colour c, Face face) override {
        calls.push_back("line of " + std::string(face == Face::Game ? "game " : "window ") + std::to_string(x) + "," +
                        std::to_string(y) + Of(c) + " " + text);
    }
    // Every character 7 pixels wide, every line 15 high.
    int TextWidth(const std::string& text, Face) override { return 7 * static_cast<int>(text.size()); }
    // Fixed measures make positions computable by hand: a line of text in a strip 25 high starts
    // (25 - 15) / 2 = 5 below its top.
    int TextHeight(Face) override { return 15; }

private:
    static std::string Rect(const PixelRect& a) {
        return std::to_string(a.left) + "," + std::to_string(a.top) + "," + std::to_string(a.width) + "," +
               std::to_string(a.height);
    }
    // System colours are logged by role, as their actual value depends on the desktop; other
    // colours are logged as six hex digits. The buffer has room to spare even for eight digits.
    static std::string Of(Colour c) {
        if (c.role == Colour::Role::WindowText) return " window-text";
        if (c.role == Colour::Role::ButtonFace) return " button-face";
        char hex[16];
        std::snprintf(hex, sizeof hex, " #%06X", c.rgb);
        return hex;
    }
};

TEST(PaintForm, TheReferenceIsPaintedFromTheBackRowToTheFront) {
    RecordingSurface surface;
    PaintForm(BindValuesLayout(), surface);
    const std::string strip = "   " + std::string(65, ':');
    // The whole list is compared, so an extra or misplaced call fails too. Raised captions are
    // drawn twice, in white one pixel to the right and below, then in black on top: the X at 216,5
    // and then at 215,4.
    EXPECT_EQ(surface.calls, (std::vector<std::string>{
                                 "fill 0,0,232,151 button-face",
                                 "fill 0,1,232,150 #C0C0C0",  // the white-bordered panel behind
                                 "frame 0,1,232,150 #FFFFFF",
                                 "fill 0,0,231,150 #C0C0C0",
                                 "frame 0,0,231,150 window-text",
                                 "line of window -1,3 window-text " + strip,
                                 "line of window 0,4 #FFFFFF " + strip,
                                 "text 216,5,11,13 #FFFFFF centred X",
                                 "text 215,4,11,13 #000000 centred X",
                                 "text 207,4,11,13 #FFFFFF centred -",
                                 "text 206,3,11,13 #000000 centred -",
                             }));
}

TEST(PaintForm, MainsRuleLeavesItsEndPointAndPicturesGoByName) {
    RecordingSurface surface;
    PaintForm(MainLayout(), surface);
    // Matches a complete call, so a difference of one pixel or a different colour counts as
    // absent.
    const auto has = [&](const std::string& call) {
        return std::find(surface.calls.begin(), surface.calls.end(), call) != surface.calls.end();
    };
    EXPECT_TRUE(has("line 87,92,299,92 #FFFFFF"));
    EXPECT_TRUE(has("picture 99,109,21,21 symbols/code28"));
    EXPECT_TRUE(has("fill 8,18,20,19 #000000")) << "the first swatch";
    EXPECT_FALSE(has("text 98,35,193,19 #000000 Text1")) << "the name box is the toolkit's";
    RecordingSurface splash;
    PaintForm(LoadUpLayout(), splash);
    // The first call is passed over; the picture comes next and the status text after it, so the
    // text lies on the picture.
    EXPECT_EQ(splash.calls[1], "picture 0,-1,164,109 splash");
    EXPECT_EQ(splash.calls[2], "text 4,41,156,13 #FFFFFF centred status: searching for SOF2");
}

// The colours' caption runs past the colour panel's frame in the layout,
// where the layout's face stays short of it: its room ends before the frame,
// so that a wider face is fitted inside. A caption within its panel keeps
// its width.
TEST(PaintForm, ACaptionStaysInsideThePanelItStartsIn) {
    RecordingSurface surface;
    PaintForm(MainLayout(), surface);
    std::vector<std::string> captions;
    for (const auto& call : surface.calls)
        if (call.ends_with(" click to add")) captions.push_back(call);
    // Both colour captions end at the same edge, 5 + 80 = 4 + 81 = 85, so the black copy gets one
    // pixel more than the white one. The symbols' captions keep their full width of 90.
    EXPECT_EQ(captions, (std::vector<std::string>{
                            "text 94,96,90,13 #FFFFFF symbols: click to add",
                            "text 93,95,90,13 #000000 symbols: click to add",
                            "text 5,3,80,13 #FFFFFF colors: click to add",
                            "text 4,2,81,13 #000000 colors: click to add",
                        }));
}

// The hints break at words by the surface's measure (41 characters of 7
// pixels fill their 289); a caption of one line is never broken.
TEST(PaintForm, OnlyCaptionsOfSeveralLinesBreakAtWords) {
    // A changed copy of the layout goes straight to PaintForm, so no controller is needed to set
    // the texts.
    FormLayout preview = PreviewLayout();
    preview.Named(kPreviewHints[0].name)->text =
        "as a name: 1 of 35 bytes\n - a double quote: the server refuses all your player info";
    preview.Named("p1")->text = "free-for-all, far wider than its label";
    RecordingSurface surface;
    PaintForm(preview, surface);
    const auto has = [&](const std::string& call) {
        return std::find(surface.calls.begin(), surface.calls.end(), call) != surface.calls.end();
    };
    // " - a double quote: the server refuses all" has 41 characters, 287 pixels; with " your" it
    // would need 322 of the 289. The line breaks already in the text stay where they are.
    EXPECT_TRUE(
        has("text 7,107,289,98 window-text as a name: 1 of 35 bytes\n"
            " - a double quote: the server refuses all\nyour player info"));
    // 38 characters need 266 pixels where the label has 114, yet the text is passed on in one
    // piece.
    EXPECT_TRUE(has("text 7,18,114,13 window-text free-for-all, far wider than its label"));
}

// What PaintForm draws in the preview's two strips for a text.
std::vector<std::string> Strips(const std::string& text) {
    FormLayout preview = PreviewLayout();
    // Both strips get the same text, so differences in the result come from how each strip draws
    // it.
    for (const LabelPlace strip : kPreviewStrips) preview.Named(strip.name)->text = text;
    RecordingSurface surface;
    PaintForm(preview, surface);
    std::vector<std::string> drawn;
    // The last condition finds the frames drawn for symbols without a picture. It relies on their
    // size being one character of the recording surface, 7 by 15, and has to change along with
    // those measures.
    for (const auto& call : surface.calls)
        if (call.starts_with("line of game ") || call.starts_with("picture ") ||
            call.find(",7,15 ") != std::string::npos)
            drawn.push_back(call);
    return drawn;
}

TEST(Tinted, MultipliesEachChannel) {
    EXPECT_EQ(Tinted(0xFFFFFF, 0xFF1919), 0xFF1919u);
    EXPECT_EQ(Tinted(0x80C040, 0xFFFFFF), 0x80C040u) << "white leaves it be";
    EXPECT_EQ(Tinted(0x80C040, 0x000000), 0x000000u);
    // Each channel is multiplied and divided by 255: red keeps 0x80, green becomes 128 * 128 / 255
    // = 64, which is 0x40, and blue becomes 0.
    EXPECT_EQ(Tinted(0x808080, 0xFF8000), 0x804000u);
}

// Colour codes are not drawn but split the text into runs. In free-for-all "Bb" starts at 10 and
// takes 14 pixels, so "Ab" follows at 24. The team strip ignores the colours and draws one white
// run.
TEST(PaintForm, ThePreviewDrawsTheNameAsTheGameDoes) {
    // Team games first, as the rows are painted from the back; free-for-all at
    // y 32 + (25 - 15) / 2, team games at y 76 + 5.
    EXPECT_EQ(Strips("^1Bb^4Ab"), (std::vector<std::string>{
                                      "line of game 10,81 #FFFFFF BbAb",
                                      "line of game 10,37 #FF1919 Bb",
                                      "line of game 24,37 #4C4CFF Ab",
                                  }));
    // The "a" moves the position from 10 to 17, and the picture, 21 wide, moves it on by 22 to 39.
    // Pictures are centred in the strip by their own height, (25 - 21) / 2 = 2 below its top,
    // which gives 34 and 78.
    EXPECT_EQ(Strips("a\x1C\x04"), (std::vector<std::string>{
                                       "line of game 10,81 #FFFFFF a",
                                       "picture 17,78,21,21 symbols/code28 #FFFFFF",
                                       "frame 39,81,7,15 #FFFFFF",  // code 4 has no picture
                                       "line of game 10,37 #FFFFFF a",
                                       "picture 17,34,21,21 symbols/code28 #FFFFFF",
                                       "frame 39,37,7,15 #FFFFFF",
                                   }));
    // Symbols take the colour of the text around them, as every character does.
    EXPECT_EQ(Strips("^1\x1C\x04"), (std::vector<std::string>{
                                        "picture 10,78,21,21 symbols/code28 #FFFFFF",
                                        "frame 32,81,7,15 #FFFFFF",
                                        "picture 10,34,21,21 symbols/code28 #FF1919",
                                        "frame 32,37,7,15 #FF1919",
                                    }));
}

}  // namespace
}  // namespace sof2
