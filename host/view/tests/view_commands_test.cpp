// The view's command functions on the document's command thread, answered with injected
// clicks and typing: positioning the floor's drawing sheet by one or two points, the member
// choices of printing and statistics, and the rebar print form over members boxed in the plan.
#include <cmath>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "host/frame/calc_context.h"
#include "host/print/print_table_form.h"
#include "host/quantity/tests/list_test_members.h"
#include "host/view/cad_view_command_ids.h"
#include "host/view/tests/view_fixture.h"
#include "platform/dialogs/message_box.h"
#include "platform/wm/inject.h"
#include "tolvek/sys/cad/cad_entity.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/db/floor_drawing.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/document/tool/tool_default.h"
#include "tolvek/sys/document/tool/tool_get_cad_entity.h"
#include "tolvek/sys/document/tool/tool_get_entity.h"
#include "tolvek/sys/document/tool/tool_get_point.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/geometry/bound2d.h"

namespace viewtest {
namespace {

// Model millimetres per pixel of the test's plan.
constexpr double kScale = 20.0;

class ViewCommandTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        if (HasFatalFailure())
            return;
        // An even client size puts the model origin on a pixel, so clicks land on whole
        // model points.
        RECT client{}, frame{};
        ::GetClientRect(view_->GetSafeHwnd(), &client);
        const HWND main = AfxGetMainWnd()->GetSafeHwnd();
        ::GetWindowRect(main, &frame);
        ::MoveWindow(main, frame.left, frame.top, frame.right - frame.left + client.right % 2,
                     frame.bottom - frame.top + client.bottom % 2, TRUE);
        Pump();
        sys::DocumentA& document = OpenDocument();
        sys::DocumentA::SetSnapSwitch(false);
        *document.View() = sys::ViewState();
        document.View()->scale = kScale;
        ::SetFocus(view_->GetSafeHwnd());
        Pump();
    }
    void TearDown() override {
        sys::DocumentA::SetSnapSwitch(true);
        ViewTest::TearDown();
    }

    sys::DocumentA& Doc() { return *view_->Document(); }
    sys::InBlockTable& Floor() {
        sys::InDatabase& db = *Doc().GetInDatabase();
        return *static_cast<sys::InBlockTable*>(db.Lookup(db.CurrentFloorId()));
    }
    sys::FloorDrawing* AttachDrawing() {
        auto owned = std::make_unique<sys::FloorDrawing>();
        sys::FloorDrawing* drawing = owned.get();
        Doc().GetInDatabase()->Drawings().push_back(std::move(owned));
        Floor().SetDrawing(drawing);
        auto entity = std::make_unique<sys::CadEntity>();
        entity->SetLayerName(L"轴线");
        drawing->Append(std::move(entity));
        return drawing;
    }

