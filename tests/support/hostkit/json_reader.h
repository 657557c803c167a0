// Reading vornhost's --json output in tests, with nlohmann-json's parser.
#pragma once

#include <stdint.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

using Json = nlohmann::json;

// Parses the whole text; throws nlohmann::json::parse_error when it is not JSON (invalid UTF-8
// included).
Json ParseJson(const std::string& text);
// The items of an array of strings, and of an array of integers.
std::vector<std::string> Strings(const Json& array);
std::vector<int64_t> Numbers(const Json& array);
