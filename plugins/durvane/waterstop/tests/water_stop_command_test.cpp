// Placing a water-stop plate: the prompts, typed centre heights, the rubber point dropped at
// the end, and the one transaction that adds the plate to the current floor.
#include <deque>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/waterstop/cwastop_gou_jian.h"
#include "plugins/durvane/waterstop/cwater_stop_jig.h"
#include "plugins/durvane/waterstop/fz_water_stop.h"
#include "plugins/korvath/common/tests/null_editor.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace durvane {
namespace {

using testing::WallHost;

// Plays the user: it hands out queued answers in order and records the view and each prompt and
// jig. A test queues its answers first and then runs the command, which takes them all in one
// call.
class PointEditor final : public korvath::testing::NullEditor {
public:
    std::deque<sys::PromptPointResult> answers; // then a cancel
    std::vector<std::wstring> prompts;
    std::vector<sys::DrawJig*> jigs;
    int view = -1;

    void Click(double x, double y) { answers.emplace_back(1, L"", 0, sys::Point3d(x, y, 0), sys::Point2d()); }
    // Status 2 is what the command compares with its kTyped; Click uses status 1 for a pick.
    void Type(const wchar_t* text) { answers.emplace_back(2, text, 0, sys::Point3d(), sys::Point2d()); }
    void SetStandardView(int n) override { view = n; }
    sys::PromptPointResult& GetPoint(sys::PromptPointResult& out, const wchar_t* prompt, sys::DrawJig* jig) override {
        prompts.emplace_back(prompt);
        jigs.push_back(jig);
        // A default result is neither a pick nor typed text, so the command leaves its loop here;
        // without such an answer it would ask forever.
        if (answers.empty()) return out = sys::PromptPointResult();
        out = answers.front();
        answers.pop_front();
        return out;
    }
};

// Connects the scripted editor to the host before each test and puts the module defaults back
// afterwards. kept is initialised before the constructor body runs, so it holds the values from
// before the test.
struct WaterStopCommand : ::testing::Test {
    WaterStopCommand() { host.document.editor = &editor; }
    ~WaterStopCommand() override { ModuleWaterStopDefaults() = kept; }
    // Goes through the ids the floor lists, so a plate that was added to the database but not
    // appended to the floor would not be found.
    std::vector<CWaStop_GouJian*> Plates() {
        std::vector<CWaStop_GouJian*> out;
        for (std::uint64_t id : host.database.Floor(WallHost::kFloor).entities)
            if (auto* plate = dynamic_cast<CWaStop_GouJian*>(host.database.GetObject(id))) out.push_back(plate);
        return out;
    }
    WallHost host;
    PointEditor editor;
    WaterStopDefaults kept = ModuleWaterStopDefaults();
};

TEST_F(WaterStopCommand, ThreePointsAndEscapeMakeAPlateOfThosePoints) {
    editor.Click(0, 0);
    editor.Click(3000, 0);
    editor.Click(3000, 2000);
    CmdFZWaterStop();
    EXPECT_EQ(editor.view, 0);
    // Three picks and the closing cancel make four prompts.
    ASSERT_EQ(editor.prompts.size(), 4u);
    EXPECT_EQ(editor.prompts[0], L"指定起点:中心高度500");
    EXPECT_EQ(editor.prompts[1], L"指定下一点");
    EXPECT_NE(editor.jigs[0], nullptr);
    const std::vector<CWaStop_GouJian*> plates = Plates();
    ASSERT_EQ(plates.size(), 1u);
    EXPECT_EQ(plates[0]->points, (std::vector<sys::Point2d>{{0, 0}, {3000, 0}, {3000, 2000}})) << "rubber point dropped";
    EXPECT_EQ(plates[0]->centreHeight, 500);
    EXPECT_EQ(plates[0]->width, 400);
    // One begin and one commit: the picks themselves open no transaction.
    EXPECT_EQ(host.database.begun, 1);
    EXPECT_EQ(host.database.commits, 1);
}

// One pick leaves the point and its rubber copy. With the copy dropped a single point remains, and
// the command returns before it begins a transaction.
TEST_F(WaterStopCommand, OnePointMakesNothing) {
    editor.Click(0, 0);
    CmdFZWaterStop();
    EXPECT_TRUE(Plates().empty());
    EXPECT_EQ(host.database.begun, 0);
}

// The four answers and the cancel make five prompts. "abc" sets the height to 0 and brings the
// start prompt back, yet the point (0, 0) stays in the jig, so the last click completes a line of
// two points.
TEST_F(WaterStopCommand, ATypedNumberIsTheCentreHeightAndThePointsStay) {
    editor.Type(L"800");
    editor.Click(0, 0);
    editor.Type(L"abc");
    editor.Click(1000, 0);
    CmdFZWaterStop();
    ASSERT_EQ(editor.prompts.size(), 5u);
    EXPECT_EQ(editor.prompts[1], L"指定起点:中心高度800");
    EXPECT_EQ(editor.prompts[2], L"指定下一点");
    EXPECT_EQ(editor.prompts[3], L"指定起点:中心高度0") << "not a number gives 0";
    const std::vector<CWaStop_GouJian*> plates = Plates();
    ASSERT_EQ(plates.size(), 1u);
    EXPECT_EQ(plates[0]->centreHeight, 0);
    EXPECT_EQ(plates[0]->points, (std::vector<sys::Point2d>{{0, 0}, {1000, 0}}));
    // The command writes to its plate alone; the defaults change through the property rows.
    EXPECT_EQ(ModuleWaterStopDefaults().centreHeight, 500) << "a typed height is the plate's only";
}

// Coordinates typed at a prompt are no point: only a pick is. "1000,2000" is the centre height
// 1000, read by its leading digits, and the points picked so far stay.
TEST_F(WaterStopCommand, TypedCoordinatesAreTheCentreHeightNotAPoint) {
    editor.Click(0, 0);
    editor.Type(L"1000,2000");
    editor.Click(3000, 0);
    // Typed after the second pick, this still replaces the 1000 set before, so the plate gets the
    // height typed last.
    editor.Type(L"2500,0");
    CmdFZWaterStop();
    ASSERT_EQ(editor.prompts.size(), 5u);
    EXPECT_EQ(editor.prompts[2], L"指定起点:中心高度1000");
    EXPECT_EQ(editor.prompts[4], L"指定起点:中心高度2500");
    const std::vector<CWaStop_GouJian*> plates = Plates();
    ASSERT_EQ(plates.size(), 1u);
    EXPECT_EQ(plates[0]->points, (std::vector<sys::Point2d>{{0, 0}, {3000, 0}}));
    EXPECT_EQ(plates[0]->centreHeight, 2500);
    EXPECT_TRUE(host.app.prompts.empty()) << "nothing said";
}

// Reading stops at the first character that is no digit, so "-50mm" gives -50, and "x1", which
// starts with a letter, gives 0. The eleven-digit number fits 64 bits, so it reaches the clamp
// whole and is held to the int32 maximum.
TEST(WaterStopTypedHeight, LeadingDigitsHeldToTheIntRange) {
    EXPECT_EQ(TypedCentreHeight(L"800"), 800);
    EXPECT_EQ(TypedCentreHeight(L"-50mm"), -50);
    EXPECT_EQ(TypedCentreHeight(L"x1"), 0);
    EXPECT_EQ(TypedCentreHeight(L""), 0);
    EXPECT_EQ(TypedCentreHeight(L"99999999999"), 2147483647);
    EXPECT_EQ(TypedCentreHeight(L"1000,2000"), 1000);
}

TEST(WaterStopJig, TheRubberPointFollowsTheCursorAfterTheFirstPick) {
    CWaterStop_Jig jig(20);
    sys::Point3d base;
    EXPECT_FALSE(jig.GetBasePoint(base));
    drawtest::RecordingSink sink;
    sys::JigCursor cursor;
    cursor.point = sys::Point3d(5, 5, 0);
    // rubberIndex is still 0, so the cursor position is ignored and the list stays empty.
    jig.Draw(cursor, &sink);
    EXPECT_TRUE(jig.points.empty()) << "no rubber point before the first pick";

    jig.AddPoint(sys::Point2d(0, 0));
    EXPECT_EQ(jig.rubberIndex, 1);
    ASSERT_EQ(jig.points.size(), 2u);
    // The height 7 is there to be ignored: the jig keeps plan points, and its base point has z 0.
    cursor.point = sys::Point3d(100, 50, 7);
    jig.Draw(cursor, &sink);
    EXPECT_EQ(jig.points[1], sys::Point2d(100, 50));
    ASSERT_TRUE(jig.GetBasePoint(base));
    EXPECT_EQ(base, sys::Point3d(0, 0, 0));

    // The pick overwrites the rubber point at (100, 50) and is then added again as the new rubber
    // point, so (200, 0) appears twice. The base point moves on to the pick just made.
    jig.AddPoint(sys::Point2d(200, 0));
    EXPECT_EQ(jig.points, (std::vector<sys::Point2d>{{0, 0}, {200, 0}, {200, 0}}));
    EXPECT_EQ(jig.rubberIndex, 2);
    ASSERT_TRUE(jig.GetBasePoint(base));
    EXPECT_EQ(base, sys::Point3d(200, 0, 0));
    const std::vector<drawtest::Call> lines = sink.CallsOf("DrawPolyline");
    ASSERT_FALSE(lines.empty());
    // The second recorded argument is the line width given to the jig's constructor.
    EXPECT_EQ(lines.back().args[1], 20.0);
    EXPECT_EQ(sink.CallsOf("SetColor").back().args, (std::vector<double>{255, 255, 255}));
}

} // namespace
} // namespace durvane
