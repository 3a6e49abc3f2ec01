// The drawing commands through the document with injected input: a chain of construction
// lines (each its own undo step), the crossing of two lines of the imported drawing, circles
// by typed and picked radius, texts placed with a typed text, and parallel copies of lines
// and circles with the remembered distance; typed texts as each prompt reads them.
#include <cmath>
#include <iterator>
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

// No prompt of "Line" or "Circle" reads coordinates: a typed text at "指定起点" or "指定圆心"
// ends the command, and at "指定下一点[交点(J)]" any typed text but J is ignored and the
// prompt repeats. Nothing is said.
TEST_F(DrawingCommands, TypedTextsAreNoPoints) {
    const std::size_t said = App().Prompts().size();
    for (const char* command : {"Line", "Circle"}) {
        for (const wchar_t* typed : {L"0,0", L"abc"}) {
            document_->RunCommandByName(command);
            ASSERT_NE(WaitFor<sys::Tool_GetPoint>(), nullptr);
            Type(typed);
            ASSERT_TRUE(WaitIdle()) << command;
            EXPECT_TRUE(Listed().empty()) << command;
        }
    }
    document_->RunCommandByName("Line");
    EXPECT_EQ(PointAnswer(0, 0), L"指定起点");
    for (const wchar_t* typed : {L"300,400", L"abc", L"jj", L"300"}) {
        EXPECT_EQ(PointPrompt(), L"指定下一点[交点(J)]");
        Type(typed);
    }
    EXPECT_EQ(PointAnswer(300, 100), L"指定下一点[交点(J)]");
    ASSERT_NE(WaitFor<sys::Tool_GetPoint>(), nullptr);
    Cancel();
    ASSERT_TRUE(WaitIdle());
    const std::vector<std::uint64_t> listed = Listed();
    ASSERT_EQ(listed.size(), 1u) << "only the pick drew a line";
    const auto* line = Stored<sys::ZrLine2d>(listed[0]);
    EXPECT_EQ(line->Start().x, 0.0);
    EXPECT_NEAR(line->End().x, 300.0, 1e-9);
    EXPECT_NEAR(line->End().y, 100.0, 1e-9);
    EXPECT_EQ(App().Prompts().size(), said);
}

