/*
 * Answers size and region requests for a table image, from a catalog definition when one has the
 * name and otherwise from a decoded file. Load keeps the size, resolved path and opaque rectangles
 * in the object. CreateRegion goes by its own name argument and takes those rectangles only when
 * the path is the same, so it needs no Load before it.
 */
#include "controller/image_object.h"

#include "controller/image_catalog.h"
#include "controller/image_decoder.h"
#include "controller/image_folder.h"
#include "imaging/image_name_rule.h"

namespace {

// Whether the name may reach a file call (imaging/image_name_rule.h), in the scope the host set
// with KestraneConfineImages.
bool MayOpen(const char* name) {
    const imaging::ImageScope scope =
        ImagesConfined() ? imaging::ImageScope::kConfined : imaging::ImageScope::kAnywhere;
    return imaging::ImageNameRefusal(name, scope).empty();
}

HRGN RegionOfDefinition(const ImageDefinition& image) {
    const RECT& r = image.region;
    // CreateRectRgn makes a region object even for an empty rectangle, such as left 5 and right 5,
    // so null is given here.
    if (r.left >= r.right || r.top >= r.bottom) return nullptr;
    return CreateRectRgn(r.left, r.top, r.right, r.bottom);
}

}  // namespace

void CImageObject::Forget() {
    width_ = 0;
    height_ = 0;
    loadedPath_.clear();
    opaque_.clear();
    regionTooComplex_ = false;
}

bool CImageObject::LoadFile(const char* name) {
    if (!MayOpen(name)) return false;
    const std::string path = ResolveImagePath(name);
    DecodedImage image;
    if (!DecodeImageFile(path, &image)) return false;
    width_ = image.width;
    height_ = image.height;
    loadedPath_ = path;
    opaque_.swap(image.opaque);
    regionTooComplex_ = image.regionTooComplex;
    return true;
}

VBOOL VORN_CALL CImageObject::Load(ICanvas* canvas, IObjectOwner* owner, const char* name) {
    (void)canvas;
    (void)owner;
    // A defined image sets only the size, so the path and rectangles of an earlier file must go
    // first.
    Forget();
    const ImageDefinition* defined = FindImage(name);
    if (defined != nullptr) {
        width_ = defined->width;
        height_ = defined->height;
        return 1;
    }
    try {
        if (LoadFile(name)) return 1;
    } catch (...) {
        // Out of memory while decoding: nothing is loaded.
    }
    // Copying the path in LoadFile can throw after the size is set; this clears such a half-filled
    // object.
    Forget();
    return 0;
}

int32_t VORN_CALL CImageObject::GetWidth() { return width_; }
int32_t VORN_CALL CImageObject::GetHeight() { return height_; }

HRGN CImageObject::RegionOfFile(const char* name) {
    if (!MayOpen(name)) return nullptr;
    const std::string path = ResolveImagePath(name);
    // An empty loadedPath_ means that no file is loaded, so it must not match an empty path.
    if (!loadedPath_.empty() && path == loadedPath_) {
        return regionTooComplex_ ? nullptr : CreateRegionFromRectangles(opaque_);
    }
    DecodedImage image;
    if (!DecodeImageFile(path, &image) || image.regionTooComplex) return nullptr;
    return CreateRegionFromRectangles(image.opaque);
}

HRGN VORN_CALL CImageObject::CreateRegion(IObjectOwner* owner, const char* name) {
    (void)owner;
    const ImageDefinition* defined = FindImage(name);
    if (defined != nullptr) return RegionOfDefinition(*defined);
    try {
        return RegionOfFile(name);
    } catch (...) {
        return nullptr;
    }
}
