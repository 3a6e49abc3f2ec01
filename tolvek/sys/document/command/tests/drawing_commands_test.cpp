// The drawing commands through the document with injected input: a chain of construction
// lines (each its own undo step), the crossing of two lines of the imported drawing, circles
// by typed and picked radius, texts placed with a typed text, and parallel copies of lines
// and circles with the remembered distance.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "tolvek/sys/builtin/zr_circle.h"
#include "tolvek/sys/builtin/zr_line2d.h"
#include "tolvek/sys/builtin/zr_text.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/db/floor_drawing.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/document/command/tests/edit_fixture.h"
#include "tolvek/sys/document/tool/tool_default.h"
#include "tolvek/sys/document/tool/tool_get_cad_entity.h"
#include "tolvek/sys/document/tool/tool_get_entity.h"
#include "tolvek/sys/document/tool/tool_get_point.h"

namespace {

using namespace edittest;
using sys::Point2d;

class DrawingCommands : public EditTest {
protected:
    std::wstring PointPrompt() {
        sys::Tool_GetPoint* tool = WaitFor<sys::Tool_GetPoint>();
        if (!tool) {
            ADD_FAILURE() << "no point prompt";
            return L"";
        }
        return tool->PromptText();
    }
    void Cancel() { CancelPrompt(); }
    std::uint64_t AddLine2d(double ax, double ay, double bx, double by) {
        sys::ZrLine2d line(Point2d(ax, ay), Point2d(bx, by));
        return AddObject(line);
    }
    std::uint64_t AddCircle(double x, double y, double r) {
        sys::ZrCircle circle(Point2d(x, y), r);
        return AddObject(circle);
    }
};

TEST_F(DrawingCommands, LineDrawsAChainOfSegmentsEachItsOwnStep) {
    const int undos = UndoCount();
    document_->RunCommandByName("Line");
    EXPECT_EQ(PointAnswer(-300, -200), L"指定起点");
    EXPECT_EQ(PointAnswer(-100, -200), L"指定下一点[交点(J)]");
    PointAnswer(-100, 100);
    PointAnswer(200, 160);
    ASSERT_NE(WaitFor<sys::Tool_GetPoint>(), nullptr);
    Type(L"x"); // any other text is ignored
    Cancel();
    ASSERT_TRUE(WaitIdle());
    const std::vector<std::uint64_t> lines = Listed();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(UndoCount(), undos + 3);
    const double ends[3][4] = {{-300, -200, -100, -200}, {-100, -200, -100, 100}, {-100, 100, 200, 160}};
    for (int i = 0; i < 3; ++i) {
        const auto* line = Stored<sys::ZrLine2d>(lines[static_cast<std::size_t>(i)]);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->Start().x, ends[i][0]) << i;
        EXPECT_EQ(line->Start().y, ends[i][1]) << i;
        EXPECT_EQ(line->End().x, ends[i][2]) << i;
        EXPECT_EQ(line->End().y, ends[i][3]) << i;
    }
    ASSERT_TRUE(document_->Undo());
    EXPECT_EQ(Listed().size(), 2u);
}

