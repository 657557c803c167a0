/*
 * Answers the display objects' callbacks with bare bookkeeping: the OnEvent methods share one
 * counter through CountEvent, and their arguments are ignored. Ticks and finished paths have
 * counters of their own, so Events() includes neither.
 */
#include "hostkit/host_handler.h"

namespace hostkit {

VBOOL HostHandler::CountEvent() {
    ++events_;
    return 1;
}

VBOOL VORN_CALL HostHandler::OnEventD(int32_t, int32_t) { return CountEvent(); }
VBOOL VORN_CALL HostHandler::OnEventE(int32_t, int32_t) { return CountEvent(); }
VBOOL VORN_CALL HostHandler::OnEventF(int32_t, int32_t) { return CountEvent(); }
VBOOL VORN_CALL HostHandler::OnEventA(int32_t, int32_t, int32_t) { return CountEvent(); }
VBOOL VORN_CALL HostHandler::OnEventB(int32_t, int32_t) { return CountEvent(); }
VBOOL VORN_CALL HostHandler::OnEventC(int32_t) { return CountEvent(); }
VBOOL VORN_CALL HostHandler::OnEventG(int32_t, int32_t) { return CountEvent(); }
VBOOL VORN_CALL HostHandler::OnEventH(int32_t, int32_t) { return CountEvent(); }
VBOOL VORN_CALL HostHandler::OnEventI(int32_t, int32_t) { return CountEvent(); }
VBOOL VORN_CALL HostHandler::OnEventJ(int32_t) { return CountEvent(); }

VBOOL VORN_CALL HostHandler::OnTick(int32_t) {
    ++ticks_;
    return 1;
}

void VORN_CALL HostHandler::OnPathFinished() { ++pathsFinished_; }
// Nothing is deleted here, so the counts stay readable after the request; the flag is never reset,
// and a repeated request changes nothing.
void VORN_CALL HostHandler::DisposeObject() { disposeRequested_ = true; }

}  // namespace hostkit
