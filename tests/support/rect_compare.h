// RECT equality and printing for test expectations.
#pragma once

#include <windows.h>

#include <ostream>

// Declared in the global namespace, like RECT, so that GoogleTest's EXPECT_EQ finds it through
// argument-dependent lookup.
inline bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

inline void PrintTo(const RECT& r, std::ostream* os) {
    *os << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}
