// The panel's editing commands: numbering picked slabs from the pattern, arcs on an edge,
// openings of the typed size placed into the slab under them and removed again.
#include <algorithm>

#include <gtest/gtest.h>

#include "plugins/gravik/commands/slab_numbering.h"
#include "plugins/gravik/commands/slab_openings.h"
#include "plugins/gravik/common/number_pattern.h"
#include "plugins/gravik/common/tests/slab_host.h"
#include "plugins/gravik/forms/layout_values.h"
#include "plugins/gravik/settings/slab_layout_settings.h"
#include "plugins/gravik/slab/gravik.h"

namespace gravik {
namespace {

using testing::SlabHost;

// The commands read the typed pattern and opening size from one module-wide settings object, and
// numbering writes the advanced pattern back to it. It is therefore reset around each test. Slabs
// are handled by id, and At() looks one up again after a command has run.
class Editing : public ::testing::Test {
protected:
    void SetUp() override { ModuleSlabLayoutSettings() = SlabLayoutSettings{}; }
    void TearDown() override { ModuleSlabLayoutSettings() = SlabLayoutSettings{}; }
    // A 1000 × 1000 slab whose label point is the given centre.
    std::uint64_t Slab(double cx, double cy, int layer = 0) {
        // Anticlockwise from the lower left: vertex 0 lower left, 1 lower right, 2 upper right, 3
        // upper left. The arc test depends on this order to name an edge by its first vertex.
        std::vector<sys::Point2d> points = {
            {cx - 500, cy - 500}, {cx + 500, cy - 500}, {cx + 500, cy + 500}, {cx - 500, cy + 500}};
        auto slab = std::make_unique<Gravik>(points.data(), 4, false);
        // A number that no pattern in these tests produces, so a slab still called "old" was not
        // touched.
        slab->SetNumber(L"old");
        slab->SetLayer(layer);
        return host.database.Put(std::move(slab), SlabHost::kFloor);
    }
    // Neither the id nor the class is checked: pass only an id that Slab() returned.
    Gravik& At(std::uint64_t id) { return *static_cast<Gravik*>(host.database.GetObject(id)); }
    SlabHost host;
};

// The result tells three cases apart: the start number when digits are followed by a "+", 0 when
// there is nothing to count and the text is kept whole, and −1 for an empty text, which is also
// reported. B12++# splits into prefix B, number 12, marks ++ and suffix #. In +1 the plus stands
// before the digits, so the result is 0.
TEST(SlabNumberPatterns, PartsOfTheTypedPattern) {
    NumberPattern p;
    EXPECT_EQ(ParseNumberPattern(L"1+#", p), 1);
    EXPECT_EQ(p.marks, L"+");
    EXPECT_EQ(p.suffix, L"#");
    EXPECT_EQ(ParseNumberPattern(L"B12++#", p), 12);
    EXPECT_EQ(p.prefix, L"B");
    EXPECT_EQ(p.marks, L"++");
    EXPECT_EQ(ParseNumberPattern(L"1+?#", p), 1);
    EXPECT_EQ(p.marks, L"+?");
    NumberPattern q;
    EXPECT_EQ(ParseNumberPattern(L"1#", q), 0);
    EXPECT_EQ(q.whole, L"1#");
    EXPECT_EQ(ParseNumberPattern(L"+1", q), 0);
    SlabHost host;
    EXPECT_EQ(ParseNumberPattern(L"", q), -1);
    EXPECT_EQ(host.app.prompts.back(), L"?没有起始编号");
}

TEST_F(Editing, PickedSlabsAreNumberedColumnByColumn) {
    // Picked out of order on purpose. Sorted by x and then upwards, bottom is 1, top 2 and right
    // 3. The slab on layer 4 stands between the columns at x 3000 and uses up no number, or right
    // would be 4.
    const std::uint64_t right = Slab(6000, 0), top = Slab(0, 5000), bottom = Slab(0, 0), other = Slab(3000, 0, 4);
    ModuleSlabLayoutSettings().numberPattern = L"1+#";
    host.editor.selections.push_back({right, top, bottom, other});
    NumberSlabs();
    EXPECT_EQ(At(bottom).Number(), L"1#");
    EXPECT_EQ(At(top).Number(), L"2#");
    EXPECT_EQ(At(right).Number(), L"3#");
    EXPECT_EQ(At(other).Number(), L"old") << "another layer";
    // The box is left at the next free number, so another run carries on from there.
    EXPECT_EQ(ModuleSlabLayoutSettings().numberPattern, L"4+#");
    EXPECT_EQ(host.database.commits, 1);
}

TEST_F(Editing, SlabsWithin500InXShareAColumn) {
    // By x alone upperLeft (0) would come before lower (400). As they are less than 500 apart they
    // count as one column, and the lower y goes first.
    const std::uint64_t upperLeft = Slab(0, 3000), lower = Slab(400, 0);
    ModuleSlabLayoutSettings().numberPattern = L"B1+#";
    host.editor.selections.push_back({upperLeft, lower});
    NumberSlabs();
    EXPECT_EQ(At(lower).Number(), L"B1#");
    EXPECT_EQ(At(upperLeft).Number(), L"B2#");
}

// Each selection is one pick: a and b share 1, c gets 2, and the box ends at 3. The command goes
// on asking until no selection is left.
TEST_F(Editing, DoublePlusGivesOneNumberPerPickAndAsksAgain) {
    const std::uint64_t a = Slab(0, 0), b = Slab(3000, 0), c = Slab(6000, 0);
    ModuleSlabLayoutSettings().numberPattern = L"1++#";
    host.editor.selections.push_back({a, b});
    host.editor.selections.push_back({c});
    NumberSlabs();
    EXPECT_EQ(At(a).Number(), L"1#");
    EXPECT_EQ(At(b).Number(), L"1#");
    EXPECT_EQ(At(c).Number(), L"2#");
    EXPECT_EQ(ModuleSlabLayoutSettings().numberPattern, L"3++#");
}

TEST_F(Editing, APatternWithoutPlusIsEveryonesNumber) {
    const std::uint64_t a = Slab(0, 0), b = Slab(3000, 0);
    ModuleSlabLayoutSettings().numberPattern = L"B1#";
    host.editor.selections.push_back({a, b});
    NumberSlabs();
    EXPECT_EQ(At(a).Number(), L"B1#");
    EXPECT_EQ(At(b).Number(), L"B1#");
    EXPECT_EQ(ModuleSlabLayoutSettings().numberPattern, L"B1#");
}

// Only an empty box has no start number to report: a text without digits has no number to
// count from, with or without a "+", and is every picked slab's number as it stands.
TEST_F(Editing, APatternWithoutDigitsIsEveryonesNumberAndOnlyAnEmptyOneIsReported) {
    const struct {
        const wchar_t* text;
        bool picks;
    } cases[] = {{L"A#", true}, {L"A+#", true}, {L"+", true}, {L"", false}};
    for (const auto& c : cases) {
        const std::uint64_t a = Slab(0, 0), b = Slab(3000, 0);
        ModuleSlabLayoutSettings().numberPattern = c.text;
        host.app.prompts.clear();
        // The slabs are new in each round and lie on top of the earlier ones, which does no harm
        // because the selection names them by id.
        host.editor.selections.push_back({a, b});
        NumberSlabs();
        const bool reported = std::find(host.app.prompts.begin(), host.app.prompts.end(), L"?没有起始编号") !=
                              host.app.prompts.end();
        EXPECT_EQ(reported, !c.picks) << static_cast<int>(c.picks);
        EXPECT_EQ(At(a).Number(), c.picks ? std::wstring(c.text) : L"old");
        EXPECT_EQ(At(b).Number(), c.picks ? std::wstring(c.text) : L"old");
        EXPECT_EQ(ModuleSlabLayoutSettings().numberPattern, c.text) << "the box keeps the text";
        // A case that ends with the report may leave its selection in the queue; cleared here so
        // that it cannot answer a later prompt.
        host.editor.selections.clear();
    }
}

TEST_F(Editing, AnEdgeTurnsIntoAnArcAndBack) {
    const std::uint64_t id = Slab(500, 500);
    // The slab covers 0 to 1000 both ways, so the point is 10 below the top edge and far from the
    // others. The edge's bulge is kept at its first vertex, hence index 2.
    host.editor.entityPicks.push_back({sys::Point3d(500, 990, 0), id});
    ToggleSlabEdgeArc();
    EXPECT_EQ(At(id).Outline()[2].bulge, 0.2f) << "the top edge, from vertex 2 to 3";
    // The same point has to find the edge again although it is now an arc; the second call then
    // sets the bulge back to 0.
    host.editor.entityPicks.push_back({sys::Point3d(500, 990, 0), id});
    ToggleSlabEdgeArc();
    EXPECT_EQ(At(id).Outline()[2].bulge, 0.0f);
}

TEST(OpeningSizes, TheTypedSizeGivesTheShape) {
    struct Case {
        const wchar_t* text;
        std::int32_t d, e;
    };
    // A match longer than 4 characters gives both numbers: 60*8 (4 characters) is a circle of
    // 60; a text under 3 characters is its leading number, so 12 is a circle and 50 too; D600
    // reads 0 and draws a polygon.
    for (const Case c : {Case{L"600*800", 600, 800}, Case{L"600x800", 600, 800}, Case{L"600X800", 600, 800},
                         Case{L"600", 600, 0}, Case{L"0", 0, 0}, Case{L"60*8", 60, 0}, Case{L"D600", 0, 0},
                         Case{L"12", 12, 0}, Case{L"50", 50, 0}, Case{L"600*", 600, 0}, Case{L"-600", -600, 0}}) {
        // A height of 0 means that no second number was taken. 600*800 has 7 characters and gives
        // both numbers, while 600* has just 4 and gives its leading number only.
        const OpeningSize s = ParseOpeningSize(c.text);
        EXPECT_EQ(s.width, c.d) << c.text;
        EXPECT_EQ(s.height, c.e) << c.text;
    }
}

TEST_F(Editing, OpeningsGoIntoTheSlabUnderThemAndComeOutAgain) {
    const std::uint64_t id = Slab(500, 500);
    ModuleSlabLayoutSettings().openingSize = L"600";
    host.editor.Pick(400, 400);
    host.editor.Pick(5000, 5000); // under no slab: dropped
    DrawSlabOpenings();
    ASSERT_EQ(At(id).Openings().size(), 1u);
    EXPECT_EQ(At(id).Openings()[0][0].point, sys::Point2d(400, 400));
    // A circle is stored with the picked point as its centre and the radius in the first vertex's
    // bulge: 600 / 2 = 300.
    EXPECT_EQ(At(id).Openings()[0][0].bulge, 300.0f);
    ModuleSlabLayoutSettings().openingSize = L"200*300";
    host.editor.Pick(100, 100);
    DrawSlabOpenings();
    ASSERT_EQ(At(id).Openings().size(), 2u);
    // For a rectangle the picked point is a corner, not the centre: the opposite one is (100 +
    // 200, 100 + 300) = (300, 400). The new opening is appended, so the circle keeps index 0.
    EXPECT_EQ(At(id).Openings()[1][2].point, sys::Point2d(300, 400));

    host.editor.entityPicks.push_back({sys::Point3d(500, 500, 0), id});
    // Two queued words for the two openings: a single call has to work through both, as the list
    // must end up empty.
    host.editor.partWords = {0x80000001u, 0x80000000u};
    DeleteSlabOpenings();
    EXPECT_TRUE(At(id).Openings().empty());
    // Counted over the whole life of the host, so the two drawing runs above must not have added
    // to it.
    EXPECT_EQ(host.editor.hiddenCalls, 2) << "hidden while picked, shown again";
}

} // namespace
} // namespace gravik