    // The screen point of a model point in the plan.
    POINT ScreenOf(double x, double y) {
        sys::Point3d window;
        Doc().WorldToScreen(sys::Point3d(x, y, 0), &window, 1);
        POINT p{static_cast<LONG>(std::lround(window.x)), static_cast<LONG>(std::lround(window.y))};
        ::ClientToScreen(view_->GetSafeHwnd(), &p);
        return p;
    }
    void ClickAt(double x, double y) {
        const POINT p = ScreenOf(x, y);
        PlatformInjectMouseMove(p.x, p.y, 0);
        PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
        PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    }
    void TypeLine(const std::wstring& text) {
        for (wchar_t c : text)
            PlatformInjectChar(static_cast<WCHAR>(c), 0);
        PlatformInjectKey(VK_RETURN, TRUE, 0, 0);
        PlatformInjectKey(VK_RETURN, FALSE, 0, 0);
    }
    void PressEscape() {
        PlatformInjectKey(VK_ESCAPE, TRUE, 0, 0);
        PlatformInjectKey(VK_ESCAPE, FALSE, 0, 0);
    }
    // Pumps until a point prompt waits; that prompt, or null. The input injected before is
    // dispatched first, so that a prompt it answered no longer waits: the prompt's tool lives
    // on the command thread's stack, and the next prompt's tool may take the answered one's
    // address, so an address tells one prompt from the next only by chance.
    sys::Tool_GetPoint* WaitForPointPrompt() {
        Pump();
        struct Wait {
            ViewCommandTest* self;
            sys::Tool_GetPoint* found;
        } wait{this, nullptr};
        const bool ok = PumpUntil(
            [](void* c) {
                auto* w = static_cast<Wait*>(c);
                w->found = dynamic_cast<sys::Tool_GetPoint*>(w->self->Doc().CurrentTool());
                return w->found && w->found->Status() == -1;
            },
            &wait);
        return ok ? wait.found : nullptr;
    }
    bool WaitForCommandEnd() {
        return PumpUntil([](void* c) { return !static_cast<sys::DocumentA*>(c)->IsCommandRunning(); }, &Doc());
    }
    // Waits for a prompt of the tool kind, boxes the model rectangle and ends the choice with
    // the right button.
    template <typename Tool> bool BoxAtPrompt(double x1, double y1, double x2, double y2) {
        const bool waiting = PumpUntil(
            [](void* c) {
                auto* tool = dynamic_cast<Tool*>(static_cast<sys::DocumentA*>(c)->CurrentTool());
                return tool && tool->Status() == -1;
            },
            &Doc());
        if (!waiting)
            return false;
        ClickAt(x1, y1);
        ClickAt(x2, y2);
        const POINT p = ScreenOf(x2, y2);
        PlatformInjectMouseMove(p.x, p.y, 0);
        PlatformInjectMouseButton(VK_RBUTTON, TRUE, 0);
        PlatformInjectMouseButton(VK_RBUTTON, FALSE, 0);
        return true;
    }
};

TEST_F(ViewCommandTest, OnePointMakesThePickedSheetPointTheOriginWithoutMovingTheImage) {
    sys::FloorDrawing* drawing = AttachDrawing();
    sys::Point3d before;
    Doc().WorldToScreen(sys::Point3d(1000, 2000, 0), &before, 1);

    Command(ID_DWG_POINT);
    ASSERT_NE(WaitForPointPrompt(), nullptr);
    ClickAt(1000, 2000);
    ASSERT_TRUE(WaitForCommandEnd());

    EXPECT_EQ(drawing->InsertionPoint().x, 1000);
    EXPECT_EQ(drawing->InsertionPoint().y, 2000);
    EXPECT_EQ(drawing->InsertionPoint().z, 0);
    // The sheet point that was shown at p is now at the origin, which shows where p was.
    sys::Point3d after;
    Doc().WorldToScreen(sys::Point3d(0, 0, 0), &after, 1);
    EXPECT_NEAR(after.x, before.x, 0.5);
    EXPECT_NEAR(after.y, before.y, 0.5);
    EXPECT_TRUE(boxes_.empty());
}

TEST_F(ViewCommandTest, TypingTwoStartsTwoPointModeAndAnyOtherTextAsksAgain) {
    sys::FloorDrawing* drawing = AttachDrawing();
    drawing->SetInsertionPoint(100, 200);

    Command(ID_DWG_POINT);
    ASSERT_NE(WaitForPointPrompt(), nullptr);
    TypeLine(L"x");
    ASSERT_NE(WaitForPointPrompt(), nullptr) << "asked again";
    TypeLine(L"20");
    ASSERT_NE(WaitForPointPrompt(), nullptr) << "the point on the sheet";
    ClickAt(5000, 0);
    ASSERT_NE(WaitForPointPrompt(), nullptr) << "the point in the model";
    ClickAt(0, 0);
    ASSERT_TRUE(WaitForCommandEnd());

    // offset + (a - b): the sheet moves 5000 to the left.
    EXPECT_EQ(drawing->InsertionPoint().x, 5100);
    EXPECT_EQ(drawing->InsertionPoint().y, 200);
}

