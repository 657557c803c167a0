// A configuration large enough that a save of it takes a while to write: the tests that stop
// a save part way use it.
#pragma once

#include <string>

// "[monitor]" with the title "Old", the table "table.png" and 20 layers, then `scenes` scenes of
// all 20 layers each, each list starting at another layer.
std::string LargeConfiguration(int scenes);
