#include "controller/image_catalog.h"

#include <map>
#include <string>

#include "controller/kestrane_testing.h"

namespace {

std::map<std::string, ImageDefinition>& Catalog() {
    static std::map<std::string, ImageDefinition> catalog;
    return catalog;
}

}  // namespace

const ImageDefinition* FindImage(const char* name) {
    auto found = Catalog().find(name ? name : "");
    return found == Catalog().end() ? nullptr : &found->second;
}

void DefineImage(const char* name, const ImageDefinition& image) { Catalog()[name ? name : ""] = image; }

void ClearImages() { Catalog().clear(); }

VORN_EXPORT void KestraneDefineImage(const char* name, int32_t width, int32_t height, const RECT* region) {
    ImageDefinition image = {width, height, {0, 0, 0, 0}};
    if (region != nullptr) image.region = *region;
    DefineImage(name, image);
}

VORN_EXPORT void KestraneClearImages() { ClearImages(); }
