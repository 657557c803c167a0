// GoogleMock mocks of the host's canvas and handler, for tests where the order and arguments
// of the calls are the behaviour.
#pragma once

#include <gmock/gmock.h>

#include "vorn/host_interfaces.h"

class MockCanvas : public ICanvas {
public:
    MOCK_METHOD(void, InvalidateRect, (const RECT* rect), (override, Calltype(VORN_CALL)));
};

class MockHandler : public IObjectHandler {
public:
    MOCK_METHOD(VBOOL, OnEventD, (int32_t a, int32_t b), (override, Calltype(VORN_CALL)));
    MOCK_METHOD(VBOOL, OnEventE, (int32_t a, int32_t b), (override, Calltype(VORN_CALL)));
    MOCK_METHOD(VBOOL, OnEventF, (int32_t a, int32_t b), (override, Calltype(VORN_CALL)));
    MOCK_METHOD(VBOOL, OnEventA, (int32_t a, int32_t b, int32_t c), (override, Calltype(VORN_CALL)));
    MOCK_METHOD(VBOOL, OnTick, (int32_t elapsed), (override, Calltype(VORN_CALL)));
    MOCK_METHOD(VBOOL, OnEventB, (int32_t a, int32_t b), (override, Calltype(VORN_CALL)));
    MOCK_METHOD(VBOOL, OnEventC, (int32_t a), (override, Calltype(VORN_CALL)));
    MOCK_METHOD(void, OnPathFinished, (), (override, Calltype(VORN_CALL)));
    MOCK_METHOD(void, DisposeObject, (), (override, Calltype(VORN_CALL)));
    MOCK_METHOD(VBOOL, OnEventG, (int32_t a, int32_t b), (override, Calltype(VORN_CALL)));
    MOCK_METHOD(VBOOL, OnEventH, (int32_t a, int32_t b), (override, Calltype(VORN_CALL)));
    MOCK_METHOD(VBOOL, OnEventI, (int32_t a, int32_t b), (override, Calltype(VORN_CALL)));
    MOCK_METHOD(VBOOL, OnEventJ, (int32_t a), (override, Calltype(VORN_CALL)));
};

// Matches a RECT* whose fields are left, top, right, bottom.
MATCHER_P4(RectIs, left, top, right, bottom, "") {
    return arg != nullptr && arg->left == left && arg->top == top && arg->right == right && arg->bottom == bottom;
}
