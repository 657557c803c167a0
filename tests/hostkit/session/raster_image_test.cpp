// The small capital-letter font of RasterImage::Text: each letter it draws is told apart from
// every other, and N reads as N, not as M.
#include "hostkit/session/raster_image.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using hostkit::session::Colour;
using hostkit::session::kTextHeight;
using hostkit::session::RasterImage;

const Colour kWhite = {255, 255, 255};
const Colour kBlack = {0, 0, 0};
const int32_t kCell = 4;
// The letter's top left corner in its cell.
const int32_t kOrigin = 0;

// The letter drawn black on a white cell, as rows of '#' and '.'.
std::string Drawn(char letter) {
    RasterImage picture;
    picture.Extend(kCell, kTextHeight, kWhite);
    picture.Text(kOrigin, kOrigin, std::string(1, letter), kBlack);
    std::string rows;
    const std::vector<uint8_t>& rgba = picture.Rgba();
    for (int32_t y = 0; y < kTextHeight; ++y) {
        for (int32_t x = 0; x < kCell; ++x) rows += rgba[(static_cast<size_t>(y) * kCell + x) * 4] == 0 ? '#' : '.';
        rows += '\n';
    }
    return rows;
}

bool Blank(const std::string& rows) { return rows.find('#') == std::string::npos; }

TEST(RasterImageText, NIsDrawnAsNNotAsM) {
    EXPECT_EQ(Drawn('N'),
              "##..\n"
              "#.#.\n"
              "#.#.\n"
              "#.#.\n"
              "#.#.\n");
    EXPECT_EQ(Drawn('M'),
              "#.#.\n"
              "###.\n"
              "###.\n"
              "#.#.\n"
              "#.#.\n");
}

TEST(RasterImageText, NoTwoLettersLookAlike) {
    std::map<std::string, char> seen;
    int drawn = 0;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const std::string rows = Drawn(letter);
        if (Blank(rows)) continue;
        ++drawn;
        const auto [place, added] = seen.emplace(rows, letter);
        EXPECT_TRUE(added) << letter << " is drawn as " << place->second << ":\n" << rows;
    }
    // The legend's words need at least these letters: BOUNDS, REGION, OUTLINE, BOX.
    EXPECT_GE(drawn, 12);
}

}  // namespace
