/*
 * Edits the stirrup figures of one flight's section on a sketch canvas. SetFlight takes a working
 * copy of the section, BuildCanvas turns its figures into shapes, and Commit collects the shapes
 * that remain and writes them back. The flight belongs to the stair editor and may vanish while
 * this window is open, so the pointer is checked through flightLive before it is used for drawing
 * or writing. Commands wait for picks on their own thread and pass their changes to the window's
 * thread.
 */
#include "plugins/mirvale/editor/lt_dm_bianji.h"

#include <cmath>
#include <cwchar>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "plugins/mirvale/common/host_access.h"
#include "plugins/mirvale/editor/cbiaozhu_jig2.h"
#include "plugins/mirvale/editor/draw_zhujin.h"
#include "plugins/mirvale/editor/figure_band.h"
#include "plugins/mirvale/staircalc/mirvale_data_at.h"
#include "plugins/mirvale/staircalc/section_sketch.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/sys/prompt/typed_leading_number.h"
#include "tolvek/sys/prompt/typed_number_refusal.h"
#include "tolvek/sys/quick/quick_action.h"
#include "tolvek/ui/text/typed_number.h"

namespace mirvale {

namespace {

constexpr int kToolStrip = 103;
constexpr int kTextOnly = 2;
constexpr int kImageOnly = 0;
constexpr int kLabelAndImage = 1;
// The band of a figure: wrap radius and width, world units (mm).
constexpr double kBandWrap = 6.0;
constexpr double kBandWidth = 6.0;
// The largest length a typed text may move a vertex by: the section keeps its vertices in
// single precision, where a larger one is infinite.
constexpr double kMostFigureLength = std::numeric_limits<float>::max();

// Zero counts as positive, so a typed length still moves the vertex when the drag has no extent.
double Sign(double v) { return v < 0.0 ? -1.0 : 1.0; }

bool IsFigure(sys::QuickDraw::IShape* shape) { return dynamic_cast<GuJin_TuY*>(shape) != nullptr; }

// The sign is kept apart from the hook's code: -3 given code 4 becomes -4, while 3 becomes 4. A
// hook of 0 takes the code as it is.
void SetKeepingSign(std::int8_t& hook, int code) { hook = static_cast<std::int8_t>(hook < 0 ? -code : code); }

} // namespace

// Without a target a new shape is made; a GuJin_TuY target is overwritten in place. A target of
// another class is returned unchanged.
sys::QuickDraw::IShape* GuJin_TuY::Clone(IShape* target) {
    auto* copy = target != nullptr ? dynamic_cast<GuJin_TuY*>(target) : new GuJin_TuY();
    if (copy == nullptr) return target;
    copy->canvas = canvas;
    copy->startHook = startHook;
    copy->endHook = endHook;
    copy->path = path;
    return copy;
}

void GuJin_TuY::Draw(sys::QuickDraw::IRender* r, bool) {
    if (r == nullptr || path.size() < 2) return;
    r->SetColor(0xFF0000);
    DrawFigureBand(r, path.data(), path.size(), startHook, endHook, kBandWrap, kBandWidth);
}

// Grip tags count from 1, because index 0 cast to a pointer would be null. MoveGrip subtracts the
// 1 again.
void GuJin_TuY::GetGrips(sys::QuickDraw::IGripList* grips) {
    if (grips == nullptr) return;
    for (std::size_t k = 1; k <= path.size(); ++k)
        grips->Add(path[k - 1].point, reinterpret_cast<void*>(static_cast<std::uintptr_t>(k)), false);
}

void GuJin_TuY::MoveGrip(void* grip, const sys::Point2d& d, const wchar_t* text, int textLength,
                         sys::QuickDraw* on) {
    const std::size_t k = reinterpret_cast<std::uintptr_t>(grip);
    // A tag outside 1 to path.size() is ignored before a record is opened.
    if (k < 1 || k > path.size()) return;
    // A null canvas means the drag's preview copy is being moved, which must leave no undo record.
    // On the real shape the vertex is recorded before it changes.
    if (on != nullptr) {
        on->BeginRecord();
        on->RecordModify(this);
    }
    sys::Point2d& p = path[k - 1].point;
    if (text != nullptr && textLength > 0) {
        // The drag's preview copy says nothing: the drop reads the same text and says it once.
        const std::optional<double> b =
            TypedFigureLength(std::wstring(text, static_cast<std::size_t>(textLength)), on != nullptr);
        if (b) {
            // A typed length moves the vertex along the drag's longer axis only, in the drag's
            // direction. Dragging by (-30, 10) and typing 50 changes x by -50 and leaves y alone;
            // equal extents go to y.
            if (std::fabs(d.x) > std::fabs(d.y))
                p.x += *b * Sign(d.x);
            else
                p.y += *b * Sign(d.y);
        }
    } else {
        p = p + d;
    }
    if (on != nullptr) on->EndRecord();
}

std::optional<double> TypedFigureLength(const std::wstring& typed, bool say) {
    // A length past what single precision holds would put the vertex at infinity, which the
    // section's record then keeps.
    const double b = sys::ReadTypedDecimalAsConverted(typed);
    // Written as an acceptance test so that NaN, which fails every ordered comparison, is refused
    // together with infinity and oversized lengths.
    if (std::fabs(b) <= kMostFigureLength) return b;
    if (say) {
        constexpr ui::NumberField kLength{L"长度", -kMostFigureLength, kMostFigureLength, 0, L"mm"};
        sys::ShowHostPrompt(sys::TypedNumberRefusal(kLength, typed, b).c_str());
    }
    return std::nullopt;
}

// Hit-tests by drawing the figure again into the pick renderer, so the part found follows what
// Draw puts on screen. The lambda captures nothing and receives the figure through user.
std::intptr_t GuJin_TuY::HitPart(sys::QuickDraw& on, const sys::Point2d& at) {
    auto draw = [](void* user, sys::QuickDraw::IRender* pick) -> void* {
        static_cast<GuJin_TuY*>(user)->Draw(pick, false);
        return nullptr;
    };
    return reinterpret_cast<std::intptr_t>(on.HitTestAt(draw, this, at));
}

// The kinds are the ids of the hook menu's items, and HookPromptOfKind uses the same numbering;
// the three must change together. An unknown kind gives -1, which CmdSetHooks takes as a reason to
// stop.
int HookCodeOfKind(int kind) {
    switch (kind) {
    case 0: return 3;
    case 1: return 4;
    case 2: return 2;
    case 3: return 0;
    default: return -1;
    }
}

const wchar_t* HookPromptOfKind(int kind) {
    switch (kind) {
    case 0: return L"指定箍筋的弯钩<135度勾>";
    case 1: return L"指定箍筋的弯钩<180度勾>";
    case 2: return L"指定箍筋的弯钩<90度勾>";
    case 3: return L"指定箍筋的弯钩<无勾>";
    default: return nullptr;
    }
}

// Parts 1 to m - 1 are the path's segments, and the hooks have parts of their own. Only an end
// segment or a hook selects an end: with five vertices parts 1 and 4 count, while 2 and 3 return
// false.
bool SetPickedHook(GuJin_Base& figure, std::intptr_t part, const sys::Point2d& picked, int code) {
    const std::size_t m = figure.path.size();
    if (m < 2) return false;
    // With two vertices the only segment is both first and last, so the nearer end wins. On a path
    // from (0, 0) to (100, 0), a pick at (30, 0) compares 900 with 4900 and sets the start hook; a
    // tie goes to the end.
    if (part == 1 && m == 2) {
        const sys::Point2d a = figure.path.front().point - picked;
        const sys::Point2d b = figure.path.back().point - picked;
        if (a.x * a.x + a.y * a.y < b.x * b.x + b.y * b.y)
            SetKeepingSign(figure.startHook, code);
        else
            SetKeepingSign(figure.endHook, code);
        return true;
    }
    if (part == kStartHookPart || part == 1) {
        SetKeepingSign(figure.startHook, code);
        return true;
    }
    if (part == kEndHookPart || part == static_cast<std::intptr_t>(m) - 1) {
        SetKeepingSign(figure.endHook, code);
        return true;
    }
    return false;
}

void CmdSetHooks(sys::QuickDraw* canvas) {
    auto* section = dynamic_cast<LTDY_Quick*>(canvas);
    if (section == nullptr) return;
    const int kind = section->hookKind;
    const int code = HookCodeOfKind(kind);
    if (code < 0) return;
    // Keeps asking until a pick fails, and each picked figure gets its own undo record.
    for (;;) {
        sys::QuickDraw::IShape* picked = nullptr;
        sys::Point2d at;
        if (canvas->GetShape(HookPromptOfKind(kind), &IsFigure, &picked, &at, nullptr) == 0) return;
        auto* figure = dynamic_cast<GuJin_TuY*>(picked);
        if (figure == nullptr) return;
        // Capturing by reference works because the call returns only after the change is done,
        // before the next pick reuses these variables.
        SectionCanvasHost::RunOnWindowThread(*canvas, [&] {
            canvas->BeginRecord();
            canvas->RecordModify(figure);
            // The hover search shares the pick renderer.
            canvas->StopHoverThread();
            SetPickedHook(*figure, figure->HitPart(*canvas, at), at, code);
            canvas->EndRecord();
            canvas->Redraw();
        });
    }
}

void LTDY_Quick::DrawUnder(IRender* r, bool) {
    // The live check must precede any access to the flight, since the stair editor may have
    // replaced it after it was handed over.
    if (r == nullptr || flight == nullptr || (flightLive && !flightLive(flight))) return;
    const double W = width;
    const double t = flight->thickness;
    r->SetColor(0xFFFFFF);
    const sys::PolyVertex outline[4] = {{{0, 0}, 0.0f}, {{W, 0}, 0.0f}, {{W, t}, 0.0f}, {{0, t}, 0.0f}};
    r->DrawBulgePolyline(outline, 4, 1.0, true);
    r->SetColor(0xEE82EE);
    // Computed from the flight at each drawing, so the bar dots follow its current thickness and
    // spacing instead of the copied section.
    for (const sys::Point2d& dot : SectionBarDots(width, flight->thickness, flight->bottomBar.Spacing()))
        r->FillCircle(dot, 6.0);
}

void SectionCanvasHost::RunOnWindowThread(sys::QuickDraw& canvas, const std::function<void()>& fn) {
    const HWND w = canvas.Window();
    // Same rule as in the stair's canvas host: a direct call when there is no window or the caller
    // is on its thread, otherwise a send that waits.
    if (w == nullptr || !IsWindow(w) || GetWindowThreadProcessId(w, nullptr) == GetCurrentThreadId()) {
        fn();
        return;
    }
    SendMessageW(w, kRunOnWindowThread, 0, reinterpret_cast<LPARAM>(&fn));
}

LRESULT SectionCanvasHost::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The canvas is attached once; if it already has a window, that one is kept.
    if (message == WM_CREATE && canvas_.Window() == nullptr) canvas_.Attach(hwnd_, 7);
    // The Delete key deletes the selected figures.
    if (message == WM_KEYDOWN && wParam == VK_DELETE) {
        canvas_.RunCommand(&CmdDeleteFigures, false);
        return 0;
    }
    if (message == kRunOnWindowThread) {
        (*reinterpret_cast<const std::function<void()>*>(lParam))();
        return 1;
    }
    return Control::WndProc(message, wParam, lParam);
}

