// The controller library beside the running program (control\Kestrane.dll), with one reference
// held for the probe's life, so that the hooks of a controller that has them (the test build, the
// checking controller: vorn/kestrane_journal.h) can be read and set while objects come and go.
// With the shipped controller, which has no hooks, the readings are -1 and null and the settings
// do nothing.
#pragma once

#include <stdint.h>

#include <string>

#include "vorn/kestrane_journal.h"

namespace hostkit::objects {

class ControllerProbe {
public:
    ControllerProbe();
    ~ControllerProbe();
    ControllerProbe(const ControllerProbe&) = delete;
    ControllerProbe& operator=(const ControllerProbe&) = delete;

    static std::string Path();
    // Whether the controller library is loaded in the process at all (no reference taken).
    static bool IsLoaded();
    // Whether the library has the hooks, so that a reading of -1 means something.
    bool HasHooks() const;

    int32_t LiveImages() const;
    void LastDestroyed(IImageObject** object, int32_t* typeId) const;
    void DefineImage(const char* name, int32_t width, int32_t height, const RECT& region) const;
    void ClearImages() const;
    // Has the checking controller answer every later CreateObject of an image with `object`
    // (null included) while `serve` holds (KestraneServeImages); false when the library cannot.
    bool ServeImages(bool serve, IImageObject* object) const;

private:
    HMODULE module_ = nullptr;
};

}  // namespace hostkit::objects
