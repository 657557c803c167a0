// Text as lines, for the tests that read a program's output line by line.
#pragma once

#include <string>
#include <vector>

// The lines of `text` without their line ends (LF or CRLF); a last line without a line end is
// a line too, and a text that ends with a line end has no empty line after it.
std::vector<std::string> TextLines(const std::string& text);
