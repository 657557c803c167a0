/*
 * Holds two process-wide settings, the image folder and the confinement flag, and joins a relative
 * image name to the folder; the flag does not alter the path, so callers must ask for it
 * themselves.
 */
#include "controller/image_folder.h"

#include <ctype.h>

#include "vorn/kestrane.h"

namespace {

std::string& ImageFolder() {
    static std::string folder;
    return folder;
}

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// "/x", "\x", "C:x" and "C:\x" do not depend on the image folder.
bool IsAbsolute(const std::string& name) {
    if (!name.empty() && IsSeparator(name[0])) return true;
    // isalpha is undefined for negative values, which bytes above 127 are where char is signed.
    return name.size() >= 2 && isalpha(static_cast<unsigned char>(name[0])) && name[1] == ':';
}

std::string WithSlashes(std::string path) {
    for (char& c : path) {
        if (c == '\\') c = '/';
    }
    return path;
}

bool& Confined() {
    static bool confined = false;
    return confined;
}

}  // namespace

bool ImagesConfined() { return Confined(); }

void SetImageFolder(const char* folder) { ImageFolder() = folder != nullptr ? folder : ""; }

std::string ResolveImagePath(const char* name) {
    std::string image = name != nullptr ? name : "";
    const std::string& folder = ImageFolder();
    if (folder.empty() || IsAbsolute(image)) return WithSlashes(image);
    // Folder "art/" with "a\b.png" gives "art/a/b.png"; folder "art" gets its slash in the line
    // below and gives the same.
    if (IsSeparator(folder.back())) return WithSlashes(folder + image);
    return WithSlashes(folder + "/" + image);
}

VORN_EXPORT void KestraneSetImageFolder(const char* folder) {
    try {
        SetImageFolder(folder);
    } catch (...) {
        // Out of memory: the folder stays as it was.
    }
}

VORN_EXPORT void KestraneConfineImages(int confine) { Confined() = confine != 0; }