LT_DM_BianJi::LT_DM_BianJi() : canvasHost(canvas) {
    SetText(L"编辑楼梯断面");
    SetStartPosition(2);
    SetBorderStyle(6);
    SetMaximizeBox(true);
    SetMinimizeBox(false);
    toolBar.SetBounds(0, 0, 900, 24);
    toolBar.SetImageSize(24, 24);
    toolBar.AddButton(L"确定", ui::MakeEventHandler(this, &LT_DM_BianJi::OnCommitClick), 0, kTextOnly, 0);
    toolBar.AddSeparator();
    ui::ToolBar::ToolBarButton* draw =
        toolBar.AddButton(L"点", ui::MakeEventHandler(this, &LT_DM_BianJi::OnDrawClick), 5, kLabelAndImage, 0);
    draw->SetTip(L"绘制箍筋");
    // The item ids are the hook kinds that OnHookKindChosen stores and HookCodeOfKind translates.
    hookButton = std::make_unique<ToolDropDown>(
        toolBar, L"", 4, kImageOnly,
        std::initializer_list<ToolDropDown::Item>{{L"135度弯钩", 0}, {L"180度弯钩", 1}, {L"90度弯钩", 2}, {L"无钩", 3}});
    hookButton->Button()->SetTip(L"箍筋弯钩");
    toolBar.MenuCommand = ui::MakeEventHandler(this, &LT_DM_BianJi::OnHookKindChosen);
    toolBar.AddSeparator();
    toolBar.AddButton(L"标注", ui::MakeEventHandler(this, &LT_DM_BianJi::OnMeasureClick), 3, kImageOnly, 0)
        ->SetTip(L"标注");
    toolBar.AddSeparator();
    toolBar.AddButton(L"撤销", ui::MakeEventHandler(this, &LT_DM_BianJi::OnUndoClick), 1, kImageOnly, 0);
    toolBar.AddButton(L"重做", ui::MakeEventHandler(this, &LT_DM_BianJi::OnRedoClick), 2, kImageOnly, 0);
    AddChild(&toolBar);
    AddChild(&canvasHost);
}

