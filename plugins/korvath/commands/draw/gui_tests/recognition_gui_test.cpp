// Beam recognition in the host's own view, on the display: the beam module loaded as the host
// loads it, a project with three columns and an imported beam plan, and the user's clicks
// injected on the drawing panel's recognition buttons and the plan.
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/dialogs/message_box.h"
#include "plugins/korvath/commands/draw/gui_tests/module_on_screen.h"
#include "plugins/korvath/commands/draw/gui_tests/test_column.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/document/tool/tool_get_cad_entity.h"

namespace drawgui {
namespace {

constexpr int kBeamLinesButton = 1008;
constexpr int kRecogniseButton = 1011;

std::vector<std::wstring>& Messages() {
    static std::vector<std::wstring> messages;
    return messages;
}

int CALLBACK RecordMessage(void*, HWND, LPCWSTR text, LPCWSTR, UINT) {
    Messages().emplace_back(text != nullptr ? text : L"");
    return IDOK;
}

class RecognitionOnScreen : public ModuleOnScreen {
protected:
    const wchar_t* ModulePath() const override { return KORVATH_MODULE_PATH_W; }
    void RegisterTestClasses() override { theAppF.RegisterEntityClass(&TestColumn::ClassDesc); }
    double Scale() const override { return 20.0; }
    sys::Point2d Centre() const override { return {6000.0, 500.0}; }
    void SetUp() override {
        ModuleOnScreen::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        Messages().clear();
        PlatformSetMessageBoxHook(&RecordMessage, nullptr);
        host_.callbacks.at(L"绘制梁")();
        viewtest::Pump();
        panel_ = GetWindow(Pane(), GW_CHILD);
        ASSERT_NE(panel_, nullptr);
    }
    void TearDown() override {
        PlatformSetMessageBoxHook(nullptr, nullptr);
        ModuleOnScreen::TearDown();
    }

    // Three columns 600 square at x 0, 6000 and 12000 and a plan of one beam over them:
    // its sides on "梁", its annotation with its leader on "集中标注", an in-situ text over the
    // first support, and a hanger line on "吊筋" in the second span.
    void PlanWithColumns() {
        std::int32_t storey = 3000;
        Floor().GetProperty(2, &storey);
        for (double x : {0.0, 6000.0, 12000.0})
            AddColumn(x, 0, storey);
        sys::FloorDrawing& drawing = ImportDrawing();
        for (double x : {0.0, 6000.0, 12000.0}) {
            Line(drawing, x - 300, -300, x + 300, -300, L"柱");
            Line(drawing, x + 300, -300, x + 300, 300, L"柱");
            Line(drawing, x + 300, 300, x - 300, 300, L"柱");
            Line(drawing, x - 300, 300, x - 300, -300, L"柱");
        }
        for (double y : {-150.0, 150.0})
            Line(drawing, -300, y, 12300, y, L"梁");
        Line(drawing, 2500, 150, 2500, 1300, L"集中标注");
        Text(drawing, L"KL1(2) 300x600", 2600, 1600);
        Text(drawing, L"C8@100/200(2)", 2600, 1300);
        Text(drawing, L"2C25", 6700, 1000);
        Line(drawing, 8000, 60, 8600, 60, L"吊筋");
    }
    void Text(sys::FloorDrawing& drawing, const wchar_t* text, double x, double y) {
        AddDrawing(drawing, std::make_unique<sys::CadText>(text, -1, sys::Point2d(x, y), 250.0, 0.0, 0.8, 0),
                   L"集中标注");
    }
    void Press(int id) { SendMessageW(GetDlgItem(panel_, id), BM_CLICK, 0, 0); }
    bool PickAt(double x, double y) {
        return AnswerPrompt<sys::Tool_GetCadEntity>([&] { Click(x, y); });
    }
    bool EndPicking(double x, double y) {
        return AnswerPrompt<sys::Tool_GetCadEntity>([&] { RightClick(x, y); });
    }
    // Whether the next prompt is a pick of the drawing (the command goes on) or the command ends.
    bool NextIsPick() {
        struct Wait {
            RecognitionOnScreen* self;
        } wait{this};
        PumpUntil(
            [](void* c) {
                auto* self = static_cast<Wait*>(c)->self;
                auto* tool = dynamic_cast<sys::Tool_GetCadEntity*>(self->Doc().CurrentTool());
                return !self->Doc().IsCommandRunning() || (tool != nullptr && tool->Status() == -1);
            },
            &wait);
        return Doc().IsCommandRunning();
    }
    // Picks one entity of each of the three kinds, each loop ended by the right button.
    void PickThreeKinds() {
        Press(kBeamLinesButton);
        ASSERT_TRUE(PickAt(4000, 150)) << "beam lines";
        ASSERT_TRUE(EndPicking(9000, 3000));
        ASSERT_TRUE(PickAt(2500, 700)) << "leaders";
        ASSERT_TRUE(EndPicking(9000, 3000));
        ASSERT_TRUE(PickAt(8300, 60)) << "hanger marks";
        ASSERT_TRUE(EndPicking(9000, 3000));
        ASSERT_TRUE(WaitForCommandEnd());
    }

