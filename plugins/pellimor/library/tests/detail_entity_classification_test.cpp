// Sorting a selection of imported entities for recognition: what becomes a bar dot, what a
// steel section, what other geometry and what is dropped.
#include "plugins/pellimor/library/detail_entity_classification.h"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <memory>
#include <numbers>
#include <vector>

#include "plugins/pellimor/common/drawing_offset.h"
#include "plugins/pellimor/library/recognition_tolerances.h"
#include "plugins/pellimor/library/window/column_library_picks.h"
#include "tolvek/sys/cad/cad_arc.h"
#include "tolvek/sys/cad/cad_circle.h"
#include "tolvek/sys/cad/cad_entity_list.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"

namespace pellimor {
namespace {

// BarSizeLimit is 80 until texts set it.
constexpr double L = 80;

// Checks how selected drawing entities are sorted into bar dots, steel sections, other geometry
// and texts by ClassifyDetailEntities, and tests its building blocks, the making of a dot and the
// overlap check, separately. The results depend on shared state: the recognition tolerances, the
// drawing offset and the steel layer name, which the fixture sets before each test. Order matters
// within a call, because text heights change the size limit before the bars are judged. The
// fixture owns the entities, and Selection builds its result over pointers to them, so both must
// stay in place while a result is in use.
class DetailEntityClassification : public ::testing::Test {
protected:
    void SetUp() override {
        ResetRecognitionTolerancesToInitial();
        CurrentDrawingOffset()->SetIdentity();
        LibraryPicks().steelSectionLayer.clear();
    }
    void TearDown() override {
        ResetRecognitionTolerancesToInitial();
        LibraryPicks().steelSectionLayer.clear();
    }

    // Takes ownership and returns the bare address, which the tests compare with the output lists
    // to see that the very same entity came through.
    sys::CadEntity* Add(std::unique_ptr<sys::CadEntity> entity, const wchar_t* layer = L"0") {
        entity->SetLayerName(layer);
        entries.emplace_back();
        entries.back().entity = std::move(entity);
        return entries.back().entity.get();
    }
    sys::PromptCadEntitysResult Selection() {
        // Rebuilt on each call so that no entry is listed twice; the array behind an earlier
        // result is overwritten.
        pointers.clear();
        for (sys::CadEntry& e : entries) pointers.push_back(&e);
        return sys::PromptCadEntitysResult(1, nullptr, 0, sys::Matrix44(), static_cast<int>(pointers.size()),
                                           pointers.data());
    }