// Only a pick is a point at the positioning's prompts: at "指定原点(两点定位输入2)" a typed text
// starting with 2 (full-width too, as the typing box folds it) chooses two points and any
// other, coordinates too, asks again; at "指定图纸上一点" and "指定构件上一点" a typed text ends
// the command with the sheet where it was. Nothing is said on the prompt line.
TEST_F(ViewCommandTest, TypedTextsAreNoPointsAtThePositioning) {
    sys::FloorDrawing* drawing = AttachDrawing();
    drawing->SetInsertionPoint(100, 200);
    const std::size_t said = ViewTestFrame::Prompts().size();
    Command(ID_DWG_POINT);
    for (const wchar_t* again : {L"1000,2000", L"x", L"-2"}) {
        ASSERT_NE(WaitForPointPrompt(), nullptr) << "asked again";
        TypeLine(again);
    }
    ASSERT_NE(WaitForPointPrompt(), nullptr);
    TypeLine(L"\uFF12");
    ASSERT_NE(WaitForPointPrompt(), nullptr) << "the point on the sheet";
    TypeLine(L"5000,0");
    ASSERT_TRUE(WaitForCommandEnd());
    EXPECT_EQ(drawing->InsertionPoint().x, 100);

    Command(ID_DWG_POINT);
    ASSERT_NE(WaitForPointPrompt(), nullptr);
    TypeLine(L"2a");
    ASSERT_NE(WaitForPointPrompt(), nullptr) << "the point on the sheet";
    ClickAt(5000, 0);
    ASSERT_NE(WaitForPointPrompt(), nullptr) << "the point in the model";
    TypeLine(L"0,0");
    ASSERT_TRUE(WaitForCommandEnd());
    EXPECT_EQ(drawing->InsertionPoint().x, 100);
    EXPECT_EQ(drawing->InsertionPoint().y, 200);
    EXPECT_EQ(ViewTestFrame::Prompts().size(), said);
}

TEST_F(ViewCommandTest, CancellingThePositionLeavesTheSheetAlone) {
    sys::FloorDrawing* drawing = AttachDrawing();
    drawing->SetInsertionPoint(7, 8);
    Command(ID_DWG_POINT);
    ASSERT_NE(WaitForPointPrompt(), nullptr);
    PressEscape();
    ASSERT_TRUE(WaitForCommandEnd());
    EXPECT_EQ(drawing->InsertionPoint().x, 7);
    EXPECT_EQ(drawing->InsertionPoint().y, 8);
}

// ---- the sheet's entities

class SheetCommandTest : public ViewCommandTest {
protected:
    void SetUp() override {
        ViewCommandTest::SetUp();
        if (HasFatalFailure())
            return;
        auto owned = std::make_unique<sys::FloorDrawing>();
        drawing_ = owned.get();
        Doc().GetInDatabase()->Drawings().push_back(std::move(owned));
        Floor().SetDrawing(drawing_);
        Floor().SetDrawingShown(true);
        // Two wall lines up left, a column line right, an axis line at the bottom.
        Add(-3000, 1000, -1000, 1000, L"墙");
        Add(-3000, 1500, -1000, 1500, L"墙");
        Add(2000, -1000, 3000, -1000, L"柱");
        Add(-3000, -3000, 3000, -3000, L"轴线");
    }
    void Add(double x1, double y1, double x2, double y2, const wchar_t* layer) {
        auto line = std::make_unique<sys::CadLine>(sys::Point2d(x1, y1), sys::Point2d(x2, y2));
        line->SetLayerName(layer);
        drawing_->Append(std::move(line));
    }
    // Waits for the sheet prompt, boxes the model rectangle and ends the choice.
    bool PickBox(double x1, double y1, double x2, double y2) { return BoxAtPrompt<sys::Tool_GetCadEntity>(x1, y1, x2, y2); }
    std::vector<std::int32_t> Flags() {
        std::vector<std::int32_t> flags;
        for (const sys::CadEntry& entry : drawing_->Entries())
            flags.push_back(entry.flags);
        return flags;
    }
    std::vector<std::wstring> Layers() {
        std::vector<std::wstring> layers;
        for (const sys::CadEntry& entry : drawing_->Entries())
            layers.push_back(entry.entity->LayerName());
        return layers;
    }
    sys::FloorDrawing* drawing_ = nullptr;
};

