// SPDX-License-Identifier: MIT
#include "win32/pictures.h"

#include <objidl.h>
#include <shlwapi.h>

#include <gdiplus.h>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "forms/surface.h"

#include "text/wide_text.h"

namespace sof2 {
namespace {

// GDI+ reads PNG; it runs only while a picture is decoded, and the bitmap
// it leaves is plain GDI.
class GdiplusSession {
public:
    GdiplusSession() {
        const Gdiplus::GdiplusStartupInput input;
        started_ = Gdiplus::GdiplusStartup(&token_, &input, nullptr) == Gdiplus::Ok;
    }
    ~GdiplusSession() {
        if (started_) Gdiplus::GdiplusShutdown(token_);
    }
    GdiplusSession(const GdiplusSession&) = delete;
    GdiplusSession& operator=(const GdiplusSession&) = delete;

    bool started() const { return started_; }

private:
    ULONG_PTR token_ = 0;
    bool started_ = false;
};

// Owns one reference to the stream and releases it on every way out of Decode; null is allowed and
// means there was no resource.
class StreamRef {
public:
    explicit StreamRef(IStream* stream) : stream_(stream) {}
    ~StreamRef() {
        if (stream_) stream_->Release();
    }
    StreamRef(const StreamRef&) = delete;
    StreamRef& operator=(const StreamRef&) = delete;

    IStream* get() const { return stream_; }

private:
    IStream* stream_;
};

// The resource's bytes in a stream of their own.
IStream* ResourceStream(const std::string& name) {
    HMODULE program = GetModuleHandleW(nullptr);
    HRSRC found = FindResourceW(program, Utf8ToWide(name).c_str(), RT_RCDATA);
    if (!found) return nullptr;
    // Resource memory belongs to the module and is not freed here; SHCreateMemStream makes its own
    // copy of it.
    const void* bytes = LockResource(LoadResource(program, found));
    if (!bytes) return nullptr;
    return SHCreateMemStream(static_cast<const BYTE*>(bytes), SizeofResource(program, found));
}

// The order of the locals matters: they go in reverse, so the GDI+ bitmap is destroyed before GDI+
// shuts down, and the stream it reads from goes last. The HBITMAP outlives them all.
std::optional<Picture> Decode(const std::string& name) {
    const StreamRef stream(ResourceStream(name));
    if (!stream.get()) return std::nullopt;
    const GdiplusSession gdiplus;
    if (!gdiplus.started()) return std::nullopt;
    Gdiplus::Bitmap decoded(stream.get());
    Picture picture;
    if (decoded.GetLastStatus() != Gdiplus::Ok ||
        decoded.GetHBITMAP(Gdiplus::Color(0, 0, 0), &picture.bitmap) != Gdiplus::Ok)
        return std::nullopt;
    picture.width = static_cast<int>(decoded.GetWidth());
    picture.height = static_cast<int>(decoded.GetHeight());
    return picture;
}

}  // namespace

const Picture* PictureNamed(const std::string& name) {
    // The bitmaps live as long as the program.
    static std::map<std::string, std::optional<Picture>, std::less<>> decoded;
    // A failed decode is kept as an empty entry, so a missing name is not looked up in the
    // resources again. Map entries do not move when others are added, so pointers handed out
    // earlier stay valid.
    auto found = decoded.find(name);
    if (found == decoded.end()) found = decoded.emplace(name, Decode(name)).first;
    return found->second ? &*found->second : nullptr;
}

const Picture* TintedPictureNamed(const std::string& name, std::uint32_t tint) {
    static std::map<std::pair<std::string, std::uint32_t>, std::optional<Picture>> tinted;
    const auto key = std::make_pair(name, tint);
    auto found = tinted.find(key);
    if (found != tinted.end()) return found->second ? &*found->second : nullptr;
    // The empty entry goes in before the work, so each early return below leaves a remembered
    // failure, and the next call with this name and tint returns null at once.
    found = tinted.emplace(key, std::nullopt).first;
    const Picture* plain = PictureNamed(name);
    if (!plain) return nullptr;
    // Top-down rows of 0x00RRGGBB, as a 32-bit DIB holds them.
    BITMAPINFO format{};
    format.bmiHeader.biSize = sizeof format.bmiHeader;
    // The minus sign asks for top-down rows. The same format serves the reading and the new
    // bitmap, so the pixels can be copied straight across.
    format.bmiHeader.biWidth = plain->width;
    format.bmiHeader.biHeight = -plain->height;
    format.bmiHeader.biPlanes = 1;
    format.bmiHeader.biBitCount = 32;
    format.bmiHeader.biCompression = BI_RGB;
    // At 32 bits a pixel the rows need no padding, so width times height is the exact size.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(plain->width) * static_cast<std::size_t>(plain->height));
    HDC screen = GetDC(nullptr);
    const int rows =
        GetDIBits(screen, plain->bitmap, 0, static_cast<UINT>(plain->height), pixels.data(), &format, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    // GetDIBits returns the number of rows it copied, so fewer than asked for counts as a failure.
    if (rows != plain->height) return nullptr;
    // The top byte is no part of the colour and is cleared before tinting.
    for (auto& pixel : pixels) pixel = Tinted(pixel & 0xFFFFFFu, tint);
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap) return nullptr;
    // The memory behind bits belongs to the new bitmap and exists only once the check above has
    // passed.
    std::copy(pixels.begin(), pixels.end(), static_cast<std::uint32_t*>(bits));
    found->second = Picture{bitmap, plain->width, plain->height};
    return &*found->second;
}

}  // namespace sof2
