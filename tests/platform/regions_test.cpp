// The region calls of gdi32 the project uses (regions.cpp, region_bands.cpp natively), with the
// same expectations on both builds: under Wine the real gdi32 answers them, natively the
// platform layer does.
#include <gtest/gtest.h>
#include <stdint.h>
#include <string.h>
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/rect_compare.h"
#include "tests/support/region_rects.h"

#ifndef _WIN32
#include "platform/vorn_platform_test.h"
#endif

namespace {

// Region calls are checked against results written out by hand: creation, combination, hit tests,
// data exchange and deletion. Regions are built from rectangle lists or single rectangles, mostly
// held by an owner that deletes them at the end of scope, and read back as rectangles, box and
// kind. Lists are compared element by element, so an expected list has to be in banded order: top
// to bottom, then left to right, with equal neighbouring bands merged. Tables feed the
// parameterized tests, while single tests cover refusals, large input and handle lifetime. Three
// tests are skipped on Windows builds and two more need native behaviour there.
const RECT kNoRect = {0, 0, 0, 0};

typedef std::vector<RECT> Rects;

// Table cases are named after their `name` field.
template <typename Case>
std::string CaseName(const testing::TestParamInfo<Case>& info) {
    // GoogleTest accepts only letters, digits and underscores in these names and needs them unique
    // within a suite, so a new table row has to keep to that.
    return info.param.name;
}

// Region data for ExtCreateRegion: the header, then the rectangles.
std::vector<char> RegionData(const Rects& rects) {
    // The header takes 32 bytes and each RECT 16, so the four rectangles of kFrame make a buffer
    // of 32 + 64 = 96 bytes.
    std::vector<char> bytes(sizeof(RGNDATAHEADER) + rects.size() * sizeof(RECT));
    // The bounding box is left at zero even when there are rectangles, so a test that reads the
    // right box back also shows that it was worked out from the rectangles and not taken from
    // here.
    RGNDATAHEADER header = {sizeof(RGNDATAHEADER), RDH_RECTANGLES, static_cast<DWORD>(rects.size()),
                            static_cast<DWORD>(rects.size() * sizeof(RECT)), kNoRect};
    memcpy(bytes.data(), &header, sizeof header);
    // An empty vector may return a null data(), which memcpy must not be given even for zero
    // bytes.
    if (!rects.empty()) memcpy(bytes.data() + sizeof header, rects.data(), rects.size() * sizeof(RECT));
    return bytes;
}

HRGN MakeRegion(const Rects& rects) {
    std::vector<char> data = RegionData(rects);
    // The null transform leaves the coordinates as they are. The buffer dies on return, and the
    // caller owns the handle, which is null if the data was refused.
    return ExtCreateRegion(nullptr, static_cast<DWORD>(data.size()), reinterpret_cast<const RGNDATA*>(data.data()));
}

RECT BoxOf(HRGN region, int* kind) {
    RECT box;
    // The fill pattern makes a box that the call never wrote show up as 0x55555555 in each field,
    // where leftover zeros could pass for the box of an empty region.
    memset(&box, 0x55, sizeof box);
    *kind = GetRgnBox(region, &box);
    return box;
}

bool InAny(const Rects& rects, int x, int y) {
    for (const RECT& r : rects) {
        // Left and top belong to the rectangle, right and bottom do not: {0, 0, 10, 10} holds x =
        // 9 but not x = 10, the same rule PtInRegion is held to.
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) return true;
    }
    return false;
}

RECT BoundsOf(const Rects& rects) {
    if (rects.empty()) return kNoRect;
    // Starting from the first rectangle keeps the origin out of the result: from a zero box, {5,
    // 5, 15, 15} would give {0, 0, 15, 15}.
    RECT bounds = rects.front();
    for (const RECT& r : rects) {
        bounds.left = std::min(bounds.left, r.left);
        bounds.top = std::min(bounds.top, r.top);
        bounds.right = std::max(bounds.right, r.right);
        bounds.bottom = std::max(bounds.bottom, r.bottom);
    }
    return bounds;
}

