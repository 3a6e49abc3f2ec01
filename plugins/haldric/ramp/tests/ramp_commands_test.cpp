// The ramp commands driven by a scripted editor: the outline clicked (clockwise, with an
// arc, a space first, a right click at an arc's end), and the slope line over a ramp found
// near its second point, with the bulge of a curved outline taken over.
#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/haldric/ramp/cguiji_jig.h"
#include "plugins/haldric/ramp/cpaodao_gou_jian.h"
#include "plugins/haldric/ramp/ramp_commands.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/common/tests/null_application.h"
#include "plugins/korvath/common/tests/null_document.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/prompt/prompt_point_result.h"
#include "tolvek/sys/stream/file_stream.h"

namespace haldric {
namespace {

struct Answer {
    int status, key;
    double x, y;
    std::wstring text;
};
Answer Pick(double x, double y) { return {1, 0, x, y, {}}; }
Answer Space() { return {3, 32, 0, 0, {}}; }
Answer RightClick() { return {0, 0, 0, 0, {}}; }
// A text typed with the cursor far off.
Answer Typed(const wchar_t* text) { return {2, 0, -40000, -40000, text}; }

class Editor final : public korvath::testing::NullEditor {
public:
    std::deque<Answer> answers;
    std::vector<std::wstring> prompts;
    std::vector<sys::DrawJig*> jigs;
    int standardView = -1;
    // The jig is drawn once with the cursor where the answer is given, as the view does
    // while the cursor moves there.
    sys::PromptPointResult& GetPoint(sys::PromptPointResult& out, const wchar_t* prompt, sys::DrawJig* jig) override {
        prompts.emplace_back(prompt);
        jigs.push_back(jig);
        if (jig != nullptr && !answers.empty()) {
            sys::JigCursor cursor;
            cursor.point = sys::Point3d(answers.front().x, answers.front().y, 0);
            drawtest::RecordingSink sink;
            jig->Draw(cursor, &sink);
        }
        return Next(out);
    }
    sys::PromptPointResult& GetPointPlain(sys::PromptPointResult& out, const wchar_t* prompt) override {
        prompts.emplace_back(prompt);
        jigs.push_back(nullptr);
        return Next(out);
    }
    void SetStandardView(int number) override { standardView = number; }

private:
    sys::PromptPointResult& Next(sys::PromptPointResult& out) {
        const Answer a = answers.empty() ? RightClick() : answers.front();
        if (!answers.empty()) answers.pop_front();
        out = sys::PromptPointResult(a.status, a.text.c_str(), a.key, sys::Point3d(a.x, a.y, 0), sys::Point2d());
        return out;
    }
};

// Keeps a copy of every added ramp, as a transaction does, and the floor that lists them.
class Database final : public sys::Database, public sys::Transaction {
public:
    korvath::testing::FakeFloor floor;
    std::map<std::uint64_t, std::unique_ptr<CPaoDao_GouJian>> ramps;
    std::uint64_t next = 1000;
    int committed = 0;

    Database() { floor.SetHandle(10); }
    sys::Transaction* BeginTransaction() override { return this; }
    std::uint64_t CurrentFloorId() override { return 10; }
    sys::HandledObject* GetObject(std::uint64_t handle) override {
        if (handle == 10) return &floor;
        auto it = ramps.find(handle);
        return it != ramps.end() ? it->second.get() : nullptr;
    }
    std::uint64_t NextFloorId(std::uint64_t) override { return 0; }
    std::uint64_t PreviousFloorId(std::uint64_t) override { return 0; }
    sys::CadEntityTable* GetCadEntityTable(std::uint64_t) override { return nullptr; }
    std::int32_t BuildingCount() override { return 1; }
    sys::BuildingTable* GetBuilding(std::int32_t) override { return nullptr; }
    sys::HandledObject* GetObject(std::uint64_t handle, bool) override { return GetObject(handle); }
    std::uint64_t AddObject(sys::HandledObject* object) override {
        auto* ramp = dynamic_cast<CPaoDao_GouJian*>(object);
        if (ramp == nullptr) return 0;
        sys::FileStream s;
        ramp->Write(&s);
        s.Seek(0);
        auto copy = std::make_unique<CPaoDao_GouJian>();
        copy->Read(&s);
        copy->SetHandle(next);
        ramp->SetHandle(next);
        ramps[next] = std::move(copy);
        return next++;
    }
    void Commit() override { ++committed; }
};

class Document final : public korvath::testing::NullDocument {
public:
    Database* database = nullptr;
    Editor* editor = nullptr;
    sys::Database* GetDatabase() override { return database; }
    sys::Editor* GetEditor() override { return editor; }
};

class App final : public korvath::testing::NullApplication {
public:
    sys::Document* document = nullptr;
    // What the commands showed on the prompt line, in order.
    std::vector<std::wstring> prompts;
    sys::Document* GetDocument() override { return document; }
    LRESULT ShowPrompt(const wchar_t* text) override {
        prompts.emplace_back(text != nullptr ? text : L"");
        return 0;
    }
};

class RampCommands : public ::testing::Test {
protected:
    Editor editor;
    Database database;
    Document document;
    App app;
    sys::Application* before = nullptr;

