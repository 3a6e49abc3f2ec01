// The cap editor's shapes and canvas: a row's grips (the shown bar clamped inside its spread,
// the base grip shifting the row), a grip drop as one undo step counting one edit, a panel
// hoop's count text rebuilding its layers, the data shape's texts and snapped outline grips,
// the face under a point, and the canvas's loading without bars.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "plugins/pellimor/caps/editor/form_zhu_mao.h"
#include "plugins/pellimor/caps/editor/zhu_mao_bar_shape.h"
#include "plugins/pellimor/caps/editor/zhu_mao_ce_shi_fu_shi_shape.h"
#include "plugins/korvath/common/tests/null_application.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/common/tests/clipper_paths.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/quickcanvas/tests/recording_renderer.h"

namespace pellimor {
namespace {

void* Grip(int id) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(id)); }

CZM_SpJin OneRow() {
    CZM_SpJin bar;
    bar.barSpec.Set(sys::GradeDiameter(3, 14), 150);
    bar.rows.push_back({{0, 0}, {1000, 0}, 1000}); // spread to the row's left (+y)
    return bar;
}

TEST(ZhuMaoRowShape, TheMiddleGripKeepsTheShownBarInsideTheSpreadAndTheBaseGripShiftsTheRow) {
    struct Case {
        double t;
        double dragAcross;
        double expected;
    } cases[] = {
        {0.3, 2000, 0.95},  // beyond the far edge
        {0.3, -2000, 0.05}, // before the start
        {0.3, 200, 0.5},
        {0.5, 500, 1.0},    // exactly 1 stays
        {0.5, -500, 0.0},   // exactly 0 stays
    };
    for (const Case& c : cases) {
        ZhuMao_Sp_Shape shape(nullptr);
        shape.bar.Assign(OneRow());
        shape.t = c.t;
        shape.MoveGrip(Grip(3), {0, c.dragAcross}, nullptr, 0, nullptr);
        EXPECT_DOUBLE_EQ(shape.t, c.expected) << c.t << " " << c.dragAcross;
    }
    // A row without a spread: the middle grip has nothing to share out and leaves t.
    ZhuMao_Sp_Shape flat(nullptr);
    flat.bar.Assign(OneRow());
    flat.bar.rows.front().spread = 0;
    flat.t = 0.3;
    flat.MoveGrip(Grip(3), {0, 500}, nullptr, 0, nullptr);
    EXPECT_DOUBLE_EQ(flat.t, 0.3) << "no division by a spread of 0";
    ZhuMao_Sp_Shape shape(nullptr);
    shape.bar.Assign(OneRow());
    shape.MoveGrip(Grip(4), {37, 200}, nullptr, 0, nullptr);
    const CZM_BarRow& row = shape.bar.rows.front();
    EXPECT_EQ(row.start, sys::Point2d(0, 200)) << "the row moves across by the drag, not along";
    EXPECT_EQ(row.end, sys::Point2d(1000, 200));
    EXPECT_EQ(row.spread, 800) << "the far edge of the spread stays";
    shape.MoveGrip(Grip(2), {150, 99}, nullptr, 0, nullptr);
    EXPECT_EQ(shape.bar.rows.front().end, sys::Point2d(1150, 200)) << "an end grip moves along the row";
}

TEST(ZhuMaoRowShape, BothRowShapesDrawTheirPlanBarInRedAtTheShownShareOfTheSpread) {
    // The row runs from (0, 0) to (1000, 0) with a spread of 1000; its normal is (1, 0) turned
    // left, (0, 1). The plan bar starts at the row's start moved t x 1000 along it: t = 0.3
    // gives (0, 300), t = 0.75 gives (0, 750). Red is 0xFF0000.
    const struct Case {
        double t;
        bool cage;
        double y;
    } cases[] = {{0.3, false, 300}, {0.75, false, 750}, {0.3, true, 300}, {0.75, true, 750}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.t << (c.cage ? " cage" : " U-bar"));
        quicktest::StrokeSink r;
        if (c.cage) {
            ZhuMao_Long_Shape shape(nullptr);
            shape.bar.rows.push_back({{0, 0}, {1000, 0}, 1000});
            shape.bar.height = 200;
            shape.t = c.t;
            shape.Draw(&r, false);
        } else {
            ZhuMao_Sp_Shape shape(nullptr);
            shape.bar.Assign(OneRow());
            shape.t = c.t;
            shape.Draw(&r, false);
        }
        ASSERT_FALSE(r.strokes.empty());
        EXPECT_EQ(r.lastColor, 0xFF0000);
        EXPECT_NEAR(r.strokes.front().a.x, 0, 1e-9);
        EXPECT_NEAR(r.strokes.front().a.y, c.y, 1e-9);
    }
}

