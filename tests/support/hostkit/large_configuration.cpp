/*
 * Builds the configuration text in memory, one line for each layer and scene.
 */
#include "tests/support/hostkit/large_configuration.h"

namespace {

const int kLayers = 20;

}  // namespace

std::string LargeConfiguration(int scenes) {
    std::string text = "[monitor]\ntitle = Old\ntable = table.png\nlayers = " + std::to_string(kLayers) + "\n";
    for (int i = 0; i < kLayers; ++i) text += "layer" + std::to_string(i + 1) + " = Layer" + std::to_string(i) + "\n";
    text += "[scenes]\n";
    for (int s = 0; s < scenes; ++s) {
        text += "Scene" + std::to_string(s) + " = ";
        // The index wraps at kLayers: scene 1 lists Layer1 to Layer19, then Layer0, so no layer
        // repeats within a scene.
        for (int i = 0; i < kLayers; ++i) text += (i ? ",Layer" : "Layer") + std::to_string((s + i) % kLayers);
        text += "\n";
    }
    return text;
}
