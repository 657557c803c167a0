// The controller's region making (region_builder.cpp): a region made in chunks covers exactly the
// area of one ExtCreateRegion call of the same rectangles, for masks around the chunk size and at
// the controller's limit, and leaves no region behind, even when a region cannot be made.
#include "controller/region_builder.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "controller/image_decoder.h"
#include "tests/support/rect_compare.h"
#include "tests/support/region_rects.h"

#ifndef _WIN32
#include "platform/vorn_platform_test.h"
#endif

namespace {

typedef std::vector<RECT> Rects;

// Wine's ExtCreateRegion takes time that grows with the square of its count (one call of 262,144
// rectangles takes minutes), so under Wine larger masks are compared with their own area only.
const size_t kMostRectanglesInOneCallUnderWine = 16384;

struct RegionDeleter {
    void operator()(std::remove_pointer<HRGN>::type* region) const { DeleteObject(region); }
};
typedef std::unique_ptr<std::remove_pointer<HRGN>::type, RegionDeleter> OwnedRegion;

// Bands from one to five rows tall, of 1 to 300 runs of 1 to 4 pixels at varying offsets, as an
// image of irregular shapes gives them.
Rects VaryingBands(LONG bandCount) {
    Rects rects;
    LONG top = 0;
    for (LONG band = 0; band < bandCount; ++band) {
        const LONG bottom = top + 1 + band % 5;
        const LONG runs = 1 + (band * 37) % 300;
        for (LONG run = 0; run < runs; ++run) {
            const LONG left = 7 * run + band % 3;
            rects.push_back({left, top, left + 1 + (run + band) % 4, bottom});
        }
        top = bottom;
    }
    return rects;
}

struct MaskCase {
    const char* name;
    Rects rects;
};

void PrintTo(const MaskCase& c, std::ostream* os) { *os << c.name << " (" << c.rects.size() << " rectangles)"; }

std::vector<MaskCase> MaskCases() {
    return {
        {"Empty", {}},
        {"OneRectangle", {{3, 4, 50, 60}}},
        {"OneChunkLessOne", Checkerboard(kRegionChunkRectangles - 1, 100)},
        {"OneChunk", Checkerboard(kRegionChunkRectangles, 100)},
        {"OneChunkMoreOne", Checkerboard(kRegionChunkRectangles + 1, 100)},
        {"BandsOfVaryingRuns", VaryingBands(60)},
        {"CheckerboardAtTheLimit", Checkerboard(kMaxRegionRectangles, 512)},
    };
}

class RegionBuilderTest : public testing::TestWithParam<MaskCase> {};

std::string CaseName(const testing::TestParamInfo<MaskCase>& info) { return info.param.name; }

TEST_P(RegionBuilderTest, ChunkedRegionCoversTheMask) {
    const Rects& rects = GetParam().rects;
    OwnedRegion region(CreateRegionInChunks(rects.data(), rects.size()));
    if (rects.empty()) {
        EXPECT_EQ(region, nullptr);
        return;
    }
    ASSERT_NE(region, nullptr);
    Rects expected = rects;
    ASSERT_TRUE(NormaliseBands(&expected));
    Rects actual = RegionRects(region.get());
    ASSERT_TRUE(NormaliseBands(&actual));
    EXPECT_EQ(actual, expected);
}

TEST_P(RegionBuilderTest, ChunkedRegionEqualsOneCall) {
    const Rects& rects = GetParam().rects;
#ifdef _WIN32
    if (rects.size() > kMostRectanglesInOneCallUnderWine) {
        GTEST_SKIP() << "one ExtCreateRegion call of " << rects.size() << " rectangles takes minutes under Wine";
    }
#endif
    OwnedRegion chunked(CreateRegionInChunks(rects.data(), rects.size()));
    OwnedRegion oneCall(CreateRegionInOneCall(rects.data(), rects.size()));
    ASSERT_EQ(chunked == nullptr, rects.empty());
    ASSERT_EQ(oneCall == nullptr, rects.empty());
    if (rects.empty()) return;
    Rects fromChunks = RegionRects(chunked.get());
    Rects fromOneCall = RegionRects(oneCall.get());
    ASSERT_TRUE(NormaliseBands(&fromChunks));
    ASSERT_TRUE(NormaliseBands(&fromOneCall));
    EXPECT_EQ(fromChunks, fromOneCall);
    RECT chunkedBox;
    RECT oneCallBox;
    EXPECT_EQ(GetRgnBox(chunked.get(), &chunkedBox), GetRgnBox(oneCall.get(), &oneCallBox));
    EXPECT_EQ(chunkedBox, oneCallBox);
}

TEST_P(RegionBuilderTest, LeavesOnlyTheResult) {
#ifdef _WIN32
    GTEST_SKIP() << "the count of live regions is kept by the native layer only";
#else
    const Rects& rects = GetParam().rects;
    const int before = VornLiveRegionCount();
    HRGN region = CreateRegionInChunks(rects.data(), rects.size());
    EXPECT_EQ(VornLiveRegionCount(), before + (rects.empty() ? 0 : 1));
    if (region != nullptr) {
        EXPECT_TRUE(DeleteObject(region));
    }
    EXPECT_EQ(VornLiveRegionCount(), before);
#endif
}

// The comparisons above rest on the normalising helper: it joins what touches and refuses what
// is not banded.
TEST(NormaliseBands, JoinsTouchingIntervalsAndBandsAndRefusesOverlappingBands) {
    Rects rects = {{0, 0, 2, 1}, {2, 0, 4, 1}, {6, 0, 7, 1}, {0, 1, 4, 2}, {6, 1, 7, 2}, {1, 2, 3, 3}};
    ASSERT_TRUE(NormaliseBands(&rects));
    EXPECT_EQ(rects, (Rects{{0, 0, 4, 2}, {6, 0, 7, 2}, {1, 2, 3, 3}}));
    Rects overlapping = {{0, 0, 2, 2}, {0, 1, 2, 3}};
    EXPECT_FALSE(NormaliseBands(&overlapping));
    EXPECT_EQ(overlapping.size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Masks, RegionBuilderTest, testing::ValuesIn(MaskCases()), CaseName);

#ifndef _WIN32
// Fills the native layer's region table so that only `room` more regions can be made, and empties
// it again at the end of the test.
class FullRegionTableTest : public testing::Test {
protected:
    void LeaveRoomFor(size_t room) {
        for (HRGN region = CreateRectRgn(0, 0, 1, 1); region != nullptr; region = CreateRectRgn(0, 0, 1, 1)) {
            filler_.push_back(region);
        }
        ASSERT_GT(filler_.size(), room);
        for (size_t i = 0; i < room; ++i) {
            DeleteObject(filler_.back());
            filler_.pop_back();
        }
    }
    void TearDown() override {
        for (HRGN region : filler_) DeleteObject(region);
    }

private:
    std::vector<HRGN> filler_;
};
#else
class FullRegionTableTest : public testing::Test {
protected:
    void SetUp() override {
        GTEST_SKIP() << "only the native layer has a region table whose filling is quick and harmless";
    }
    void LeaveRoomFor(size_t) {}
};
#endif

// The second chunk cannot be made: the first is deleted, and no region is left.
TEST_F(FullRegionTableTest, ARegionThatCannotBeMadeLeavesNoRegion) {
#ifndef _WIN32
    LeaveRoomFor(1);
    const Rects rects = Checkerboard(3 * kRegionChunkRectangles, 100);
    const int full = VornLiveRegionCount();
    EXPECT_EQ(CreateRegionInChunks(rects.data(), rects.size()), nullptr);
    EXPECT_EQ(VornLiveRegionCount(), full);
#endif
}

// Room for two regions more than the halvings of the chunk count is enough at the limit.
TEST_F(FullRegionTableTest, FewRegionsExistAtOnce) {
#ifndef _WIN32
    const size_t chunks = kMaxRegionRectangles / kRegionChunkRectangles;
    size_t room = 2;
    for (size_t rest = chunks; rest > 1; rest /= 2) ++room;
    LeaveRoomFor(room);
    const Rects rects = Checkerboard(kMaxRegionRectangles, 512);
    HRGN region = CreateRegionInChunks(rects.data(), rects.size());
    EXPECT_NE(region, nullptr);
    if (region != nullptr) DeleteObject(region);
#endif
}

}  // namespace