TEST(ZhuMaoRowShape, AGripDropOnTheCanvasIsOneUndoStepThatCountsOneEdit) {
    ZhuMao_Quick canvas;
    auto* shape = new ZhuMao_Sp_Shape(&canvas);
    shape->bar.Assign(OneRow());
    canvas.AddShape(shape);
    shape->SetText(3, L"250", 3, &canvas);
    EXPECT_EQ(shape->bar.startLeg, 250);
    shape->SetText(6, L"C10@100", 7, &canvas);
    EXPECT_EQ(shape->bar.barSpec.Spacing(), 100);
    shape->SetText(6, L"no spec", 7, &canvas);
    EXPECT_EQ(shape->bar.barSpec.Spacing(), 100) << "a text that is no spacing notation is ignored";
    EXPECT_EQ(canvas.EditCounter(), 3) << "each text commit counts, even one that changed nothing";
    ASSERT_TRUE(canvas.UndoEdit());
    ASSERT_TRUE(canvas.UndoEdit());
    ASSERT_TRUE(canvas.UndoEdit());
    EXPECT_EQ(canvas.EditCounter(), 0);
    const auto* back = dynamic_cast<ZhuMao_Sp_Shape*>(canvas.ShapesBegin().Shape());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->bar.startLeg, 0);
    EXPECT_EQ(back->bar.barSpec.Spacing(), 150);
}

// What the shapes say on the host's prompt line.
class PromptHost final : public korvath::testing::NullApplication {
public:
    std::vector<std::wstring> prompts;
    LRESULT ShowPrompt(const wchar_t* text) override {
        prompts.emplace_back(text != nullptr ? text : L"");
        return 0;
    }
};

class HostPrompts {
public:
    HostPrompts() : previous_(sys::AppInstance()) { sys::SetAppInstance(&host); }
    ~HostPrompts() { sys::SetAppInstance(previous_); }
    HostPrompts(const HostPrompts&) = delete;
    HostPrompts& operator=(const HostPrompts&) = delete;
    PromptHost host;

private:
    sys::Application* previous_;
};

