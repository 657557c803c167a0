// A host handler that records the last event passed on to it ("A 1 2 3", "Tick 40",
// "PathFinished") and how often the object finished a path and asked to be disposed of, and
// answers every event with `answer`. The validator's strict handler and the fuzzers use it.
#pragma once

#include <stdint.h>

#include <string>

#include "vorn/host_interfaces.h"

namespace hostkit::fakes {

class FakeHandler : public IObjectHandler {
public:
    VBOOL VORN_CALL OnEventD(int32_t a, int32_t b) override { return Note("D", a, b); }
    VBOOL VORN_CALL OnEventE(int32_t a, int32_t b) override { return Note("E", a, b); }
    VBOOL VORN_CALL OnEventF(int32_t a, int32_t b) override { return Note("F", a, b); }
    VBOOL VORN_CALL OnEventA(int32_t a, int32_t b, int32_t c) override;
    VBOOL VORN_CALL OnTick(int32_t elapsed) override { return Note("Tick", elapsed); }
    VBOOL VORN_CALL OnEventB(int32_t a, int32_t b) override { return Note("B", a, b); }
    VBOOL VORN_CALL OnEventC(int32_t a) override { return Note("C", a); }
    void VORN_CALL OnPathFinished() override;
    // Only counts: the object stays alive unless a subclass ends it.
    void VORN_CALL DisposeObject() override { ++disposals; }
    VBOOL VORN_CALL OnEventG(int32_t a, int32_t b) override { return Note("G", a, b); }
    VBOOL VORN_CALL OnEventH(int32_t a, int32_t b) override { return Note("H", a, b); }
    VBOOL VORN_CALL OnEventI(int32_t a, int32_t b) override { return Note("I", a, b); }
    VBOOL VORN_CALL OnEventJ(int32_t a) override { return Note("J", a); }

    std::string last;
    int disposals = 0;
    int pathFinished = 0;
    VBOOL answer = 1;

private:
    VBOOL Note(const char* name, int32_t a);
    VBOOL Note(const char* name, int32_t a, int32_t b);
};

}  // namespace hostkit::fakes