// Counting works only for banded lists. Two squares side by side are one rectangle once joined, so
// {0, 0, 20, 10} is SIMPLEREGION, while the same area listed as two halves would be taken for
// COMPLEXREGION.
int KindFor(const Rects& rects) {
    if (rects.empty()) return NULLREGION;
    return rects.size() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

// Works out one pixel of the result from its membership in the two sources, which checks
// CombineRgn without relying on the hand-written rectangles. A mode outside the five would be
// treated as a copy, so the table must hold valid modes only.
bool ModeIncludes(int mode, bool inFirst, bool inSecond) {
    switch (mode) {
        case RGN_AND:
            return inFirst && inSecond;
        case RGN_OR:
            return inFirst || inSecond;
        case RGN_XOR:
            return inFirst != inSecond;
        case RGN_DIFF:
            return inFirst && !inSecond;
        default:
            return inFirst;  // RGN_COPY
    }
}

// Owns a region for the length of a test.
class Region {
public:
    // Takes over the handle, which may be null: the combine test passes null when both sources are
    // the same region.
    explicit Region(HRGN handle) : handle_(handle) {}
    explicit Region(const Rects& rects) : handle_(MakeRegion(rects)) {}
    ~Region() {
        if (handle_ != nullptr) DeleteObject(handle_);
    }
    // A copy would hold the same handle, and the second destructor would delete a region that is
    // already gone.
    Region(const Region&) = delete;
    Region& operator=(const Region&) = delete;
    HRGN get() const { return handle_; }

private:
    HRGN handle_;
};

// ---- CombineRgn ----

enum class Destination { kFresh, kFirst, kSecond };

struct CombineCase {
    const char* name;
    Rects first;
    Rects second;  // ignored when sameSource
    bool sameSource;
    int mode;
    Rects expected;  // the banded rectangles of the result
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name on a failure
// instead of its raw bytes, so it has to stay in the namespace of the type.
void PrintTo(const CombineCase& c, std::ostream* os) { *os << c.name; }

const Rects kSquare = {{0, 0, 10, 10}};
const Rects kOverlapping = {{5, 5, 15, 15}};
const Rects kDisjoint = {{20, 0, 30, 10}};
const Rects kBeside = {{10, 0, 20, 10}};
const Rects kBelow = {{0, 10, 10, 20}};
const Rects kOuter = {{0, 0, 20, 20}};
const Rects kInner = {{5, 5, 15, 15}};
// kOuter without kInner, in three bands: a full strip for rows 0 to 4, two side pieces for rows 5
// to 14, and a full strip for rows 15 to 19.
const Rects kFrame = {{0, 0, 20, 5}, {0, 5, 5, 15}, {15, 5, 20, 15}, {0, 15, 20, 20}};
const Rects kEmpty = {};

// The rows copy the vectors above when the program starts, in order of definition, so those have
// to stay defined first. Take OverlappingOr: rows 0 to 4 meet only the first square (0 to 10),
// rows 5 to 9 meet both (0 to 15), and rows 10 to 14 only the second (5 to 15), which gives three
// bands.
const CombineCase kCombineCases[] = {
    {"OverlappingAnd", kSquare, kOverlapping, false, RGN_AND, {{5, 5, 10, 10}}},
    {"OverlappingOr", kSquare, kOverlapping, false, RGN_OR, {{0, 0, 10, 5}, {0, 5, 15, 10}, {5, 10, 15, 15}}},
    {"OverlappingXor",
     kSquare,
     kOverlapping,
     false,
     RGN_XOR,
     {{0, 0, 10, 5}, {0, 5, 5, 10}, {10, 5, 15, 10}, {5, 10, 15, 15}}},
    {"OverlappingDiff", kSquare, kOverlapping, false, RGN_DIFF, {{0, 0, 10, 5}, {0, 5, 5, 10}}},
    {"OverlappingCopy", kSquare, kOverlapping, false, RGN_COPY, kSquare},
    {"DisjointAnd", kSquare, kDisjoint, false, RGN_AND, kEmpty},
    {"DisjointOr", kSquare, kDisjoint, false, RGN_OR, {{0, 0, 10, 10}, {20, 0, 30, 10}}},
    {"DisjointXor", kSquare, kDisjoint, false, RGN_XOR, {{0, 0, 10, 10}, {20, 0, 30, 10}}},
    {"DisjointDiff", kSquare, kDisjoint, false, RGN_DIFF, kSquare},
    {"BesideOrJoinsIntoOne", kSquare, kBeside, false, RGN_OR, {{0, 0, 20, 10}}},
    {"BesideAndTouchesOnlyAnEdge", kSquare, kBeside, false, RGN_AND, kEmpty},
    {"BelowOrMergesTheBands", kSquare, kBelow, false, RGN_OR, {{0, 0, 10, 20}}},
    {"NestedAnd", kOuter, kInner, false, RGN_AND, kInner},
    {"NestedOr", kOuter, kInner, false, RGN_OR, kOuter},
    {"NestedXor", kOuter, kInner, false, RGN_XOR, kFrame},
    {"NestedDiff", kOuter, kInner, false, RGN_DIFF, kFrame},
    {"NestedDiffInnerFromOuter", kInner, kOuter, false, RGN_DIFF, kEmpty},
    {"FrameXorHoleFillsIt", kFrame, kInner, false, RGN_XOR, kOuter},
    {"FrameOrHoleFillsIt", kFrame, kInner, false, RGN_OR, kOuter},
    {"FrameAndOverlapping", kFrame, {{10, 0, 25, 10}}, false, RGN_AND, {{10, 0, 20, 5}, {15, 5, 20, 10}}},
    {"EmptyOr", kEmpty, kSquare, false, RGN_OR, kSquare},
    {"EmptyAnd", kSquare, kEmpty, false, RGN_AND, kEmpty},
    {"EmptyDiff", kSquare, kEmpty, false, RGN_DIFF, kSquare},
    {"SelfAnd", kFrame, kEmpty, true, RGN_AND, kFrame},
    {"SelfOr", kFrame, kEmpty, true, RGN_OR, kFrame},
    {"SelfXor", kFrame, kEmpty, true, RGN_XOR, kEmpty},
    {"SelfDiff", kFrame, kEmpty, true, RGN_DIFF, kEmpty},
    {"SelfCopy", kFrame, kEmpty, true, RGN_COPY, kFrame},
};

class CombineCases : public testing::TestWithParam<CombineCase> {};

// Each case runs with a fresh destination and with the destination being either source, and is
// checked against the expected rectangles, the kind, the box and every pixel of the area.
TEST_P(CombineCases, GivesTheBandedResultAndItsKind) {
    const CombineCase& c = GetParam();
    // The Self rows leave their second list empty, so the pixel check has to use the first list
    // for both sources.
    const Rects& second = c.sameSource ? c.first : c.second;
    for (Destination destination : {Destination::kFresh, Destination::kFirst, Destination::kSecond}) {
        SCOPED_TRACE(static_cast<int>(destination));
        // The regions are made anew on each pass, since a destination that is also a source loses
        // its old contents.
        Region fresh(CreateRectRgn(0, 0, 0, 0));
        Region a(c.first);
        // With a shared source this owner stays null and b borrows the handle of a, so the region
        // is still deleted only once.
        Region ownB(c.sameSource ? nullptr : MakeRegion(c.second));
        HRGN b = c.sameSource ? a.get() : ownB.get();
        ASSERT_NE(a.get(), nullptr);
        ASSERT_NE(b, nullptr);
        HRGN target = destination == Destination::kFresh   ? fresh.get()
                      : destination == Destination::kFirst ? a.get()
                                                           : b;

        EXPECT_EQ(CombineRgn(target, a.get(), b, c.mode), KindFor(c.expected));
        EXPECT_EQ(RegionRects(target), c.expected);
        int kind = ERROR;
        EXPECT_EQ(BoxOf(target, &kind), BoundsOf(c.expected));
        EXPECT_EQ(kind, KindFor(c.expected));
        // The shapes in the table lie between 0 and 30, so -1 to 31 takes in at least one pixel
        // beyond them on each side, including the excluded right and bottom edges.
        for (int y = -1; y <= 31; ++y) {
            for (int x = -1; x <= 31; ++x) {
                // Membership comes from the lists and not from the regions, because the target may
                // have overwritten a or b by now.
                bool expected = ModeIncludes(c.mode, InAny(c.first, x, y), InAny(second, x, y));
                ASSERT_EQ(PtInRegion(target, x, y) != FALSE, expected) << "at " << x << ", " << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Regions, CombineCases, testing::ValuesIn(kCombineCases), CaseName<CombineCase>);

TEST(Regions, CombineRefusesBadHandlesAndModes) {
    Region a(CreateRectRgn(0, 0, 10, 10));
    Region b(CreateRectRgn(5, 5, 15, 15));
    Region target(CreateRectRgn(0, 0, 0, 0));
    EXPECT_EQ(CombineRgn(target.get(), a.get(), nullptr, RGN_OR), ERROR);
    EXPECT_EQ(CombineRgn(nullptr, a.get(), b.get(), RGN_OR), ERROR);
    EXPECT_EQ(CombineRgn(target.get(), nullptr, b.get(), RGN_AND), ERROR);
    // The modes run from RGN_AND, 1, to RGN_COPY, 5, so 0 and RGN_COPY + 1 are the nearest invalid
    // values on either side.
    EXPECT_EQ(CombineRgn(target.get(), a.get(), b.get(), 0), ERROR);
    EXPECT_EQ(CombineRgn(target.get(), a.get(), b.get(), RGN_COPY + 1), ERROR);
    // Copying needs no second source.
    EXPECT_EQ(CombineRgn(target.get(), b.get(), nullptr, RGN_COPY), SIMPLEREGION);
    EXPECT_EQ(RegionRects(target.get()), (Rects{{5, 5, 15, 15}}));
}

// ---- CreateRectRgn, GetRgnBox ----

struct CreateCase {
    const char* name;
    RECT given;
    int kind;
    // The box after the corners are put in order; it doubles as the region's one rectangle unless
    // the kind is NULLREGION.
    RECT box;
};

void PrintTo(const CreateCase& c, std::ostream* os) { *os << c.name; }

const CreateCase kCreateCases[] = {
    {"Ordered", {10, 20, 30, 40}, SIMPLEREGION, {10, 20, 30, 40}},
    {"Negative", {-5, -7, 5, 7}, SIMPLEREGION, {-5, -7, 5, 7}},
    {"SwappedX", {30, 20, 10, 40}, SIMPLEREGION, {10, 20, 30, 40}},
    {"SwappedY", {10, 40, 30, 20}, SIMPLEREGION, {10, 20, 30, 40}},
    {"SwappedBoth", {30, 40, 10, 20}, SIMPLEREGION, {10, 20, 30, 40}},
    {"OnePixel", {3, 3, 4, 4}, SIMPLEREGION, {3, 3, 4, 4}},
    {"ZeroWidth", {5, 5, 5, 10}, NULLREGION, kNoRect},
    {"ZeroHeight", {5, 5, 10, 5}, NULLREGION, kNoRect},
    {"AllZero", {0, 0, 0, 0}, NULLREGION, kNoRect},
};

class CreateCases : public testing::TestWithParam<CreateCase> {};

TEST_P(CreateCases, OrdersTheCornersAndEmptiesArealess) {
    const CreateCase& c = GetParam();
    Region region(CreateRectRgn(c.given.left, c.given.top, c.given.right, c.given.bottom));
    ASSERT_NE(region.get(), nullptr);
    int kind = ERROR;
    EXPECT_EQ(BoxOf(region.get(), &kind), c.box);
    EXPECT_EQ(kind, c.kind);
    Rects expected;
    if (c.kind != NULLREGION) expected.push_back(c.box);
    EXPECT_EQ(RegionRects(region.get()), expected);
}

INSTANTIATE_TEST_SUITE_P(Regions, CreateCases, testing::ValuesIn(kCreateCases), CaseName<CreateCase>);

TEST(Regions, AnEmptiedRegionHasTheZeroBox) {
    Region region(CreateRectRgn(0, 0, 10, 10));
    Region distant(CreateRectRgn(50, 50, 60, 60));
    // The destination is also the first source, so its former box {0, 0, 10, 10} has to be
    // replaced by zeros and not merely left behind with no rectangles.
    ASSERT_EQ(CombineRgn(region.get(), region.get(), distant.get(), RGN_AND), NULLREGION);
    int kind = ERROR;
    EXPECT_EQ(BoxOf(region.get(), &kind), kNoRect);
    EXPECT_EQ(kind, NULLREGION);
}

// ---- PtInRegion, RectInRegion ----

struct PointCase {
    int x;
    int y;
    bool inside;
};

TEST(Regions, PointsOnTheRightAndBottomEdgesAreOutside) {
    Region region(CreateRectRgn(10, 10, 20, 20));
    const PointCase cases[] = {{10, 10, true}, {19, 19, true},  {19, 10, true},  {10, 19, true},
                               {15, 15, true}, {20, 15, false}, {15, 20, false}, {20, 20, false},
                               {9, 15, false}, {15, 9, false},  {9, 9, false},   {-15, -15, false}};
    for (const PointCase& p : cases) {
        EXPECT_EQ(PtInRegion(region.get(), p.x, p.y) != FALSE, p.inside) << p.x << ", " << p.y;
    }
}

TEST(Regions, PointsInTheHoleOfAFrameAreOutside) {
    Region frame(kFrame);
    EXPECT_FALSE(PtInRegion(frame.get(), 10, 10));
    // (5, 5) is the first pixel of the hole and (4, 5) the last column of the left piece; (15, 14)
    // is the first column of the right piece in its last row.
    EXPECT_FALSE(PtInRegion(frame.get(), 5, 5));
    EXPECT_TRUE(PtInRegion(frame.get(), 4, 5));
    EXPECT_TRUE(PtInRegion(frame.get(), 15, 14));
    EXPECT_TRUE(PtInRegion(frame.get(), 19, 19));
    EXPECT_FALSE(PtInRegion(frame.get(), 15, 20));
}

struct RectCase {
    const char* name;
    RECT rect;
    bool touches;
};

void PrintTo(const RectCase& c, std::ostream* os) { *os << c.name; }

// Against the region {10, 10, 20, 20} plus {30, 10, 40, 20}: two squares with a gap between.
const RectCase kRectCases[] = {
    {"Inside", {12, 12, 14, 14}, true},
    {"Covering", {0, 0, 50, 50}, true},
    {"OnePixelAtTheTopLeft", {0, 0, 11, 11}, true},
    {"OnePixelAtTheBottomRight", {19, 19, 25, 25}, true},
    {"InTheSecondSquare", {35, 5, 36, 11}, true},
    {"TouchingTheLeftEdge", {0, 10, 10, 20}, false},
    {"TouchingTheTopEdge", {10, 0, 20, 10}, false},
    {"TouchingTheRightEdgeInTheGap", {20, 10, 30, 20}, false},
    {"TouchingTheBottomEdge", {10, 20, 20, 30}, false},
    {"TouchingACorner", {0, 0, 10, 10}, false},
    {"SpanningTheGap", {19, 15, 31, 16}, true},
    {"Below", {10, 25, 40, 30}, false},
    {"SwappedInside", {14, 14, 12, 12}, true},
    {"SwappedOverlappingTheCorner", {25, 25, 19, 19}, true},
    {"SwappedInTheGap", {30, 20, 20, 10}, false},
    {"SwappedTouchingTheTopEdge", {20, 10, 10, 0}, false},
    {"ZeroWidthThroughTheInside", {15, 5, 15, 25}, true},
    {"ZeroHeightThroughTheInside", {5, 15, 45, 15}, true},
    {"ZeroSizeInside", {15, 15, 15, 15}, true},
    {"ZeroWidthOnTheLeftEdge", {10, 10, 10, 20}, false},
    {"ZeroWidthOnTheRightEdge", {20, 10, 20, 20}, false},
    {"ZeroHeightOnTheBottomEdge", {10, 20, 40, 20}, false},
    {"ZeroSizeAtTheOuterCorner", {10, 10, 10, 10}, false},
    {"ZeroWidthInTheGap", {25, 0, 25, 30}, false},
    // Its top-left corner is in the second square.
    {"ZeroWidthOnAnInnerLeftEdge", {30, 10, 30, 20}, true},
};

class RectInRegionCases : public testing::TestWithParam<RectCase> {};

// Once the corners are in order, a strict overlap test (left < other right and right > other left,
// likewise vertically) explains the rows except ZeroWidthOnAnInnerLeftEdge. At x = 30 it finds no
// overlap, yet the row expects true, while the same shape on the outer left edge, x = 10, expects
// false. A simplified RectInRegion would fail on that row.
TEST_P(RectInRegionCases, TellsWhetherAnyPartLiesInTheRegion) {
    const RectCase& c = GetParam();
    Region region(Rects{{10, 10, 20, 20}, {30, 10, 40, 20}});
    RECT rect = c.rect;
    EXPECT_EQ(RectInRegion(region.get(), &rect) != FALSE, c.touches);
}

INSTANTIATE_TEST_SUITE_P(Regions, RectInRegionCases, testing::ValuesIn(kRectCases), CaseName<RectCase>);

TEST(Regions, NothingIsInAnEmptyRegion) {
    Region region(CreateRectRgn(0, 0, 0, 0));
    // This rectangle surrounds the origin, where the zero box of an empty region lies, so a test
    // against the box alone would report a hit.
    RECT all = {-100, -100, 100, 100};
    EXPECT_FALSE(RectInRegion(region.get(), &all));
    EXPECT_FALSE(PtInRegion(region.get(), 0, 0));
}

// ---- ExtCreateRegion, GetRegionData ----

// Rows of runs as an image gives them: one rectangle per run and row.
const Rects kRowRuns = {{2, 0, 5, 1},  {7, 0, 9, 1}, {2, 1, 5, 2}, {7, 1, 9, 2},
                        {0, 2, 10, 3}, {3, 3, 4, 4}, {6, 3, 8, 4}, {3, 4, 4, 5}};
// Rows 0 and 1 have the same runs and become one band. {3, 3, 4, 4} and {3, 4, 4, 5} stay apart
// although they are stacked, because row 3 has a second run that row 4 lacks.
const Rects kRowRunsBanded = {{2, 0, 5, 2}, {7, 0, 9, 2}, {0, 2, 10, 3}, {3, 3, 4, 4}, {6, 3, 8, 4}, {3, 4, 4, 5}};

TEST(Regions, ExtCreateRegionJoinsRowsOfRunsIntoBands) {
    Region region(kRowRuns);
    ASSERT_NE(region.get(), nullptr);
    EXPECT_EQ(RegionRects(region.get()), kRowRunsBanded);
    int kind = ERROR;
    EXPECT_EQ(BoxOf(region.get(), &kind), (RECT{0, 0, 10, 5}));
    EXPECT_EQ(kind, COMPLEXREGION);
}

TEST(Regions, ExtCreateRegionTakesRectanglesInAnyOrderAndOverlapping) {
    // The runs go in backwards, bottom row first, so the bands come out right only if the input is
    // sorted or merged by position.
    Rects shuffled(kRowRuns.rbegin(), kRowRuns.rend());
    shuffled.push_back({2, 0, 4, 2});  // inside runs already there
    shuffled.push_back({0, 2, 5, 3});
    Region region(shuffled);
    EXPECT_EQ(RegionRects(region.get()), kRowRunsBanded);
}

TEST(Regions, ExtCreateRegionSkipsRectanglesWithoutArea) {
    // The last rectangle has both axes reversed and is dropped, whereas CreateRectRgn would put
    // its corners in order.
    Region region(Rects{{0, 0, 10, 10}, {20, 0, 20, 10}, {20, 5, 30, 5}, {40, 10, 30, 0}});
    EXPECT_EQ(RegionRects(region.get()), (Rects{{0, 0, 10, 10}}));
}

TEST(Regions, ExtCreateRegionWithoutRectanglesIsEmpty) {
    Region region(kEmpty);
    ASSERT_NE(region.get(), nullptr);
    int kind = ERROR;
    EXPECT_EQ(BoxOf(region.get(), &kind), kNoRect);
    EXPECT_EQ(kind, NULLREGION);
}

TEST(Regions, ExtCreateRegionRefusesMissingDataAndShortHeaders) {
    EXPECT_EQ(ExtCreateRegion(nullptr, 0, nullptr), nullptr);
    std::vector<char> data = RegionData(kSquare);
    RGNDATAHEADER header;
    memcpy(&header, data.data(), sizeof header);
    // Only the header's own size field is wrong here; the total size passed below is still right,
    // so the refusal has to come from this field.
    header.dwSize = sizeof(RGNDATAHEADER) - 1;
    memcpy(data.data(), &header, sizeof header);
    EXPECT_EQ(ExtCreateRegion(nullptr, static_cast<DWORD>(data.size()), reinterpret_cast<RGNDATA*>(data.data())),
              nullptr);
}

TEST(Regions, ExtCreateRegionRefusesASizeShorterThanItsRectangles) {
#ifdef _WIN32
    GTEST_SKIP() << "Wine's gdi32 reads the rectangles beyond a short size, which Windows refuses";
#else
    std::vector<char> data = RegionData(kFrame);
    const RGNDATA* rgnData = reinterpret_cast<const RGNDATA*>(data.data());
    // One byte short of the four rectangles, 95 instead of 96. The buffer itself is complete in
    // both calls, and only the stated size is too small.
    EXPECT_EQ(ExtCreateRegion(nullptr, static_cast<DWORD>(data.size() - 1), rgnData), nullptr);
    EXPECT_EQ(ExtCreateRegion(nullptr, sizeof(RGNDATAHEADER) - 1, rgnData), nullptr);
#endif
}

TEST(Regions, GetRegionDataRoundTripsThroughExtCreateRegion) {
    Region a(CreateRectRgn(0, 0, 10, 10));
    Region b(CreateRectRgn(5, 5, 15, 15));
    Region region(CreateRectRgn(0, 0, 0, 0));
    ASSERT_EQ(CombineRgn(region.get(), a.get(), b.get(), RGN_XOR), COMPLEXREGION);

    DWORD size = GetRegionData(region.get(), 0, nullptr);
    // The two squares under XOR leave four rectangles in three bands, so the size is 32 + 4 * 16 =
    // 96 bytes.
    ASSERT_EQ(size, sizeof(RGNDATAHEADER) + 4 * sizeof(RECT));
    const DWORD kSlack = 64;
    std::vector<char> bytes(size + kSlack);
    RGNDATA* data = reinterpret_cast<RGNDATA*>(bytes.data());
    EXPECT_EQ(GetRegionData(region.get(), size - 1, data), 0u);
    // With 64 bytes to spare, the result still has to be the bytes needed, not the size of the
    // buffer.
    EXPECT_EQ(GetRegionData(region.get(), size + kSlack, data), size);
    RGNDATAHEADER header;
    memcpy(&header, bytes.data(), sizeof header);
    EXPECT_EQ(header.dwSize, sizeof(RGNDATAHEADER));
    EXPECT_EQ(header.iType, static_cast<DWORD>(RDH_RECTANGLES));
    EXPECT_EQ(header.nCount, 4u);
    EXPECT_EQ(header.nRgnSize, 4 * sizeof(RECT));
    EXPECT_EQ(header.rcBound, (RECT{0, 0, 15, 15}));

    Region copy(ExtCreateRegion(nullptr, size, data));
    ASSERT_NE(copy.get(), nullptr);
    EXPECT_EQ(RegionRects(copy.get()), RegionRects(region.get()));
    Region difference(CreateRectRgn(0, 0, 0, 0));
    // XOR keeps whatever differs between the two, so an empty result shows that they cover the
    // same area.
    EXPECT_EQ(CombineRgn(difference.get(), copy.get(), region.get(), RGN_XOR), NULLREGION);
}

TEST(Regions, GetRegionDataOfAnEmptyRegionIsTheHeaderAlone) {
    Region region(CreateRectRgn(4, 4, 4, 9));
    ASSERT_EQ(GetRegionData(region.get(), 0, nullptr), sizeof(RGNDATAHEADER));
    RGNDATAHEADER header;
    // The fill shows that the zeros checked below were really written by the call.
    memset(&header, 0x55, sizeof header);
    ASSERT_EQ(GetRegionData(region.get(), sizeof header, reinterpret_cast<RGNDATA*>(&header)), sizeof header);
    EXPECT_EQ(header.nCount, 0u);
    EXPECT_EQ(header.nRgnSize, 0u);
    EXPECT_EQ(header.rcBound, kNoRect);
}

// An image-sized region: a few thousand rows, two runs on each, most rows unlike the one above.
TEST(Regions, ALargeImageRegionKeepsItsBandsThroughCombining) {
    const int kRows = 3000;
    Rects runs;
    Rects expected;
    for (int y = 0; y < kRows; ++y) {
        // The first run moves every 3 rows and the second every 2, so the bands repeat with
        // heights 2, 1, 1, 2 over six rows. The first run ends at 46 at most and the second starts
        // at 100 or later, so they never touch and a cut at 50 separates them.
        int first = (y / 3) % 37;
        int second = 100 + (y / 2) % 50;
        runs.push_back({first, y, first + 10, y + 1});
        runs.push_back({second, y, second + 5, y + 1});
    }
    // The same rows, banded by hand: a row joins the band above when its runs are the same.
    for (size_t i = 0; i < runs.size(); i += 2) {
        size_t n = expected.size();
        // Comparing the left edges is enough, as the widths are fixed at 10 and 5. Entries are
        // added in pairs, so the last two are the band above.
        if (n >= 2 && expected[n - 2].left == runs[i].left && expected[n - 1].left == runs[i + 1].left) {
            expected[n - 2].bottom = expected[n - 1].bottom = runs[i].bottom;
        } else {
            expected.push_back(runs[i]);
            expected.push_back(runs[i + 1]);
        }
    }
    Region region(runs);
    ASSERT_NE(region.get(), nullptr);
    EXPECT_EQ(RegionRects(region.get()), expected);

    Region left(CreateRectRgn(0, 0, 50, kRows));
    Region target(CreateRectRgn(0, 0, 0, 0));
    ASSERT_EQ(CombineRgn(target.get(), region.get(), left.get(), RGN_AND), COMPLEXREGION);
    for (const RECT& r : RegionRects(target.get())) EXPECT_LT(r.right, 50);
    // The target holds just the first runs after the cut at 50, so XOR with the whole region
    // removes them and leaves the second runs, again with the destination as a source.
    ASSERT_EQ(CombineRgn(target.get(), target.get(), region.get(), RGN_XOR), COMPLEXREGION);
    for (const RECT& r : RegionRects(target.get())) EXPECT_GE(r.left, 100);
    EXPECT_EQ(CombineRgn(target.get(), region.get(), region.get(), RGN_DIFF), NULLREGION);
}

// ---- DeleteObject and handles ----

TEST(Regions, DeleteObjectTakesALiveRegionOnce) {
    HRGN region = CreateRectRgn(0, 0, 10, 10);
    ASSERT_NE(region, nullptr);
    EXPECT_TRUE(DeleteObject(region));
    // Nothing is made in between, so the handle cannot have been given out again.
    EXPECT_FALSE(DeleteObject(region));
    RECT box;
    EXPECT_EQ(GetRgnBox(region, &box), ERROR);
    EXPECT_FALSE(PtInRegion(region, 5, 5));
    EXPECT_EQ(GetRegionData(region, 0, nullptr), 0u);
    EXPECT_FALSE(DeleteObject(nullptr));
}

TEST(Regions, AStaleHandleStaysDeadWhenItsSlotIsReused) {
#ifdef _WIN32
    GTEST_SKIP() << "Windows may hand out a deleted region's handle again";
#else
    HRGN stale = CreateRectRgn(0, 0, 10, 10);
    ASSERT_TRUE(DeleteObject(stale));
    // Made right after the deletion, so that a freed slot is there to be reused; the new handle
    // must still differ from the stale one.
    Region next(CreateRectRgn(20, 20, 30, 30));
    EXPECT_NE(next.get(), stale);
    EXPECT_FALSE(DeleteObject(stale));
    Region target(CreateRectRgn(0, 0, 0, 0));
    EXPECT_EQ(CombineRgn(target.get(), stale, next.get(), RGN_OR), ERROR);
    EXPECT_EQ(CombineRgn(stale, next.get(), next.get(), RGN_OR), ERROR);
    // The refused calls with the stale handle must not have reached the region made after it.
    EXPECT_EQ(RegionRects(next.get()), (Rects{{20, 20, 30, 30}}));
#endif
}

TEST(Regions, ForeignHandlesAreRefused) {
#ifdef _WIN32
    GTEST_SKIP() << "a made-up handle value may name a live GDI object on Windows";
#else
    int local = 0;
    RECT rect = {0, 0, 10, 10};
    // The address of a local variable stands for a pointer that no region call returned; it has to
    // be refused as a handle.
    HRGN foreign = reinterpret_cast<HRGN>(&local);
    EXPECT_FALSE(DeleteObject(&local));
    EXPECT_FALSE(RectInRegion(foreign, &rect));
    EXPECT_EQ(GetRgnBox(foreign, &rect), ERROR);
#endif
}

TEST(Regions, LiveRegionCountFollowsCreateAndDelete) {
#ifdef _WIN32
    GTEST_SKIP() << "the count of live regions is kept by the native layer only";
#else
    // Counts are compared with this starting value, so regions that are already alive do not
    // matter.
    int before = VornLiveRegionCount();
    // Plain handles are used because the deletions have to happen between the counts; a Region
    // would delete only after the last check.
    HRGN a = CreateRectRgn(0, 0, 1, 1);
    HRGN b = MakeRegion(kFrame);
    HRGN c = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(VornLiveRegionCount(), before + 3);
    // Combining replaces the contents of c without making a region, so the count stays at three
    // more. The pixel of a lies within the frame, so the result is the frame itself, hence
    // COMPLEXREGION.
    EXPECT_EQ(CombineRgn(c, a, b, RGN_OR), COMPLEXREGION);
    EXPECT_EQ(VornLiveRegionCount(), before + 3);
    EXPECT_TRUE(DeleteObject(b));
    // The repeated deletion fails and must not lower the count a second time.
    EXPECT_FALSE(DeleteObject(b));
    EXPECT_EQ(VornLiveRegionCount(), before + 2);
    EXPECT_TRUE(DeleteObject(a));
    EXPECT_TRUE(DeleteObject(c));
    EXPECT_EQ(VornLiveRegionCount(), before);
#endif
}

}  // namespace