// The lengths typed over a U-bar's and a cage stirrup's texts are the whole number the text
// begins with, 0 when there is none, nothing said; a negative one as typed. Kept: a length past
// 1000000000 either way (the bar's lengths summed would pass 32 bits) and a row of no length (it
// would lose its direction for good) are refused on the prompt line, the bar keeping its length
// and no undo step made.
TEST(ZhuMaoRowShape, TypedLengthsAreTheWholeNumberTheTextBeginsWith) {
    const struct {
        bool cage;
        std::uint64_t id;
        const wchar_t* typed;
        bool taken;
        double length; // the length the bar then has
        const wchar_t* said;
    } cases[] = {
        {false, 1, L"200", true, 200, nullptr},
        {false, 2, L"0", true, 0, nullptr},
        {false, 3, L"250.6", true, 250, nullptr},
        {false, 4, L"12ab", true, 12, nullptr},
        {false, 1, L"abc", true, 0, nullptr},
        {false, 2, L"-5", true, -5, nullptr},
        {false, 3, L"", true, 0, nullptr},
        {false, 5, L"800", true, 800, nullptr},
        {false, 5, L"3x", true, 3, nullptr},
        {false, 5, L"0", false, 1000, L"长度 “0” 为 0，请重新输入"},
        {false, 5, L"abc", false, 1000, L"长度 “abc” 为 0，请重新输入"},
        {false, 4, L"1000000001", false, 0,
         L"终点竖段 1000000001 不在 -1000000000～1000000000 之间，请重新输入"},
        {false, 1, L"-99999999999", false, 0,
         L"起点弯折 -2147483648 不在 -1000000000～1000000000 之间，请重新输入"},
        {true, 1, L"350", true, 350, nullptr},
        {true, 1, L"0", true, 0, nullptr},
        {true, 1, L"20a", true, 20, nullptr},
        {true, 5, L"1200.5", true, 1200, nullptr},
        {true, 5, L"-1", true, 1, nullptr}, // turned back along its line: a row of 1
        {true, 5, L"", false, 1000, L"长度 “” 为 0，请重新输入"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.cage ? "cage " : "U-bar ") << c.id << " "
                                          << static_cast<const void*>(c.typed));
        HostPrompts prompts;
        ZhuMao_Quick canvas;
        double length = -1;
        if (c.cage) {
            auto* shape = new ZhuMao_Long_Shape(&canvas);
            shape->bar.rows.push_back({{0, 0}, {1000, 0}, 1000});
            shape->bar.height = 200;
            canvas.AddShape(shape);
            shape->SetText(c.id, c.typed, 3, &canvas);
            const CZM_BarRow& row = shape->bar.rows.front();
            length = c.id == 1 ? shape->bar.height : (row.end - row.start).Length();
        } else {
            auto* shape = new ZhuMao_Sp_Shape(&canvas);
            shape->bar.Assign(OneRow());
            canvas.AddShape(shape);
            shape->SetText(c.id, c.typed, 3, &canvas);
            const CZM_SpJin& bar = shape->bar;
            const CZM_BarRow& row = bar.rows.front();
            const double pieces[] = {double(bar.startReturn), double(bar.endReturn), double(bar.startLeg),
                                     double(bar.endLeg), (row.end - row.start).Length()};
            length = pieces[c.id - 1];
        }
        EXPECT_DOUBLE_EQ(length, c.length);
        EXPECT_EQ(canvas.EditCounter(), c.taken ? 1 : 0) << "a refused text makes no undo step";
        EXPECT_EQ(prompts.host.prompts, c.said != nullptr ? std::vector<std::wstring>{c.said}
                                                          : std::vector<std::wstring>{});
    }
}

// A capped 600 × 600 column and an editor window (not shown) whose canvas holds the data
// shape: what the shapes read of the window.
class CapEditorShapes : public ::testing::Test {
protected:
    CapEditorShapes() {
        const sys::PolyVertex v[] = {{0, 0}, {600, 0}, {600, 600}, {0, 600}};
        column.sectionOutlines = {BianKuang_Base(v, 4)};
    }
    void Open(int kind) {
        ZhuMao_Data data;
        data.kind = static_cast<std::uint8_t>(kind);
        column.cap = CZhuMao_ZuJian(data, &column);
        form = std::make_unique<Form_ZhuMao>(&column.cap);
        form->canvas.LoadComponent(database, column.cap);
        dataShape = &form->canvas.GetCeShiData();
    }
    CZhuGouJian column;
    sys::InDatabase database{nullptr};
    std::unique_ptr<Form_ZhuMao> form;
    ZhuMao_CeShi_FuShi_Shape* dataShape = nullptr;
};

TEST_F(CapEditorShapes, ACapWithoutBarsLoadsOnlyTheDataShapeWithTheCapsOutlines) {
    Open(SingleSlope);
    int shapes = 0;
    for (auto it = form->canvas.ShapesBegin(); it.NotEqual(form->canvas.ShapesEnd()); it.Next()) ++shapes;
    EXPECT_EQ(shapes, 1);
    ASSERT_EQ(dataShape->outerOutline.size(), 4u);
    sys::Bound2d box;
    for (const auto& p : dataShape->outerOutline) box.Extend(p.point);
    EXPECT_DOUBLE_EQ(box.Width(), 1600);
    EXPECT_EQ(form->canvas.SideCover(), 50);
    EXPECT_FALSE(dataShape->outlineCut);
}

