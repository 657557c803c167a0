// The reference host's handler: it counts what display objects pass on and answers every event
// and tick with true. A request to be disposed of is only noted; the host ends its objects itself.
#pragma once

#include <stdint.h>

#include "vorn/host_interfaces.h"

namespace hostkit {

class HostHandler final : public IObjectHandler {
public:
    int Events() const { return events_; }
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
    VBOOL CountEvent();

    int events_ = 0;
    int ticks_ = 0;
    int pathsFinished_ = 0;
    bool disposeRequested_ = false;
};

}  // namespace hostkit
