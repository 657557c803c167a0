// Reading a whole file for vornhost.
#pragma once

#include <string>

// The file's bytes; empty when it cannot be read (a file about to be made).
std::string ReadFileText(const std::string& path);