// A single slope on the 600 x 600 column reaches 500 out (the plan box is 1600 wide), so the
// section box starts at x = -500 and its dimensions run down x = -700. Each is drawn from its
// lower point to its upper one with offset -40: upwards, the left of the direction is -x, so
// the line lies 40 to the right (x = -660) and its text 10 back towards the points (x = -670),
// read upwards. The width below runs rightwards with its line 40 below its points.
TEST_F(CapEditorShapes, TheSectionsHeightsStand40RightOfTheirPointsAndItsWidths40Below) {
    Open(SingleSlope);
    quicktest::StrokeSink drawn;
    dataShape->Draw(&drawn, false);
    std::vector<double> heights, widths;
    for (const quicktest::DrawnText& t : drawn.texts) {
        if (std::fabs(t.angle - M_PI / 2) < 1e-9) heights.push_back(t.at.x);
        if (t.angle == 0 && t.height == 70) widths.push_back(t.at.y);
    }
    ASSERT_EQ(heights.size(), 2u) << "the slab, then the slope";
    for (double x : heights) EXPECT_DOUBLE_EQ(x, -670);
    ASSERT_EQ(widths.size(), 1u);
    const ZhuMao_Data& p = form->canvas.GetData();
    // The width's points lie 200 below the slope's foot, itself slab + slope under the slab's
    // top (y 0 of the section before it is moved down by its height + 1000).
    const sys::Bound2d rs = dataShape->SectionBounds();
    const double points = rs.max.y - p.slabThickness - p.slopeHeight - 200 - rs.Height() - 1000;
    EXPECT_DOUBLE_EQ(widths[0], points - 40 + 10);
}

// A round column of diameter 600 (two half-circle vertices at (0, 300) and (600, 300)) spans
// the box (0, 0)-(600, 600), as the square does; a single slope reaching 500 makes the section
// box (-500, -500)-(1100, 1100), 1600 high. The section is moved down by 1600 + 1000, so the
// slab's top, at y 1100, is drawn at -1500, from x -500 - 300 = -800 to 1100 + 300 = 1400.
TEST_F(CapEditorShapes, ARoundColumnsSectionStandsOnTheCirclesBox) {
    const sys::PolyVertex circle[] = {{{0, 300}, 1.0f}, {{600, 300}, 1.0f}};
    column.sectionOutlines = {BianKuang_Base(circle, 2)};
    Open(SingleSlope);
    quicktest::StrokeSink drawn;
    dataShape->Draw(&drawn, false);
    bool slabTop = false;
    for (const quicktest::Stroke& s : drawn.strokes)
        slabTop = slabTop || (s.a == sys::Point2d(-800, -1500) && s.b == sys::Point2d(1400, -1500));
    EXPECT_TRUE(slabTop);
}

TEST_F(CapEditorShapes, APanelHoopsCountTextLaysItsLayersBetweenTheCoverAndFiftyUnderTheSlab) {
    Open(DropPanel);
    form->canvas.GetData().panelHeight = 300;
    auto* hoop = new ZhuMao_SpGu_Shape(&form->canvas);
    hoop->bar.outlines.push_back({{0, 0}, {1000, 0}, {1000, 1000}});
    form->canvas.AddShape(hoop);
    const int base = column.cap.TopLevel() - 300 + 50;
    hoop->SetText(1, L"1C14", 4, &form->canvas);
    EXPECT_EQ(hoop->bar.layers, std::vector<std::int32_t>{base + 100}) << "half way up the range of 200";
    EXPECT_EQ(hoop->bar.gradeDiameter.DiameterInt(), 14);
    hoop->SetText(1, L"3C12", 4, &form->canvas);
    EXPECT_EQ(hoop->bar.layers, (std::vector<std::int32_t>{base, base + 100, base + 200}));
    hoop->SetText(1, L"C12@100", 7, &form->canvas);
    EXPECT_EQ(hoop->bar.layers.size(), 3u) << "no count notation: ignored";
    EXPECT_EQ(form->canvas.EditCounter(), 3);
}