TEST_F(DrawingCommands, LineContinuesAtTheCrossingOfTwoDrawingLines) {
    sys::InDatabase* db = document_->GetInDatabase();
    auto drawing = std::make_unique<sys::FloorDrawing>();
    drawing->Append(std::make_unique<sys::CadLine>(Point2d(-400, 100), Point2d(-200, 100)));   // y = 100
    drawing->Append(std::make_unique<sys::CadLine>(Point2d(300, -300), Point2d(300, -100)));   // x = 300
    drawing->Append(std::make_unique<sys::CadLine>(Point2d(-400, -300), Point2d(-200, -300))); // y = -300
    Floor().SetDrawing(drawing.get());
    db->Drawings().push_back(std::move(drawing));

    document_->RunCommandByName("Line");
    PointAnswer(0, 0);
    ASSERT_NE(WaitFor<sys::Tool_GetPoint>(), nullptr);
    Type(L"J");
    ASSERT_NE(WaitFor<sys::Tool_GetCadEntity>(), nullptr);
    ClickModel(-300, 100);
    ASSERT_NE(WaitFor<sys::Tool_GetCadEntity>(), nullptr);
    ClickModel(300, -200);
    // Two parallel lines continue nothing and ask again.
    EXPECT_EQ(PointPrompt(), L"指定下一点[交点(J)]");
    Type(L"j");
    ASSERT_NE(WaitFor<sys::Tool_GetCadEntity>(), nullptr);
    ClickModel(-300, 100);
    ASSERT_NE(WaitFor<sys::Tool_GetCadEntity>(), nullptr);
    ClickModel(-300, -300);
    EXPECT_EQ(PointPrompt(), L"指定下一点[交点(J)]");
    Cancel();
    ASSERT_TRUE(WaitIdle());
    const std::vector<std::uint64_t> lines = Listed();
    ASSERT_EQ(lines.size(), 1u);
    const auto* line = Stored<sys::ZrLine2d>(lines[0]);
    EXPECT_EQ(line->Start().x, 0.0);
    EXPECT_NEAR(line->End().x, 300.0, 1e-9);
    EXPECT_NEAR(line->End().y, 100.0, 1e-9);
}

// Points typed as absolute "x,y" go in as picks there: a line from (0, 0) to (300, 400), and
// a circle about (-100, 50) through (200, 450), sqrt(300² + 400²) = 500 away.
TEST_F(DrawingCommands, TypedPointsAreTakenAsPicks) {
    document_->RunCommandByName("Line");
    ASSERT_NE(WaitFor<sys::Tool_GetPoint>(), nullptr);
    Type(L"0,0");
    EXPECT_EQ(PointPrompt(), L"指定下一点[交点(J)]");
    Type(L"300,400");
    ASSERT_NE(WaitFor<sys::Tool_GetPoint>(), nullptr);
    Cancel();
    ASSERT_TRUE(WaitIdle());
    std::vector<std::uint64_t> listed = Listed();
    ASSERT_EQ(listed.size(), 1u);
    const auto* line = Stored<sys::ZrLine2d>(listed[0]);
    EXPECT_EQ(line->Start().x, 0.0);
    EXPECT_EQ(line->Start().y, 0.0);
    EXPECT_EQ(line->End().x, 300.0);
    EXPECT_EQ(line->End().y, 400.0);

    document_->RunCommandByName("Circle");
    ASSERT_NE(WaitFor<sys::Tool_GetPoint>(), nullptr);
    Type(L"-100,50");
    EXPECT_EQ(PointPrompt(), L"指定半径");
    Type(L"200,450");
    ASSERT_TRUE(WaitIdle());
    listed = Listed();
    ASSERT_EQ(listed.size(), 2u);
    const auto* circle = Stored<sys::ZrCircle>(listed[1]);
    EXPECT_EQ(circle->Center().x, -100.0);
    EXPECT_EQ(circle->Center().y, 50.0);
    EXPECT_NEAR(circle->Radius(), 500.0, 1e-9);
}

TEST_F(DrawingCommands, CircleAsksAgainForARadiusNotAboveOne) {
    document_->RunCommandByName("Circle");
    EXPECT_EQ(PointAnswer(-100, 50), L"指定圆心");
    EXPECT_EQ(PointPrompt(), L"指定半径");
    struct Refused {
        const wchar_t* typed;
        const wchar_t* said;
    };
    const Refused refused[] = {
        {L"0.5", L"半径 0.5 不在 1.001～1000000000 之间，请重新输入"},
        {L"1", L"半径 1 不在 1.001～1000000000 之间，请重新输入"},
        {L"-3", L"半径 -3 不在 1.001～1000000000 之间，请重新输入"},
        {L"abc", L"半径 “abc” 不是数，请输入 1.001～1000000000 之间的数"},
        {L"500ab", L"半径 “500ab” 不是数，请输入 1.001～1000000000 之间的数"},
        {L"", L"半径 未填写，请输入 1.001～1000000000 之间的数"},
    };
    for (const Refused& r : refused) {
        Type(r.typed);
        EXPECT_EQ(PointPrompt(), L"指定半径") << "asked again";
        EXPECT_EQ(App().Prompts().back(), r.said);
    }
    Type(L"300");
    ASSERT_TRUE(WaitIdle());
    std::vector<std::uint64_t> listed = Listed();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(Stored<sys::ZrCircle>(listed[0])->Radius(), 300.0);
    EXPECT_EQ(Stored<sys::ZrCircle>(listed[0])->Center().x, -100.0);

    document_->RunCommandByName("Circle");
    PointAnswer(-100, 50);
    PointAnswer(200, 50);
    ASSERT_TRUE(WaitIdle());
    listed = Listed();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(Stored<sys::ZrCircle>(listed[1])->Radius(), 300.0);
}