TEST_F(SheetCommandTest, HidingTwoPickedEntitiesOfOneLayerHidesThatLayer) {
    Command(ID_DWG_LHIDE);
    ASSERT_TRUE(PickBox(-4000, 2000, 0, 500));
    ASSERT_TRUE(WaitForCommandEnd());
    EXPECT_EQ(Flags(), (std::vector<std::int32_t>{2, 2, 0, 0}));
}

TEST_F(SheetCommandTest, ShowingPicksKeepsOnlyThePickedLayersVisible) {
    Command(ID_DWG_LSHOW);
    ASSERT_TRUE(PickBox(1500, -500, 3500, -1500));
    ASSERT_TRUE(WaitForCommandEnd());
    EXPECT_EQ(Flags(), (std::vector<std::int32_t>{2, 2, 0, 2}));

    // "全显" shows everything again at once.
    Command(ID_DWG_LALL);
    EXPECT_EQ(Flags(), (std::vector<std::int32_t>{0, 0, 0, 0}));
}

TEST_F(SheetCommandTest, DeletingRemovesExactlyThePickedEntries) {
    Command(ID_DWG_DELETE);
    ASSERT_TRUE(PickBox(-4000, 2000, 0, 500));
    ASSERT_TRUE(WaitForCommandEnd());
    EXPECT_EQ(Layers(), (std::vector<std::wstring>{L"柱", L"轴线"}));
    EXPECT_TRUE(Doc().CadPicks().empty());
}

TEST_F(SheetCommandTest, KeepingReplacesTheSheetByCopiesOfThePicksAndEnablesTheFrameAfterwards) {
    const sys::CadEntity* column = drawing_->Entries()[2].entity.get();
    Command(ID_DWG_KEEP);
    ASSERT_TRUE(PickBox(1500, -500, 3500, -1500));
    ASSERT_TRUE(WaitForCommandEnd());
    Pump();
    ASSERT_EQ(Layers(), (std::vector<std::wstring>{L"柱"}));
    EXPECT_NE(drawing_->Entries()[0].entity.get(), column);
    EXPECT_EQ(drawing_->Entries()[0].flags, 0);
    EXPECT_TRUE(::IsWindowEnabled(AfxGetMainWnd()->GetSafeHwnd()));
}

TEST_F(SheetCommandTest, MovingTranslatesThePicksAndCancellingTheEndLeavesThem) {
    auto* column = static_cast<sys::CadLine*>(drawing_->Entries()[2].entity.get());
    Command(ID_DWG_MOVE);
    ASSERT_TRUE(PickBox(1500, -500, 3500, -1500));
    ASSERT_NE(WaitForPointPrompt(), nullptr);
    ClickAt(0, 0);
    ASSERT_NE(WaitForPointPrompt(), nullptr);
    PressEscape();
    ASSERT_TRUE(WaitForCommandEnd());
    EXPECT_EQ(column->StartPoint().x, 2000);
    EXPECT_EQ(column->StartPoint().y, -1000);

    Command(ID_DWG_MOVE);
    ASSERT_TRUE(PickBox(1500, -500, 3500, -1500));
    ASSERT_NE(WaitForPointPrompt(), nullptr);
    ClickAt(0, 0);
    ASSERT_NE(WaitForPointPrompt(), nullptr);
    ClickAt(-1000, 400);
    ASSERT_TRUE(WaitForCommandEnd());
    EXPECT_EQ(column->StartPoint().x, 1000);
    EXPECT_EQ(column->StartPoint().y, -600);
}