TEST_F(CapEditorShapes, TheDataShapesTextsRebuildTheOutlineAndAVertexGripSnapsToItsNeighbours) {
    Open(SingleSlope);
    dataShape->SetText(5, L"300", 3, &form->canvas);
    EXPECT_EQ(form->canvas.GetData().slopeWidth, 300);
    sys::Bound2d box;
    for (const auto& p : dataShape->outerOutline) box.Extend(p.point);
    EXPECT_DOUBLE_EQ(box.Width(), 1200) << "the outline follows the new slope width";

    // A corner dragged in along one edge and 60 off the other snaps back onto that edge.
    const std::size_t corner = 1;
    const sys::Point2d was = dataShape->outerOutline[corner].point;
    const sys::Point2d previous = dataShape->outerOutline[corner - 1].point;
    const sys::Point2d along = (previous - was).Normalized();
    sys::Point2d across = along.Perpendicular();
    if (across.Dot(box.min + (box.max - box.min) * 0.5 - was) < 0) across = -across; // inwards
    dataShape->MoveGrip(Grip(2), along * 200 + across * 60, nullptr, 0, &form->canvas);
    EXPECT_TRUE(dataShape->outlineCut);
    bool onEdge = false;
    for (const auto& p : dataShape->outerOutline)
        if ((p.point - (was + along * 200)).Length() < 1e-6) onEdge = true;
    EXPECT_TRUE(onEdge) << "within 80 of the neighbour's line the vertex takes it";
    EXPECT_EQ(form->canvas.EditCounter(), 2);
    ASSERT_TRUE(form->canvas.UndoEdit());
    EXPECT_FALSE(form->canvas.GetCeShiData().outlineCut) << "one undo takes the drag back";
}

// The section's dimensions typed over their texts are the whole number the text begins with,
// nothing said. A cap of no depth or reach (0, which a text without a number gives, or less) or
// one past 1000000000 is refused on the prompt line naming the dimension, leaving the parameters,
// the outline and the undo as they were.
TEST_F(CapEditorShapes, TheSectionsTypedDimensionsAreTheWholeNumberTheTextBeginsWith) {
    const struct {
        std::uint64_t id;
        const wchar_t* typed;
        bool taken;
        std::int32_t ZhuMao_Data::*dimension;
        std::int32_t value;
        const wchar_t* said;
    } cases[] = {
        {1, L"180", true, &ZhuMao_Data::slabThickness, 180, nullptr},
        {3, L"450.5", true, &ZhuMao_Data::slopeHeight, 450, nullptr},
        {5, L"300mm", true, &ZhuMao_Data::slopeWidth, 300, nullptr},
        {5, L"12ab", true, &ZhuMao_Data::slopeWidth, 12, nullptr},
        {1, L"0", false, &ZhuMao_Data::slabThickness, 100, L"板厚 0 不在 1～1000000000 之间，请重新输入"},
        {2, L"abc", false, &ZhuMao_Data::panelHeight, 300, L"托板高度 0 不在 1～1000000000 之间，请重新输入"},
        {4, L"-400", false, &ZhuMao_Data::panelWidth, 400,
         L"托板宽度 -400 不在 1～1000000000 之间，请重新输入"},
        {5, L"1000000001", false, &ZhuMao_Data::slopeWidth, 500,
         L"倾角宽度 1000000001 不在 1～1000000000 之间，请重新输入"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.id << " " << static_cast<const void*>(c.typed));
        Open(SlopeAndPanel);
        const std::size_t outline = dataShape->outerOutline.size();
        HostPrompts prompts;
        dataShape->SetText(c.id, c.typed, 3, &form->canvas);
        EXPECT_EQ(form->canvas.GetData().*c.dimension, c.value);
        EXPECT_EQ(form->canvas.EditCounter(), c.taken ? 1 : 0) << "a refused text makes no undo step";
        EXPECT_EQ(dataShape->outerOutline.size(), outline);
        EXPECT_EQ(prompts.host.prompts, c.said != nullptr ? std::vector<std::wstring>{c.said}
                                                          : std::vector<std::wstring>{});
    }
}

class ClippingHost final : public korvath::testing::NullApplication {
public:
    sys::PathFactory* paths = nullptr;
    sys::PathFactory* GetPathFactory() override { return paths; }
};

