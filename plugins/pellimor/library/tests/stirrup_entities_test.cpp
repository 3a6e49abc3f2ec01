// Which entities of a detail's neighbourhood are its stirrups: the nearest line or polyline
// of each bar votes, and the winning layer (else width, else colour) selects.
#include "plugins/pellimor/library/stirrup_entities.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

#include "plugins/pellimor/common/drawing_offset.h"
#include "plugins/pellimor/detail/da_yang.h"
#include "plugins/pellimor/detail/dian_jin_base.h"
#include "plugins/pellimor/library/recognition_tolerances.h"
#include "tolvek/sys/cad/cad_circle.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace pellimor {
namespace {

// Bars go into the detail and drawn entities into a list in the order they are made. The expected
// selections rely on that order.
class StirrupEntities : public ::testing::Test {
protected:
    void SetUp() override {
        ResetRecognitionTolerancesToInitial(); // StirrupMinLength 220, StirrupGapLimit 24
        // The drawing offset is shared state as well. With identity, the coordinates of entities
        // and bars can be compared directly.
        CurrentDrawingOffset()->SetIdentity();
    }

    void Bar(double x, double y) {
        detail.AddItem(std::make_unique<DianJin_Base>(static_cast<float>(x), static_cast<float>(y), false,
                                                      sys::GradeDiameter(3, 25)));
    }
    // Ownership goes to one list and a raw pointer to the other. The returned pointer identifies
    // the entity in the expectations and stays valid until owned is cleared.
    sys::CadEntity* Keep(std::unique_ptr<sys::CadEntity> e, const wchar_t* layer, int colour = 1) {
        e->SetLayerName(layer);
        e->SetColor(colour);
        owned.push_back(std::move(e));
        entities.push_back(owned.back().get());
        return entities.back();
    }
    sys::CadEntity* Line(double x0, double y0, double x1, double y1, const wchar_t* layer, int colour = 1) {
        return Keep(std::make_unique<sys::CadLine>(sys::Point2d(x0, y0), sys::Point2d(x1, y1)), layer, colour);
    }
    sys::CadEntity* Poly(std::vector<sys::PolyVertex> v, bool closed, float width, const wchar_t* layer,
                         int colour = 1) {
        return Keep(std::make_unique<sys::CadPolyline>(v.data(), static_cast<int>(v.size()), closed, width), layer,
                    colour);
    }
    std::vector<sys::CadEntity*> Selected() {
        std::vector<sys::CadEntity*> out;
        SelectStirrupEntities(entities, detail, out);
        return out;
    }

