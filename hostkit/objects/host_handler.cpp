/*
 * Funnels the lettered event callbacks into Receive, which counts them together and overwrites one
 * record of the latest. Ticks, finished paths and disposal requests have their own counters or
 * flag and leave that record alone.
 */
#include "hostkit/objects/host_handler.h"

namespace hostkit::objects {

// Arguments a callback does not pass arrive as 0 through the declaration's defaults, so nothing
// stale survives from a longer event: OnEventA(1, 2, 3) followed by OnEventC(7) leaves 7, 0, 0
// with arity 1.
VBOOL HostHandler::Receive(char name, int arity, int32_t a, int32_t b, int32_t c) {
    ++events_;
    lastEvent_.name = name;
    lastEvent_.arity = arity;
    lastEvent_.arguments[0] = a;
    lastEvent_.arguments[1] = b;
    lastEvent_.arguments[2] = c;
    return 1;
}

VBOOL VORN_CALL HostHandler::OnEventD(int32_t a, int32_t b) { return Receive('D', 2, a, b); }
VBOOL VORN_CALL HostHandler::OnEventE(int32_t a, int32_t b) { return Receive('E', 2, a, b); }
VBOOL VORN_CALL HostHandler::OnEventF(int32_t a, int32_t b) { return Receive('F', 2, a, b); }
VBOOL VORN_CALL HostHandler::OnEventA(int32_t a, int32_t b, int32_t c) { return Receive('A', 3, a, b, c); }
VBOOL VORN_CALL HostHandler::OnEventB(int32_t a, int32_t b) { return Receive('B', 2, a, b); }
VBOOL VORN_CALL HostHandler::OnEventC(int32_t a) { return Receive('C', 1, a); }
VBOOL VORN_CALL HostHandler::OnEventG(int32_t a, int32_t b) { return Receive('G', 2, a, b); }
VBOOL VORN_CALL HostHandler::OnEventH(int32_t a, int32_t b) { return Receive('H', 2, a, b); }
VBOOL VORN_CALL HostHandler::OnEventI(int32_t a, int32_t b) { return Receive('I', 2, a, b); }
VBOOL VORN_CALL HostHandler::OnEventJ(int32_t a) { return Receive('J', 1, a); }

VBOOL VORN_CALL HostHandler::OnTick(int32_t) {
    ++ticks_;
    return 1;
}

void VORN_CALL HostHandler::OnPathFinished() { ++pathsFinished_; }
void VORN_CALL HostHandler::DisposeObject() { disposeRequested_ = true; }

}  // namespace hostkit::objects