// A typed text at "指定起点" or "指定终点" ends the move with the entities where they were.
TEST_F(SheetCommandTest, ATypedPointEndsTheMove) {
    auto* column = static_cast<sys::CadLine*>(drawing_->Entries()[2].entity.get());
    for (int picks = 0; picks < 2; ++picks) {
        Command(ID_DWG_MOVE);
        ASSERT_TRUE(PickBox(1500, -500, 3500, -1500));
        ASSERT_NE(WaitForPointPrompt(), nullptr);
        if (picks == 1) {
            ClickAt(0, 0);
            ASSERT_NE(WaitForPointPrompt(), nullptr);
        }
        TypeLine(picks == 0 ? L"0,0" : L"-1000,400");
        ASSERT_TRUE(WaitForCommandEnd()) << picks;
        EXPECT_EQ(column->StartPoint().x, 2000) << picks;
        EXPECT_EQ(column->StartPoint().y, -1000) << picks;
    }
}

struct Requests {
    int queries = 0;
    bool listNull = false;
    int count = -1;
    int prints = 0;
    sys::Bound2d range;
};
Requests g_requests;

void RecordRequests() {
    g_requests = {};
    HostViewLinks().runQuery = [](const std::uint64_t* handles, int count) {
        ++g_requests.queries;
        g_requests.listNull = handles == nullptr;
        g_requests.count = count;
    };
    HostViewLinks().showDrawingPrint = [](const sys::Bound2d& range, CWnd*) {
        ++g_requests.prints;
        g_requests.range = range;
        return true;
    };
    HostViewLinks().showRebarPrint = [](const std::uint64_t*, int, CWnd*) {
        ++g_requests.prints;
        return true;
    };
}

// The boxes shown, by their texts.
std::vector<std::wstring> g_boxes;

int CALLBACK RecordBox(void*, HWND, LPCWSTR text, LPCWSTR caption, UINT) {
    g_boxes.push_back(std::wstring(caption ? caption : L"") + L"|" + (text ? text : L""));
    return IDOK;
}

// The two print commands ask for their range or members whether or not a print form is
// linked: no box comes first; a choice made without a form goes nowhere.
TEST_F(ViewCommandTest, PrintCommandsWithoutTheirFormsStillAskAndShowNoBox) {
    HostViewLinks().showDrawingPrint = nullptr;
    HostViewLinks().showRebarPrint = nullptr;
    PlatformSetMessageBoxHook(&RecordBox, nullptr);
    g_boxes.clear();
    for (UINT id : {ID_PRINT_RANGE, ID_PRINT_MEMBERS}) {
        Command(id);
        ASSERT_TRUE(PumpUntil(
            [](void* c) {
                auto* document = static_cast<sys::DocumentA*>(c);
                return document->CurrentTool() != static_cast<sys::ToolBase*>(document->DefaultTool());
            },
            &Doc()))
            << id;
        PressEscape();
        ASSERT_TRUE(WaitForCommandEnd()) << id;
    }
    Command(ID_PRINT_RANGE);
    ASSERT_NE(WaitForPointPrompt(), nullptr);
    ClickAt(2000, 1000);
    ASSERT_NE(WaitForPointPrompt(), nullptr);
    ClickAt(-1000, -2000);
    ASSERT_TRUE(WaitForCommandEnd());
    Pump();
    EXPECT_EQ(g_boxes, std::vector<std::wstring>{});
    PlatformSetMessageBoxHook(nullptr, nullptr);
}