LT_DM_BianJi::~LT_DM_BianJi() {
    canvas.Detach();
    canvas.Clear();
}

// Stores the pointer without taking ownership; live must be able to tell later whether it still
// stands for a flight. An empty function means no check is made.
void LT_DM_BianJi::SetFlight(MirvaleData_AT* edited, int flightWidth,
                             std::function<bool(const MirvaleData_AT*)> live) {
    flight = edited;
    flightLive = std::move(live);
    width = flightWidth;
    data = DuanMianData{};
    // With null the working copy is left empty and an open window is not rebuilt.
    if (flight == nullptr) return;
    data = flight->section;
    // A section without figures starts from defaults made for the flight's type and size. They go
    // into the working copy only, so the flight keeps its empty section until Commit.
    if (data.figures.empty()) DefaultFigures(flight->TypeCode(), flight->thickness, width, data.figures);
    // Another flight handed over while the window is open: the window shows that flight's
    // figures, which are the ones 确定 then writes.
    if (IsWindow(Hwnd())) BuildCanvas();
}

void LT_DM_BianJi::OnLoad() {
    // A negative width marks the first load. The size is then taken from the host's main window: a
    // client area of 1000 by 700 gives 400 by 350. The toolbar images are loaded in the same
    // branch, so this happens once.
    if (savedWidth < 0) {
        RECT client{0, 0, 1000, 700};
        sys::Application* host = Host();
        HWND main = host != nullptr ? host->GetMainWindow() : nullptr;
        if (main != nullptr) GetClientRect(main, &client);
        savedWidth = static_cast<std::int32_t>(static_cast<float>(client.right - client.left) * 0.4f);
        savedHeight = static_cast<std::int32_t>(static_cast<float>(client.bottom - client.top) * 0.5f);
        toolBar.LoadImageStrip(sys::ModuleInstance(), kToolStrip, 16, 16, RGB(255, 255, 255));
    }
    // A saved size of 0 in either direction is not applied, and another start position is used.
    if (savedWidth != 0 && savedHeight != 0) {
        SetStartPosition(2);
        SetSize(savedWidth, savedHeight);
    } else {
        SetStartPosition(3);
    }
    BuildCanvas();
    Form::OnLoad();
}

