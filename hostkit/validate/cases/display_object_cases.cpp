// Identity, geometry, flags and hit tests of a display object, on the monitor the plug-in hands
// out: the redraw requests its canvas receives, the names it builds, the bytes it keeps.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "hostkit/validate/case_groups.h"
#include "hostkit/validate/cases/host_mocks.h"
#include "hostkit/validate/cases/monitor_case.h"

using ::testing::_;
using ::testing::InSequence;
using ::testing::StrictMock;

namespace {

// Checks an object's stored state together with the redraw requests it sends. Cases that call
// PlaceAndAttach start from the rectangle 10, 20 to 40, 60; the others mostly run without a
// canvas, so their setters need no expectations.
class ObjectIdentity : public cases::MonitorCase {
protected:
    // Places the object at 10, 20 with size 30 x 40 before the canvas is attached.
    void PlaceAndAttach() {
        // Both setters would ask an attached canvas for a redraw, and the strict mock would fail
        // on it, so the canvas comes last.
        monitor->SetPosition(10, 20);
        monitor->SetSize(30, 40);
        monitor->SetCanvas(&canvas);
    }

    // Being strict, it turns an InvalidateRect without an expectation into a failure; the cases
    // that claim "no redraw" rest on that alone.
    StrictMock<MockCanvas> canvas;
};

}  // namespace

TEST_F(ObjectIdentity, InvalidateSendsTheObjectRectangle) {
    PlaceAndAttach();
    // The far edges are position plus size: 10 + 30 = 40 and 20 + 40 = 60.
    EXPECT_CALL(canvas, InvalidateRect(RectIs(10, 20, 40, 60)));
    monitor->Invalidate();
}

TEST_F(ObjectIdentity, SetPositionRedrawsOldThenNewRectangleOnlyWhenItMoves) {
    PlaceAndAttach();
    monitor->SetPosition(10, 20);  // the stored place: no call (the strict mock fails on one)
    struct Move {
        int32_t x, y;
    };
    // Right, down, both; then left and up, the other coordinate the same.
    const Move moves[] = {{15, 20}, {15, 25}, {0, 0}, {-5, 0}, {-5, -3}};
    int32_t oldX = 10, oldY = 20;
    for (const Move& move : moves) {
        SCOPED_TRACE(std::to_string(move.x) + "," + std::to_string(move.y));
        // Scoped to one move, so the old rectangle must come before the new one. The first move
        // expects 10, 20, 40, 60 and then 15, 20, 45, 60.
        InSequence order;
        EXPECT_CALL(canvas, InvalidateRect(RectIs(oldX, oldY, oldX + 30, oldY + 40)));
        EXPECT_CALL(canvas, InvalidateRect(RectIs(move.x, move.y, move.x + 30, move.y + 40)));
        monitor->SetPosition(move.x, move.y);
        ::testing::Mock::VerifyAndClearExpectations(&canvas);
        // The place just reached is the old rectangle of the next move.
        oldX = move.x;
        oldY = move.y;
    }
}

TEST_F(ObjectIdentity, WithoutCanvasTheObjectStillMoves) {
    monitor->SetPosition(7, 8);
    monitor->SetSize(9, 10);
    monitor->SetFirstFlag(0);
    EXPECT_EQ(monitor->GetX(), 7);
    EXPECT_EQ(monitor->GetY(), 8);
    EXPECT_EQ(monitor->GetWidth(), 9);
    EXPECT_EQ(monitor->GetFirstFlag(), 0);
}

TEST_F(ObjectIdentity, SetSizeAlwaysRedrawsTheNewRectangleOnce) {
    PlaceAndAttach();
    EXPECT_CALL(canvas, InvalidateRect(RectIs(10, 20, 40, 60)));
    // The size is the stored one, yet a request is expected, unlike SetPosition with an unchanged
    // place.
    monitor->SetSize(30, 40);
    ::testing::Mock::VerifyAndClearExpectations(&canvas);
    EXPECT_CALL(canvas, InvalidateRect(RectIs(10, 20, 15, 25)));
    // Shrinking asks only for the new rectangle, 10 + 5 = 15 and 20 + 5 = 25; the area given up is
    // not requested.
    monitor->SetSize(5, 5);
}