TEST_F(ViewCommandTest, StatisticsOfAllOrChosenFloorsReachTheViewAsServicesSixAndSeven) {
    RecordRequests();
    Command(ID_QUERY_GANGJING2);
    ASSERT_TRUE(PumpUntil([](void*) { return g_requests.queries == 1; }, nullptr));
    EXPECT_TRUE(g_requests.listNull);
    EXPECT_EQ(g_requests.count, 0);

    Command(ID_QUERY_FLOORS);
    ASSERT_TRUE(PumpUntil([](void*) { return g_requests.queries == 2; }, nullptr));
    EXPECT_TRUE(g_requests.listNull);
    EXPECT_EQ(g_requests.count, 1);
}

TEST_F(ViewCommandTest, PrintRangeSendsTheBoxOfTheTwoCorners) {
    RecordRequests();
    Command(ID_PRINT_RANGE);
    ASSERT_NE(WaitForPointPrompt(), nullptr);
    ClickAt(2000, 1000);
    ASSERT_NE(WaitForPointPrompt(), nullptr);
    ClickAt(-1000, -2000);
    ASSERT_TRUE(WaitForCommandEnd());

    ASSERT_EQ(g_requests.prints, 1);
    EXPECT_EQ(g_requests.range.min.x, -1000);
    EXPECT_EQ(g_requests.range.min.y, -2000);
    EXPECT_EQ(g_requests.range.max.x, 2000);
    EXPECT_EQ(g_requests.range.max.y, 1000);
}

// A typed text at either "选择打印范围" ends the choice: nothing is sent to print.
TEST_F(ViewCommandTest, ATypedCornerOfThePrintRangeEndsTheChoice) {
    RecordRequests();
    for (int picks = 0; picks < 2; ++picks) {
        Command(ID_PRINT_RANGE);
        ASSERT_NE(WaitForPointPrompt(), nullptr);
        if (picks == 1) {
            ClickAt(2000, 1000);
            ASSERT_NE(WaitForPointPrompt(), nullptr) << "the second corner";
        }
        TypeLine(L"-1000,-2000");
        ASSERT_TRUE(WaitForCommandEnd()) << picks;
    }
    Pump();
    EXPECT_EQ(g_requests.prints, 0);
}

TEST_F(ViewCommandTest, ACancelledChoiceRequestsNothingAndKeepsTheMemberList) {
    RecordRequests();
    CalcMemberList = {11, 12};
    for (UINT id : {ID_PRINT_MEMBERS, ID_QUERY_GANGJING, ID_PRINT_RANGE}) {
        Command(id);
        ASSERT_TRUE(PumpUntil(
            [](void* c) {
                auto* document = static_cast<sys::DocumentA*>(c);
                return document->CurrentTool() != static_cast<sys::ToolBase*>(document->DefaultTool());
            },
            &Doc()))
            << id;
        PressEscape();
        ASSERT_TRUE(WaitForCommandEnd()) << id;
    }
    Pump();
    EXPECT_EQ(g_requests.queries, 0);
    EXPECT_EQ(g_requests.prints, 0);
    EXPECT_EQ(CalcMemberList, (MemberIdList{11, 12}));
    CalcMemberList.clear();
}

// ---- the rebar print form over members picked in the plan

// The rebar list's stub member, drawn in the plan as one line so that a box picks it.
class PlanMember : public listtest::ListMember {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create() { return new (std::nothrow) PlanMember(); }
    using ListMember::ListMember;
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    void Write(sys::WriteStream* stream) const override {
        ListMember::Write(stream);
        for (double v : {from.x, from.y, to.x, to.y})
            stream->WriteDouble(v);
    }
    void Read(sys::ReadStream* stream) override {
        ListMember::Read(stream);
        for (double* v : {&from.x, &from.y, &to.x, &to.y})
            *v = stream->ReadDouble();
    }
    void WorldDraw(sys::WorldDraw* draw, int) override {
        if (draw) draw->DrawLine3d(from, to);
    }
    sys::Point3d from;
    sys::Point3d to;
};
const sys::ClassDescriptor PlanMember::ClassDesc = {"PlanMember", &listtest::ListMember::ClassDesc,
                                                    &PlanMember::Create};

