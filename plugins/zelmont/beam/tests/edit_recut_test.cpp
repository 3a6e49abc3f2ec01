// A move or a turn of a beam cuts again, at once, the beams it leaves and the beams it comes
// to, and has the view draw anew exactly those whose cut lines changed.
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/zelmont/beam/tests/floor_fixture.h"
#include "plugins/zelmont/beam/zrd_mb_fouces.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace zelmont {
namespace {

using testing::FloorFixture;

// The edit as the move and rotate commands make it: the before-event to the member, the
// transform, the after-event.
void Edit(ZrdMBFouces& beam, const sys::Matrix44& matrix, bool turn, std::uint32_t stamp) {
    ASSERT_FALSE(
        beam.OnEditEvent(turn ? sys::Entity::kEventBeforeRotate : sys::Entity::kEventBeforeMove, stamp));
    beam.TransformBy(matrix);
    beam.OnEditEvent(turn ? sys::Entity::kEventAfterRotate : sys::Entity::kEventAfterMove, stamp);
}

// The y range of the span's one cross cut, or {1, -1} without one.
std::pair<double, double> CrossCutRange(ZrdMBFouces& beam) {
    std::vector<std::vector<sys::Point2d>> cuts;
    beam.spans[0].CrossCuts(&cuts);
    if (cuts.size() != 1) return {1, -1};
    const sys::Bound2d box(cuts[0].data(), static_cast<int>(cuts[0].size()));
    return {box.min.y, box.max.y};
}

// KL1 300x600 along y = 0 from x 0 to 6000 runs through; KL2 250x500, the smaller, along x = 3000 from
// y -3000 to 3000 crosses it and is cut where KL1 lies, y -150 .. 150. KL3 lies far off
// (y = 20000) and no edit here comes near it.
TEST(EditRecut, AMoveCutsAgainTheBeamsItLeavesAndComesTo) {
    struct Case {
        const char* what;
        bool moveCrossing; // KL2 is edited, else KL1
        sys::Matrix44 matrix;
        bool turn;
        bool cut;         // KL2 still crossed by KL1
        double low, high; // where KL2 is cut then
    };
    const double quarter = 3.14159265358979323846 / 2;
    const Case cases[] = {
        {"KL2 moved 10 m aside: nothing crosses it", true, sys::Matrix44::Translation(10000, 0, 0), false,
         false, 0, 0},
        {"KL1 moved 5 m up, clear of KL2's end at 3000", false, sys::Matrix44::Translation(0, 5000, 0), false,
         false, 0, 0},
        {"KL1 moved 1 m up: KL2 cut there", false, sys::Matrix44::Translation(0, 1000, 0), false, true, 850,
         1150},
        // A quarter turn about (3000, 6000): KL1 runs along x = 9000, off KL2.
        {"KL1 turned away", false,
         sys::Matrix44::Multiply(sys::Matrix44::Multiply(sys::Matrix44::Translation(-3000, -6000, 0),
                                                         sys::Matrix44::Rotation(0, 0, 1, quarter)),
                                 sys::Matrix44::Translation(3000, 6000, 0)),
         true, false, 0, 0},
    };
    std::uint32_t stamp = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FloorFixture floor;
        ZrdMBFouces* through = floor.Beam({0, 0}, {6000, 0}, L"KL1 300x600");
        ZrdMBFouces* crossing = floor.Beam({3000, -3000}, {3000, 3000}, L"KL2 250x500");
        ZrdMBFouces* far = floor.Beam({0, 20000}, {6000, 20000}, L"KL3 300x600");
        // As the last calculation left them.
        for (ZrdMBFouces* beam : {through, crossing, far})
            beam->Rebuild(true);
        ClearBeamFormNeighbours();
        ASSERT_EQ(CrossCutRange(*crossing), (std::pair<double, double>(-150, 150)));

        Edit(c.moveCrossing ? *crossing : *through, c.matrix, c.turn, ++stamp);

        EXPECT_TRUE(through->spans[0].crossCuts.empty() && through->spans[0].startCut.empty() &&
                    through->spans[0].endCut.empty());
        if (c.cut) {
            const auto range = CrossCutRange(*crossing);
            EXPECT_NEAR(range.first, c.low, 1e-6);
            EXPECT_NEAR(range.second, c.high, 1e-6);
        } else {
            EXPECT_TRUE(crossing->spans[0].crossCuts.empty());
            EXPECT_TRUE(crossing->spans[0].startCut.empty() && crossing->spans[0].endCut.empty());
        }
        // KL2's cuts changed in every case, KL1 had none and has none, KL3 was not near.
        EXPECT_EQ(floor.host.editor.droppedDrawings, (std::vector<sys::Entity*>{crossing}));
    }
}

