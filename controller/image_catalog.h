// Images the controller knows by name, with their size and region.
#pragma once

#include <stdint.h>
#include <windows.h>

struct ImageDefinition {
    int32_t width;
    int32_t height;
    RECT region;
};

// The image defined under `name`, or null.
const ImageDefinition* FindImage(const char* name);
void DefineImage(const char* name, const ImageDefinition& image);
void ClearImages();
