// Grouped bar entities made from rows of computed bars.
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "plugins/korvath/bars/zrd_group_rebar.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/bar_run_list.h"
#include "plugins/korvath/beamcalc/build_row_groups.h"
#include "plugins/korvath/beamcalc/build_side_bar_groups.h"
#include "plugins/korvath/beamcalc/lay_bars_along_line.h"
#include "plugins/korvath/beamcalc/lay_row_bars.h"
#include "plugins/korvath/beamcalc/row_list_operations.h"
#include "plugins/korvath/beamcalc/tests/row_test_beam.h"

namespace korvath {
namespace {

using testing_rows::RowTestBeam;
using testing_rows::Spec;

using Groups = std::vector<std::unique_ptr<sys::Entity>>;

// Turns rows of bars into grouped entities and checks which rows share an entity, what each entity
// records and what is left in the rows. The fixture tests fill a BarRunList by hand, set its kind,
// which selects the merge rule, and pass it to BuildRowGroups or BuildSideBarGroups; the flow test
// lays its row from a notation first, and the category tests build rows of ties, legs, diagonal
// and bent-line bars. Results are read through G, which throws on an index out of range or an
// entity of another type, so a wrong result fails the test instead of being read as a group.
ZrdGroupRebar& G(const Groups& groups, std::size_t i) {
    return dynamic_cast<ZrdGroupRebar&>(*groups.at(i));
}

class RowGroups : public ::testing::Test {
protected:
    RowTestBeam beam{1};
    BarRunList list;

