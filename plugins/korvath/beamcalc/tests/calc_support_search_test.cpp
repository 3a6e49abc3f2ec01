// The support search at a span end: which members around the end the probe collects, with
// the rules for other beams (how far behind the probe's start their outline may be met, and
// whether the span met lies low enough to carry the end) and for an end that follows its
// span's top profile. The floor's base is 0 and its top 3300; the beams' tops lie at 3300.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "plugins/korvath/beamcalc/tests/calc_beam_fixture.h"
#include "plugins/korvath/supports/support_hit.h"

namespace korvath {
namespace {

using testing::CalcBeamFixture;

// A crossing on the edge of a square piece whose edge 1 runs along `edge`.
struct CrossedPiece {
    BeamSupport support;
    SupportPart* part = nullptr;

    explicit CrossedPiece(const sys::Point2d& edge) {
        support.parts.emplace_back();
        part = &support.parts.back();
        part->support = &support;
        const sys::Point2d side = edge.Perpendicular();
        part->vertices = {
            {0, 0}, edge.Multiply(300), edge.Multiply(300).Add(side.Multiply(300)), side.Multiply(300)};
        part->vertexCount = 4;
        part->BuildEdges();
    }
    SupportHit At(double along) const { return SupportHit{part, {}, along, 1}; }
};

// Behind the probe's start a crossing counts against the beam: at once on an edge across the
// probe, and, on an edge within 45 degrees of it, beyond 0.45 of the beam's width (300: 135).
TEST(CalcSupportSearch, CrossingLimitNearEdgesAlongTheProbe) {
    const sys::Point2d probe(1, 0);
    const double degrees = std::acos(-1.0) / 180;
    const struct {
        double edgeAngle;
        double along;
        bool below;
    } cases[] = {
        {90, 0.0, false}, {90, -0.5, true},   {90, 50, false},    {30, -100, false}, {30, -134, false},
        {30, -136, true}, {-20, -120, false}, {170, -130, false}, {46, -100, true},  {44, -100, false},
    };
    for (const auto& c : cases) {
        const CrossedPiece piece(
            sys::Point2d(std::cos(c.edgeAngle * degrees), std::sin(c.edgeAngle * degrees)));
        EXPECT_EQ(IsBelowCrossingLimit(probe, piece.At(c.along), 300), c.below)
            << "edge at " << c.edgeAngle << " degrees, crossing at " << c.along;
    }
}

// The search at the end (6000, 0) of a KL 300x600 running along +x, its level 3300.
class SupportSearch : public ::testing::Test {
protected:
    CalcBeamFixture f;
    std::vector<std::unique_ptr<ZrdFoucs>> others;
    BeamCalcContext context;

    SupportSearch() {
        context.beam = f.beam.get();
        context.supports = &f.scene.supports;
    }

    // Another beam, 300x600, one span per pair of points, gathered as a support.
    ZrdFoucs& OtherBeam(const std::vector<std::pair<sys::Point2d, sys::Point2d>>& spans) {
        auto beam = std::make_unique<ZrdFoucs>();
        beam->SetBlockHandle(10);
        beam->notation.Kind = kBeamKindKL;
        beam->notation.NameText = L"KL9";
        beam->notation.Section.Set(300, 600);
        for (const auto& [a, b] : spans)
            beam->AppendSpan(BeamSpanModel(a, b));
        f.host.database.AddObject(beam.get());
        others.push_back(std::move(beam));
        f.scene.supports.push_back(std::make_unique<BeamSupport>());
        GatherBeamSupports(f.scene.supports.back().get(), others.back().get(), 0, true, true);
        return *others.back();
    }