    void SetUp() override {
        document.database = &database;
        document.editor = &editor;
        app.document = &document;
        before = sys::AppInstance();
        sys::SetAppInstance(&app);
    }
    void TearDown() override { sys::SetAppInstance(before); }
    CPaoDao_GouJian* OnlyRamp() { return database.ramps.size() == 1 ? database.ramps.begin()->second.get() : nullptr; }
};

TEST_F(RampCommands, AClockwiseOutlineWithAnArcIsStoredCounterClockwiseAsPDB_1) {
    // A space first does nothing; then (0,0), (0,3000), an arc through (3000,4000) to
    // (6000,3000), (6000,0), a right click.
    editor.answers = {Space(), Pick(0, 0), Pick(0, 3000), Space(), Pick(3000, 4000), Pick(6000, 3000), Pick(6000, 0),
                      RightClick()};
    OnFangZhiPDB();
    EXPECT_EQ(editor.standardView, 0);
    ASSERT_GE(editor.prompts.size(), 3u);
    EXPECT_EQ(editor.prompts[0], L"指定坡道轮廓点");
    EXPECT_EQ(editor.prompts[1], L"指定坡道轮廓点");
    EXPECT_EQ(editor.prompts[3], L"指定坡道轮廓点或[空格]三点定弧");
    EXPECT_EQ(editor.prompts[4], L"指定弧上一点");
    EXPECT_EQ(editor.prompts[5], L"指定弧线终点");
    CPaoDao_GouJian* ramp = OnlyRamp();
    ASSERT_NE(ramp, nullptr);
    EXPECT_EQ(ramp->name, L"PDB_1");
    EXPECT_EQ(database.floor.entities.size(), 1u);
    ASSERT_EQ(ramp->outline.size(), 4u);
    // Reversed: (6000,0), (6000,3000), (0,3000), (0,0); the arc now leaves (6000,3000)
    // counter-clockwise... and its bulge negated: the clicks ran clockwise over it.
    EXPECT_DOUBLE_EQ(ramp->outline[0].point.x, 6000);
    EXPECT_DOUBLE_EQ(ramp->outline[0].point.y, 0);
    EXPECT_DOUBLE_EQ(ramp->outline[1].point.y, 3000);
    EXPECT_GT(ramp->outline[1].bulge, 0.0f);
    EXPECT_EQ(ramp->outline[0].bulge, 0.0f);
    EXPECT_EQ(ramp->outline[2].bulge, 0.0f);
    EXPECT_TRUE(ramp->centreLine.empty());
    EXPECT_TRUE(ramp->trackPoints.empty());
}

// The same outline typed as absolute "x,y", the arc's points too, makes the same ramp as the
// picks; a text that is no point is named and the point asked again.
// Only picks are a ramp's points. At the outline's and the centre line's point prompts a typed
// text, "x,y" too, is let go and the prompt asked again, without a word; at "指定弧上一点" it
// leaves the arc (the input goes on), at "指定弧线终点" it ends the input as a right click does,
// and at "指定坡道中心线起点" it ends the command.
TEST_F(RampCommands, ATypedTextIsLetGoOrEndsAsTheRampsPromptsSay) {
    const std::wstring first = L"指定坡道轮廓点", next = L"指定坡道轮廓点或[空格]三点定弧";
    editor.answers = {Typed(L"0,0"),    Pick(0, 0), Typed(L"abc"), Pick(6000, 0), Space(), Typed(L"3000,-1000"),
                      Pick(6000, 3000), Space(),    Pick(3000, 4000), Typed(L"0,3000"), Pick(0, 3000)};
    OnFangZhiPDB();
    CPaoDao_GouJian* ramp = OnlyRamp();
    ASSERT_NE(ramp, nullptr);
    ASSERT_EQ(ramp->outline.size(), 3u) << "the arc's end typed ended the input";
    EXPECT_DOUBLE_EQ(ramp->outline[1].point.x, 6000);
    EXPECT_DOUBLE_EQ(ramp->outline[2].point.y, 3000);
    for (const sys::PolyVertex& v : ramp->outline) EXPECT_EQ(v.bulge, 0.0f) << "no arc was closed";
    EXPECT_EQ(editor.prompts, (std::vector<std::wstring>{first, first, next, next, next, L"指定弧上一点", next, next,
                                                         L"指定弧上一点", L"指定弧线终点"}));
    EXPECT_EQ(editor.answers.size(), 1u) << "the last pick was never asked for";
    EXPECT_TRUE(app.prompts.empty()) << "nothing said";

    // The centre line's start typed ends the command; after it a typed text is let go.
    editor.prompts.clear();
    editor.answers = {Typed(L"0,1500"), Pick(0, 1500), Pick(6000, 1500), RightClick()};
    OnFangZhiGJWPDB();
    EXPECT_EQ(editor.prompts, std::vector<std::wstring>{L"指定坡道中心线起点"});
    EXPECT_TRUE(ramp->centreLine.empty());
    editor.answers = {Pick(1000, 1500), Typed(L"3000,1500"), Pick(5000, 1500), RightClick()};
    OnFangZhiGJWPDB();
    ASSERT_EQ(ramp->centreLine.size(), 2u);
    EXPECT_DOUBLE_EQ(ramp->centreLine[1].point.x, 5000);
    EXPECT_TRUE(app.prompts.empty());
}

TEST_F(RampCommands, ARightClickAtAnArcsEndKeepsThePointsAndTwoPointsMakeNothing) {
    editor.answers = {Pick(0, 0), Pick(6000, 0), Pick(6000, 3000), Space(), Pick(3000, 4000), RightClick()};
    OnFangZhiPDB();
    ASSERT_NE(OnlyRamp(), nullptr);
    EXPECT_EQ(OnlyRamp()->outline.size(), 3u);
    database.ramps.clear();
    database.floor.entities.clear();
    editor.answers = {Pick(0, 0), Pick(6000, 0), RightClick()};
    OnFangZhiPDB();
    EXPECT_TRUE(database.ramps.empty());
}

TEST_F(RampCommands, TheSlopeLineGoesToTheRampFoundAtItsSecondPointWithOneTrackPointPerVertex) {
    editor.answers = {Pick(0, 0), Pick(6000, 0), Pick(6000, 3000), Pick(0, 3000), RightClick()};
    OnFangZhiPDB();
    ASSERT_NE(OnlyRamp(), nullptr);
    // The jig finds the ramp while the second point is asked for: a point 150 outside the
    // outline counts through the diagonal probes 200 away.
    EXPECT_EQ(CGuiJi_Jig::FindRampAt(sys::Point2d(-150, 1500)), OnlyRamp());
    EXPECT_EQ(CGuiJi_Jig::FindRampAt(sys::Point2d(-250, 1500)), nullptr);
    editor.answers = {Pick(0, 1500), Pick(3000, 1500), Pick(6000, 1500), RightClick()};
    OnFangZhiGJWPDB();
    EXPECT_EQ(editor.prompts[editor.prompts.size() - 4], L"指定坡道中心线起点");
    EXPECT_EQ(editor.prompts.back(), L"指定坡道中心线下一点或[空格]三点定弧");
    CPaoDao_GouJian* ramp = OnlyRamp();
    ASSERT_EQ(ramp->centreLine.size(), 3u);
    ASSERT_EQ(ramp->trackPoints.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(ramp->trackPoints[static_cast<std::size_t>(i)].elevation, 0);
        EXPECT_EQ(ramp->trackPoints[static_cast<std::size_t>(i)].position, i);
    }
    // Drawn in plan: a text per track point (keys 1..3), the blue slope line.
    ramp->trackPoints[0].bottomBar.Parse(L"C10@150");
    drawtest::RecordingSink plan;
    ramp->WorldDraw(&plan, 0);
    ASSERT_EQ(plan.texts.size(), 3u);
    EXPECT_EQ(plan.texts[0].text, L"0.000,B:C10@150");
    EXPECT_EQ(plan.texts[2].text, L"0.000");
    EXPECT_FALSE(plan.CallsOf("DrawBulgePolyline").empty());
    EXPECT_EQ(plan.CallsOf("FillPolygon2d").size(), 2u) << "one shaded piece per stretch";
    // A line started away from every ramp changes nothing.
    editor.answers = {Pick(9000, 9000), Pick(9500, 9000), RightClick()};
    OnFangZhiGJWPDB();
    EXPECT_EQ(ramp->centreLine.size(), 3u);
}

TEST(RampCentreLine, AnArcEdgeTakesTheNearOutlineBulgeWhenTheyAgree) {
    const float quarter = static_cast<float>(std::tan(std::acos(-1.0) / 8)); // 0.4142
    const std::vector<sys::PolyVertex> outline = {sys::PolyVertex(0, 0), sys::PolyVertex(sys::Point2d(1000, 0), quarter),
                                                  sys::PolyVertex(2000, 1000), sys::PolyVertex(0, 1000)};
    struct Case {
        float bulge, expected;
    };
    for (const Case c : {Case{0.41f, quarter}, Case{0.36f, 0.36f}, Case{-0.41f, -0.41f}, Case{0.0f, 0.0f}}) {
        std::vector<sys::PolyVertex> line = {sys::PolyVertex(sys::Point2d(1020, 500), c.bulge), sys::PolyVertex(2000, 500)};
        MatchCentreLineBulges(line, outline);
        EXPECT_FLOAT_EQ(line[0].bulge, c.expected) << c.bulge;
    }
}

} // namespace
} // namespace haldric
