/*
 * Keeps image definitions in one map built on first use, where a null name counts as the empty
 * name and ClearImages ends the pointers FindImage gave out.
 */
#include "controller/image_catalog.h"

#include <map>
#include <string>

namespace {

std::map<std::string, ImageDefinition>& Catalog() {
    static std::map<std::string, ImageDefinition> catalog;
    return catalog;
}

}  // namespace

const ImageDefinition* FindImage(const char* name) {
    auto found = Catalog().find(name ? name : "");
    return found == Catalog().end() ? nullptr : &found->second;
}

void DefineImage(const char* name, const ImageDefinition& image) { Catalog()[name ? name : ""] = image; }

void ClearImages() { Catalog().clear(); }
