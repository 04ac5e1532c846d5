// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "forms/surface.h"
#include "forms/window_layouts.h"

namespace sof2 {
namespace {

// Logs every call with its pixels.
class RecordingSurface : public Surface {
public:
    std::vector<std::string> calls;

    void Fill(const PixelRect& a, Colour c) override { calls.push_back("fill " + Rect(a) + Of(c)); }
    void Frame(const PixelRect& a, Colour c) override { calls.push_back("frame " + Rect(a) + Of(c)); }
    void Line(int x1, int y1, int x2, int y2, Colour c) override {
        calls.push_back("line " + Rect({x1, y1, x2, y2}) + Of(c));
    }
    void Text(const PixelRect& a, const std::string& text, Colour c, bool centred) override {
        calls.push_back("text " + Rect(a) + Of(c) + (centred ? " centred " : " ") + text);
    }
    void Picture(const PixelRect& a, const std::string& name) override {
        calls.push_back("picture " + Rect(a) + " " + name);
    }

private:
    static std::string Rect(const PixelRect& a) {
        return std::to_string(a.left) + "," + std::to_string(a.top) + "," + std::to_string(a.width) + "," +
               std::to_string(a.height);
    }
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
    EXPECT_EQ(surface.calls, (std::vector<std::string>{
                                 "fill 0,0,232,151 button-face",
                                 "fill 0,1,232,150 #C0C0C0",  // the white-bordered panel behind
                                 "frame 0,1,232,150 #FFFFFF",
                                 "fill 0,0,231,150 #C0C0C0",
                                 "frame 0,0,231,150 window-text",
                                 "text -1,3,205,13 window-text " + strip,
                                 "text 0,4,207,13 #FFFFFF " + strip,
                                 "text 216,5,11,13 #FFFFFF centred X",
                                 "text 215,4,11,13 #000000 centred X",
                                 "text 207,4,11,13 #FFFFFF centred -",
                                 "text 206,3,11,13 #000000 centred -",
                             }));
}

TEST(PaintForm, MainsRuleLeavesItsEndPointAndPicturesGoByName) {
    RecordingSurface surface;
    PaintForm(MainLayout(), surface);
    const auto has = [&](const std::string& call) {
        return std::find(surface.calls.begin(), surface.calls.end(), call) != surface.calls.end();
    };
    EXPECT_TRUE(has("line 87,92,299,92 #FFFFFF"));
    EXPECT_TRUE(has("picture 99,109,21,21 symbols/code28"));
    EXPECT_TRUE(has("fill 8,18,20,19 #000000")) << "the first swatch";
    EXPECT_FALSE(has("text 98,35,193,19 #000000 Text1")) << "the name box is the toolkit's";
    RecordingSurface splash;
    PaintForm(LoadUpLayout(), splash);
    EXPECT_EQ(splash.calls[1], "picture 0,-1,164,109 splash");
    EXPECT_EQ(splash.calls[2], "text 4,41,156,13 #FFFFFF centred status: searching for SOF2");
}

}  // namespace
}  // namespace sof2