TEST_F(DrawingCommands, CircleEndsWithoutACircleOnATooSmallPickOrACancel) {
    for (const UINT button : {static_cast<UINT>(VK_LBUTTON), static_cast<UINT>(VK_RBUTTON)}) {
        document_->RunCommandByName("Circle");
        PointAnswer(-100, 50);
        ASSERT_NE(WaitFor<sys::Tool_GetPoint>(), nullptr);
        ClickModel(-100, 50, button); // the centre itself: a radius of 0
        ASSERT_TRUE(WaitIdle()) << "not asked again";
        EXPECT_TRUE(Listed().empty()) << button;
    }
}

TEST_F(DrawingCommands, TextPlacesTheTypedTextAtEveryPick) {
    document_->RunCommandByName("Text");
    EXPECT_EQ(PointAnswer(-200, 0), L"指定插入点");
    Type(L"柱A");
    PointAnswer(0, 0);
    PointAnswer(200, 100);
    Cancel();
    ASSERT_TRUE(WaitIdle());
    const std::vector<std::uint64_t> listed = Listed();
    ASSERT_EQ(listed.size(), 3u);
    const std::wstring texts[3] = {L"", L"柱A", L"柱A"};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto* text = Stored<sys::ZrText>(listed[i]);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->Text(), texts[i]) << i;
        EXPECT_EQ(text->Height(), 200.0f);
    }
    EXPECT_EQ(Stored<sys::ZrText>(listed[2])->Position().x, 200.0);
}