    HWND panel_ = nullptr;
};

TEST_F(RecognitionOnScreen, TheFirstBeamLinePickAsksForEveryKindTheSecondOnlyForBeamLines) {
    PlanWithColumns();
    PickThreeKinds();
    Press(kBeamLinesButton);
    ASSERT_TRUE(PickAt(4000, -150));
    ASSERT_TRUE(EndPicking(9000, 3000));
    EXPECT_FALSE(NextIsPick()) << "leaders and hanger marks are known: not asked again";
    ASSERT_TRUE(WaitForCommandEnd());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(RecognitionOnScreen, RecognisingWithoutLayersRunsThePickLoopsThenAsksForThem) {
    PlanWithColumns();
    Press(kRecogniseButton);
    // Each at a place of its own: a second press at the same place would be a double click.
    for (int loop = 0; loop < 3; ++loop)
        ASSERT_TRUE(EndPicking(9000 + 1000 * loop, 3000)) << loop;
    ASSERT_TRUE(WaitForCommandEnd());
    EXPECT_EQ(Messages(), std::vector<std::wstring>{L"请先进行【拾取图层】操作"});
    EXPECT_TRUE(Members("ZrdFoucs").empty());
}

TEST_F(RecognitionOnScreen, ABoxRecognitionCreatesItsBeamsInOneUndoableStep) {
    PlanWithColumns();
    PickThreeKinds();
    Press(kRecogniseButton);
    // The box around the plan, then the right button to start.
    ASSERT_NE(WaitForPrompt<sys::Tool_GetCadEntity>(), nullptr);
    Click(-1000, -2000);
    Click(13000, 2500);
    ASSERT_TRUE(EndPicking(13000, 2500));
    ASSERT_TRUE(WaitForCommandEnd());
    viewtest::Pump();

    const std::vector<sys::HandledObject*> beams = Members("ZrdFoucs");
    ASSERT_EQ(beams.size(), 1u);
    std::int32_t spans = 0;
    ASSERT_TRUE(beams[0]->GetProperty(11, &spans));
    EXPECT_EQ(spans, 2);
    Shot("QUARNEL_RECOGNITION_SHOT");
    if (std::getenv("QUARNEL_RECOGNITION_SHOT_3D") != nullptr) {
        Doc().SetStandardView(5, true); // 西南视图
        Shot("QUARNEL_RECOGNITION_SHOT_3D");
        Doc().SetStandardView(0, true);
    }
    EXPECT_TRUE(Db().Undo());
    EXPECT_TRUE(Members("ZrdFoucs").empty()) << "one undo takes the whole run back";
}

} // namespace
} // namespace drawgui