TEST_F(ObjectIdentity, FirstThirdAndFourthFlagsRedrawOnEveryCallAfterStoring) {
    PlaceAndAttach();
    // The canvas reads the object back while it handles the request: it sees the new value.
    VBOOL seen = 0xff;
    // Reading the flag inside the request proves the order: had the setter notified before
    // storing, seen would hold the previous value.
    EXPECT_CALL(canvas, InvalidateRect(_)).Times(2).WillRepeatedly([&](const RECT*) {
        seen = monitor->GetFirstFlag();
    });
    monitor->SetFirstFlag(1);
    EXPECT_EQ(seen, 1);
    // The same value again must still send a request, or Times(2) is not met.
    monitor->SetFirstFlag(1);
    ::testing::Mock::VerifyAndClearExpectations(&canvas);
    EXPECT_CALL(canvas, InvalidateRect(_)).Times(2).WillRepeatedly([&](const RECT*) {
        seen = monitor->GetThirdFlag();
    });
    monitor->SetThirdFlag(6);
    EXPECT_EQ(seen, 6);
    monitor->SetThirdFlag(6);
    ::testing::Mock::VerifyAndClearExpectations(&canvas);
    // For the fourth flag only the number of requests is checked, not the value seen during them.
    EXPECT_CALL(canvas, InvalidateRect(_)).Times(2);
    monitor->SetFourthFlag(0);
    monitor->SetFourthFlag(0);
}

TEST_F(ObjectIdentity, SecondFlagRedrawsOnlyOnAChangeWhileTheOldValueIsStored) {
    PlaceAndAttach();
    monitor->SetSecondFlag(0);  // unchanged: no call
    VBOOL seen = 0xff;
    // Here the order is the reverse of the first and third flags: the request goes out first, so
    // the canvas still reads 0 while 1 is being set.
    EXPECT_CALL(canvas, InvalidateRect(RectIs(10, 20, 40, 60))).WillOnce([&](const RECT*) {
        seen = monitor->GetSecondFlag();
    });
    monitor->SetSecondFlag(1);
    EXPECT_EQ(seen, 0);
    EXPECT_EQ(monitor->GetSecondFlag(), 1);
    ::testing::Mock::VerifyAndClearExpectations(&canvas);
    // A lower byte is a change as well.
    EXPECT_CALL(canvas, InvalidateRect(RectIs(10, 20, 40, 60))).WillOnce([&](const RECT*) {
        seen = monitor->GetSecondFlag();
    });
    monitor->SetSecondFlag(0);
    EXPECT_EQ(seen, 1);
    EXPECT_EQ(monitor->GetSecondFlag(), 0);
}

TEST_F(ObjectIdentity, HostValuesAreKeptWithoutRedraw) {
    PlaceAndAttach();
    // No expectation is set, so a redraw from any of these three setters fails the case.
    monitor->SetAuxPair(-3, 4);
    monitor->SetTag(99);
    monitor->SetTagText("kept");
    EXPECT_EQ(monitor->GetAuxFirst(), -3);
    EXPECT_EQ(monitor->GetAuxSecond(), 4);
    EXPECT_EQ(monitor->GetTag(), 99);
    EXPECT_STREQ(monitor->GetTagText(), "kept");
}

TEST_F(ObjectIdentity, FlagsKeepTheByteTheyWereGiven) {
    // Bytes other than 0 and 1 show that a flag is not reduced to a truth value: 2 must come back
    // as 2.
    const VBOOL bytes[] = {0, 1, 2, 0x7f, 0xff};
    for (VBOOL value : bytes) {
        SCOPED_TRACE(static_cast<int>(value));
        monitor->SetFirstFlag(value);
        monitor->SetSecondFlag(value);
        monitor->SetThirdFlag(value);
        EXPECT_EQ(monitor->GetFirstFlag(), value);
        EXPECT_EQ(monitor->GetSecondFlag(), value);
        EXPECT_EQ(monitor->GetThirdFlag(), value);
    }
}

TEST_F(ObjectIdentity, ContainsPointIsStrictOnEveryEdge) {
    monitor->SetPosition(10, 20);
    monitor->SetSize(30, 40);
    struct Case {
        int32_t x, y;
        VBOOL inside;
    };
    // Inside means 10 < x < 40 and 20 < y < 60, so 11, 21 and 39, 59 are the extreme points that
    // count, while points on an edge do not.
    const Case cases[] = {{10, 30, 0}, {40, 30, 0}, {11, 21, 1}, {39, 59, 1}, {25, 60, 0},
                          {25, 20, 0}, {9, 30, 0},  {25, 61, 0}, {25, 40, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.x) + "," + std::to_string(c.y));
        EXPECT_EQ(monitor->ContainsPoint(c.x, c.y), c.inside);
    }
}

TEST_F(ObjectIdentity, AnObjectWithoutAreaContainsNoPoint) {
    monitor->SetPosition(0, 0);
    // With width -5 the right edge is -5, so no x is both above 0 and below it; x = -1 would pass
    // only if the edges were swapped into order.
    for (int32_t size : {0, -5}) {
        monitor->SetSize(size, 10);
        EXPECT_EQ(monitor->ContainsPoint(0, 5), 0);
        EXPECT_EQ(monitor->ContainsPoint(-1, 5), 0);
    }
}

