// Hoops drawn with their hooks on the cap editor's canvas: the sloped hoop's preview bends a
// 90-degree hook at both ends while the panel hoop's preview has none, and a drawn hoop shows
// its own hook codes, an anchored end (code 0) ending plainly.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "plugins/pellimor/caps/editor/cap_editor_jigs.h"
#include "plugins/pellimor/caps/editor/zhu_mao_bar_shape.h"
#include "tolvek/sys/quick/quick_render.h"

namespace pellimor {
namespace {

using sys::Point2d;

// Records the bends of the bands drawn (every arc piece) and nothing else.
class BendRecorder final : public sys::QuickDraw::IRender {
public:
    // The centre tells which bar end or corner an arc belongs to; the sweep is kept signed, so the
    // tests take its absolute value before comparing a hook's angle.
    struct Bend {
        Point2d centre;
        double sweep = 0;
    };
    std::intptr_t Command(int, void*) override { return 0; }
    void PushMatrix() override {}
    void PopMatrix() override {}
    void Translate(double, double) override {}
    void Rotate(double) override {}
    void Scale(double, double) override {}
    void SetColor(int) override {}
    void SetItem(const void*) override {}
    void DrawLine(const Point2d&, const Point2d&) override {}
    void DrawBulgePolyline(const sys::PolyVertex*, int, double, bool) override {}
    void DrawPolyline(const Point2d*, int, double, bool) override {}
    void DrawBulgeSegment(const Point2d&, const Point2d&, double, double) override {}
    void DrawArc(const Point2d& c, double, double, double sweep, double) override { bends.push_back({c, sweep}); }
    void DrawCircle(const Point2d&, double) override {}
    void FillCircle(const Point2d&, double) override {}
    void SetTextKey(std::uint64_t) override {}
    // Handing back the recorder means that a caller drawing on through the returned renderer still
    // has its arcs recorded here.
    IRender* DrawText(const wchar_t*, int, const Point2d&, double, double, int, double) override {
        return this;
    }
    IRender* DrawMText(const wchar_t*, unsigned, const Point2d*, double, double, int, double, double) override {
        return this;
    }
    double MeasureText(const wchar_t*, double, double) override { return 0; }

    // The bends within 50 of a point (a hook's bend sits next to its bar end).
    std::vector<Bend> Near(const Point2d& p) const {
        std::vector<Bend> out;
        // The limit is strict, and the points asked about in one drawing lie at least 1000 apart,
        // so no arc can be counted at two of them.
        for (const Bend& b : bends)
            if ((b.centre - p).Length() < 50) out.push_back(b);
        return out;
    }
    // Nothing empties this list, which is why each drawing below gets a recorder of its own.
    std::vector<Bend> bends;
};

TEST(CapHookedBands, TheSlopedHoopsPreviewHooksBothEndsAndThePanelHoopsDoesNot) {
    struct Case {
        int withHooks;
        std::size_t bendsAtEachEnd;
    } cases[] = {{1, 1}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.withHooks);
        CFZ_SPGu_QJGu_Jig jig;
        jig.withHooks = c.withHooks;
        // Two vertices are fixed and the cursor handed to Draw stands as the third, so the band
        // runs (0, 0), (1000, 0), (1000, 1000): two ends and one corner.
        jig.vertices = {{0, 0}, {1000, 0}};
        BendRecorder r;
        const POINT pixel{};
        jig.Draw(&r, {1000, 1000}, pixel); // the edge to the cursor turns the corner
        const auto start = r.Near({0, 0}), end = r.Near({1000, 1000}), corner = r.Near({1000, 0});
        // The counts are asserted first because the sweep loops below would pass on an empty list
        // without checking anything.
        ASSERT_EQ(start.size(), c.bendsAtEachEnd);
        ASSERT_EQ(end.size(), c.bendsAtEachEnd);
        for (const auto& b : start) EXPECT_NEAR(std::fabs(b.sweep), std::numbers::pi / 2, 1e-9) << "code 1: 90°";
        for (const auto& b : end) EXPECT_NEAR(std::fabs(b.sweep), std::numbers::pi / 2, 1e-9);
        // This also proves the recorder sees arcs in the case without hooks, so the zeros at the
        // ends there mean missing hooks and not a missing drawing.
        EXPECT_EQ(corner.size(), 1u) << "the corner is bent round, hooks or not";
    }
}

TEST(CapHookedBands, ADrawnHoopShowsItsOwnHookCodesAndAnAnchoredEndNone) {
    struct Case {
        // The codes are held as int so that the trace prints them as numbers; a std::int8_t would
        // be streamed as a character. The two mixed rows show that each end follows its own code:
        // {0, 2, 0, 1} expects no bend at the start and one at the end.
        int startHook, endHook;
        std::size_t atStart, atEnd;
    } cases[] = {{2, 2, 1, 1}, {0, 2, 0, 1}, {2, 0, 1, 0}, {0, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.startHook << "," << c.endHook);
        ZhuMao_XieGu_Shape hoop(nullptr);
        // A straight outline has no corner to bend round, so an arc near either point can only be
        // a hook.
        hoop.bar.outline = {{0, 0}, {1000, 0}};
        hoop.bar.startHook = static_cast<std::int8_t>(c.startHook);
        hoop.bar.endHook = static_cast<std::int8_t>(c.endHook);
        BendRecorder r;
        hoop.Draw(&r, false);
        const auto start = r.Near({0, 0}), end = r.Near({1000, 0});
        ASSERT_EQ(start.size(), c.atStart);
        ASSERT_EQ(end.size(), c.atEnd);
        for (const auto& b : start) EXPECT_NEAR(std::fabs(b.sweep), 3 * std::numbers::pi / 4, 1e-9) << "code 2: 135°";

        // The panel hoop holds a list of outlines where the sloped one holds a single outline, but
        // the same codes must give the same bends.
        ZhuMao_SpGu_Shape panel(nullptr);
        panel.bar.outlines = {{{0, 0}, {1000, 0}}};
        panel.bar.startHook = static_cast<std::int8_t>(c.startHook);
        panel.bar.endHook = static_cast<std::int8_t>(c.endHook);
        BendRecorder p;
        panel.Draw(&p, false);
        EXPECT_EQ(p.Near({0, 0}).size(), c.atStart);
        EXPECT_EQ(p.Near({1000, 0}).size(), c.atEnd);
    }
}

} // namespace
} // namespace pellimor
