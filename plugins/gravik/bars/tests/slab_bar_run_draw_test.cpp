// The 3D drawing of one bar run: which bars of the run are drawn for each bar selection, where
// the last bar stands, the hook legs at the ends, and the two layers of a hidden beam.
#include <gtest/gtest.h>

#include <vector>

#include "plugins/gravik/bars/slab_bar_run.h"
#include "tolvek/sys/draw/tests/recording_sink.h"

namespace gravik {
namespace {

// Keeps every tube's points and radii as drawn.
class TubeSink : public drawtest::RecordingSink {
public:
    struct Tube {
        double radius, bend;
        std::vector<sys::Point3d> points;
    };
    std::vector<Tube> tubes;
    void DrawTube(double radius, double bend, const sys::Point3d* points, int count, int segments,
                  bool closed) override {
        tubes.push_back({radius, bend, std::vector<sys::Point3d>(points, points + count)});
        RecordingSink::DrawTube(radius, bend, points, count, segments, closed);
    }
};

// Bars along X from x = 0 to 4000, spread along Y over `width` from P1 = (0, 0).
SlabBarRun RunAlongX(std::uint8_t kind, std::uint16_t count, const wchar_t* spec, std::uint8_t start, double width,
                     std::int32_t selection) {
    return SlabBarRun(nullptr, kind, count, sys::RebarSpacingSpec::FromText(spec), start, {0, 0}, {4000, 0},
                      {0, width}, {4000, width}, 100, selection);
}

std::vector<double> StartsAcross(const TubeSink& sink) {
    std::vector<double> y;
    for (const TubeSink::Tube& t : sink.tubes) y.push_back(t.points.front().y);
    return y;
}

TEST(SlabBarRunDraw, TheSelectionDrawsEveryOrEveryOtherBarAndCountsThem) {
    // 7 bars at 200 from 100 over 1300: 100, 300, …, 1300 − 100 = 1200 for the last.
    // Selection 0 keeps bars 0, 2, 4, 6 (count 7/2 + 0.501 → 4), selection 1 bars 1, 3, 5 (3).
    const struct {
        std::int32_t selection;
        std::vector<double> drawn;
        int count;
    } cases[] = {
        {-1, {100, 300, 500, 700, 900, 1100, 1200}, 7},
        {0, {100, 500, 900, 1200}, 4},
        {1, {300, 700, 1100}, 3},
    };
    for (const auto& c : cases) {
        const SlabBarRun run = RunAlongX(1, 7, L"C10@200", 100, 1300, c.selection);
        TubeSink sink;
        run.Draw(&sink, 0);
        const std::vector<double> drawn = StartsAcross(sink);
        ASSERT_EQ(drawn.size(), c.drawn.size()) << "selection " << c.selection;
        for (std::size_t i = 0; i < drawn.size(); ++i) EXPECT_NEAR(drawn[i], c.drawn[i], 1e-9) << c.selection;
        std::uint16_t multiplier = 0;
        EXPECT_EQ(run.GetCount(&multiplier, 0), c.count) << "selection " << c.selection;
        // A C10 bar: radius 10 / 2 = 5, 10 more at the bends.
        EXPECT_DOUBLE_EQ(sink.tubes.front().radius, 5);
        EXPECT_DOUBLE_EQ(sink.tubes.front().bend, 15);
    }
}

TEST(SlabBarRunDraw, TheLastBarMovesInOnlyWhenTheRegularStepPassesTheFarStartDistance) {
    // 4 bars at 200 from 100: regular positions 100, 300, 500, 700. Over 700 the far limit is
    // 700 − 100 = 600, which 700 passes: the last bar stands at 600. Over 900 the limit is 800
    // and the last bar keeps its regular 700.
    const struct {
        double width;
        double last;
    } cases[] = {{700, 600}, {900, 700}};
    for (const auto& c : cases) {
        TubeSink sink;
        RunAlongX(1, 4, L"C10@200", 100, c.width, -1).Draw(&sink, 0);
        const std::vector<double> drawn = StartsAcross(sink);
        ASSERT_EQ(drawn.size(), 4u);
        EXPECT_NEAR(drawn[2], 500, 1e-9);
        EXPECT_NEAR(drawn[3], c.last, 1e-9) << "width " << c.width;
    }
}

TEST(SlabBarRunDraw, AHookDrawsItsLegsOnlyWithAVerticalLeg) {
    // Bars along +X at z 100. A start hook {3, 100, 150}: (S − 150·d at z 200), (S at z 200),
    // (S at z 100). An end hook {2, −80, 60}: (T at 20), (T + 60·d at 20) after T. {3, 0, 150}
    // draws no leg at all.
    SlabBarRun run = RunAlongX(2, 1, L"C10@200", 100, 200, -1);
    run.SetEnds({3, 100, 150}, {2, -80, 60}, 10, L"");
    TubeSink hooked;
    run.Draw(&hooked, 0);
    ASSERT_EQ(hooked.tubes.size(), 1u);
    const std::vector<sys::Point3d>& v = hooked.tubes[0].points;
    ASSERT_EQ(v.size(), 6u);
    const double x[] = {-150, 0, 0, 4000, 4000, 4060};
    const double z[] = {200, 200, 100, 100, 20, 20};
    for (int i = 0; i < 6; ++i) {
        EXPECT_NEAR(v[i].x, x[i], 1e-9) << "vertex " << i;
        EXPECT_NEAR(v[i].z, z[i], 1e-9) << "vertex " << i;
    }
    run.SetEnds({3, 0, 150}, {2, 0, 60}, 10, L"");
    TubeSink plain;
    run.Draw(&plain, 0);
    ASSERT_EQ(plain.tubes.size(), 1u);
    EXPECT_EQ(plain.tubes[0].points.size(), 2u);
}

TEST(SlabBarRunDraw, AHiddenBeamDrawsHalfItsBarsOnTwoLayersFrom20) {
    // Kind 7, 10 bars of C20 at a spacing of 100: 10 / 2 = 5 positions across the bars from 20,
    // 20 + 100·i, each at the level (100) and at the lower level (−300): 10 tubes.
    SlabBarRun beam(nullptr, 7, 10, sys::RebarSpacingSpec::FromText(L"C20@100"), 0, {0, 0}, {4000, 0}, {0, 0},
                    {4000, 0}, 100, -1);
    beam.lowerLevel = -300;
    TubeSink sink;
    beam.Draw(&sink, 0);
    ASSERT_EQ(sink.tubes.size(), 10u);
    for (int i = 0; i < 5; ++i) {
        EXPECT_NEAR(sink.tubes[2 * i].points.front().y, 20 + 100.0 * i, 1e-9) << "bar " << i;
        EXPECT_NEAR(sink.tubes[2 * i].points.front().z, 100, 1e-9);
        EXPECT_NEAR(sink.tubes[2 * i + 1].points.front().y, 20 + 100.0 * i, 1e-9);
        EXPECT_NEAR(sink.tubes[2 * i + 1].points.front().z, -300, 1e-9);
    }
    EXPECT_EQ(sink.CallsOf("SetColor").front().args, (std::vector<double>{138, 43, 226}));
}

} // namespace
} // namespace gravik