    // Adding at the end of a deque leaves references to its earlier elements valid, so pointers
    // collected by Selection still hold after another Add.
    std::deque<sys::CadEntry> entries;
    std::vector<sys::CadEntry*> pointers;
};

// A vertex written with a nested point carries a bulge: 1 makes a half circle to the next vertex,
// 0 a straight piece.
std::unique_ptr<sys::CadPolyline> Poly(std::vector<sys::PolyVertex> v, bool closed, float width = 0) {
    return std::make_unique<sys::CadPolyline>(v.data(), static_cast<int>(v.size()), closed, width);
}

TEST_F(DetailEntityClassification, WhatIsABarDotAndWhere) {
    const double pi = std::numbers::pi;
    struct Case {
        const char* what;
        std::unique_ptr<sys::CadEntity> entity;
        bool dot;
        sys::Point2d at;
    };
    std::vector<Case> cases;
    cases.push_back({"circle of radius L", std::make_unique<sys::CadCircle>(sys::Point2d(5, 6), L), false, {}});
    // The limit is strict: a radius of 80 is no bar, 79.92 is.
    cases.push_back({"circle of 0.999 L", std::make_unique<sys::CadCircle>(sys::Point2d(5, 6), 0.999 * L), true, {5, 6}});
    cases.push_back({"arc of exactly 180°", std::make_unique<sys::CadArc>(sys::Point2d(1, 2), 20, 0, pi), true, {1, 2}});
    // An arc has to sweep at least a half circle; one degree less and it is no bar.
    cases.push_back({"arc of 179°", std::make_unique<sys::CadArc>(sys::Point2d(1, 2), 20, 0, pi * 179 / 180), false, {}});
    cases.push_back({"arc too large", std::make_unique<sys::CadArc>(sys::Point2d(1, 2), L, 0, pi), false, {}});
    // A closed square of side 100: its diagonal 141.4 lies within 2 L of its first corner.
    cases.push_back({"closed square 100", Poly({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, true), true, {50, 50}});
    cases.push_back({"open square 100", Poly({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, false), false, {}});
    // The first side of 161 is just over 2 L = 160, which is enough to refuse the shape although
    // it is closed.
    cases.push_back({"first side over 2 L", Poly({{0, 0}, {161, 0}, {161, 10}, {0, 10}}, true), false, {}});
    // Two half circles across a chord of 40 close into a ring, and the dot goes to the middle of
    // that chord, (20, 0).
    cases.push_back({"closed donut of two arcs", Poly({{{0, 0}, 1}, {{40, 0}, 1}}, true), true, {20, 0}});
    cases.push_back({"open half circle", Poly({{{0, 0}, 1}, {{40, 0}, 0}}, false), true, {20, 0}});
    cases.push_back({"open straight piece", Poly({{0, 0}, {40, 0}}, false), false, {}});
    // The last vertex may miss the first by a little and the shape still counts as a ring: a gap
    // of 0.5 is accepted, the gap of 2 in the next case is not.
    cases.push_back({"three-vertex ring", Poly({{{0, 0}, 1}, {{40, 0}, 1}, {{0, 0.5}, 0}}, false), true, {20, 0}});
    cases.push_back({"three-vertex open bend", Poly({{{0, 0}, 1}, {{40, 0}, 1}, {{0, 2}, 0}}, false), false, {}});
    cases.push_back({"line", std::make_unique<sys::CadLine>(sys::Point2d(0, 0), sys::Point2d(10, 0)), false, {}});
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto dot = MakeBarDotFromEntity(*c.entity);
        ASSERT_EQ(dot != nullptr, c.dot);
        // Reached only when no dot was expected and none was made, so there is nothing more to
        // compare.
        if (!dot) continue;
        EXPECT_NEAR(dot->Position().x, c.at.x, 1e-4);
        EXPECT_NEAR(dot->Position().y, c.at.y, 1e-4);
        // The drawn size does not set the diameter: the circle of radius 79.92 and the arc of
        // radius 20 both start as 8.
        EXPECT_EQ(dot->Spec().DiameterInt(), 8);
        EXPECT_FALSE(dot->IsHighStub());
    }
}

TEST_F(DetailEntityClassification, ANearlyFullCircleDrawnAsOneArcHasItsDotOffItsEnds) {
    // Ends 1 apart with a bulge near 1 / tan(small): R = 0.5 / sin(2 atan(b)) below L but the
    // half chord not above 1, so the dot lies |R| + half the width to the left of P1 -> P0.
    const float b = 20;
    auto poly = Poly({{{0, 0}, b}, {{1, 0}, 0}}, false, 2);
    const auto dot = MakeBarDotFromEntity(*poly);
    ASSERT_NE(dot, nullptr);
    // With b = 20 the sine is 40 / 401 = 0.0998, so R is about 5.01. Adding half the width of 2
    // puts the dot at y = -6.01.
    const double R = std::fabs(0.5f / std::sin(2.0f * std::atan(b)));
    // u = P0 - P1 = (-1, 0), turned counter-clockwise: (0, -1).
    EXPECT_NEAR(dot->Position().x, 0, 1e-4);
    EXPECT_NEAR(dot->Position().y, -(R + 1), 1e-3);
}

TEST_F(DetailEntityClassification, TheOffsetMovesEveryPointRead) {
    *CurrentDrawingOffset() = sys::Matrix44::Translation(1000, -500, 0);
    const sys::CadCircle circle(sys::Point2d(10, 20), 30);
    const auto dot = MakeBarDotFromEntity(circle);
    ASSERT_NE(dot, nullptr);
    // The offset is added to the centre: 10 + 1000 and 20 - 500.
    EXPECT_EQ(dot->Position(), sys::Point2d(1010, -480));
    // TearDown does not touch the offset, so the test puts the identity back itself.
    CurrentDrawingOffset()->SetIdentity();
}

TEST_F(DetailEntityClassification, TheSelectionIsSortedIntoFourLists) {
    LibraryPicks().steelSectionLayer = L"型钢";
    sys::CadEntity* text = Add(std::make_unique<sys::CadText>(L"KZ1", -1, sys::Point2d(0, -300), 5, 0, 1, 0));
    Add(std::make_unique<sys::CadCircle>(sys::Point2d(0, 0), 20));
    Add(std::make_unique<sys::CadCircle>(sys::Point2d(3, 0), 15)); // a ring: the same bar again
    Add(std::make_unique<sys::CadCircle>(sys::Point2d(8, 0), 15)); // 8 away: a bar of its own
    sys::CadEntity* closedSteel = Add(Poly({{0, 0}, {20, 0}, {20, 20}, {0, 20}}, true), L"型钢");
    sys::CadEntity* steelCircle = Add(std::make_unique<sys::CadCircle>(sys::Point2d(500, 500), 30), L"型钢");
    // The end lies 11 from the start, too far to count as closed, so this goes to the other
    // geometry in spite of its layer.
    sys::CadEntity* openSteel = Add(Poly({{0, 0}, {300, 0}, {300, 300}, {11, 0}}, false), L"型钢");
    // A break-line symbol: ends along one line, two equal short strokes.
    Add(Poly({{0, 0}, {100, 0}, {110, 20}, {120, -20}, {130, 0}, {230, 0}}, false));
    // Differs from the symbol above only in its end: the last short stroke is 22.8 long against
    // 22.4 for the first, so the strokes are unequal and the polyline is kept.
    sys::CadEntity* zigzag = Add(Poly({{0, 0}, {100, 0}, {110, 20}, {120, -20}, {131, 0}, {231, 0}}, false));
    sys::CadEntity* line = Add(std::make_unique<sys::CadLine>(sys::Point2d(0, 0), sys::Point2d(900, 0)));
    sys::CadEntity* big = Add(std::make_unique<sys::CadCircle>(sys::Point2d(0, 0), 300));
    Add(std::make_unique<sys::CadArc>(sys::Point2d(0, 0), 300, 0, 1)); // an arc that is no bar

    std::vector<std::unique_ptr<DianJin_Base>> dots;
    std::vector<sys::CadEntity*> others, steel;
    std::vector<const sys::CadText*> texts;
    // The result counts every selected entity, including the two that end up in no list.
    EXPECT_EQ(ClassifyDetailEntities(Selection(), dots, others, steel, texts), 12);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], text);
    // The text of height 5 set the tolerances before the bars were judged (L = 0.267 * 5),
    // so every circle here is too large for a bar and is other geometry.
    EXPECT_LT(CurrentRecognitionTolerances().BarSizeLimit, 2);
    EXPECT_TRUE(dots.empty());
    EXPECT_EQ(steel, (std::vector<sys::CadEntity*>{closedSteel, steelCircle}));
    // Eight of the twelve, in selection order. Missing are the text, the closed steel square, the
    // break-line symbol and the arc. The steel circle is in both lists: being a steel section does
    // not take it out of the later checks, and it is too large for a bar here.
    EXPECT_EQ(others, (std::vector<sys::CadEntity*>{entries[1].entity.get(), entries[2].entity.get(),
                                                    entries[3].entity.get(), steelCircle, openSteel, zigzag, line,
                                                    big}));
}

TEST_F(DetailEntityClassification, WithoutTextsTheBarsAreJudgedAtEightyAndDuplicatesDropped) {
    LibraryPicks().steelSectionLayer = L"型钢";
    Add(std::make_unique<sys::CadCircle>(sys::Point2d(0, 0), 20));
    Add(std::make_unique<sys::CadCircle>(sys::Point2d(3, 0), 15)); // a ring: the same bar again
    Add(std::make_unique<sys::CadCircle>(sys::Point2d(8, 0), 15)); // 8 away: a bar of its own
    sys::CadEntity* steelCircle = Add(std::make_unique<sys::CadCircle>(sys::Point2d(500, 500), 30), L"型钢");
    sys::CadEntity* closedSteel = Add(Poly({{0, 0}, {20, 0}, {20, 20}, {0, 20}}, true), L"型钢");
    std::vector<std::unique_ptr<DianJin_Base>> dots;
    std::vector<sys::CadEntity*> others, steel;
    std::vector<const sys::CadText*> texts;
    ClassifyDetailEntities(Selection(), dots, others, steel, texts);
    // Of the three circles near the origin two remain. Dots of diameter 8 overlap when closer than
    // 4 + 4 = 8, so the one 3 away is dropped and the one exactly 8 away is kept.
    ASSERT_EQ(dots.size(), 3u);
    EXPECT_EQ(dots[0]->Position(), sys::Point2d(0, 0));
    EXPECT_EQ(dots[1]->Position(), sys::Point2d(8, 0));
    // The small circle on the steel layer is a steel section and a bar too; the closed square
    // there is a steel section only, though small enough for a bar.
    EXPECT_EQ(dots[2]->Position(), sys::Point2d(500, 500));
    EXPECT_EQ(steel, (std::vector<sys::CadEntity*>{steelCircle, closedSteel}));
    // The steel circle's radius of 30 is below the limit of 80, so it becomes a dot and does not
    // go on to the other geometry.
    EXPECT_TRUE(others.empty());
}

TEST_F(DetailEntityClassification, ASteelPolylineEndingNineFromItsStartIsClosedElevenIsNot) {
    LibraryPicks().steelSectionLayer = L"型钢";
    // The gap between last and first vertex decides, with a limit somewhere between 9 and 11. The
    // open flag alone does not keep a polyline from being a steel section.
    sys::CadEntity* nine = Add(Poly({{0, 0}, {300, 0}, {300, 300}, {9, 0}}, false), L"型钢");
    sys::CadEntity* eleven = Add(Poly({{0, 0}, {300, 0}, {300, 300}, {11, 0}}, false), L"型钢");
    std::vector<std::unique_ptr<DianJin_Base>> dots;
    std::vector<sys::CadEntity*> others, steel;
    std::vector<const sys::CadText*> texts;
    ClassifyDetailEntities(Selection(), dots, others, steel, texts);
    EXPECT_EQ(steel, std::vector<sys::CadEntity*>{nine});
    EXPECT_EQ(others, std::vector<sys::CadEntity*>{eleven});
}

TEST_F(DetailEntityClassification, TwoDotsOverlapBelowTheirTwoHalfDiameters) {
    std::vector<std::unique_ptr<DianJin_Base>> dots;
    dots.push_back(std::make_unique<DianJin_Base>(0.0f, 0.0f, false, sys::GradeDiameter(3, 8)));
    // The comparison is strict: with two diameters of 8 the limit is 4 + 4 = 8, so 7.99 overlaps
    // and 8 does not.
    EXPECT_TRUE(OverlapsExistingBarDot(dots, DianJin_Base(7.99f, 0.0f, false, sys::GradeDiameter(3, 8))));
    EXPECT_FALSE(OverlapsExistingBarDot(dots, DianJin_Base(8.0f, 0.0f, false, sys::GradeDiameter(3, 8))));
    // Both diameters count: 4 + 12.5 = 16.5 is more than the distance of 16.
    EXPECT_TRUE(OverlapsExistingBarDot(dots, DianJin_Base(0.0f, 16.0f, false, sys::GradeDiameter(3, 25))));
}

} // namespace
} // namespace pellimor