class PrintMembersTest : public ViewCommandTest {
protected:
    void SetUp() override {
        ViewCommandTest::SetUp();
        if (HasFatalFailure())
            return;
        // The print form as the host's main frame links it to the view.
        HostViewLinks().showRebarPrint = MainFrameViewLinks().showRebarPrint;
    }
    void TearDown() override {
        host::print::CloseRebarPrintForm();
        ViewCommandTest::TearDown();
    }
    // A member on the current floor, a line from (x1, y) to (x2, y), with its stored bars.
    std::uint64_t AddMember(const wchar_t* label, double x1, double x2, double y,
                            std::vector<listtest::ListBar> bars) {
        sys::InDatabase& db = *Doc().GetInDatabase();
        sys::Transaction* transaction = db.BeginTransaction();
        PlanMember member(label);
        member.from = sys::Point3d(x1, y, 0);
        member.to = sys::Point3d(x2, y, 0);
        const std::uint64_t id = transaction->AddObject(&member);
        Floor().AppendEntity(&member);
        std::vector<std::uint64_t> ids;
        for (listtest::ListBar& bar : bars) {
            bar.SetOwnerId(id);
            ids.push_back(transaction->AddObject(&bar));
        }
        static_cast<PlanMember*>(transaction->GetObject(id, true))->bars = ids;
        transaction->Commit();
        return id;
    }
    // Waits for the member prompt, boxes the model rectangle and ends the choice.
    bool PickBox(double x1, double y1, double x2, double y2) { return BoxAtPrompt<sys::Tool_GetEntity>(x1, y1, x2, y2); }
};

TEST_F(PrintMembersTest, PrintMembersOpensTheRebarPrintFormOverTheMembersPickedInThePlan) {
    using listtest::ListBar;
    // Two equal beams up left, boxed; a column right, left out.
    const std::vector<ListBar> beamBars = {ListBar(0, L"C25", 4, 6000, L""), ListBar(0, L"A8", 30, 1600, L"")};
    const std::uint64_t beam1 = AddMember(L"KL1", -3000, -1000, 1000, beamBars);
    const std::uint64_t beam2 = AddMember(L"KL1", -3000, -1000, 1500, beamBars);
    const std::uint64_t column = AddMember(L"KZ1", 2000, 3000, -1000, {ListBar(0, L"C22", 12, 3600, L"")});

    Command(ID_PRINT_MEMBERS);
    ASSERT_TRUE(PickBox(-4000, 2000, 0, 500));
    ASSERT_TRUE(WaitForCommandEnd());
    ASSERT_TRUE(PumpUntil([](void*) { return host::print::ShownRebarPrintForm() != nullptr; }, nullptr));
    Pump();
    EXPECT_EQ(CalcMemberList, (MemberIdList{beam1, beam2}));

    host::print::PrintTableForm* form = host::print::ShownRebarPrintForm();
    const HWND window = form->GetSafeHwnd();
    EXPECT_TRUE(::IsWindowVisible(window));
    // One group of the two beams: its header and its two bars; nothing of the column.
    const auto& rows = form->Rows().rows;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].kind, host::print::PrintRowKind::MemberHeader);
    EXPECT_EQ(rows[0].pieceCount, 2);
    for (const host::print::PrintRow& row : rows) {
        ASSERT_NE(row.member, nullptr);
        EXPECT_TRUE(row.member->Handle() == beam1 || row.member->Handle() == beam2);
        EXPECT_NE(row.member->Handle(), column);
    }
    EXPECT_TRUE(boxes_.empty());

    host::print::CloseRebarPrintForm();
    Pump();
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_EQ(host::print::ShownRebarPrintForm(), nullptr);
    CalcMemberList.clear();
}

} // namespace
} // namespace viewtest