// Far edges past the end of the int32 range are the 32-bit sums wrapped round, as the host
// computes them; the sanitizer build shows that no signed addition overflows on the way.
TEST_F(ObjectIdentity, FarEdgesPastTheCoordinateRangeWrapRound) {
    const int32_t nearEnd = INT32_MAX - 5;
    monitor->SetPosition(nearEnd, INT32_MIN);
    monitor->SetSize(10, -1);
    monitor->SetCanvas(&canvas);
    // Right is INT32_MAX - 5 + 10, five past the maximum, which wraps to INT32_MIN + 4; bottom is
    // INT32_MIN - 1, which wraps to INT32_MAX.
    EXPECT_CALL(canvas, InvalidateRect(RectIs(nearEnd, INT32_MIN, INT32_MIN + 4, INT32_MAX)));
    monitor->Invalidate();
    // The wrapped right edge lies left of the object: no point is inside.
    EXPECT_EQ(monitor->ContainsPoint(INT32_MAX, 0), 0);
    // Detached so that the moves below send nothing to the strict mock.
    monitor->SetCanvas(nullptr);
    monitor->SetPosition(INT32_MIN + 2, INT32_MAX - 1);
    monitor->SetSize(4, 4);
    // Only y fails here: the bottom edge, INT32_MAX - 1 + 4, wraps to INT32_MIN + 2, below the
    // point's y.
    EXPECT_EQ(monitor->ContainsPoint(INT32_MIN + 3, INT32_MAX), 0);
    monitor->SetPosition(INT32_MIN + 2, 0);
    // With the top at 0 the bottom is 4 and nothing wraps, so the same x is now inside.
    EXPECT_EQ(monitor->ContainsPoint(INT32_MIN + 3, 1), 1);
}

TEST_F(ObjectIdentity, FullNameIsTypeDotName) {
    // A new monitor already carries "monitor" as both its type and its name.
    EXPECT_STREQ(monitor->GetFullName(), "monitor.monitor");
    monitor->SetType("monitor", 5);
    monitor->SetName("a");
    EXPECT_STREQ(monitor->GetFullName(), "monitor.a");
    monitor->SetName("");
    EXPECT_STREQ(monitor->GetFullName(), "monitor.");
    monitor->SetType("screen", 12);
    EXPECT_STREQ(monitor->GetFullName(), "screen.");
    EXPECT_EQ(monitor->GetTypeId(), 12);
}

TEST_F(ObjectIdentity, TextGettersReturnTheObjectsOwnFields) {
    // The pointers are taken before the rename and read after it, so SetName must write into the
    // same storage and refresh the full name itself, without another GetFullName call.
    const char* name = monitor->GetName();
    const char* full = monitor->GetFullName();
    monitor->SetName("later");
    EXPECT_EQ(monitor->GetName(), name);
    EXPECT_STREQ(name, "later");
    EXPECT_STREQ(full, "monitor.later");
}

TEST_F(ObjectIdentity, LongTextsAreCutToTheirFields) {
    const std::string longName(600, 'n');
    const std::string longType(600, 't');
    monitor->SetName(longName.c_str());
    EXPECT_EQ(std::string(monitor->GetName()), std::string(511, 'n'));
    monitor->SetType(longType.c_str(), 5);
    EXPECT_EQ(std::string(monitor->GetTypeName()), std::string(511, 't'));
    // The type alone fills the 511 characters, leaving no room for the dot or the name.
    EXPECT_EQ(std::string(monitor->GetFullName()).size(), 511u);
    // Names that fit together keep the whole full name.
    const std::string type(300, 't'), name(210, 'n');
    // 300 + 1 + 210 is exactly 511, the longest full name that is kept whole.
    monitor->SetType(type.c_str(), 5);
    monitor->SetName(name.c_str());
    EXPECT_EQ(std::string(monitor->GetFullName()), type + "." + name);
    monitor->SetTagText(std::string(100, 'g').c_str());
    EXPECT_EQ(std::string(monitor->GetTagText()), std::string(63, 'g'));
}

TEST_F(ObjectIdentity, IntersectsRegionAnswersOneOrZero) {
    monitor->SetPosition(10, 20);
    monitor->SetSize(30, 40);
    struct Case {
        RECT region;
        int32_t expected;
    };
    // GDI regions leave out their right and bottom edges, so 39, 59, 41, 61 shares just the pixel
    // 39, 59 with the object, while regions starting at x = 40 or y = 60 only touch it.
    const Case cases[] = {{{0, 0, 100, 100}, 1},
                          {{39, 59, 41, 61}, 1},
                          {{40, 20, 50, 60}, 0},
                          {{10, 60, 40, 70}, 0},
                          {{200, 200, 300, 300}, 0}};
    for (const Case& c : cases) {
        HRGN region = CreateRectRgn(c.region.left, c.region.top, c.region.right, c.region.bottom);
        ASSERT_NE(region, nullptr);
        EXPECT_EQ(monitor->IntersectsRegion(region), c.expected);
        // The region stays the caller's after the query, so the test deletes it.
        DeleteObject(region);
    }
}

// The last string repeats the fixture's name, so the two have to change together.
VORN_CASE_GROUP(kObjectIdentity, "object-identity", 2, "ObjectIdentity");
