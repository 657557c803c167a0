// Where vornhost may write a file of its own (a rendered picture, a configuration saved as):
// never onto one of its inputs, and onto another existing file only when the user said --force.
#pragma once

#include <string>
#include <vector>

// False, with a message, when `path` is the same file as one of `inputs` (compared by identity,
// not by spelling), or exists and `force` is false.
bool CheckOutputFile(const std::string& path, const std::vector<std::string>& inputs, bool force, std::string* error);