void LT_DM_BianJi::OnSize(int w, int h) {
    Form::OnSize(w, h);
    // A height of 0, as when the window is minimised, leaves the layout as it was.
    if (h == 0) return;
    const int bar = toolBar.LayoutInParent();
    // The canvas takes what remains below the toolbar, and never a negative height.
    canvasHost.SetBounds(0, bar, w, h - bar > 0 ? h - bar : 0);
}

void LT_DM_BianJi::BuildCanvas() {
    canvas.Clear();
    for (const GuJin_Base& figure : data.figures) {
        auto shape = std::make_unique<GuJin_TuY>(figure);
        shape->canvas = &canvas;
        // release() hands the shape over to the canvas, so the unique_ptr must not delete it.
        canvas.AddShape(shape.release());
    }
    // The histories belong to the figures just cleared. Kept, they would let undo bring the
    // previous flight's edits into this one.
    canvas.undoStack.Clear();
    canvas.redoStack.Clear();
    canvas.flight = flight;
    canvas.flightLive = flightLive;
    canvas.width = width;
    // Before the window exists there is no view to fit the figures to.
    if (canvas.Window() != nullptr) canvas.ZoomExtents();
}

void LT_DM_BianJi::Commit() {
    data.figures.clear();
    for (const auto& entry : canvas.shapes) {
        // Deleted figures stay in the list with a flag, so they have to be skipped or they would
        // be saved again.
        if ((entry->flags & sys::QuickDraw::kRemoved) != 0) continue;
        // Only the GuJin_Base part is copied, which carries the path and the hooks.
        if (auto* figure = dynamic_cast<GuJin_TuY*>(entry->shape)) data.figures.push_back(*figure);
    }
    // If the flight is gone the figures are not written anywhere, and the window closes all the
    // same.
    if (MirvaleData_AT* live = LiveFlight()) live->section = data;
    if (Hwnd() != nullptr) CloseWithResult(1);
}

MirvaleData_AT* LT_DM_BianJi::LiveFlight() const {
    // flightLive receives the pointer only to compare it, so asking about a flight that no longer
    // exists is allowed.
    if (flight == nullptr || (flightLive && !flightLive(flight))) return nullptr;
    return flight;
}

void LT_DM_BianJi::OnCommitClick(ui::Control*, void*) { Commit(); }
void LT_DM_BianJi::OnMeasureClick(ui::Control*, void*) { canvas.RunCommand(&CmdMeasure, true); }
void LT_DM_BianJi::OnDrawClick(ui::Control*, void*) { canvas.RunCommand(&CmdDrawFigures, true); }
void LT_DM_BianJi::OnHookKindChosen(ui::Control*, void* args) {
    // Set before the command starts, because CmdSetHooks reads it once at its beginning.
    canvas.hookKind = ToolDropDown::CommandId(args);
    canvas.RunCommand(&CmdSetHooks, true);
}
void LT_DM_BianJi::OnUndoClick(ui::Control*, void*) {
    canvas.Undo();
    canvas.Redraw();
}
void LT_DM_BianJi::OnRedoClick(ui::Control*, void*) {
    canvas.Redo();
    canvas.Redraw();
}

// Built on the first call and shared afterwards, so a second SetFlight replaces the contents
// instead of opening another editor.
LT_DM_BianJi& SectionEditor() {
    static LT_DM_BianJi editor;
    return editor;
}

} // namespace mirvale