    DaYang detail;
    std::deque<std::unique_ptr<sys::CadEntity>> owned;
    std::vector<sys::CadEntity*> entities;
};

// The hoop runs 30 from each bar, outside the gap of 24, and the column outline 100 away, so all
// four bars vote for the hoop. Its layer then selects everything on it, including a line too short
// to vote and a circle, while the outline and the annotation line stay out.
TEST_F(StirrupEntities, AStirrupLayerOfItsOwnIsTakenWholeShortHooksAndCirclesIncluded) {
    Bar(100, 100), Bar(500, 100), Bar(500, 500), Bar(100, 500);
    Poly({{0, 0}, {600, 0}, {600, 600}, {0, 600}}, true, 0, L"柱");
    sys::CadEntity* hoop = Poly({{70, 70}, {530, 70}, {530, 530}, {70, 530}}, true, 0, L"箍筋");
    sys::CadEntity* hook = Line(70, 70, 110, 110, L"箍筋"); // 57 long: no candidate, but on the layer
    Line(0, -200, 600, -200, L"标注");
    sys::CadEntity* ring = Keep(std::make_unique<sys::CadCircle>(sys::Point2d(300, 300), 10), L"箍筋");
    EXPECT_EQ(Selected(), (std::vector<sys::CadEntity*>{hoop, hook, ring}));
}

// Line A starts within the gap of 24, so that end is ignored and its distance counts from the far
// end, 400. Line B at 50 wins although A is drawn closer.
TEST_F(StirrupEntities, APointWithinTheGapOfTheBarIsItsOwnDrawingAndDoesNotVote) {
    Bar(0, 0);
    Line(10, 0, 400, 0, L"A");   // starts 10 from the centre: ignored, its far end is 400 away
    sys::CadEntity* b = Line(50, 0, 50, 400, L"B");
    EXPECT_EQ(Selected(), std::vector<sys::CadEntity*>{b});
}

// Four legs on four layers leave no layer to decide. The widths cut to whole numbers are 20, 20, 0
// and 20, so width 20 wins by three to one and the leg of colour 1 without width is left out.
TEST_F(StirrupEntities, ManyLayersFallBackToTheWidthWhenTwoWidthsAndColoursDiffer) {
    Bar(0, 0), Bar(2000, 0), Bar(4000, 0), Bar(6000, 0);
    // Each leg starts 30 from its bar, just beyond the gap of 24, and is 300 long, above the
    // minimum of 220. With bars 2000 apart, every bar votes for its own leg.
    auto leg = [&](double x, float width, const wchar_t* layer, int colour) {
        return Poly({{x + 30, 0}, {x + 330, 0}}, false, width, layer, colour);
    };
    sys::CadEntity* a = leg(0, 20, L"L1", 1);
    sys::CadEntity* b = leg(2000, 20, L"L2", 2);
    leg(4000, 0, L"L3", 1);
    sys::CadEntity* d = leg(6000, 20.9f, L"L4", 1); // the width key is cut to 20
    EXPECT_EQ(Selected(), (std::vector<sys::CadEntity*>{a, b, d}));
}

// All lines share one width, so width cannot separate them and colour decides: 7 occurs twice, 2
// and 3 once each.
TEST_F(StirrupEntities, ManyLayersOfOneWidthFallBackToTheMostFrequentColour) {
    Bar(0, 0), Bar(2000, 0), Bar(4000, 0), Bar(6000, 0);
    auto leg = [&](double x, const wchar_t* layer, int colour) {
        return Line(x + 30, 0, x + 330, 0, layer, colour);
    };
    sys::CadEntity* a = leg(0, L"L1", 7);
    leg(2000, L"L2", 2);
    sys::CadEntity* c = leg(4000, L"L3", 7);
    leg(6000, L"L4", 3);
    EXPECT_EQ(Selected(), (std::vector<sys::CadEntity*>{a, c}));
}

// The same three bars are tried with two spreads over layers A and B. Only the number of nearest
// entities on A, the first by name, changes the rule that applies.
TEST_F(StirrupEntities, OfTwoLayersTheFirstByNameMustHoldOnlyOneNearestEntityForTheLayerToDecide) {
    Bar(0, 0), Bar(2000, 0), Bar(4000, 0);
    auto leg = [&](double x, const wchar_t* layer, int colour) {
        return Line(x + 30, 0, x + 330, 0, layer, colour);
    };
    leg(0, L"A", 1);
    sys::CadEntity* b1 = leg(2000, L"B", 2);
    sys::CadEntity* b2 = leg(4000, L"B", 3);
    // A holds one: the most voted layer B selects.
    EXPECT_EQ(Selected(), (std::vector<sys::CadEntity*>{b1, b2}));
    // A holds two: three colours, one width: the colour of the tie's smallest, 1.
    entities.clear();
    // The entity list holds raw pointers into this one, so both are emptied together before new
    // legs are made. The bars stay in the detail.
    owned.clear();
    sys::CadEntity* a1 = leg(0, L"A", 1);
    leg(2000, L"A", 2);
    leg(4000, L"B", 3);
    // Each colour has one vote, so the smallest, 1, breaks the tie. The second leg on A is not
    // taken, which shows that the layer did not decide.
    EXPECT_EQ(Selected(), std::vector<sys::CadEntity*>{a1});
}

// A circle never votes, even centred on the bar and on a stirrup layer. It can only be taken along
// when a line or polyline has made its layer win.
TEST_F(StirrupEntities, BarsWithNothingAroundThemSelectNothing) {
    Bar(0, 0);
    Keep(std::make_unique<sys::CadCircle>(sys::Point2d(0, 0), 12), L"箍筋");
    EXPECT_TRUE(Selected().empty());
}

} // namespace
} // namespace pellimor