TEST_F(CapEditorShapes, AVertexDraggedOutsideTheStandardOutlineClipsTheOutlineToItOrElseComesBack) {
    Open(SingleSlope);
    const std::vector<sys::PolyVertex> before = dataShape->outerOutline;
    sys::Bound2d standard;
    for (const auto& p : before) standard.Extend(p.point);
    // The first corner pulled 300 out to the left and 200 up: beyond the standard outline.
    const sys::Point2d drag(-300, 200);
    sys::Application* previous = sys::AppInstance();
    ClippingHost host;
    sys::SetAppInstance(&host);
    ASSERT_EQ(before.front().point, standard.min) << "the first corner is the lower left one";
    dataShape->MoveGrip(Grip(1), drag, nullptr, 0, &form->canvas);
    ASSERT_EQ(dataShape->outerOutline.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i)
        EXPECT_EQ(dataShape->outerOutline[i].point, before[i].point) << "without the host's booleans: as before";

    testing::ClipperPaths clipper;
    host.paths = &clipper;
    dataShape->MoveGrip(Grip(1), drag, nullptr, 0, &form->canvas);
    sys::SetAppInstance(previous);
    // The new bottom edge from (-800, -300) leaves the standard outline's left side at
    // y = -300 - 200 · 300/1900: the lower left corner is cut off there.
    bool cutCorner = false;
    for (const auto& p : dataShape->outerOutline) {
        EXPECT_GE(p.point.x, standard.min.x - 1e-3);
        EXPECT_LE(p.point.y, standard.max.y + 1e-3);
        if (std::fabs(p.point.x - standard.min.x) < 1e-3 && std::fabs(p.point.y - (-300 - 200.0 * 300 / 1900)) < 1)
            cutCorner = true;
    }
    EXPECT_TRUE(cutCorner);
    EXPECT_TRUE(dataShape->outlineCut);
}

TEST_F(CapEditorShapes, APointOnAVariableSlopeFindsTheOuterRingsFaceFirst) {
    Open(VariableSlope);
    const auto& outer = dataShape->outerOutline;
    const auto& middle = dataShape->middleOutline;
    ASSERT_EQ(outer.size(), middle.size());
    CapFace face;
    const sys::Point2d between = sys::Point2d::MidPoint(
        sys::Point2d::MidPoint(outer[0].point, outer[1].point), sys::Point2d::MidPoint(middle[0].point, middle[1].point));
    ASSERT_TRUE(form->canvas.FindFace(between, face));
    EXPECT_EQ(face.inner.size(), middle.size());
    EXPECT_EQ(face.inner[0].point, middle[0].point) << "the outer ring rises from the middle outline";
    const sys::Point2d inside(300, -10);
    ASSERT_TRUE(form->canvas.FindFace(inside, face));
    EXPECT_EQ(face.inner[0].point, dataShape->columnOutline[0].point) << "the inner ring from the column";
    CapFace untouched;
    EXPECT_FALSE(form->canvas.FindFace({300, 300}, untouched)) << "inside the column: no face";
    EXPECT_TRUE(untouched.inner.empty());
}

TEST_F(CapEditorShapes, AnOuterOutlineOfAnotherCountIsPairedOnlyUpToTheShorterOutline) {
    Open(SingleSlope);
    const auto& column = dataShape->columnOutline;
    ASSERT_EQ(column.size(), 4u);
    auto& outer = dataShape->outerOutline;
    ASSERT_EQ(outer.size(), 4u);
    const sys::Point2d onFirstFace = sys::Point2d::MidPoint(sys::Point2d::MidPoint(outer[0].point, outer[1].point),
                                                            sys::Point2d::MidPoint(column[0].point, column[1].point));
    // Two vertices inserted by grips on the last edge: six outer vertices over four.
    const sys::Point2d a = outer[3].point, b = outer[0].point;
    outer.push_back(sys::PolyVertex(a + (b - a) * (1.0 / 3)));
    outer.push_back(sys::PolyVertex(a + (b - a) * (2.0 / 3)));
    CapFace face;
    ASSERT_TRUE(form->canvas.FindFace(onFirstFace, face));
    EXPECT_EQ(face.corners[3].point, outer[0].point);
    EXPECT_EQ(face.inner.size(), 4u);
    // Removed down to two vertices: no ring can be paired, nothing is found.
    outer.resize(2);
    CapFace none;
    EXPECT_FALSE(form->canvas.FindFace(onFirstFace, none));
}

TEST(ZhuMaoQuick, WithoutADataShapeTheParametersAreABrokenCanvasNotAnAnswer) {
    ZhuMao_Quick canvas;
    EXPECT_THROW(canvas.GetData(), std::wstring);
    EXPECT_THROW(canvas.GetCeShiData(), std::wstring);
    CapFace face;
    EXPECT_FALSE(canvas.FindFace({0, 0}, face));
}

} // namespace
} // namespace pellimor
