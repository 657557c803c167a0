// Where relative table image names are looked for. A host sets the folder through the export
// KestraneSetImageFolder (vorn/kestrane.h); the reference host passes the folder of its first
// configuration file. Without a folder, relative names resolve against the current directory.
#pragma once

#include <string>

void SetImageFolder(const char* folder);

// Whether table images are confined to the image folder (KestraneConfineImages); off by default.
bool ImagesConfined();

// The file to open for the image `name`: an absolute name as it is, a relative one inside the
// image folder. Backslashes become slashes, which every platform's file functions accept.
std::string ResolveImagePath(const char* name);
