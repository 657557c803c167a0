// The configuration that the monitor reads, writes back and compares against: section and key
// names, the key format of the numbered layer lines, and the defaults of absent keys.
#pragma once

#include <stdint.h>

const char kMonitorSection[] = "monitor";
const char kConstantsSection[] = "constants";
const char kScenesSection[] = "scenes";

const char kTitleKey[] = "title";
const char kTableKey[] = "table";
const char kLayersKey[] = "layers";
const char kCompanyNameKey[] = "CompanyName";
// Numbered layer keys "layer1", "layer2", ...; an absent key stands for its number minus one.
const char kLayerKeyFormat[] = "layer%d";
const char kDecimalFormat[] = "%d";

// The placeholder in the title that the company name replaces.
const char kCompanyPlaceholder[] = "%casname%";
// How many numbered layer keys are read when "layers" is absent.
const int32_t kDefaultLayerKeys = 8;
// Layer names on one layer line, and a scene's layer names as saved, are separated by this.
const char kLayerSeparator = ',';
