/*
 * Runs the stair editor's window, which loads a stair's assemblies into canvas shapes, lets them
 * be changed there and writes them back on commit. The stair is looked up by its id each time it
 * is needed, while the shapes hold the state being edited. LayoutFlights derives each flight's
 * position and direction from those shapes, so it has to run again after flights are added or
 * removed. modifiedCount rises and falls with edits, undo and redo, and decides whether closing
 * asks to save.
 */
#include "plugins/mirvale/editor/form_lt_sj.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cwchar>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls/commctrl_status_bar.h"
#include "plugins/mirvale/common/beam_search.h"
#include "plugins/mirvale/common/host_access.h"
#include "plugins/mirvale/editor/cshape_lt_duan.h"
#include "plugins/mirvale/stair/cmirvale_sp.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/prompt/typed_leading_number.h"
#include "tolvek/sys/prompt/typed_number_refusal.h"
#include "tolvek/ui/plugin/form_status_bar.h"
#include "tolvek/ui/plugin/opening_editor_size.h"
#include "tolvek/ui/text/typed_number.h"

namespace mirvale {

namespace {

constexpr int kTextOnly = 2;
constexpr int kImageOnly = 0;
constexpr int kLabelAndText = 1;
// The module's tool strip: the flight type, undo, redo, the measure (16 x 16, white the key).
constexpr int kToolStrip = 103;
// The form's size, taken from the main window the first time and kept for later loads.
std::int32_t formWidth = -1;
std::int32_t formHeight = -1;
// "梯段": flights of a double-flight stair, pairs of a scissor stair. A thousand is far more
// than a stair has and keeps a slip from copying flights without end.
// Every flight added is a copy laid out on the canvas: a count typed by the thousand or the
// million would fill the memory and hold the form for as long.
constexpr ui::NumberField kFlightCountField{L"梯段", 1, 1000, 0, nullptr};
// The box's text as the count reads it.
constexpr std::size_t kFlightCountText = 20;

int ShowMessage(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type) {
    return MessageBoxW(owner, text, caption, type);
}

// +1 when the stair's placement turns the across axis to the upper half-plane or onto its
// left edge, else -1: the side view then keeps the stair's own hand.
int ViewDirection(const CMirvale_SP& stair) {
    sys::Matrix44 m;
    stair.StairTransform(m);
    const double x = m.m[1][0];
    const double y = m.m[1][1];
    // The limit lies 0.001 above a quarter turn, so an axis pointing straight up, (0, 1), still
    // gives 1 despite rounding. (-1, 0) has the angle π and gives -1; negative angles give 1.
    return std::atan2(y, x) < 1.5717963267948964 ? 1 : -1;
}

} // namespace

// Returns a reference to the stored function, so assigning to it replaces the message box for each
// question and warning this form shows.
Form_LT_SJ::MessageFunction& Form_LT_SJ::Messages() {
    static MessageFunction function = &ShowMessage;
    return function;
}

Form_LT_SJ::Form_LT_SJ() : canvasHost(canvas) {
    // The flight drawing reaches the stair and the support width through this pointer, and draws
    // nothing while it is null.
    canvas.form = this;
    SetText(L"楼梯编辑");
    SetStartPosition(2);
    SetBorderStyle(6);
    SetMinimizeBox(true);
    SetMaximizeBox(true);
    toolBar.SetBounds(0, 0, 900, 24);
    toolBar.AddButton(L"确定", ui::MakeEventHandler(this, &Form_LT_SJ::OnCommitClick), 0, kTextOnly, 0);
    flightCountBox = toolBar.AddComboBox(L"梯段", 24, true, 1);
    flightCountBox->AddItem(L"1\n2\n3\n4\n");
    flightCountBox->SelectionChanged = ui::MakeEventHandler(this, &Form_LT_SJ::OnFlightCountChanged);
    flightCountBox->TextChanged = ui::MakeEventHandler(this, &Form_LT_SJ::OnFlightCountChanged);
    // The formwork edition draws no bars, and it goes without the buttons 通长, 直锚 and 断面.
    const bool formwork = IsFormworkEdition();
    if (!formwork) {
        toolBar.AddButton(L"通长", ui::MakeEventHandler(this, &Form_LT_SJ::OnFullLengthClick), 0, kTextOnly, 0);
        toolBar.AddButton(L"直锚", ui::MakeEventHandler(this, &Form_LT_SJ::OnStraightAnchorClick), 0, kTextOnly, 0);
    }
    flightTypeButton = std::make_unique<ToolDropDown>(
        toolBar, L"梯段类型", 0, kLabelAndText,
        std::initializer_list<ToolDropDown::Item>{{L"AT", 1}, {L"BT", 2}, {L"CT", 3}, {L"DT", 4}, {L"ET", 5},
                                                  {L"ATa", 21}, {L"CTa", 22}, {L"BTb", 23}, {L"DTb", 24}});
    // The drop-down's choice comes as a menu command with the item's id.
    toolBar.MenuCommand = ui::MakeEventHandler(this, &Form_LT_SJ::OnFlightTypeChosen);
    // The same handler is set on the canvas host, so menu commands arriving there are treated like
    // the tool bar's.
    canvasHost.MenuCommand = ui::MakeEventHandler(this, &Form_LT_SJ::OnFlightTypeChosen);
    toolBar.AddButton(L"镜像", ui::MakeEventHandler(this, &Form_LT_SJ::OnMirrorClick), 0, kTextOnly, 0);
    if (!formwork)
        toolBar.AddButton(L"断面", ui::MakeEventHandler(this, &Form_LT_SJ::OnSectionClick), 0, kTextOnly, 0);
    toolBar.AddButton(L"标注", ui::MakeEventHandler(this, &Form_LT_SJ::OnMeasureClick), 3, kImageOnly, 0);
    toolBar.AddSeparator();
    toolBar.AddButton(L"撤销", ui::MakeEventHandler(this, &Form_LT_SJ::OnUndoClick), 1, kImageOnly, 0);
    toolBar.AddButton(L"重做", ui::MakeEventHandler(this, &Form_LT_SJ::OnRedoClick), 2, kImageOnly, 0);
    AddChild(&toolBar);
    AddChild(&canvasHost);
}

Form_LT_SJ::~Form_LT_SJ() {
    // This body runs before any member is destroyed, so the canvas is emptied while the host built
    // on it still exists.
    canvas.Detach();
    canvas.Clear();
}

// Gives null for id 0, for no open database and for an object that is not a stair, so callers must
// test the result.
const CMirvale_SP* Form_LT_SJ::ReadStair() const {
    sys::Database* database = sys::OpenDatabase();
    if (database == nullptr || stairId == 0) return nullptr;
    return dynamic_cast<const CMirvale_SP*>(database->GetObject(stairId));
}

void Form_LT_SJ::Open(std::uint64_t id) {
    // An open window switches to another stair in place. Otherwise the id is stored first, because
    // OnLoad reads the stair through it.
    if (Hwnd() != nullptr && id != stairId) {
        stairId = id;
        canvas.Clear();
        LoadFromStair();
        canvas.Redraw();
    }
    stairId = id;
    ShowModeless(nullptr);
}

bool Form_LT_SJ::LoadFromStair() {
    const CMirvale_SP* stair = ReadStair();
    if (stair == nullptr) return false;
    for (const LT_ZZ& assembly : stair->assemblies) {
        auto shape = std::make_unique<CShape_LT_Duan>(&canvas);
        shape->assembly = assembly;
        // The canvas takes over the shape from the unique_ptr here.
        canvas.AddShape(shape.release());
    }
    canvas.AddShape(std::make_unique<CShape_LB>(&canvas).release());
    // Loading is not an edit: nothing to undo.
    canvas.undoStack.Clear();
    canvas.redoStack.Clear();
    LayoutFlights();
    if (flightCountBox != nullptr) flightCountBox->SetText(std::to_wstring(stair->RunCount()).c_str());
    // Kept for DrawFlightDetail, which uses it as the upper support of the last flight's bars.
    supportWidth = stair->FindTopLandingSupport();
    if (canvas.Window() != nullptr) canvas.ZoomExtents();
    return true;
}

// Places the flights from the assemblies on the canvas rather than those stored in the stair, so
// edits not yet saved count.
void Form_LT_SJ::LayoutFlights() {
    const CMirvale_SP* stair = ReadStair();
    if (stair == nullptr) return;
    const std::vector<CShape_LT_Duan*> flights = canvas.Flights();
    std::vector<LT_ZZ> list;
    list.reserve(flights.size());
    for (const CShape_LT_Duan* flight : flights) list.push_back(flight->assembly);
    const int dir = ViewDirection(*stair);
    for (std::size_t i = 0; i < flights.size(); ++i) {
        sys::Matrix44 m;
        stair->FlightTransform(static_cast<int>(i), m, &list);
        // Row 3 of the matrix holds the translation: its across part becomes x and its height
        // becomes y. With 1500 across, dir 1 and mirrorSign -1, x is -1500, and a positive m[1][1]
        // then gives direction -1.
        flights[i]->position = sys::Point2d(m.m[3][1] * dir * mirrorSign, m.m[3][2]);
        flights[i]->direction = mirrorSign * dir * m.m[1][1] > 0 ? 1 : -1;
        // Without a platform the beams after TL1 get zero width. This changes the assembly itself,
        // so a later commit stores it.
        if (flights[i]->assembly.platform.width == 0)
            for (int beam = 1; beam < 4; ++beam) flights[i]->assembly.beams[beam].width = 0;
        if (i == 0) canvas.firstFlightLevel = static_cast<std::int32_t>(flights[i]->position.y);
    }
}

void Form_LT_SJ::OnLoad() {
    if (formWidth < 0) {
        sys::Application* host = Host();
        const SIZE size = ui::OpeningEditorSize(host != nullptr ? host->GetMainWindow() : nullptr);
        formWidth = size.cx;
        formHeight = size.cy;
    }
    SetSize(formWidth, formHeight);
    toolBar.LoadImageStrip(sys::ModuleInstance(), kToolStrip, 16, 16, RGB(255, 255, 255));
    canvas.Clear();
    LoadFromStair();
    // OnClosing sets the handle back to null, so each new window gets its own bar.
    if (statusBar == nullptr) {
        statusBar = ui::CreateFormStatusBar(Hwnd());
        // The size above was laid out before the bar was there: the canvas would cover it.
        RECT client{};
        if (GetClientRect(Hwnd(), &client)) OnSize(client.right, client.bottom);
    }
    SetStatusText(L"");
    Form::OnLoad();
}

void Form_LT_SJ::SetStatusText(const std::wstring& text) {
    // The text is kept in the member even when there is no bar yet, and the message is sent from
    // that copy.
    statusText = text;
    if (statusBar != nullptr)
        SendMessageW(statusBar, SB_SETTEXTW, SBT_NOBORDERS, reinterpret_cast<LPARAM>(statusText.c_str()));
}

void Form_LT_SJ::OnSize(int width, int height) {
    Form::OnSize(width, height);
    const int bar = toolBar.LayoutInParent();
    const int status = ui::LaidOutStatusBarHeight(statusBar);
    // The canvas gets what the two bars leave: 600 high with bars of 24 and 22 gives 554. A window
    // lower than its bars gives 0, not a negative height.
    canvasHost.SetBounds(0, bar, width, std::max(0, height - status - bar));
}

void Form_LT_SJ::OnClosing(WPARAM result) {
    // Commit closes with result 1, so a close that comes from it does not ask about saving again.
    if (result != 1 && canvas.modifiedCount != 0 &&
        Messages()(Hwnd(), L"保存修改？", L"楼梯", MB_YESNO) == IDYES)
        Commit();
    canvas.Clear();
    canvas.modifiedCount = 0;
    statusBar = nullptr; // a child of the window that is closing
    Form::OnClosing(result);
}

// Brings the number of flights to the typed count by copying the last flight or removing from the
// end. It runs while the user is typing, so unusable text leaves the flights as they are.
void Form_LT_SJ::SetFlightCount(const wchar_t* text) {
    const CMirvale_SP* stair = ReadStair();
    if (stair == nullptr || text == nullptr) return;
    const int kind = stair->StairKind();
    if (kind != 1 && kind != 2) return;
    const int dir = ViewDirection(*stair);
    canvas.currentFlight = 0;
    // Read on every change of the box's text: the whole number at its front, nothing done for
    // 0, below or none. Only a count past the field's is said, on the status bar, where a
    // message box would take the typing away from the box.
    const std::wstring_view typed = std::wstring_view(text).substr(0, kFlightCountText);
    const std::int64_t read = sys::ReadTypedLeadingInteger(typed);
    SetStatusText(L"");
    if (read <= 0) return;
    if (read > static_cast<std::int64_t>(kFlightCountField.high)) {
        SetStatusText(sys::TypedNumberRefusal(kFlightCountField, typed, static_cast<double>(read)));
        return;
    }
    const long n = static_cast<long>(read);
    // In kind 2 each flight counts as half, as the number means pairs. Four flights count as 2,
    // and typing 3 adds two more.
    const double perShape = kind == 2 ? 0.5 : 1.0;
    double c = static_cast<double>(canvas.Flights().size()) * perShape;
    // An unchanged count returns before the record is opened, so it leaves no empty undo step and
    // no modification.
    if (static_cast<long>(c) == n) return;
    ++canvas.modifiedCount;
    // All copies or removals go into one record, matching the single step added to modifiedCount,
    // so one undo takes back the whole change.
    canvas.BeginRecord();
    while (c < static_cast<double>(n)) {
        const std::vector<CShape_LT_Duan*> flights = canvas.Flights();
        if (flights.empty()) break;
        auto* copy = static_cast<CShape_LT_Duan*>(flights.back()->Clone(nullptr));
        // The copy stays owned here until AddShape takes it.
        std::unique_ptr<CShape_LT_Duan> owned(copy);
        const int k = static_cast<int>(flights.size()) + 1;
        if (owned->assembly.flight != nullptr) owned->assembly.flight->name = L"TD" + std::to_wstring(k);
        std::vector<LT_ZZ> list;
        for (const CShape_LT_Duan* flight : flights) list.push_back(flight->assembly);
        // The transform is asked for index k - 1, which is the copy itself, so the copy must be in
        // the list.
        list.push_back(owned->assembly);
        sys::Matrix44 m;
        stair->FlightTransform(k - 1, m, &list);
        owned->position = sys::Point2d(m.m[3][1] * dir * mirrorSign, m.m[3][2]);
        owned->direction = mirrorSign * dir * m.m[1][1] > 0 ? 1 : -1;
        canvas.AddShape(owned.release());
        c += perShape;
    }
    while (c > static_cast<double>(n)) {
        const std::vector<CShape_LT_Duan*> flights = canvas.Flights();
        if (flights.empty()) break;
        canvas.RemoveShape(flights.back());
        c -= perShape;
    }
    canvas.EndRecord();
    LayoutFlights();
    // New flights climb beyond the old view: show them all.
    if (canvas.Window() != nullptr) canvas.ZoomExtents();
    canvas.Redraw();
}

// Turns the view over without touching the assemblies, and so does not count as a modification.
// The sign is kept so that a later layout places the flights on the mirrored side too.
void Form_LT_SJ::Mirror() {
    mirrorSign = -mirrorSign;
    for (CShape_LT_Duan* flight : canvas.Flights()) {
        flight->position.x = -flight->position.x;
        flight->direction = -flight->direction;
    }
    canvas.Redraw();
}

void Form_LT_SJ::Undo() {
    // The count drops only when something was undone. One edit followed by one undo brings it back
    // to 0, and closing then asks nothing.
    if (canvas.Undo()) --canvas.modifiedCount;
    canvas.Redraw();
}

void Form_LT_SJ::Redo() {
    if (canvas.Redo()) ++canvas.modifiedCount;
    canvas.Redraw();
}

// Replaces the stair's assemblies with those on the canvas, provided the stair is on the current
// floor. The result tells whether they were stored; an open window is closed in either case.
bool Form_LT_SJ::Commit() {
    sys::Database* database = sys::OpenDatabase();
    sys::Transaction* transaction = database != nullptr ? database->BeginTransaction() : nullptr;
    auto* stair = transaction != nullptr ? dynamic_cast<CMirvale_SP*>(transaction->GetObject(stairId, true))
                                         : nullptr;
    // A stair that was found implies a database, so the second half is evaluated only when the
    // pointer is valid.
    const bool here = stair != nullptr && stair->BlockId() == database->CurrentFloorId();
    if (here) {
        stair->assemblies.clear();
        for (const CShape_LT_Duan* flight : canvas.Flights()) stair->assemblies.push_back(flight->assembly);
        int storey = 0;
        GetFloorInfo(database->CurrentFloorId(), nullptr, &storey, nullptr);
        // The top offset follows from the new rise: a bottom offset of -50, a rise of 3050 and a
        // storey of 3000 give 0.
        stair->topOffset = stair->bottomOffset + stair->TotalRise() - storey;
        transaction->Commit();
        canvas.modifiedCount = 0;
    } else {
        Messages()(Hwnd(), L"保存失败", L"楼梯", MB_ICONWARNING);
        // No assembly has been changed on this path; the call ends the transaction that was begun.
        if (transaction != nullptr) transaction->Commit();
    }
    if (Hwnd() != nullptr) CloseWithResult(1);
    return here;
}

void Form_LT_SJ::OnCommitClick(ui::Control*, void*) { Commit(); }

void Form_LT_SJ::OnFlightCountChanged(ui::Control*, void*) {
    if (flightCountBox != nullptr) SetFlightCount(flightCountBox->Text().c_str());
}

void Form_LT_SJ::OnMirrorClick(ui::Control*, void*) { Mirror(); }
void Form_LT_SJ::OnUndoClick(ui::Control*, void*) { Undo(); }
void Form_LT_SJ::OnRedoClick(ui::Control*, void*) { Redo(); }

Form_LT_SJ& StairEditor() {
    // Built on the first call and reused for every stair, so a mirrored view carries over to the
    // next one opened.
    static Form_LT_SJ form;
    return form;
}

} // namespace mirvale