    // A row of two bars (left and right of the beam) from 0 to length at height z.
    BarRun& AddRow(int number, double length, double z, sys::Point3d axis = {0, 0, 1},
                   RebarSpec spec = Spec(3, 20)) {
        list.runs.emplace_back(number, axis);
        // Use the returned reference before the next AddRow: appending another row may move the
        // rows already in the list.
        BarRun& row = list.runs.back();
        row.bars = {beam.Bar(0, 0, 2, 4, 0, length, 110, z, spec),
                    beam.Bar(0, 0, 2, 4, 0, length, -110, z, spec)};
        return row;
    }
};

TEST_F(RowGroups, LikeTopRowsMakeOneEntityWithTwoItems) {
    list.kind = 1;
    AddRow(1, 5000, 594);
    AddRow(2, 5000, 544);
    // At 4000 against 5000 this row is too different in length to join the first two, so it gets
    // the second entity.
    AddRow(3, 4000, 494);
    Groups out;
    BuildRowGroups(list, out, 77, nullptr, beam.context);

    ASSERT_EQ(out.size(), 2u);
    const ZrdGroupRebar& first = G(out, 0);
    EXPECT_EQ(first.kind, 1);
    EXPECT_EQ(first.OwnerId(), 77u);
    ASSERT_EQ(first.records.size(), 2u);
    EXPECT_EQ(first.records[0].name, L"上1排");
    EXPECT_EQ(first.records[1].name, L"上2排");
    // A record's Kind() follows the row number, 1 and then 2, while the entity's kind is the
    // category of the list.
    EXPECT_EQ(first.records[0].Kind(), 1);
    EXPECT_EQ(first.records[1].Kind(), 2);
    EXPECT_EQ(first.records[0].tag, 0);
    EXPECT_EQ(first.records[0].lines.size(), 2u);
    EXPECT_EQ(first.records[0].spec.diameter, 20);
    EXPECT_EQ(G(out, 1).records.size(), 1u);
    // Grouping empties the bars of each straight row, including the third one, which ended up in
    // an entity of its own.
    for (const BarRun& row : list.runs) {
        EXPECT_TRUE(row.bars.empty());
    }
}

// Rows are merged only when their layout lists agree and their axes run alike: side rows
// on opposite faces alike, top rows only in one sense.
TEST_F(RowGroups, MergingByAxisAndLayout) {
    struct Case {
        int category;
        sys::Point3d secondAxis;
        bool filterByHeight;
        std::size_t entities;
    };
    // Both rows have the same length and spec, so only category, axis and filter decide. An
    // opposite axis separates rows of category 1 but not of category 3, which a perpendicular axis
    // does separate. In category 4 even equal axes without a filter give two entities.
    const Case cases[] = {
        {1, {0, 0, 1}, false, 1}, {1, {0, 0, -1}, false, 2}, {3, {0, 0, -1}, false, 1},
        {3, {0, 1, 0}, false, 2}, {1, {0, 0, 1}, true, 2},   {4, {0, 0, 1}, false, 2},
    };
    for (const Case& c : cases) {
        // The fixture's list survives from one pass to the next, and grouping changes its rows, so
        // each case has to start from a new list.
        list = BarRunList{};
        list.kind = c.category;
        AddRow(1, 5000, 594);
        AddRow(2, 5000, 544, c.secondAxis);
        // Maps a segment to the height of its start point. The rows at 594 and 544 then get the
        // layout lists {594} and {544}, and this difference alone keeps them apart although their
        // axes agree.
        const SegmentFilter byHeight = [](const sys::Point3d& a, const sys::Point3d&) {
            return static_cast<int>(a.z);
        };
        Groups out;
        BuildRowGroups(list, out, 1, c.filterByHeight ? &byHeight : nullptr, beam.context);
        EXPECT_EQ(out.size(), c.entities) << c.category << " " << c.secondAxis.z << " " << c.filterByHeight;
        if (c.filterByHeight) {
            EXPECT_EQ(list.runs[0].points, std::vector<int>{594});
        }
    }
}

TEST_F(RowGroups, ShortFirstBarMakesNoEntity) {
    struct Case {
        double length;
        std::size_t entities;
    };
    // The limit is 50 inclusive, and 49.9 shows that the length is not rounded up before it is
    // compared.
    for (const Case& c : {Case{49, 0}, Case{49.9, 0}, Case{50, 1}}) {
        list = BarRunList{};
        list.kind = 2;
        AddRow(1, c.length, 604);
        Groups out;
        BuildRowGroups(list, out, 1, nullptr, beam.context);
        EXPECT_EQ(out.size(), c.entities) << c.length;
    }
}

TEST_F(RowGroups, ErectionRowIsHighlighted) {
    list.kind = 1;
    // Only the first of the row's two bars is marked, and that is enough to change the colour of
    // the whole entity.
    AddRow(1, 5000, 594).bars[0]->kindSpec.kind = KindSpec::kErection;
    AddRow(2, 5000, 544);
    Groups highlighted;
    BuildRowGroups(list, highlighted, 1, nullptr, beam.context);
    ASSERT_FALSE(highlighted.empty());
    list = BarRunList{};
    list.kind = 1;
    AddRow(1, 5000, 594);
    Groups plain;
    BuildRowGroups(list, plain, 1, nullptr, beam.context);
    ASSERT_FALSE(plain.empty());
    // Compared with the same rows left unmarked, so the test does not depend on particular colour
    // values.
    EXPECT_TRUE(G(highlighted, 0).GetColor().Differs(G(plain, 0).GetColor()));
}

TEST_F(RowGroups, ArcBarsBecomeACalculatedSetAndKeepTheirBars) {
    list.kind = 1;
    BarRun& row = AddRow(1, 5000, 594);
    for (BeamBar* bar : row.bars) {
        // There is one value for each vertex, but a bar of two vertices has a single segment, so
        // the path below keeps {0.2} and drops the closing 0.0.
        bar->bulges = {0.2, 0.0};
    }
    // A straight row of the same length and spec does not join the arc row: it becomes a record of
    // a second entity, while the arc row is stored under calcRecords.
    AddRow(2, 5000, 544);
    Groups out;
    BuildRowGroups(list, out, 1, nullptr, beam.context);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_TRUE(G(out, 0).records.empty());
    ASSERT_EQ(G(out, 0).calcRecords.size(), 1u);
    const GroupBarSet& set = G(out, 0).calcRecords[0];
    EXPECT_EQ(set.name, L"上1排");
    EXPECT_EQ(set.kind, 1);
    ASSERT_EQ(set.paths.size(), 2u);
    EXPECT_EQ(set.paths[0].bulges, std::vector<double>{0.2});
    // Unlike straight rows, an arc row still holds its two bars after grouping.
    EXPECT_EQ(list.runs[0].bars.size(), 2u);
    EXPECT_EQ(G(out, 1).records.size(), 1u);
}

// End axes are set only on beams that bend: top bars turn down, bottom bars up.
TEST_F(RowGroups, EndAxesOfBentBeams) {
    ZrdFoucs foucs;
    beam.Span(0)->beam = &foucs;
    struct Case {
        std::uint8_t shapeMode;
        int category;
        sys::Point3d startAxis;
    };
    // Where no end axis is set, the record shows {0, 0, 1}, the same as the row's own axis. A
    // folded beam gives -y for top bars and +y for bottom bars; the top profile mode leaves bottom
    // bars as they were.
    const Case cases[] = {
        {0, 1, {0, 0, 1}},
        {ZrdFoucs::kShapeFolded, 1, {0, -1, 0}},
        {ZrdFoucs::kShapeFolded, 2, {0, 1, 0}},
        {ZrdFoucs::kShapeTopProfile, 2, {0, 0, 1}},
    };
    for (const Case& c : cases) {
        foucs.shapeMode = c.shapeMode;
        list = BarRunList{};
        list.kind = c.category;
        AddRow(1, 5000, 594);
        Groups out;
        BuildRowGroups(list, out, 1, nullptr, beam.context);
        ASSERT_EQ(out.size(), 1u);
        const sys::Point3d& axis = G(out, 0).records[0].startAxis;
        EXPECT_NEAR(axis.x, c.startAxis.x, 1e-12) << int(c.shapeMode) << " " << c.category;
        EXPECT_NEAR(axis.y, c.startAxis.y, 1e-12) << int(c.shapeMode) << " " << c.category;
        EXPECT_NEAR(axis.z, c.startAxis.z, 1e-12) << int(c.shapeMode) << " " << c.category;
    }
    // The beam still has the top profile mode of the last case, which left the bottom bars' axis
    // at {0, 0, 1}. With flagByte set the same kind of row now gets +y, so the flag works apart
    // from the shape mode.
    beam.context.flagByte = 1;
    list = BarRunList{};
    list.kind = 2;
    AddRow(1, 5000, 594);
    Groups out;
    BuildRowGroups(list, out, 1, nullptr, beam.context);
    EXPECT_NEAR(G(out, 0).records[0].startAxis.y, 1.0, 1e-12);
}

TEST_F(RowGroups, SideBarsJoinAGroupOfTheSameSpecAndLengthWithin5mm) {
    struct Case {
        double length;
        RebarSpec spec;
        std::size_t groups;
        std::size_t firstRecords;
    };
    // The group to join holds one bar row of length 3000. Lengths of 3004 and 2996 are 4 mm off,
    // so both new rows join and it has 1 + 2 = 3 records. At 6 mm off, or with diameter 14, it
    // keeps its one record, and the two new rows share a second group instead of making one each.
    const Case cases[] = {
        {3004, Spec(3, 12), 1, 3}, {2996, Spec(3, 12), 1, 3}, {3006, Spec(3, 12), 2, 1},
        {2994, Spec(3, 12), 2, 1}, {3000, Spec(3, 14), 2, 1},
    };
    for (const Case& c : cases) {
        Groups groups;
        list = BarRunList{};
        list.kind = 3;
        AddRow(1, 3000, 300, {0, 0, 1}, Spec(3, 12));
        // The first call finds groups empty and creates the group that the second call, given the
        // same vector, may extend.
        BuildSideBarGroups(list, groups, 5, beam.context);
        ASSERT_EQ(groups.size(), 1u);
        EXPECT_EQ(G(groups, 0).kind, 3);
        EXPECT_EQ(G(groups, 0).records[0].name, L"");

        list = BarRunList{};
        list.kind = 3;
        AddRow(1, c.length, 300, {0, 0, 1}, c.spec);
        AddRow(2, c.length, 200, {0, 0, 1}, c.spec);
        BuildSideBarGroups(list, groups, 5, beam.context);
        EXPECT_EQ(groups.size(), c.groups) << c.length;
        EXPECT_EQ(G(groups, 0).records.size(), c.firstRecords) << c.length;
    }
}

// From the notation to the entity: a row of four bars laid across a 300 mm span, laid
// along its centre line, handed over and grouped.
TEST(RowGroupsFlow, NotationRowBecomesOneItemWithALineForEachBar) {
    RowTestBeam beam(1);
    BarRunList top;
    top.kind = 1;
    RowSpec row;
    row.rowNumber = 1;
    row.bars.assign(4, KindSpec::FromSpec(Spec(3, 22)));
    LayRows(top, {row}, {0, 0, 1}, 2, 4, beam.Span(0), 600, 300, 25, beam.Span(0), beam.store);
    // The span is 300 wide, so the offset of -150 is half its width and the bars come to lie
    // evenly on both sides of the centre line, as the distances checked below show.
    LayBarsAlongLine(top.runs, 5000, beam.Span(0)->centreLine, -150.0);

    BarRunList handed;
    handed.kind = 1;
    // The four bars are alike, so the row is handed over whole and not split into several rows.
    CollectRowGroups(top, handed, beam.context);
    ASSERT_EQ(handed.runs.size(), 1u);
    ASSERT_EQ(handed.runs[0].bars.size(), 4u);

    Groups out;
    BuildRowGroups(handed, out, 3, nullptr, beam.context);
    ASSERT_EQ(out.size(), 1u);
    const ZrdGroupRebar& group = G(out, 0);
    ASSERT_EQ(group.records.size(), 1u);
    const RebarShapeEdit& item = group.records[0];
    EXPECT_EQ(item.name, L"上1排");
    EXPECT_EQ(item.spec.diameter, 22);
    ASSERT_EQ(item.lines.size(), 4u);
    std::vector<double> across;
    for (const RebarShapeLine& line : item.lines) {
        ASSERT_EQ(line.path.size(), 2u);
        EXPECT_NEAR(line.path[1].x - line.path[0].x, 5000.0, 1e-9);
        EXPECT_EQ(line.path[0].z, 594.0);
        // The sign is dropped so that the check does not depend on the side from which the bars
        // were laid.
        across.push_back(std::fabs(line.path[0].y));
    }
    std::sort(across.begin(), across.end());
    // Four bars spread evenly from -119 to 119 lie 238 / 3 = 79.333 apart, so the inner two are at
    // 119 - 79.333 = 39.667. After sorting, entries 0 and 1 are the inner pair and entries 2 and 3
    // the outer pair.
    EXPECT_NEAR(across[0], 39.667, 0.001);
    EXPECT_NEAR(across[2], 119.0, 1e-9);
    EXPECT_EQ(group.FirstLineLength(), 5000);
}

// Rows of stirrup legs, ties, diagonal and bent-line bars merge by their own rules.
TEST(RowGroupsByCategory, LaterRowsMergeByTheCategoryRule) {
    struct BarDef {
        int span;
        double length;
        double y;
        std::uint8_t diameter = 20;
    };
    struct Case {
        const char* what;
        int category;
        // The earlier row; k is the later one, which either joins the entity made from j or starts
        // its own.
        std::vector<BarDef> j;
        std::vector<BarDef> k;
        bool merged;
    };
    // Ties within one span merge at 600 and 700 because their length is not compared there; across
    // spans 604 passes and 606 does not. The last two cases differ only in where the second leg of
    // k lies: the swapped lengths merge when the legs are 200 apart against 100 in j, but not when
    // both rows are 100 apart.
    const Case cases[] = {
        {"ties of one span, any length", 10, {{0, 600, 0}}, {{0, 700, 0}}, true},
        {"ties of two spans within 5 mm", 10, {{0, 600, 0}}, {{1, 604, 0}}, true},
        {"ties of two spans 6 mm apart", 10, {{0, 600, 0}}, {{1, 606, 0}}, false},
        {"ties of another spec", 10, {{0, 600, 0}}, {{0, 600, 0, 18}}, false},
        {"ties of spans with other stirrup flags", 10, {{0, 600, 0}}, {{2, 600, 0}}, false},
        {"legs all alike", 9, {{0, 600, 0}, {0, 600, 100}}, {{1, 600, 0}, {1, 600, 100}}, true},
        {"legs of another length", 9, {{0, 600, 0}, {0, 600, 100}}, {{1, 650, 0}, {1, 650, 100}}, false},
        {"mixed legs swapped, other spread",
         9,
         {{0, 600, 0}, {0, 700, 100}},
         {{0, 700, 0}, {0, 600, 200}},
         true},
        {"mixed legs swapped, same spread",
         9,
         {{0, 600, 0}, {0, 700, 100}},
         {{0, 700, 0}, {0, 600, 100}},
         false},
    };
    for (const Case& c : cases) {
        RowTestBeam beam(3);
        // Spans 0 and 1 share a flag and span 2 has another, so the tie in span 2, equal in length
        // and spec, is kept apart by the flag alone.
        beam.context.stirrupFlags = {1, 1, 0};
        BarRunList list;
        list.kind = c.category;
        for (const std::vector<BarDef>* defs : {&c.j, &c.k}) {
            list.runs.emplace_back(1, sys::Point3d{0, 0, 1});
            for (const BarDef& d : *defs) {
                list.runs.back().bars.push_back(
                    beam.Bar(d.span, d.span, 2, 4, 0, d.length, d.y, 500, Spec(3, d.diameter)));
            }
        }
        Groups out;
        BuildRowGroups(list, out, 1, nullptr, beam.context);
        EXPECT_EQ(out.size(), c.merged ? 1u : 2u) << c.what;
        // A failed EXPECT_EQ does not end the test, so the emptiness check keeps G from throwing
        // and lets the remaining cases run.
        if (c.merged && !out.empty()) {
            EXPECT_EQ(G(out, 0).records.size(), 2u) << c.what;
        }
    }
}

TEST(RowGroupsByCategory, DiagonalAndBentLineBarsMergeByTheirShapes) {
    RebarShapeCode bend;
    bend.SetSingleSegment(300, 90);
    const RebarShapeCode straight;
    struct Case {
        const char* what;
        int category;
        std::vector<double> jSegments;
        std::vector<double> kSegments;
        bool kStartBends;
        bool merged;
    };
    // Diagonal bars merge at 2000 and 2500, so their length does not matter but their end bends
    // do. Bent-line bars are compared segment by segment: 1003 and 1998 are 3 and 2 mm off and
    // pass, and the same lengths read backwards pass too. The last case has the same total of
    // 3000, yet three segments never match two.
    const Case cases[] = {
        {"diagonal bars alike", 11, {2000}, {2500}, true, true},
        {"diagonal bars, one end unbent", 11, {2000}, {2000}, false, false},
        {"bent-line bars alike", 12, {1000, 2000}, {1003, 1998}, true, true},
        {"bent-line bars reversed", 12, {1000, 2000}, {2000, 1000}, true, true},
        {"bent-line bars of other lengths", 12, {1000, 2000}, {1000, 1500}, true, false},
        {"bent-line bars with a further kink", 12, {1000, 2000}, {1000, 1000, 1000}, true, false},
    };
    for (const Case& c : cases) {
        RowTestBeam beam(1);
        BarRunList list;
        list.kind = c.category;
        for (const std::vector<double>* segments : {&c.jSegments, &c.kSegments}) {
            BeamBar* bar = beam.Bar(0, 0, 2, 4);
            // Segments alternate between x and y so each keeps its own length.
            bar->vertices = {{0, 0, 500}};
            // For {1000, 2000} the vertices become (0, 0), (1000, 0) and (1000, 2000), all at
            // height 500.
            for (std::size_t i = 0; i < segments->size(); ++i) {
                sys::Point3d next = bar->vertices.back();
                (i % 2 == 0 ? next.x : next.y) += (*segments)[i];
                bar->vertices.push_back(next);
            }
            // Both ends get the same bend, so a bar read backwards still matches at its ends and
            // the reversed case tests the segment lengths alone.
            bar->startShape = bend;
            bar->endShape = bend;
            list.runs.emplace_back(1, sys::Point3d{0, 0, 1});
            list.runs.back().bars.push_back(bar);
        }
        if (!c.kStartBends) {
            // Run 1 is the later row, so only its start differs from the row it is compared with.
            list.runs[1].bars[0]->startShape = straight;
        }
        Groups out;
        BuildRowGroups(list, out, 1, nullptr, beam.context);
        EXPECT_EQ(out.size(), c.merged ? 1u : 2u) << c.what;
    }
}

TEST(ZrdGroupRebarFirstSpec, ItemsThenCalculatedSetsThenEmpty) {
    ZrdGroupRebar group(1, 1, false);
    // Starts from values other than zero, so the zeros checked next prove that FirstSpec
    // overwrites its argument even when the group is empty.
    RebarSpec spec = Spec(9, 9);
    group.FirstSpec(&spec);
    EXPECT_EQ(spec.grade, 0);
    EXPECT_EQ(spec.diameter, 0);
    group.calcRecords.emplace_back(L"", 1);
    group.calcRecords.back().SetSpec(Spec(3, 16), 0);
    group.FirstSpec(&spec);
    EXPECT_EQ(spec.diameter, 16);
    // The calculated set with diameter 16 is still there and was added earlier, yet the record's
    // 25 is returned: records come before calculated sets whatever the order of adding.
    group.records.emplace_back(L"", 1, -1);
    group.records.back().spec = Spec(4, 25);
    group.FirstSpec(&spec);
    EXPECT_EQ(spec.diameter, 25);
}

} // namespace
} // namespace korvath
