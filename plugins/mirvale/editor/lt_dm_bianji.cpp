#include "plugins/mirvale/editor/lt_dm_bianji.h"

#include <functional>
#include <memory>
#include <vector>

#include "plugins/mirvale/common/host_access.h"
#include "plugins/mirvale/editor/cbiaozhu_jig2.h"
#include "plugins/mirvale/editor/draw_zhujin.h"
#include "plugins/mirvale/staircalc/mirvale_data_at.h"
#include "plugins/mirvale/staircalc/section_sketch.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"

namespace mirvale {

namespace {

constexpr int kToolStrip = 103;
constexpr int kTextOnly = 2;
constexpr int kImageOnly = 0;
constexpr int kLabelAndImage = 1;

} // namespace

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
    std::vector<sys::QuickDraw::BulgeVertex> v;
    v.reserve(path.size());
    for (const sys::PolyVertex& p : path) v.push_back({p.point.x, p.point.y, p.bulge});
    r->DrawPolyline(v.data(), static_cast<unsigned>(v.size()), 6.0, false);
}

void LTDY_Quick::DrawUnder(IRender* r, bool) {
    if (r == nullptr || flight == nullptr) return;
    const double W = width;
    const double t = flight->thickness;
    r->SetColor(0xFFFFFF);
    const sys::QuickDraw::BulgeVertex outline[4] = {{0, 0, 0.0f}, {W, 0, 0.0f}, {W, t, 0.0f}, {0, t, 0.0f}};
    r->DrawPolyline(outline, 4, 1.0, true);
    r->SetColor(0xEE82EE);
    for (const sys::Point2d& dot : SectionBarDots(width, flight->thickness, flight->bottomBar.Spacing()))
        r->FillCircle(&dot, 6.0);
}

LRESULT SectionCanvasHost::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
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

void LT_DM_BianJi::SetFlight(MirvaleData_AT* edited, int flightWidth) {
    flight = edited;
    width = flightWidth;
    data = DuanMianData{};
    if (flight == nullptr) return;
    data = flight->section;
    if (data.figures.empty()) DefaultFigures(flight->TypeCode(), flight->thickness, width, data.figures);
}

void LT_DM_BianJi::OnLoad() {
    if (savedWidth < 0) {
        RECT client{0, 0, 1000, 700};
        sys::Application* host = Host();
        HWND main = host != nullptr ? host->GetMainWindow() : nullptr;
        if (main != nullptr) GetClientRect(main, &client);
        savedWidth = static_cast<std::int32_t>(static_cast<float>(client.right - client.left) * 0.4f);
        savedHeight = static_cast<std::int32_t>(static_cast<float>(client.bottom - client.top) * 0.5f);
        toolBar.LoadImageStrip(sys::ModuleInstance(), kToolStrip, 16, 16, RGB(255, 255, 255));
    }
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
    if (h == 0) return;
    const int bar = toolBar.LayoutInParent();
    canvasHost.SetBounds(0, bar, w, h - bar > 0 ? h - bar : 0);
}

void LT_DM_BianJi::BuildCanvas() {
    canvas.Clear();
    for (const GuJin_Base& figure : data.figures) {
        auto shape = std::make_unique<GuJin_TuY>(figure);
        shape->canvas = &canvas;
        canvas.AddShape(shape.release());
    }
    canvas.undoStack.Clear();
    canvas.redoStack.Clear();
    canvas.flight = flight;
    canvas.width = width;
    if (canvas.Window() != nullptr) canvas.ZoomExtents();
}

void LT_DM_BianJi::Commit() {
    data.figures.clear();
    for (const auto& entry : canvas.shapes) {
        if ((entry->flags & sys::QuickDraw::kRemoved) != 0) continue;
        if (auto* figure = dynamic_cast<GuJin_TuY*>(entry->shape)) data.figures.push_back(*figure);
    }
    if (flight != nullptr) flight->section = data;
    if (Hwnd() != nullptr) CloseWithResult(1);
}

void LT_DM_BianJi::OnCommitClick(ui::Control*, void*) { Commit(); }
void LT_DM_BianJi::OnMeasureClick(ui::Control*, void*) { canvas.RunCommand(&CmdMeasure, true); }
void LT_DM_BianJi::OnDrawClick(ui::Control*, void*) { canvas.RunCommand(&CmdDrawFigures, true); }
void LT_DM_BianJi::OnUndoClick(ui::Control*, void*) {
    canvas.Undo();
    canvas.Redraw();
}
void LT_DM_BianJi::OnRedoClick(ui::Control*, void*) {
    canvas.Redo();
    canvas.Redraw();
}

LT_DM_BianJi& SectionEditor() {
    static LT_DM_BianJi editor;
    return editor;
}

} // namespace mirvale