// An undo or a redo as the database makes it: the before-event to the beam, its data put
// back from the saved copy, the after-event; the saved copy then holds the version undone.
std::unique_ptr<ZrdMBFouces> Copied(const ZrdMBFouces& beam) {
    return std::unique_ptr<ZrdMBFouces>(static_cast<ZrdMBFouces*>(beam.Clone(nullptr)));
}

void Restore(ZrdMBFouces& beam, std::unique_ptr<ZrdMBFouces>& saved, std::uint32_t stamp) {
    beam.OnEditEvent(sys::Entity::kEventBeforeRestore, stamp);
    std::unique_ptr<ZrdMBFouces> current = Copied(beam);
    saved->Clone(&beam);
    saved = std::move(current);
    beam.OnEditEvent(sys::Entity::kEventAfterRestore, stamp);
}

// KL1 and KL2 as above, and KL4 250x500 along x = 3000 from y 7000 to 13000, far from both.
// KL1 moved 10 m up crosses KL4 there and leaves KL2: KL4 is cut at y 9850 .. 10150 (KL1's 300
// width about y 10000) and KL2 is whole. Undoing the move puts KL1 back on y = 0: KL2 is cut
// at -150 .. 150 again and KL4, 7 m from where KL1 now lies, is whole again; a redo cuts KL4
// at 9850 .. 10150 once more and frees KL2. Each time both are drawn anew.
TEST(EditRecut, AnUndoOrRedoOfAMoveCutsAgainTheBeamsItLeavesAndComesTo) {
    FloorFixture floor;
    ZrdMBFouces* through = floor.Beam({0, 0}, {6000, 0}, L"KL1 300x600");
    ZrdMBFouces* crossing = floor.Beam({3000, -3000}, {3000, 3000}, L"KL2 250x500");
    ZrdMBFouces* far = floor.Beam({3000, 7000}, {3000, 13000}, L"KL4 250x500");
    for (ZrdMBFouces* beam : {through, crossing, far})
        beam->Rebuild(true);
    ClearBeamFormNeighbours();
    std::unique_ptr<ZrdMBFouces> saved = Copied(*through);
    Edit(*through, sys::Matrix44::Translation(0, 10000, 0), false, 200);
    ASSERT_EQ(CrossCutRange(*far), (std::pair<double, double>(9850, 10150)));
    ASSERT_TRUE(crossing->spans[0].crossCuts.empty());
    const auto both = [&] {
        std::vector<sys::Entity*> dropped = floor.host.editor.droppedDrawings;
        std::sort(dropped.begin(), dropped.end());
        floor.host.editor.droppedDrawings.clear();
        std::vector<sys::Entity*> expected{crossing, far};
        std::sort(expected.begin(), expected.end());
        return dropped == expected;
    };
    both();

    Restore(*through, saved, 201);
    EXPECT_EQ(CrossCutRange(*crossing), (std::pair<double, double>(-150, 150)));
    EXPECT_TRUE(far->spans[0].crossCuts.empty()) << "KL4 freed where KL1 left";
    EXPECT_TRUE(both());

    Restore(*through, saved, 202);
    EXPECT_EQ(CrossCutRange(*far), (std::pair<double, double>(9850, 10150)));
    EXPECT_TRUE(crossing->spans[0].crossCuts.empty()) << "KL2 freed where KL1 left";
    EXPECT_TRUE(both());
}

// A copy of KL1 placed 1 m up (or brought back by an undo of its erasure) cuts KL2 there
// too: two cross cuts, at -150 .. 150 and 850 .. 1150. The copy erased (or its addition
// undone) leaves KL2 cut by KL1 alone.
TEST(EditRecut, ABeamThatComesOrGoesCutsOrFreesTheBeamsWhereItLies) {
    FloorFixture floor;
    ZrdMBFouces* through = floor.Beam({0, 0}, {6000, 0}, L"KL1 300x600");
    ZrdMBFouces* crossing = floor.Beam({3000, -3000}, {3000, 3000}, L"KL2 250x500");
    for (ZrdMBFouces* beam : {through, crossing})
        beam->Rebuild(true);
    ClearBeamFormNeighbours();
    ZrdMBFouces* copy = floor.Beam({0, 1000}, {6000, 1000}, L"KL1 300x600");
    copy->OnEditEvent(sys::Entity::kEventCreated, 300);
    std::vector<std::vector<sys::Point2d>> cuts;
    crossing->spans[0].CrossCuts(&cuts);
    ASSERT_EQ(cuts.size(), 2u);
    std::vector<std::pair<double, double>> ranges;
    for (const auto& cut : cuts) {
        const sys::Bound2d box(cut.data(), static_cast<int>(cut.size()));
        ranges.emplace_back(box.min.y, box.max.y);
    }
    std::sort(ranges.begin(), ranges.end());
    EXPECT_EQ(ranges, (std::vector<std::pair<double, double>>{{-150, 150}, {850, 1150}}));

    copy->SetErased();
    copy->OnEditEvent(sys::Entity::kEventErased, 301);
    EXPECT_EQ(CrossCutRange(*crossing), (std::pair<double, double>(-150, 150)));
}

