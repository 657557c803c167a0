/*
 * Copies a file into a string byte for byte, without translating line ends.
 */
#include "hostkit/vornhost/file_text.h"

#include <fstream>
#include <sstream>

std::string ReadFileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}
