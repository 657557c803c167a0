// The snapshot: the window's client area, children included, painted into a bitmap and written as
// PNG.
#include <stdint.h>

#include <string>
#include <vector>

#include "hostkit/ini/output_file.h"
#include "hostkit/vornview/viewer.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace {

// Bytes per pixel in both the 32-bit bitmap and the RGBA copy, so one index addresses the same
// pixel in each.
const int kChannels = 4;

// The PNG writer may deliver its output in several pieces; appending each to the string behind
// context keeps them in order.
void AppendBytes(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

// The child window's client area painted at its place in the parent's client area.
void PrintChild(HWND parent, HWND child, HDC dc) {
    RECT place;
    GetWindowRect(child, &place);
    // A RECT is laid out as two POINTs, hence the count of 2: both corners go from screen to
    // parent client coordinates.
    MapWindowPoints(HWND_DESKTOP, parent, reinterpret_cast<POINT*>(&place), 2);
    POINT previous;
    // The child draws from its own origin, so the origin is shifted to its place and put back
    // afterwards for the next child.
    SetViewportOrgEx(dc, place.left, place.top, &previous);
    SendMessageA(child, WM_PRINT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT | PRF_NONCLIENT | PRF_ERASEBKGND);
    SetViewportOrgEx(dc, previous.x, previous.y, nullptr);
}

}  // namespace

bool Viewer::WriteSnapshot(const std::string& path, const std::vector<std::string>& inputs, bool force,
                           std::string* error) {
    const SIZE size = ClientSize();
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = size.cx;
    info.bmiHeader.biHeight = -size.cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HDC dc = CreateCompatibleDC(nullptr);
    if (bitmap == nullptr || dc == nullptr || bits == nullptr) {
        if (bitmap != nullptr) DeleteObject(bitmap);
        if (dc != nullptr) DeleteDC(dc);
        *error = "cannot make a bitmap for the snapshot";
        return false;
    }
    HGDIOBJ previous = SelectObject(dc, bitmap);
    Paint(dc);
    PrintChild(window_, sceneList_, dc);
    PrintChild(window_, layerList_, dc);
    GdiFlush();

    const size_t pixels = static_cast<size_t>(size.cx) * static_cast<size_t>(size.cy);
    std::vector<uint8_t> rgba(pixels * kChannels);
    const uint8_t* bgrx = static_cast<const uint8_t*>(bits);
    for (size_t i = 0; i < pixels; ++i) {
        rgba[i * kChannels] = bgrx[i * kChannels + 2];
        rgba[i * kChannels + 1] = bgrx[i * kChannels + 1];
        rgba[i * kChannels + 2] = bgrx[i * kChannels];
        rgba[i * kChannels + 3] = 255;
    }
    SelectObject(dc, previous);
    DeleteObject(bitmap);
    DeleteDC(dc);

    std::string png;
    if (stbi_write_png_to_func(&AppendBytes, &png, size.cx, size.cy, kChannels, rgba.data(), size.cx * kChannels) ==
        0) {
        *error = "cannot encode the snapshot as PNG";
        return false;
    }
    return hostkit::ini::WriteOutputFile(path, png, inputs, force, error);
}