    std::vector<SupportPart*> Search(bool followsProfile, int level = 3300) {
        std::vector<SupportPart*> found;
        context.CollectCrossingSupports({6000, 0}, {1, 0}, f.beam->notation.Section, level, followsProfile,
                                        &found);
        return found;
    }
};

// A beam crossing the end at 30 degrees, its near edge met 50 behind the probe's start
// (the probe starts 200 back, at x 5800; the beam's axis crosses x at 6050, its sides 300
// from there along x): an edge that close to the probe's direction may be met up to
// 0.45 x 300 = 135 behind it, so the beam carries the end.
TEST_F(SupportSearch, ASkewBeamMetJustBehindTheProbeCarriesTheEnd) {
    const sys::Point2d along(std::cos(std::acos(-1.0) / 6), std::sin(std::acos(-1.0) / 6));
    const sys::Point2d middle(6050, 0);
    OtherBeam({{middle.Subtract(along.Multiply(3000)), middle.Add(along.Multiply(3000))}});
    EXPECT_EQ(Search(false).size(), 1u);
}

// A beam across the end whose span there is raised so that its bottom lies above the end's
// level does not carry it, though the beam as a whole reaches down to it; where that span
// lies at the floor top it carries the end.
TEST_F(SupportSearch, TheOtherBeamsSpanAtTheEndMustLieLowEnough) {
    for (const int raised : {0, 1000}) {
        SCOPED_TRACE(raised);
        CalcBeamFixture local;
        BeamCalcContext search;
        search.beam = local.beam.get();
        search.supports = &local.scene.supports;
        ZrdFoucs other;
        other.SetBlockHandle(10);
        other.notation.Kind = kBeamKindKL;
        other.notation.Section.Set(300, 600);
        other.AppendSpan(BeamSpanModel(sys::Point2d(6000, -6000), sys::Point2d(6000, -500)));
        other.AppendSpan(BeamSpanModel(sys::Point2d(6000, -500), sys::Point2d(6000, 6000)));
        other.spans[1].topNote.SetElevation(raised);
        local.host.database.AddObject(&other);
        local.scene.supports.push_back(std::make_unique<BeamSupport>());
        GatherBeamSupports(local.scene.supports.back().get(), &other, 0, true, true);
        std::vector<SupportPart*> found;
        search.CollectCrossingSupports({6000, 0}, {1, 0}, local.beam->notation.Section, 3300, false, &found);
        ASSERT_EQ(found.size(), raised == 0 ? 1u : 0u);
        if (!found.empty()) {
            EXPECT_EQ(found.front()->index, 1);
        }
    }
}

// An end that follows its span's top profile takes its level from the profile: members
// other than beams are not held to it, beams only by their bottom. Of an end at level 3300:
// a column whose top lies 1000 below and a beam whose top lies 700 below are passed over
// by an ordinary end; the profile end takes both. A beam whose bottom lies above the level
// is passed over by both.
TEST_F(SupportSearch, AnEndOnItsTopProfileHoldsOnlyBeamsToItsLevel) {
    f.scene.Column(6100, -300, 6700, 300, 0, 2300);
    EXPECT_TRUE(Search(false).empty());
    EXPECT_EQ(Search(true).size(), 1u);

    ZrdFoucs& low = OtherBeam({{{6300, -3000}, {6300, 3000}}});
    low.notation.TopElevation = -700;
    f.scene.supports.back() = std::make_unique<BeamSupport>();
    GatherBeamSupports(f.scene.supports.back().get(), &low, 0, true, true);
    EXPECT_TRUE(Search(false).empty());
    EXPECT_EQ(Search(true).size(), 2u);

    EXPECT_EQ(Search(true, 1900).size(), 1u) << "the beam's bottom (2000) lies above 1900 - 15";
}

// A beam in the special end mode (it carries diagonal bars) holds, like a foundation beam,
// only beams to its end's level: the column whose top lies 1000 below is collected.
TEST_F(SupportSearch, TheSpecialEndModeHoldsOnlyBeamsToTheLevel) {
    f.scene.Column(6100, -300, 6700, 300, 0, 2300);
    EXPECT_TRUE(Search(false).empty());
    f.beam->notation.Diagonal.Set(2, 3, 22, 2, true);
    EXPECT_EQ(Search(false).size(), 1u);
}

// In the special end mode an end below the floor's base (levels here are measured from it)
// is not carried by the floor's own members; a member of the floor above is still tried. An
// end at 0 lies on the base, not below it.
TEST_F(SupportSearch, TheSpecialEndModePassesOverTheFloorsOwnMembersBelowTheFloor) {
    BeamSupport& column = f.scene.Column(6100, -300, 6700, 300, -1000, 2300);
    f.beam->notation.Diagonal.Set(2, 3, 22, 2, true);
    context.floorElevation = 6600; // the floor's absolute base does not enter the test
    EXPECT_TRUE(Search(false, -100).empty());
    column.upperMember = true;
    EXPECT_EQ(Search(false, -100).size(), 1u);
    column.upperMember = false;
    EXPECT_EQ(Search(false, 0).size(), 1u) << "0 is not below the base";
    EXPECT_EQ(Search(false).size(), 1u) << "at 3300 the column, 1000 below, is taken";
    f.beam->notation.Diagonal = {};
    EXPECT_TRUE(Search(false).empty()) << "out of the special end mode the column is held to the level";
}

// The top-floor mark: on the building's last floor always; on a floor below another, when
// some support of the floor is no member of the floor above.
TEST(CalcTopFloorFlag, LastFloorOrASupportOfTheFloorItself) {
    for (const bool lastFloor : {true, false}) {
        SCOPED_TRACE(lastFloor);
        CalcBeamFixture f;
        testing::FakeFloor above;
        if (!lastFloor) f.host.database.AddFloor(20, &above);
        f.AddSpan(0, 6000);
        BeamSupport& left = f.ColumnAt(0);
        BeamSupport& right = f.ColumnAt(6000);
        left.upperMember = true;
        right.upperMember = true;
        EXPECT_EQ(f.Context()->topFloorFlag, lastFloor);
        right.upperMember = false;
        EXPECT_TRUE(f.Context()->topFloorFlag);
    }
}

} // namespace
} // namespace korvath
