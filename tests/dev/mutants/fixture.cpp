// The mutation run's test fixture: a few lines for each operator, and lines where none may act.
#include <string.h>

namespace {

const int kLimit = 4;
const char kText[] = "a < b && c - 1";  // nothing inside literals or comments: a < b || c + 1

}  // namespace

int Clamp(int value) {
    if (value < 0) return 0;
    return value;
}

int Sum(const int* values, int count) {
    int total = 0;
    for (int i = 0; i < count; ++i) total += values[i] * 2;
    return total;
}

bool Both(bool a, bool b) { return a && !b; }

bool Fits(const char* text) {
    const size_t length = strlen(text);
    if (length == kLimit) return true;
    return static_cast<int>(length) > -kLimit;
}

void Store(int* target, int value) {
    *target = value;
    while (value != 0) value /= 2;
}
