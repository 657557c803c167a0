/*
 * Plays back places by progress and logs each call before answering it. A place comes from the
 * table when the test set one and from a formula otherwise, and PlaceAt gives a test the same
 * answer without leaving a record.
 */
#include "tests/support/fake_paths.h"

namespace {

const int32_t kDefaultX = 100;
const int32_t kDefaultY = 200;
const int32_t kDefaultYPerProgress = 2;
const int32_t kDefaultValue = 7000;

}  // namespace

PathPlace FakePath::DefaultPlace(int32_t progress) {
    // Progress 50 gives x 150, y 300 and value 7050.
    return {kDefaultX + progress, kDefaultY + kDefaultYPerProgress * progress, kDefaultValue + progress};
}

PathPlace FakePath::PlaceAt(int32_t progress) const {
    auto found = places_.find(progress);
    return found == places_.end() ? DefaultPlace(progress) : found->second;
}

// Forgets the records only; the duration and the table of places stay.
void FakePath::ClearCalls() {
    calls.clear();
    progresses.clear();
    reservedArgumentsZero = true;
}

int32_t VORN_CALL FakePath::GetDuration() {
    calls.push_back("GetDuration");
    return duration_;
}

void VORN_CALL FakePath::GetPositionAt(int32_t progress, POINT* position, int32_t* value, int32_t reserved1,
                                       int32_t reserved2) {
    calls.push_back("GetPositionAt(" + std::to_string(progress) + ")");
    progresses.push_back(progress);
    // Once false, this stays false until ClearCalls, so one late check covers the calls before it.
    if (reserved1 != 0 || reserved2 != 0) reservedArgumentsZero = false;
    PathPlace place = PlaceAt(progress);
    position->x = place.x;
    position->y = place.y;
    *value = place.value;
}

int32_t VORN_CALL FakePoint::GetX() {
    reads.push_back("GetX");
    return TestDisplayObject::GetX();
}

int32_t VORN_CALL FakePoint::GetY() {
    reads.push_back("GetY");
    return TestDisplayObject::GetY();
}
