// The hexagonal cap's record (outline, stored form) and its bottom mesh in plan for the
// default record with a project cover of 100.
#include <cmath>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/haldric/pilecap/ct_lbx_data.h"
#include "plugins/haldric/pilecap/hexagon_bottom_mesh.h"
#include "plugins/haldric/pilecap/spec_text.h"
#include "tolvek/sys/stream/file_stream.h"

namespace haldric {
namespace {

// The bytes are copied out of the stream before it goes out of scope, so the result owns them and
// tests can cut or patch them freely.
std::vector<std::uint8_t> Saved(const CT_LBX_Data& r) {
    sys::FileStream s;
    r.Write(&s);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

// Turns the reader's way of refusing, a thrown const char*, into false; an exception of another
// type would pass through and fail the test. Writing leaves the stream at its end, hence the seek
// back to 0 before reading. Empty input skips the write, so a cut at 0 reads from an empty stream.
bool Load(const std::vector<std::uint8_t>& bytes, CT_LBX_Data& r) {
    sys::FileStream s;
    if (!bytes.empty()) s.Write(bytes.data(), static_cast<int>(bytes.size()));
    s.Seek(0);
    try {
        r.Read(&s);
    } catch (const char*) {
        return false;
    }
    return true;
}

int Rounded(const PlanBar& b) {
    return static_cast<int>((b.end - b.start).Length() + 0.5);
}

TEST(Hexagon, TheDefaultOutline) {
    sys::Point2d p[6];
    CT_LBX_Data().Outline(p);
    const double expected[6][2] = {{0, 0}, {1500, 0}, {2250, 1300}, {1500, 2600}, {0, 2600}, {-750, 1300}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(p[i].x, expected[i][0]) << i;
        EXPECT_EQ(p[i].y, expected[i][1]) << i;
    }
}

TEST(Hexagon, TheRecordRoundTripsAndACutAtEveryByteChangesNothing) {
    CT_LBX_Data r;
    r.height = 700;
    r.bottomHook = L"15d";
    r.acrossFlats = 3000;
    r.bottomBarsY = SpecFromText(L"B12@180");
    const std::vector<std::uint8_t> bytes = Saved(r);
    CT_LBX_Data back;
    ASSERT_TRUE(Load(bytes, back));
    EXPECT_TRUE(back == r);
    // The cut stays below the full size, so at least the last byte is missing each time. The
    // comparison with a new record requires Read to leave its target alone until the whole record
    // has been read.
    for (std::size_t cut = 0; cut < bytes.size(); ++cut) {
        CT_LBX_Data fresh;
        EXPECT_FALSE(Load(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + cut), fresh)) << cut;
        EXPECT_TRUE(fresh == CT_LBX_Data()) << cut;
    }
    std::vector<std::uint8_t> newer = bytes;
    // Byte 0 holds the version; a 3 there has to be refused without touching the record.
    newer[0] = 3;
    CT_LBX_Data refused;
    EXPECT_FALSE(Load(newer, refused));
    EXPECT_TRUE(refused == CT_LBX_Data());
}

TEST(Hexagon, TheCoverShrinksTheOutlineAboutItsCentre) {
    const HexagonBottomMesh mesh = LayHexagonBottomMesh(CT_LBX_Data(), 100);
    // k is the cover times 1500 / 2600, the side over the distance across the flats: 100 x 1500 /
    // 2600 = 57.6923. The upper and lower sides lose 2k, 1500 - 115.38 = 1384.62, and the apex
    // offset loses k, 750 - 57.69 = 692.31; both appear below cut to whole numbers.
    EXPECT_NEAR(mesh.k, 57.6923, 1e-4);
    const double expected[6][2] = {{0, 0}, {1384, 0}, {2076, 1200}, {1384, 2400}, {0, 2400}, {-692, 1200}};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(mesh.inset[i].x, expected[i][0]) << i;
        EXPECT_EQ(mesh.inset[i].y, expected[i][1]) << i;
    }
    EXPECT_EQ(mesh.origin.x, 650);
    EXPECT_EQ(mesh.origin.y, 1200);
}

// Rows step by 150 both ways from the middle at 1200, so the eighth on either side falls on the
// inset's edges at 0 and 2400 and is moved 2 inwards. The inset widens by 692 on each side over
// 1200 of height: at y = 2 a bar is 1384 + 2 x 2 x 692 / 1200 = 1386 long, and at y = 1350, which
// is 1050 below the upper edge, 2595.
TEST(Hexagon, TheXRowsArePulledInAtTheEdges) {
    const HexagonBottomMesh mesh = LayHexagonBottomMesh(CT_LBX_Data(), 100);
    ASSERT_EQ(mesh.xRows.size(), 17u);
    EXPECT_EQ(mesh.xRows.front().y, 2);
    EXPECT_EQ(mesh.xRows[1].y, 150);
    EXPECT_EQ(mesh.xRows[15].y, 2250);
    EXPECT_EQ(mesh.xRows.back().y, 2398);
    ASSERT_EQ(mesh.xBars.size(), 17u);
    EXPECT_EQ(Rounded(mesh.xBars.front()), 1386);
    EXPECT_EQ(Rounded(mesh.xBars[9]), 2595);
    EXPECT_EQ(Rounded(mesh.xBars.back()), 1386);
    EXPECT_GT(mesh.xBars.front().start.x, mesh.xBars.front().end.x) << "from the right-hand edges to the left";
}

// The rows lie evenly about x = 650, 1300 to either side. Near an apex the height grows by 2 x
// 1200 / 692 per unit of x: the row at -650 is 42 from the apex at -692 and gets 146, the one at
// 1950 is 126 from the apex at 2076 and gets 437.
TEST(Hexagon, TheYRowsCoverBothApexRegions) {
    const HexagonBottomMesh mesh = LayHexagonBottomMesh(CT_LBX_Data(), 100);
    ASSERT_EQ(mesh.yRows.size(), 14u);
    EXPECT_EQ(mesh.yRows.front().x, -650);
    EXPECT_EQ(mesh.yRows.back().x, 1950);
    ASSERT_EQ(mesh.yBars.size(), 14u);
    std::vector<int> lengths;
    for (const PlanBar& b : mesh.yBars) lengths.push_back(Rounded(b));
    EXPECT_EQ(lengths.front(), 146);
    EXPECT_EQ(lengths[3], 2227);
    // Rows 4 to 10 stand at x = 150 to 1350, between the ends 0 and 1384 of the level edges, so
    // they have the full height.
    for (int i = 4; i < 11; ++i) EXPECT_EQ(lengths[i], 2400) << i;
    EXPECT_EQ(lengths[11], 1824);
    EXPECT_EQ(lengths.back(), 437);
    EXPECT_LT(mesh.yBars[5].start.y, mesh.yBars[5].end.y) << "from the lower edge to the upper one";
}

TEST(Hexagon, ASpacingOfZeroFromAFileLaysNoBars) {
    CT_LBX_Data r;
    // The mask keeps the top four bits of the word and clears the low twelve, which takes the
    // spacing to 0. The Y bars have their own word and must still be laid.
    r.bottomBarsX.word &= 0xF000;
    const HexagonBottomMesh mesh = LayHexagonBottomMesh(r, 100);
    EXPECT_TRUE(mesh.xBars.empty());
    EXPECT_EQ(mesh.yBars.size(), 14u);
    EXPECT_TRUE(SymmetricRows(5, 0, 100).empty());
}

// A row that is pulled in lands 2 short of the limit, so a limit of 100 turns ±150 into ±98.
TEST(Hexagon, RowsBeyondHalfASpacingAreDropped) {
    // Rows at -150, 0, 150 against a limit of 100: both outer ones lie 50 beyond, within 75.
    EXPECT_EQ(SymmetricRows(3, 150, 100), (std::vector<int>{-98, 0, 98}));
    // Against a limit of 60 they lie 90 beyond: dropped.
    EXPECT_EQ(SymmetricRows(3, 150, 60), (std::vector<int>{0}));
}

} // namespace
} // namespace haldric
