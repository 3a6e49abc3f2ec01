// Placing a sump pit: the rectangle jig, the settings from the raft form, the host raft, the
// levels in it, the outlines of the slope for a real drop, and the plan drawing.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/raft/zrd_catch.h"
#include "plugins/nostrel/raft/zrd_catch_jig.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/entity/draw_prefetch.h"
#include "tolvek/sys/export/cad_layer_key.h"

namespace nostrel {
namespace {

bool PlaceRectangle(ZrdCatch& pit, sys::Point2d first, sys::Point2d second) {
    ZrdCatchJig jig(ZrdCatchJig::kRectangle, &pit);
    jig.AddPoint(first);
    jig.AddPoint(second);
    return jig.Finish();
}

double SignedArea(const ZrdCatch& pit) {
    double twice = 0;
    const auto& v = pit.vertices;
    for (std::size_t i = 0; i < v.size(); ++i)
        twice += v[i].point.Cross(v[(i + 1) % v.size()].point);
    return twice / 2;
}

TEST(CatchJig, ASideUnder100IsRefusedAndTheOutlineComesOutCounterClockwise) {
    ZrdCatch thin;
    EXPECT_FALSE(PlaceRectangle(thin, {0, 0}, {150, 50}) && thin.vertices.size() >= 3);
    ZrdCatch square;
    ASSERT_TRUE(PlaceRectangle(square, {0, 0}, {150, 150}));
    EXPECT_EQ(square.vertices.size(), 4u);
    EXPECT_GT(SignedArea(square), 0);
    ZrdCatch backwards;
    ASSERT_TRUE(PlaceRectangle(backwards, {2000, 1000}, {0, 0}));
    EXPECT_DOUBLE_EQ(SignedArea(backwards), 2000.0 * 1000.0);
    ZrdCatch close;
    EXPECT_FALSE(PlaceRectangle(close, {0, 0}, {100, 100}));
    EXPECT_TRUE(close.vertices.empty());
}

// Keeps the text of the scaled texts, which the recording sink only counts.
struct ScaledTextSink : drawtest::RecordingSink {
    std::vector<std::wstring> scaled;
    void DrawTextScaled(const sys::Point3d& p, const wchar_t* text, float h, float a, int align, float w,
                        float pitch) override {
        RecordingSink::DrawTextScaled(p, text, h, a, align, w, pitch);
        scaled.emplace_back(text);
    }
};

TEST(CatchJig, WhileTheCursorIsNearTheFirstCornerThePreviewShowsNoLengths) {
    ZrdCatch pit;
    ZrdCatchJig jig(ZrdCatchJig::kRectangle, &pit);
    jig.AddPoint({0, 0});
    ScaledTextSink near;
    sys::JigCursor cursor;
    cursor.point = {100, 120, 0};
    jig.Draw(cursor, &near);
    const auto lengths = [](const ScaledTextSink& sink) {
        return sink.scaled.empty() ? L"" : sink.scaled.back();
    };
    EXPECT_EQ(lengths(near), L"");
    ScaledTextSink far;
    cursor.point = {2000, 1000, 0};
    jig.Draw(cursor, &far);
    EXPECT_EQ(lengths(far), L"X向 2000\nY向 1000");
}

TEST(CatchSetup, TheFormsBarsDepthAndAngle) {
    ZrdCatch both;
    both.SetupFromForm(L"J1", L"C12@150", L"C16@200", L"-45", L"1500.7");
    ASSERT_EQ(both.rebarLayers.size(), 2u);
    EXPECT_EQ(both.rebarLayers[0].code, 3);
    EXPECT_EQ(both.rebarLayers[1].code, 48);
    EXPECT_EQ(both.depth, 1500);
    EXPECT_EQ(both.slopeAngle, 45);
    EXPECT_EQ(both.number, L"J1");
    ZrdCatch split;
    split.SetupFromForm(L"J2", L"", L"C16@200 C14@150", L"60", L"1000");
    ASSERT_EQ(split.rebarLayers.size(), 2u);
    EXPECT_EQ(split.rebarLayers[0].code, 1);
    EXPECT_EQ(split.rebarLayers[1].code, 2);
    split.SetOffsetFromThickness(15);
    EXPECT_EQ(split.slopeOffset, L"20");
    split.SetOffsetFromThickness(800);
    EXPECT_EQ(split.slopeOffset, L"800");
}

ZrdRaft Raft(double x0, double y0, double x1, double y1, int topOffset, int thickness) {
    ZrdRaft raft;
    raft.outline.clear();
    for (sys::Point2d p : {sys::Point2d(x0, y0), {x1, y0}, {x1, y1}, {x0, y1}}) {
        RaftOutlineVertex v;
        v.point = p;
        raft.outline.push_back(v);
    }
    raft.topOffset = topOffset;
    raft.thickness = static_cast<std::uint16_t>(thickness);
    return raft;
}

TEST(CatchHost, TheSlabUnderAPitOfNoThicknessIsTheRaftsAndTheDropBelowItsBottom) {
    const ZrdRaft raft = Raft(0, 0, 10000, 10000, 0, 1000);
    ZrdCatch pit;
    pit.AppendVertices({{1000, 1000}, {3000, 1000}, {3000, 2000}, {1000, 2000}});
    pit.depth = 1500;
    const CatchLevels l = pit.LevelsIn(&raft, 0);
    EXPECT_EQ(l.top - l.under, 2500);
    EXPECT_EQ(l.drop, 1500);
    pit.slabThickness = 300;
    EXPECT_EQ(pit.LevelsIn(&raft, 0).drop, 800);
    int top = 0;
    EXPECT_EQ(pit.FindHostRaftForPlacement({&raft}, {}, &top), 0);
    EXPECT_EQ(top, raft.TopElevation());
}

TEST(CatchHost, AnOverlapUnder100SquareMillimetresIsNoHostAndTheDeeperRaftWins) {
    ZrdCatch pit;
    pit.AppendVertices({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
    const ZrdRaft touching = Raft(999.95, 0, 5000, 1000, 0, 800); // 0.05 × 1000 = 50 mm²
    EXPECT_EQ(pit.FindHostRaftForPlacement({&touching}, {}, nullptr), -1);
    const ZrdRaft thin = Raft(-5000, -5000, 5000, 5000, 0, 800);
    const ZrdRaft deep = Raft(-2000, -2000, 2000, 2000, 0, 1500);
    EXPECT_EQ(pit.FindHostRaftForPlacement({&thin, &deep}, {}, nullptr), 1);
}

TEST(CatchSolidLayers, TheSlopeReachesOutByTheRunOfTheRealDrop) {
    ZrdCatch pit;
    pit.AppendVertices({{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}});
    pit.slopeAngle = 45;
    std::vector<ZrdCatch::Layer> layers;
    pit.BuildSolidLayers(&layers, 1500);
    ASSERT_EQ(layers.size(), 2u);
    EXPECT_NEAR(layers[0][0].x, -500, 1e-6);
    EXPECT_NEAR(layers[1][0].x, -2000, 1e-6);
    EXPECT_NEAR(layers[1][2].y, 3000, 1e-6);
}

TEST(CatchDrawing, TheOpeningSymbolAndTextsWhileHighlighted) {
    ZrdCatch pit;
    pit.AppendVertices({{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}});
    pit.slopeAngle = 45;
    pit.number = L"J1";
    drawtest::RecordingSink plain;
    pit.WorldDraw(&plain, 0);
    EXPECT_EQ(plain.CallsOf("DrawPolyline").size(), 2u);
    bool edgeTexts = false;
    for (const auto& t : plain.texts)
        edgeTexts |= t.text == L"角度：";
    EXPECT_FALSE(edgeTexts);
    drawtest::RecordingSink highlighted;
    pit.WorldDraw(&highlighted, 1);
    int angles = 0;
    for (const auto& t : highlighted.texts)
        angles += t.text == L"45" ? 1 : 0;
    EXPECT_EQ(angles, 4);
    drawtest::RecordingSink locked;
    pit.SetLocked(true);
    pit.WorldDraw(&locked, 0);
    EXPECT_EQ(locked.CallsOf("DrawPolyline").size(), 1u); // the symbol only
    EXPECT_EQ(locked.CallsOf("DrawVertexBuffer").size(), 1u);
}

// The symbol runs from the first corner to the third through d + 0.2 (b - a) - 0.3 (last - a)
// (a, b, c, d the first four vertices); drawn again after the pit moved, it moved with it.
TEST(CatchDrawing, TheSymbolIsABrokenDiagonalThatFollowsThePit) {
    ZrdCatch pit;
    pit.AppendVertices({{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}});
    drawtest::RecordingSink sink;
    pit.WorldDraw(&sink, 0);
    std::vector<drawtest::Call> polylines = sink.CallsOf("DrawPolyline");
    ASSERT_EQ(polylines.size(), 2u);
    // (0, 1000) + 0.2 (2000, 0) - 0.3 (0, 1000) = (400, 700); open, 5 wide.
    EXPECT_EQ(polylines[1].args, (std::vector<double>{3, 5, 0, 0, 0, 400, 700, 2000, 1000}));
    pit.TransformBy(sys::Matrix44::Translation(100, 50, 0));
    drawtest::RecordingSink moved;
    pit.WorldDraw(&moved, 0);
    polylines = moved.CallsOf("DrawPolyline");
    ASSERT_EQ(polylines.size(), 2u);
    EXPECT_EQ(polylines[1].args, (std::vector<double>{3, 5, 0, 100, 50, 500, 750, 2100, 1050}));
    // Under four vertices there is no symbol.
    ZrdCatch triangle;
    triangle.AppendVertices({{0, 0}, {2000, 0}, {2000, 1000}});
    drawtest::RecordingSink three;
    triangle.WorldDraw(&three, 0);
    EXPECT_EQ(three.CallsOf("DrawPolyline").size(), 1u);
}

// The floor loops' prefetch reads of a pit only the layers it holds: none before its first
// drawing builds them, then the opening of a list held without spare room; the drawing after
// it is the same.
TEST(CatchDrawing, ThePrefetchReadsNoLayerThePitDoesNotHold) {
    ZrdCatch pit;
    pit.AppendVertices({{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}});
    for (const int step : {sys::kPrefetchOwnBlocks, sys::kPrefetchTheirBlocks})
        ZrdCatch::PrefetchDrawing(pit, 0, step);
    EXPECT_TRUE(pit.outlineLayers.empty());
    drawtest::RecordingSink first;
    pit.WorldDraw(&first, 0);
    ASSERT_FALSE(pit.outlineLayers.empty());
    pit.outlineLayers.shrink_to_fit();
    for (const int mode : {0, 1})
        for (const int step : {sys::kPrefetchOwnBlocks, sys::kPrefetchTheirBlocks})
            ZrdCatch::PrefetchDrawing(pit, mode, step);
    drawtest::RecordingSink again;
    pit.WorldDraw(&again, 0);
    EXPECT_EQ(again.CallsOf("DrawPolyline").size(), first.CallsOf("DrawPolyline").size());
}

// The per-edge texts of a pit turned by half a degree read from the left or from below, as
// those of an unturned pit do: none of them reads downwards.
TEST(CatchDrawing, EdgeTextsOfASlightlyTurnedPitReadFromTheLeftOrFromBelow) {
    const double a = 0.5 * 3.14159265358979 / 180;
    const sys::Point2d x(std::cos(a), std::sin(a));
    const sys::Point2d y = x.Perpendicular();
    ZrdCatch pit;
    pit.AppendVertices({{0, 0}, x * 2000, x * 2000 + y * 1000, y * 1000});
    pit.slopeAngle = 45;
    drawtest::RecordingSink sink;
    pit.WorldDraw(&sink, 1);
    int seen = 0;
    for (const auto& t : sink.texts) {
        if (t.text != L"角度：") continue;
        ++seen;
        const bool across = std::fabs(t.angle - a) < 1e-3;          // the two short edges
        const bool up = std::fabs(t.angle - (a + 3.14159265358979 / 2)) < 1e-3; // the long ones
        EXPECT_TRUE(across || up) << t.angle;
    }
    EXPECT_EQ(seen, 4);
}

// The export sink records the layer each stroke and text goes to.
struct ExportSink : drawtest::RecordingSink {
    std::vector<std::wstring> layers;
    std::vector<std::pair<std::wstring, std::wstring>> textLayers; // (layer, text)
    std::vector<std::wstring> lineLayers;
    std::wstring current;
    void SetTextKey(std::uint64_t key) override {
        RecordingSink::SetTextKey(key);
        const wchar_t* text = sys::CadLayerKeyText(key);
        current = text != nullptr ? text : L"";
        layers.push_back(current);
    }
    void DrawText(const sys::Point3d& p, const wchar_t* text, float h, float angle, int align, float w) override {
        RecordingSink::DrawText(p, text, h, angle, align, w);
        textLayers.emplace_back(current, text);
    }
    void DrawLine2d(const sys::Point2d& a, const sys::Point2d& b) override {
        RecordingSink::DrawLine2d(a, b);
        lineLayers.push_back(current);
    }
};

TEST(CatchDrawing, TheExportDrawsTheOpeningSymbolAndNameOnTheirLayers) {
    ZrdCatch pit;
    pit.AppendVertices({{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}});
    pit.number = L"JSK1";
    pit.depth = 1500;
    // The options: a first byte, then a 32-bit word whose bit 0 asks for the outlines.
    unsigned char options[8] = {1, 0, 0, 0, 0, 0, 0, 0};
    ExportSink off;
    off.kind = sys::kDrawKindCad;
    pit.DrawInPenColor(&off, options);
    EXPECT_TRUE(off.calls.empty()) << "not asked for";
    options[4] = 1;
    ExportSink sink;
    sink.kind = sys::kDrawKindCad;
    pit.DrawInPenColor(&sink, options);
    // Four edges of the opening and the symbol's two strokes, all on the line layer.
    ASSERT_EQ(sink.lineLayers.size(), 6u);
    for (const std::wstring& layer : sink.lineLayers) EXPECT_EQ(layer, L"Layer:集水坑线");
    EXPECT_EQ(sink.lines.front().a, sys::Point3d(0, 1000, 0)) << "the closing edge first";
    const std::vector<std::pair<std::wstring, std::wstring>> texts = {
        {L"Layer:集水坑信息", L"JSK1"}, {L"Layer:集水坑信息", L"1500"}, {L"Layer:集水坑信息", L"坑深:"}};
    EXPECT_EQ(sink.textLayers, texts);
    ASSERT_FALSE(sink.layers.empty());
    EXPECT_EQ(sink.layers.back(), L"") << "the layer key is reset";
    // On screen the same pit keeps its in-place keys; the export has none.
    EXPECT_EQ(sink.CallsOf("SetTextKey").size(), 3u);
}

// A "裁剪" raft nested in a "合并" raft with a lower top: the placing command gives a pit
// partly over the inner raft to the inner raft only when the nesting map lists it.
TEST(CatchHost, TheNestingMapGivesAPitTheInnerRaft) {
    ZrdCatch pit;
    pit.AppendVertices({{2500, 2500}, {3500, 2500}, {3500, 3500}, {2500, 3500}}); // half over the inner
    const ZrdRaft outer = Raft(0, 0, 10000, 10000, 0, 500);        // bottom −500
    ZrdRaft inner = Raft(3000, 0, 7000, 10000, -300, 100);         // bottom −400
    inner.flags |= ZrdRaft::kClipOverlap;
    const std::vector<const ZrdRaft*> rafts = {&outer, &inner};
    EXPECT_EQ(pit.FindHostRaftForPlacement(rafts, {}, nullptr), 0) << "the deeper bottom keeps it";
    const RaftNestingMap nesting = BuildRaftOverlaps(rafts);
    ASSERT_TRUE(ListedUnder(nesting, 0, 1));
    EXPECT_FALSE(ListedUnder(nesting, 1, 0));
    EXPECT_EQ(pit.FindHostRaftForPlacement(rafts, nesting, nullptr), 1);
}

} // namespace
} // namespace nostrel
