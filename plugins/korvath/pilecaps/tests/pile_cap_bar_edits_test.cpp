// What a pile cap does with its bars besides computing them: the list collected for one
// partition, the end edit of the picked legs, the label grips it offers, and numbering.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "plugins/korvath/common/display_toggles.h"
#include "plugins/korvath/common/tests/null_document.h"
#include "plugins/korvath/common/tests/null_editor.h"
#include "plugins/korvath/pilecaps/tests/pile_test_support.h"
#include "plugins/korvath/pilecaps/zrd_pile.h"
#include "plugins/korvath/pilecaps/zrd_pile_cage.h"
#include "plugins/korvath/pilecaps/zrd_pile_rebar.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/entity/grip_array.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"

namespace korvath {
namespace {

// Partition 1 left of x = 700, 2 right of it; the list shows partition 1.
class HalfPartition final : public sys::PartitionObj {
public:
    std::int32_t Selected() const override { return 1; }
    std::int32_t IndexOfEdge(const sys::PolyVertex*, const sys::Point2d*) const override { return 0; }
    // The comparison is strict, so a point at exactly x = 700 belongs to partition 2. The test
    // below relies on this, as both bar centres lie there.
    std::int32_t IndexOfPoint(const sys::Point2d* p) const override { return p->x < 700 ? 1 : 2; }
};

using testing::IdList;

// Picks every end each bar draws for picking.
class PickingEditor final : public testing::NullEditor {
public:
    // Stands in for a pick on screen: the view box is ignored, the draw function runs into a
    // recording sink, and each entity tag it sets becomes a hit. Tag 0 only ends a tagged stretch
    // and is skipped.
    int PickInView(sys::EntityDrawFunction draw, sys::Entity* object, const sys::Bound3d&,
                   std::vector<sys::DepthHit>& hits) override {
        drawtest::RecordingSink sink;
        draw(&sink, object);
        for (const auto& c : sink.CallsOf("SetEntity"))
            if (c.args.at(0) != 0) hits.push_back({0, static_cast<std::uint64_t>(c.args.at(0))});
        // The same answer with or without hits; what was picked shows only in the list.
        return 1;
    }
};

// The document while the end edit runs: the fixture's database and the picking editor.
class PickingDocument final : public testing::NullDocument {
public:
    // Neither pointer is owned, and both stay null until the test sets them, which it does before
    // this document is put in place.
    sys::Database* database = nullptr;
    sys::Editor* editor = nullptr;
    sys::Database* GetDatabase() override { return database; }
    sys::Editor* GetEditor() override { return editor; }
};

class Grips final : public sys::GripArray {
public:
    std::vector<int> indexes;
    // Keeps the index alone, in the order of the calls, and returns no record for the caller to
    // fill in.
    sys::GripRecord* AddGrip(const sys::Point3d&, int index) override {
        indexes.push_back(index);
        return nullptr;
    }
    sys::GripRecord* AddReadyGrip(sys::Grip*, int, int) override { return nullptr; }
};

TEST(PileCapBars, PartitionListEndEditAndGrips) {
    testing::HostFixture host;
    testing::KeepingTransaction t(host);
    ZrdPile cap;
    cap.ComputeRebar(&t, nullptr, nullptr, 0);
    ASSERT_EQ(cap.rebarIds.size(), 2u);
    IdList all;
    EXPECT_EQ(cap.CollectRebar(&all, 0, nullptr), 2);
    EXPECT_EQ(all.ids, cap.rebarIds);
    HalfPartition half;
    IdList one;
    // Count and list part here: the cap has two bars, yet neither passes the partition filter.
    EXPECT_EQ(cap.CollectRebarIn(&one, &half), 2) << "the count is the cap's, not the list's";
    EXPECT_TRUE(one.ids.empty()) << "both centres at x 700 lie in partition 2";

    PickingEditor editor;
    PickingDocument picking;
    picking.database = &host.database;
    picking.editor = &editor;
    host.app.document = &picking;
    // Puts the fixture's document back on every way out, also when a failed assertion or an
    // exception ends the test early. Being declared after the picking document and editor, it is
    // destroyed before them, so the host is not left pointing at a dead object.
    struct Restore {
        testing::HostFixture& h;
        ~Restore() { h.app.document = &h.document; }
    } restore{host};
    cap.SetRebarEnd(&t, sys::Bound3d(), L"150");
    // Fetched once: the edits change these same objects, so each later check reads the new leg
    // through bars[0].
    const auto bars = t.Of<ZrdPileRebar>();
    EXPECT_DOUBLE_EQ(bars[0]->groups.at(0).startLeg.z, 80.0) << "bottom bars hidden: nothing picked";
    // The toggle belongs to the whole process, so it is set back to 0 at the end of the test.
    ModuleDisplayToggles().pileCapBottomBars = 1;
    cap.SetRebarEnd(&t, sys::Bound3d(), L"150");
    EXPECT_DOUBLE_EQ(bars[0]->groups.at(0).startLeg.z, 150.0);
    cap.SetRebarEnd(&t, sys::Bound3d(), nullptr);
    EXPECT_DOUBLE_EQ(bars[0]->groups.at(0).startLeg.z, -150.0) << "no text turns the legs over";
    // The number at the front of the text, cut: a negative length turns the leg over, 0 or no
    // number takes it off, nothing said; only a length past the bars' int is refused aloud.
    const struct {
        const wchar_t* typed;
        double leg; // the start leg's z afterwards
        const wchar_t* said;
    } lengths[] = {
        {L"199.5", -199.0, L""},
        {L"-200", 200.0, L""},
        {L"1e3", 1000.0, L""},
        {L"250mm", 250.0, L""},
        {L"3000000000", 250.0, L"长度 3000000000 不在 -2147483648～2147483647 之间，请重新输入"},
        {L"abc", 0.0, L""},
    };
    // The rows build on each other, so their order matters. The leg enters at -150; 199.5 is cut
    // to 199 and keeps the direction, giving -199; -200 turns that over to 200; 1e3 and 250mm give
    // 1000 and 250; the refused length leaves 250 standing; abc ends at 0.
    for (const auto& c : lengths) {
        host.app.prompts.clear();
        cap.SetRebarEnd(&t, sys::Bound3d(), c.typed);
        EXPECT_DOUBLE_EQ(bars[0]->groups.at(0).startLeg.z, c.leg) << c.typed;
        // An empty text stands for no prompt at all, so it is compared with an empty list and not
        // with a list holding one empty string.
        EXPECT_EQ(host.app.prompts, std::wstring(c.said).empty() ? std::vector<std::wstring>{}
                                                                  : std::vector<std::wstring>{c.said})
            << c.typed;
    }

    Grips grips;
    cap.GetGrips(&grips);
    // The second index is 256 + 1 = 257. The order of the two is checked as well.
    EXPECT_EQ(grips.indexes, (std::vector<int>{1, (1 << 8) | 1}));
    cap.SetLocked(true);
    grips.indexes.clear();
    cap.GetGrips(&grips);
    EXPECT_TRUE(grips.indexes.empty());
    ModuleDisplayToggles().pileCapBottomBars = 0;
}

TEST(PileCapBars, NumberingByRowsAndColumns) {
    testing::HostFixture host;
    std::vector<ZrdPileCage> row(4);
    // The places run against the list order: x is 9000, 6000, 3000 and 0 for i = 0 to 3. Numbering
    // by list order would therefore give row[0] the first number instead of the last.
    for (int i = 0; i < 4; ++i)
        row[static_cast<std::size_t>(i)].params.x = 3000.0 * (3 - i);
    // Plain pointers into the vector above, which already has its full size and must not grow
    // while they are in use.
    std::vector<sys::ZrRebarOwner*> members;
    for (auto& cage : row)
        members.push_back(&cage);
    row[0].SetNumber(members, L"CTL-1+");
    EXPECT_EQ(row[3].params.name, L"CTL-1") << "the leftmost first";
    EXPECT_EQ(row[0].params.name, L"CTL-4");

    std::vector<ZrdPile> grid(4);
    // Sorted by y and then by x, the places come out as entries 3, 2, 1, 0, again the reverse of
    // the list. Entries 2 and 1 tell rows from columns: (3000, 0) comes before (0, 3000) only if
    // the row counts first.
    const double at[4][2] = {{3000, 3000}, {0, 3000}, {3000, 0}, {0, 0}};
    for (int i = 0; i < 4; ++i) {
        grid[static_cast<std::size_t>(i)].params.tiers[0].x = at[i][0];
        grid[static_cast<std::size_t>(i)].params.tiers[0].y = at[i][1];
    }
    std::vector<sys::ZrRebarOwner*> caps;
    for (auto& cap : grid)
        caps.push_back(&cap);
    grid[0].SetNumber(caps, L"CT-1+");
    EXPECT_EQ(grid[3].params.name, L"CT-1") << "the lowest row first, left to right";
    EXPECT_EQ(grid[2].params.name, L"CT-2");
    EXPECT_EQ(grid[1].params.name, L"CT-3");
    EXPECT_EQ(grid[0].params.name, L"CT-4");
}

} // namespace
} // namespace korvath