// A paste stores a copy of the beam as it was copied, cut lines and all, and tells it that it
// was created. KL1 300x600 along y = 0 from x 0 to 6000 cuts KL2 250x500 (x = 3000, y -3000
// .. 3000) at y -150 .. 150. KL2's copy pasted 1 m along, at x = 4000, still lies across KL1:
// cut at -150 .. 150 as KL2 is. Pasted 5 m along, at x = 8000, past KL1's end, nothing lies
// across it: it is whole, and drawn anew. KL1's copy pasted 1 m up (y = 1000) cuts KL2 at
// 850 .. 1150 besides -150 .. 150, and meets no member bigger than itself: it comes whole.
TEST(EditRecut, APastedBeamCutsAndIsCutWhereItLies) {
    struct Case {
        const char* what;
        bool copyOfCrossing; // KL2's copy, else KL1's
        sys::Point2d shift;
        std::vector<std::pair<double, double>> pastedCuts;   // the copy's cross cuts, by y
        std::vector<std::pair<double, double>> crossingCuts; // KL2's then
        bool pastedDrawn;                                    // the copy's cuts changed
    };
    const Case cases[] = {
        {"KL2 pasted across KL1", true, {1000, 0}, {{-150, 150}}, {{-150, 150}}, false},
        {"KL2 pasted beyond KL1's end", true, {5000, 0}, {}, {{-150, 150}}, true},
        {"KL1 pasted across KL2", false, {0, 1000}, {}, {{-150, 150}, {850, 1150}}, false},
    };
    const auto ranges = [](ZrdMBFouces& beam) {
        std::vector<std::vector<sys::Point2d>> cuts;
        beam.spans[0].CrossCuts(&cuts);
        std::vector<std::pair<double, double>> out;
        for (const auto& cut : cuts) {
            const sys::Bound2d box(cut.data(), static_cast<int>(cut.size()));
            out.emplace_back(box.min.y, box.max.y);
        }
        std::sort(out.begin(), out.end());
        return out;
    };
    std::uint32_t stamp = 400;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FloorFixture floor;
        ZrdMBFouces* through = floor.Beam({0, 0}, {6000, 0}, L"KL1 300x600");
        ZrdMBFouces* crossing = floor.Beam({3000, -3000}, {3000, 3000}, L"KL2 250x500");
        for (ZrdMBFouces* beam : {through, crossing})
            beam->Rebuild(true);
        ClearBeamFormNeighbours();
        ASSERT_EQ(ranges(*crossing), (std::vector<std::pair<double, double>>{{-150, 150}}));

        std::unique_ptr<ZrdMBFouces> copy = Copied(c.copyOfCrossing ? *crossing : *through);
        copy->TransformBy(sys::Matrix44::Translation(c.shift.x, c.shift.y, 0));
        ZrdMBFouces* pasted = floor.Add(std::move(copy));
        floor.host.editor.droppedDrawings.clear();
        pasted->OnEditEvent(sys::Entity::kEventCreated, ++stamp);

        EXPECT_EQ(ranges(*pasted), c.pastedCuts);
        EXPECT_EQ(ranges(*crossing), c.crossingCuts);
        const std::vector<sys::Entity*>& drawn = floor.host.editor.droppedDrawings;
        EXPECT_EQ(std::find(drawn.begin(), drawn.end(), pasted) != drawn.end(), c.pastedDrawn);
        EXPECT_EQ(std::find(drawn.begin(), drawn.end(), crossing) != drawn.end(), !c.copyOfCrossing)
            << "KL2 drawn anew when a beam comes to cut it";
    }
}

} // namespace
} // namespace zelmont
