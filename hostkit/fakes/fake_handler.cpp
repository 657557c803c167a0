/*
 * Turns each event into a short text that replaces `last`, so just the latest is kept;
 * DisposeObject leaves the text alone.
 */
#include "hostkit/fakes/fake_handler.h"

namespace hostkit::fakes {

// Neither Note overload takes three numbers, so the text is built here.
VBOOL VORN_CALL FakeHandler::OnEventA(int32_t a, int32_t b, int32_t c) {
    last = "A " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c);
    return answer;
}

void VORN_CALL FakeHandler::OnPathFinished() {
    last = "PathFinished";
    ++pathFinished;
}

VBOOL FakeHandler::Note(const char* name, int32_t a) {
    last = std::string(name) + " " + std::to_string(a);
    return answer;
}

VBOOL FakeHandler::Note(const char* name, int32_t a, int32_t b) {
    last = std::string(name) + " " + std::to_string(a) + " " + std::to_string(b);
    return answer;
}

}  // namespace hostkit::fakes
