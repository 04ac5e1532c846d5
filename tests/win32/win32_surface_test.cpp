// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "forms/control_names.h"
#include "forms/palettes.h"
#include "forms/window_layouts.h"
#include "text/wide_text.h"
#include "win32/pictures.h"
#include "win32/win32_surface.h"
#include "win32/window_font.h"

namespace sof2 {
namespace {

// A window's table painted by GDI into a bitmap of its own, at a DPI.
class Painted {
public:
    Painted(const FormLayout& layout, int dpi, const std::wstring& family = Utf8ToWide(kFontFamily)) : scale_(dpi) {
        const SIZE size = scale_.WindowSize(layout);
        width_ = size.cx;
        height_ = size.cy;
        BITMAPINFO format{};
        format.bmiHeader = {sizeof(BITMAPINFOHEADER), width_, -height_, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        void* bits = nullptr;
        dc_ = CreateCompatibleDC(nullptr);
        bitmap_ = CreateDIBSection(dc_, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
        bits_ = static_cast<const std::uint32_t*>(bits);
        previous_ = SelectObject(dc_, bitmap_);
        const WindowFont font(dpi, Face::Window, family);
        const WindowFont game(dpi, Face::Game);
        Win32Surface surface(dc_, scale_, font, game);
        PaintForm(layout, surface);
        GdiFlush();
    }
    ~Painted() {
        SelectObject(dc_, previous_);
        DeleteObject(bitmap_);
        DeleteDC(dc_);
    }
    Painted(const Painted&) = delete;
    Painted& operator=(const Painted&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    // 0xRRGGBB, as the tables give colours.
    std::uint32_t at(int x, int y) const { return bits_[y * width_ + x] & 0xFFFFFF; }

private:
    Scale scale_;
    int width_, height_;
    HDC dc_;
    HBITMAP bitmap_;
    HGDIOBJ previous_;
    const std::uint32_t* bits_ = nullptr;
};

// A picture's own pixels, 0xRRGGBB, row by row from the top.
std::vector<std::uint32_t> PixelsOf(const Picture& picture) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(picture.width * picture.height));
    BITMAPINFO format{};
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), picture.width, -picture.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    HDC dc = CreateCompatibleDC(nullptr);
    GetDIBits(dc, picture.bitmap, 0, static_cast<UINT>(picture.height), pixels.data(), &format, DIB_RGB_COLORS);
    DeleteDC(dc);
    for (auto& pixel : pixels) pixel &= 0xFFFFFF;
    return pixels;
}

TEST(Win32Surface, MainIsBevelledPanelsOnBlackWithItsSwatches) {
    const Painted main(MainLayout(), 96);
    ASSERT_EQ(main.width(), 304);
    ASSERT_EQ(main.height(), 220);
    const struct {
        int x, y;
        std::uint32_t colour;
        const char* what;
    } cases[] = {
        {30, 100, 0xC0C0C0, "left panel between swatch columns"},
        {0, 100, 0x000000, "its dark border"},
        {40, 217, 0x000000, "its dark bottom border"},
        {40, 218, 0xFFFFFF, "white edge of the panel behind"},
        {300, 50, 0x000000, "upper right panel's border"},
        {301, 50, 0xC0C0C0, "the panel behind"},
        {302, 50, 0xFFFFFF, "its white border"},
        {87, 92, 0xFFFFFF, "the white rule's start"},
        {299, 92, 0xFFFFFF, "the white rule's end"},
        {300, 92, 0x000000, "past the rule's end"},
        {303, 50, 0x000000, "black ground, right"},
        {150, 219, 0x000000, "and bottom"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(main.at(c.x, c.y), c.colour);
    }
    for (const auto& entry : ColourPalette()) {
        SCOPED_TRACE(entry.shape);
        EXPECT_EQ(main.at((entry.shapeLeft + kSwatchWidth / 2) / 15, (entry.shapeTop + kSwatchHeight / 2) / 15),
                  entry.fill);
    }
}

TEST(Win32Surface, SymbolPicturesStandInPlaceAtTheirOwnSize) {
    const Painted main(MainLayout(), 96);
    for (const auto& entry : SymbolPalette()) {
        SCOPED_TRACE(entry.image);
        const Picture* picture = PictureNamed(SymbolPictureName(entry.code));
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->width, entry.width / 15);
        EXPECT_EQ(picture->height, entry.height / 15);
        const auto pixels = PixelsOf(*picture);
        // The bottom row of Image21 lies under Image22, so the rows above it are compared.
        for (int y = 0; y < picture->height - 1; ++y)
            for (int x = 0; x < picture->width; ++x)
                ASSERT_EQ(main.at(entry.left / 15 + x, entry.top / 15 + y),
                          pixels[static_cast<std::size_t>(y * picture->width + x)])
                    << x << "," << y;
    }
    EXPECT_FALSE(PictureNamed("symbols/code04")) << "a picture the program does not carry";
}

// In the preview a symbol takes the colour of the text around it.
TEST(Win32Surface, ASymbolInColourIsItsPictureTintedByTheColour) {
    const Picture* plain = PictureNamed("symbols/code28");
    const Picture* red = TintedPictureNamed("symbols/code28", 0xFF1919);
    ASSERT_TRUE(plain && red);
    ASSERT_EQ(red->width, plain->width);
    ASSERT_EQ(red->height, plain->height);
    const auto plainPixels = PixelsOf(*plain);
    const auto redPixels = PixelsOf(*red);
    for (std::size_t i = 0; i < plainPixels.size(); ++i) ASSERT_EQ(redPixels[i], Tinted(plainPixels[i], 0xFF1919)) << i;
    EXPECT_EQ(TintedPictureNamed("symbols/code28", 0xFF1919), red) << "made once";

    FormLayout preview = PreviewLayout();
    for (const LabelPlace strip : kPreviewStrips) preview.Named(strip.name)->text = "^1\x1C";
    const Painted painted(preview, 96);
    // Free-for-all keeps the code: the symbol's middle is drawn red; team
    // games drop it: the symbol's own look.
    const int middleX = 10 + plain->width / 2;
    const auto shown = [&](int top) { return painted.at(middleX, top + plain->height / 2); };
    const auto own = plainPixels[static_cast<std::size_t>(plain->height / 2 * plain->width + plain->width / 2)];
    EXPECT_EQ(shown(34), Tinted(own, 0xFF1919));
    EXPECT_EQ(shown(78), own);
}

TEST(Win32Surface, SplashPictureFillsTheSplashOnePixelUp) {
    const Painted splash(LoadUpLayout(), 96);
    const Picture* picture = PictureNamed("splash");
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 164);
    EXPECT_EQ(picture->height, 109);
    const auto pixels = PixelsOf(*picture);
    for (const POINT p : {POINT{5, 5}, POINT{150, 20}, POINT{80, 100}})
        EXPECT_EQ(splash.at(p.x, p.y), pixels[static_cast<std::size_t>((p.y + 1) * picture->width + p.x)]);
}

// Twice the DPI, twice the pixels: every pixel of a picture, a swatch or a
// bevel is repeated, none blurred.
TEST(Win32Surface, AtTwiceTheDpiEveryPixelIsDoubled) {
    const Painted small(MainLayout(), 96);
    const Painted large(MainLayout(), 192);
    ASSERT_EQ(large.width(), 608);
    ASSERT_EQ(large.height(), 440);
    // The left panel below its caption and everything below the symbols'
    // caption hold no text, whose shapes differ from size to size.
    const auto textless = [](int x, int y) { return (x < 87 && y >= 16) || y >= 109; };
    int compared = 0;
    for (int y = 0; y < large.height(); ++y)
        for (int x = 0; x < large.width(); ++x)
            if (textless(x / 2, y / 2)) {
                ASSERT_EQ(large.at(x, y), small.at(x / 2, y / 2)) << x << "," << y;
                ++compared;
            }
    EXPECT_GT(compared, 100000);
}

// Hinted widths make a caption a pixel or more wider than its label at one
// scale and narrower at the next; each keeps its width at 100%, scaled, and
// so the room its label gives it, with a pixel to spare. A title strip's
// colons run past their label, which cuts them, at every scale.
TEST(WindowFont, EveryCaptionKeepsItsProportionToItsLabelAtEveryScale) {
    HDC dc = CreateCompatibleDC(nullptr);
    const WindowFont base(kBaseDpi);
    for (const FormLayout& layout : {MainLayout(), ViewBindsLayout(), BindValuesLayout(), ChooserLayout()})
        for (const Control& control : layout.controls) {
            if (control.kind != Kind::Label || control.text.empty()) continue;
            const bool strip = control.text == TitleStrip(static_cast<int>(std::ranges::count(control.text, ':')));
            const std::wstring caption = Utf8ToWide(control.text);
            const int logical = base.LogicalWidth(dc, caption);
            for (const int dpi : {96, 120, 144, 168, 192}) {
                SCOPED_TRACE(layout.name + " " + control.name + " at " + std::to_string(dpi));
                const WindowFont font(dpi);
                const Scale scale(dpi);
                EXPECT_EQ(font.LogicalWidth(dc, caption), logical);
                const int width = font.Ends(dc, caption).back();
                EXPECT_NEAR(width, logical * dpi / double(kBaseDpi), 1.0);
                if (!strip) {
                    EXPECT_LE(width, scale.Pixels(ToPixels(control.rect).width + 1));
                }
            }
        }
    DeleteDC(dc);
}

// A system without Tahoma (a prefix of Debian's wine) gives a wider face:
// a caption that would run past its label's pixel to spare is drawn smaller,
// to its label's width, and shows whole; the others are left as they are.
TEST(Win32Surface, InAWiderFaceACaptionIsDrawnSmallerToItsLabelNeverCut) {
    HDC dc = CreateCompatibleDC(nullptr);
    const std::wstring wider = L"DejaVu Sans";
    int fitted = 0;
    for (const FormLayout& layout : {MainLayout(), ViewBindsLayout(), BindValuesLayout(), ChooserLayout()})
        for (const Control& control : layout.controls) {
            if (control.kind != Kind::Label || control.text.empty() || IsTitleStrip(control)) continue;
            for (const int dpi : {96, 120}) {
                SCOPED_TRACE(layout.name + " " + control.name + " at " + std::to_string(dpi));
                const Scale scale(dpi);
                const RECT label = scale.Device(ToPixels(control.rect));
                const int natural = WindowFont(dpi, Face::Window, wider).Ends(dc, Utf8ToWide(control.text)).back();
                const bool tooWide = natural > label.right - label.left + scale.Pixels(1);
                fitted += tooWide;
                EXPECT_FALSE(WindowFont(dpi).Ends(dc, Utf8ToWide(control.text)).back() >
                             label.right - label.left + scale.Pixels(1))
                    << "in Tahoma it fits";

                // The caption alone, dark on the panels' grey, in the wider face.
                FormLayout alone{layout.id, layout.name, layout.width, layout.height, kPanelGrey, {control}};
                alone.controls.front().ink = kBlack;
                const Painted painted(alone, dpi, wider);
                int first = painted.width(), last = -1;
                for (int y = 0; y < painted.height(); ++y)
                    for (int x = 0; x < painted.width(); ++x) {
                        if (painted.at(x, y) == 0xC0C0C0) continue;
                        first = std::min(first, x);
                        last = std::max(last, x);
                    }
                ASSERT_GE(last, first) << "no ink";
                const int spare = tooWide ? 0 : scale.Pixels(1);
                EXPECT_GE(first, label.left - spare);
                EXPECT_LT(last, label.right + spare) << (tooWide ? "drawn smaller, whole" : "as it is");
                if (tooWide) {
                    EXPECT_GT(last - first, (label.right - label.left) * 3 / 4) << "not smaller than needed";
                }
            }
        }
    EXPECT_GT(fitted, 2) << "the wider face needs some captions drawn smaller";
    DeleteDC(dc);
}

}  // namespace
}  // namespace sof2
