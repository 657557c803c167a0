// Files that are not ordinary pictures, made by the image tests in their temporary folders: a
// FIFO, a sparse file of any size, and the name of the null device.
#pragma once

#include <stdint.h>

#include <string>

// Makes a FIFO at `path`; false, with the reason, where the file system has none (Windows).
bool MakeFifo(const std::string& path, std::string* why);

// Makes a file of `size` bytes at `path` without writing them (a sparse file where the file
// system has those); false, with the reason, when it cannot.
bool MakeSparseFile(const std::string& path, uint64_t size, std::string* why);

// The null device's name: "/dev/null", or "NUL" on Windows.
std::string NullDevicePath();
