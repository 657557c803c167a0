// The reference host's handler: it counts what display objects pass on, remembers the last event
// it received, and answers every event and tick with true. A request to be disposed of is only
// noted; the host ends its objects itself.
#pragma once

#include <stdint.h>

#include "vorn/host_interfaces.h"

namespace hostkit::objects {

// One event as the handler received it: its letter ('A' for OnEventA ...), how many of the
// arguments it carries, and those arguments (the rest are 0).
struct ReceivedEvent {
    char name = 0;
    int arity = 0;
    int32_t arguments[3] = {0, 0, 0};
};

class HostHandler final : public IObjectHandler {
public:
    int Events() const { return events_; }
    // The last event received; name 0 before the first.
    const ReceivedEvent& LastEvent() const { return lastEvent_; }
    int Ticks() const { return ticks_; }
    int PathsFinished() const { return pathsFinished_; }
    bool DisposeRequested() const { return disposeRequested_; }

    VBOOL VORN_CALL OnEventD(int32_t a, int32_t b) override;
    VBOOL VORN_CALL OnEventE(int32_t a, int32_t b) override;
    VBOOL VORN_CALL OnEventF(int32_t a, int32_t b) override;
    VBOOL VORN_CALL OnEventA(int32_t a, int32_t b, int32_t c) override;
    VBOOL VORN_CALL OnTick(int32_t elapsed) override;
    VBOOL VORN_CALL OnEventB(int32_t a, int32_t b) override;
    VBOOL VORN_CALL OnEventC(int32_t a) override;
    void VORN_CALL OnPathFinished() override;
    void VORN_CALL DisposeObject() override;
    VBOOL VORN_CALL OnEventG(int32_t a, int32_t b) override;
    VBOOL VORN_CALL OnEventH(int32_t a, int32_t b) override;
    VBOOL VORN_CALL OnEventI(int32_t a, int32_t b) override;
    VBOOL VORN_CALL OnEventJ(int32_t a) override;

private:
    VBOOL Receive(char name, int arity, int32_t a, int32_t b = 0, int32_t c = 0);

    int events_ = 0;
    ReceivedEvent lastEvent_;
    int ticks_ = 0;
    int pathsFinished_ = 0;
    bool disposeRequested_ = false;
};

}  // namespace hostkit::objects
