/*
 * Leaves parsing and conversion to nlohmann-json, whose exceptions for unsuitable input pass
 * through to the test.
 */
#include "tests/support/hostkit/json_reader.h"

Json ParseJson(const std::string& text) { return Json::parse(text); }

std::vector<std::string> Strings(const Json& array) { return array.get<std::vector<std::string>>(); }

std::vector<int64_t> Numbers(const Json& array) { return array.get<std::vector<int64_t>>(); }