// A typed radius is the decimal number at the start of the text (0 for none), asked again
// without a word while it is not above 1. One beyond what the circle's record holds would be
// saved as another circle: asked again as well.
TEST_F(DrawingCommands, CircleAsksAgainForARadiusNotAboveOne) {
    const std::size_t said = App().Prompts().size();
    struct Taken {
        const wchar_t* typed;
        double radius;
    };
    const Taken taken[] = {
        {L"300", 300}, {L"500ab", 500}, {L"1.0004", 1.0004}, {L"200,450", 200}, {L" 2e3", 2000},
    };
    for (const Taken& t : taken) {
        document_->RunCommandByName("Circle");
        EXPECT_EQ(PointAnswer(-100, 50), L"指定圆心");
        for (const wchar_t* again : {L"0.5", L"1", L"-3", L"abc", L"", L"1e39", L"1e999"}) {
            EXPECT_EQ(PointPrompt(), L"指定半径");
            Type(again);
        }
        EXPECT_EQ(PointPrompt(), L"指定半径") << "asked again";
        Type(t.typed);
        ASSERT_TRUE(WaitIdle());
        const std::vector<std::uint64_t> listed = Listed();
        ASSERT_FALSE(listed.empty());
        const auto* circle = Stored<sys::ZrCircle>(listed.back());
        ASSERT_NE(circle, nullptr);
        // The record keeps the radius as a float.
        EXPECT_NEAR(circle->Radius(), t.radius, 1e-6) << std::wstring(t.typed).size();
        EXPECT_EQ(circle->Center().x, -100.0);
    }
    EXPECT_EQ(Listed().size(), std::size(taken));
    EXPECT_EQ(App().Prompts().size(), said);

    document_->RunCommandByName("Circle");
    PointAnswer(-100, 50);
    PointAnswer(200, 50);
    ASSERT_TRUE(WaitIdle());
    const std::vector<std::uint64_t> listed = Listed();
    EXPECT_EQ(Stored<sys::ZrCircle>(listed.back())->Radius(), 300.0);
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

// The typed distance is the decimal number at the start of the text cut to an integer: one
// of 0 is remembered and asked again; any other ends the first prompt. Nothing is said. A
// distance beyond the int it is kept in would wrap: it is held at the int's end.
TEST_F(DrawingCommands, OffsetMakesParallelCopiesAtTheRememberedDistance) {
    const std::size_t said = App().Prompts().size();
    const std::uint64_t line = AddLine2d(-300, 0, 100, 0);
    const std::uint64_t circle = AddCircle(300, -200, 100);
    document_->RunCommandByName("Offset");
    PointPrompt();
    for (const wchar_t* zero : {L"abc", L"0.9", L"-0.5", L"0,5", L""}) {
        Type(zero);
        EXPECT_EQ(PointPrompt(), L"指定偏移距离：0") << "0 remembered and asked again";
    }
    Type(L"60.9ab");
    sys::Tool_GetEntity* pick = WaitFor<sys::Tool_GetEntity>();
    ASSERT_NE(pick, nullptr);
    EXPECT_EQ(pick->PromptText(), L"选择对象");
    ClickModel(-100, 0);
    EXPECT_EQ(PointAnswer(-100, -200), L"指定点：60") << "the side point, below the line";
    ASSERT_NE(WaitFor<sys::Tool_GetEntity>(), nullptr);
    ClickModel(400, -200);  // the circle's rim
    PointAnswer(300, -200); // inside: 100 - 60
    ASSERT_NE(WaitFor<sys::Tool_GetEntity>(), nullptr);
    Cancel();
    ASSERT_TRUE(WaitIdle());
    std::vector<std::uint64_t> listed = Listed();
    ASSERT_EQ(listed.size(), 4u);
    const auto* parallel = Stored<sys::ZrLine2d>(listed[2]);
    ASSERT_NE(parallel, nullptr);
    EXPECT_EQ(parallel->Start().x, -300.0);
    EXPECT_EQ(parallel->Start().y, -60.0);
    EXPECT_EQ(parallel->End().y, -60.0);
    const auto* inner = Stored<sys::ZrCircle>(listed[3]);
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->Radius(), 40.0); // 100 - 60

    // The next run starts with 60 shown; an inward offset past the centre makes nothing.
    document_->RunCommandByName("Offset");
    EXPECT_EQ(PointPrompt(), L"指定偏移距离：60");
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

    // Beyond the int: held at its end, not wrapped to a negative distance.
    document_->RunCommandByName("Offset");
    Type(L"3000000000");
    ASSERT_NE(WaitFor<sys::Tool_GetEntity>(), nullptr);
    ClickModel(-100, 0);
    EXPECT_EQ(PointPrompt(), L"指定点：2147483647");
    Cancel();
    ASSERT_TRUE(WaitIdle());

    // A 0 remembered and then a cancel: the command ends at once.
    document_->RunCommandByName("Offset");
    Type(L"0");
    EXPECT_EQ(PointPrompt(), L"指定偏移距离：0");
    Cancel();
    ASSERT_TRUE(WaitIdle());
    EXPECT_EQ(Listed().size(), 5u);
    EXPECT_EQ(App().Prompts().size(), said);
}

// Only a pick is a point at the offset's prompts: "0,0" typed at the first is the distance 0;
// a typed text at "指定第二点" keeps the distance; one at "指定点：" ends the command. From
// -300,-250 to 0,150 is 500 (3-4-5), both far from the line for the view to snap to it, and
// apart enough for the cursor not to be aligned with the first.
TEST_F(DrawingCommands, OffsetTakesOnlyPicksForItsDistanceAndSide) {
    AddLine2d(-300, 0, 100, 0);
    document_->RunCommandByName("Offset");
    PointPrompt();
    Type(L"0,0");
    EXPECT_EQ(PointPrompt(), L"指定偏移距离：0");
    EXPECT_EQ(PointAnswer(0, 200), L"指定偏移距离：0");
    EXPECT_EQ(PointPrompt(), L"指定第二点");
    Type(L"30,240");
    ASSERT_TRUE(WaitIdle()) << "the distance stays 0: the command ends";

    document_->RunCommandByName("Offset");
    PointAnswer(-300, -250);
    EXPECT_EQ(PointAnswer(0, 150), L"指定第二点");
    ASSERT_NE(WaitFor<sys::Tool_GetEntity>(), nullptr);
    ClickModel(-100, 0);
    EXPECT_EQ(PointPrompt(), L"指定点：500");
    Type(L"0,-100");
    ASSERT_TRUE(WaitIdle()) << "a typed side ends the command";
    EXPECT_EQ(Listed().size(), 1u);
}

} // namespace
