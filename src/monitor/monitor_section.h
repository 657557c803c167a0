// The configuration that the monitor reads, writes back and compares against: the section and key
// names, limits and defaults of vorn/vocabulary.h, and the format of a layer key's default value.
#pragma once

#include <stdint.h>

#include "vorn/vocabulary.h"

// An absent numbered layer key stands for its number minus one, in decimal.
const char kDecimalFormat[] = "%d";
