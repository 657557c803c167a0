// What vornhost accepts as a title, table name, layer name or scene name: only text that the
// configuration reads back exactly as it was typed. And how names are compared: layer names as
// the plug-in compares them (lstrcmpiA), scene names ignoring the case of ASCII letters.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "hostkit/model/name_list.h"
#include "vorn/vocabulary.h"

namespace hostkit::model {

// The longest layer name a scene holds whole (its name blocks are 64 bytes). The other limits
// are monitor_reading.h's.
const size_t kMaxLayerNameLength = VORN_MAX_SCENE_LAYER_NAME_LENGTH;

bool SameLayerName(const std::string& first, const std::string& second);
bool SameSceneName(const std::string& first, const std::string& second);
// Whether `names` holds `name`, compared as SameLayerName compares.
bool ListsLayerName(const std::vector<std::string>& names, const std::string& name);
bool ListsLayerName(const NameList& names, const std::string& name);

// Numbers layer names so that two names get the same number exactly when SameLayerName finds
// them equal, each distinct text in constant time on average: by the locale's sort keys, which
// are equal exactly when lstrcmpiA is, each text keyed once. A text that has no key is compared
// with SameLayerName instead. A text asked for again is found by its bytes, without a copy.
class LayerNameClasses {
public:
    int Of(const std::string& name) { return Of(name.data(), name.size()); }
    int Of(const char* text, size_t length);

private:
    struct Known {
        std::string text;
        uint32_t hash = 0;
        int number = -1;  // -1: a free slot
    };
    // The slot of the text's bytes, or the free slot where they would go.
    size_t Probe(const char* text, size_t length, uint32_t hash) const;
    void Remember(std::string text, uint32_t hash, int number);
    int NumberNew(const std::string& name);
    int ClassOfUnkeyed(const std::string& name) const;

    // Every text asked for, by its exact bytes: open addressing, a power of two in size, at most
    // half full.
    std::vector<Known> byText_;
    size_t known_ = 0;
    std::unordered_map<std::string, int> byKey_;
    // A text of every class, and the texts without a key, with their numbers.
    std::vector<std::pair<std::string, int>> firstTexts_;
    std::vector<std::pair<std::string, int>> unkeyed_;
};

// The name without its double quotes, as a user types a quoted layer name on a command line.
std::string WithoutDoubleQuotes(const std::string& name);

// Each answers an empty text when `text` reads back as typed, and otherwise why it does not.
// `what` names the text in the reason ("title", "layer name").
std::string ProblemWithTitleOrTable(const std::string& what, const std::string& text);
std::string ProblemWithLayerName(const std::string& name);
std::string ProblemWithSceneName(const std::string& name);

}  // namespace hostkit::model