TEST_F(DrawingCommands, OffsetMakesParallelCopiesAtTheRememberedDistance) {
    const std::uint64_t line = AddLine2d(-300, 0, 100, 0);
    const std::uint64_t circle = AddCircle(300, -200, 100);
    document_->RunCommandByName("Offset");
    const std::wstring asked = PointPrompt();
    // A distance of nothing or a text that is no number is named and asked again, the
    // remembered distance kept; a fraction is rounded and said.
    struct Refused {
        const wchar_t* typed;
        const wchar_t* said;
    };
    const Refused refused[] = {
        {L"abc", L"偏移距离 “abc” 不是数，请输入 -2147483647～2147483647 之间的数"},
        {L"300ab", L"偏移距离 “300ab” 不是数，请输入 -2147483647～2147483647 之间的数"},
        {L"2147483648", L"偏移距离 2147483648 不在 -2147483647～2147483647 之间，请重新输入"},
        // 0 is remembered (a cancel then ends the command), said and asked again.
        {L"0", L"偏移距离 0 不能偏移，请输入不为 0 的距离"},
    };
    for (const Refused& r : refused) {
        Type(r.typed);
        EXPECT_EQ(PointPrompt(), std::wstring(r.typed) == L"0" ? L"指定偏移距离：0" : asked)
            << "asked again, the distance kept";
        EXPECT_EQ(App().Prompts().back(), r.said);
    }
    Type(L"60.9");
    sys::Tool_GetEntity* pick = WaitFor<sys::Tool_GetEntity>();
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(pick->PromptText(), L"选择对象");
    EXPECT_EQ(App().Prompts().back(), L"偏移距离 60.9 已取整为 61");
    ClickModel(-100, 0);
    EXPECT_EQ(PointAnswer(-100, -200), L"指定点：61") << "the side point, below the line";
    ASSERT_NE(WaitFor<sys::Tool_GetEntity>(), nullptr);
    ClickModel(400, -200);  // the circle's rim
    PointAnswer(300, -200); // inside: 100 - 61
    ASSERT_NE(WaitFor<sys::Tool_GetEntity>(), nullptr);
    Cancel();
    ASSERT_TRUE(WaitIdle());
    std::vector<std::uint64_t> listed = Listed();
    ASSERT_EQ(listed.size(), 4u);
    const auto* parallel = Stored<sys::ZrLine2d>(listed[2]);
    ASSERT_NE(parallel, nullptr);
    EXPECT_EQ(parallel->Start().x, -300.0);
    EXPECT_EQ(parallel->Start().y, -61.0);
    EXPECT_EQ(parallel->End().y, -61.0);
    const auto* inner = Stored<sys::ZrCircle>(listed[3]);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->Radius(), 39.0); // 100 - 61

    // The next run starts with 61 shown; an inward offset past the centre makes nothing.
    document_->RunCommandByName("Offset");
    EXPECT_EQ(PointPrompt(), L"指定偏移距离：61");
    Type(L"150");
    ASSERT_NE(WaitFor<sys::Tool_GetEntity>(), nullptr);
    ClickModel(400, -200);
    PointAnswer(300, -200);
    ASSERT_NE(WaitFor<sys::Tool_GetEntity>(), nullptr);
    Cancel();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Listed().size(), 4u);
    EXPECT_NE(Stored<sys::ZrLine2d>(line), nullptr);
    EXPECT_NE(Stored<sys::ZrCircle>(circle), nullptr);

    // A negative distance offsets a line away from the picked side: the side point lies below
    // the line along y = 0, the copy 40 above it.
    document_->RunCommandByName("Offset");
    Type(L"-40");
    ASSERT_NE(WaitFor<sys::Tool_GetEntity>(), nullptr);
    ClickModel(-100, 0);
    EXPECT_EQ(PointAnswer(-100, -200), L"指定点：-40");
    ASSERT_NE(WaitFor<sys::Tool_GetEntity>(), nullptr);
    Cancel();
    ASSERT_TRUE(WaitIdle());
    listed = Listed();
    ASSERT_EQ(listed.size(), 5u);
    const auto* above = Stored<sys::ZrLine2d>(listed[4]);
    ASSERT_NE(above, nullptr);
    EXPECT_EQ(above->Start().y, 40.0);
    EXPECT_EQ(above->End().y, 40.0);
}

// The offset's distance measured between two typed points, and its side typed: a text that
// is no point at either is named and asked again. From 0,0 to 30,40 is 50 (3-4-5); the side
// 0,-100 lies below the line along y = 0, whose copy then runs along y = -50.
TEST_F(DrawingCommands, OffsetTakesTypedPointsForItsDistanceAndSide) {
    AddLine2d(-300, 0, 100, 0);
    document_->RunCommandByName("Offset");
    PointPrompt();
    Type(L"0,0");
    EXPECT_EQ(PointPrompt(), L"指定第二点");
    Type(L"thirty");
    EXPECT_EQ(PointPrompt(), L"指定第二点") << "asked again";
    EXPECT_EQ(App().Prompts().back(), L"指定第二点：“thirty”不是坐标，请输入 x,y（毫米）或点取");
    Type(L"30,40");
    ASSERT_NE(WaitFor<sys::Tool_GetEntity>(), nullptr);
    ClickModel(-100, 0);
    EXPECT_EQ(PointPrompt(), L"指定点：50");
    Type(L"below");
    EXPECT_EQ(PointPrompt(), L"指定点：50") << "asked again";
    EXPECT_EQ(App().Prompts().back(), L"指定点：50：“below”不是坐标，请输入 x,y（毫米）或点取");
    Type(L"0,-100");
    ASSERT_NE(WaitFor<sys::Tool_GetEntity>(), nullptr);
    Cancel();
    ASSERT_TRUE(WaitIdle());
    const std::vector<std::uint64_t> listed = Listed();
    ASSERT_EQ(listed.size(), 2u);
    const auto* parallel = Stored<sys::ZrLine2d>(listed[1]);
    ASSERT_NE(parallel, nullptr);
    EXPECT_EQ(parallel->Start().x, -300.0);
    EXPECT_EQ(parallel->Start().y, -50.0);
    EXPECT_EQ(parallel->End().y, -50.0);
}

} // namespace
