#include "plugins/korvath/editor/beam_edit_form.h"

#include <algorithm>
#include <cwchar>
#include <string>
#include <string_view>

#include "platform/controls/commctrl_status_bar.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/editor/beam_edit_commands.h"
#include "plugins/korvath/editor/beam_edit_keys.h"
#include "plugins/korvath/editor/editor_state.h"
#include "plugins/korvath/editor/part_dialog.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/plugin/host_document.h"

namespace korvath {

int beamEditFormWidth = 0;
int beamEditFormHeight = 0;

BeamCalcContext*& CurrentEditorContext() {
    static BeamCalcContext* context = nullptr;
    return context;
}

namespace {

constexpr int kImageAndText = 1;
// Captions under their images keep the thirty items of the bar within a screen's width.
constexpr int kTextBelow = 1;
constexpr int kMinimumSide = 300;

struct ToolItem {
    const wchar_t* caption;
    int image;
    const wchar_t* tip;
};

// The canvas-command tools between 接头 and 排序, in tool-bar order.
constexpr ToolItem kCommandTools[] = {
    {L"复制", 17, L"复制支座原位和钢筋"},     {L"删除", 15, L"删除钢筋或者标尺"},
    {L"不伸入", 3, L"不伸入支座"},            {L"打断", 4, L"打断钢筋"},
    {L"连接", 5, L"连接钢筋"},                {L"延伸", 6, L"延伸钢筋"},
    {L"锚固", 7, L"重置钢筋锚固"},            {L"改箍", 27, L"修改箍筋"},
    {L"自由画", 26, L"绘制钢筋"},             {L"标尺", 10, L"添加标尺"},
};

} // namespace

LRESULT BeamEditCanvasHost::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The canvas's own subclass handles its input, painting and the window's end.
    if (message == WM_CREATE && canvas_.Window() == nullptr) canvas_.Attach(hwnd_, 3);
    if (message == WM_KEYDOWN) {
        form_.OnCanvasKeyDown(static_cast<int>(wParam), static_cast<unsigned>(lParam));
    }
    return Control::WndProc(message, wParam, lParam);
}

BeamEditForm::BeamEditForm() : canvasHost(*this, helpDraw) {}

BeamEditForm::BeamEditForm(BeamCalcContext* context, ZrdFoucs* workingCopy, std::uint64_t beamHandle)
    : canvasHost(*this, helpDraw), beamHandle_(beamHandle) {
    BeamEditorState& state = EditorState();
    state.editor = this;
    state.labelX = 2147483647.0;
    helpDraw.beam = workingCopy;
    CurrentEditorContext() = context;

    helpDraw.statusUser = this;
    helpDraw.showStatus = [](void* user, const std::wstring& status, const std::wstring& prompt) {
        auto* form = static_cast<BeamEditForm*>(user);
        form->SetStatusText(status.c_str());
        (void)prompt; // the host's prompt line is reached through the announcements
    };
    if (sys::Database* database = sys::OpenDatabase()) {
        if (sys::Transaction* transaction = database->BeginTransaction()) {
            LoadBars(*transaction);
            transaction->Commit();
        }
    }
    BuildLayout();

    AddChild(&canvasHost);
    AddChild(&toolBar);
    toolBar.SetImageSize(16, 16);
    AddToolBarItems();

    SetText(L"梁钢筋编辑");
    if (beamEditFormWidth > 0 && beamEditFormHeight > 0) SetSize(beamEditFormWidth, beamEditFormHeight);
    else {
        // The first window is wide enough for the whole tool bar, within the screen.
        const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
        const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
        SetSize(screenWidth > 0 ? std::min(1360, screenWidth) : 1360, screenHeight > 0 ? std::min(800, screenHeight) : 800);
    }
    SetStartPosition(1);
    SetBorderStyle(6);
    SetMaximizeBox(true);
}

BeamEditForm::~BeamEditForm() {
    // A running command works on the canvas and its shapes from its own thread: it ends, and
    // is waited for, before the canvas lets go of its window and its shapes.
    helpDraw.StopCommand();
    helpDraw.Detach();
    helpDraw.Clear();
    BeamEditorState& state = EditorState();
    if (state.editor == this) state.editor = nullptr;
    if (helpDraw.beam != nullptr) CurrentEditorContext() = nullptr;
}

void BeamEditForm::AddToolBarItems() {
    toolBar.AddButton(L"撤销", ui::MakeEventHandler(this, &BeamEditForm::OnUndo), 0, kImageAndText, kTextBelow)->SetTip(L"撤销");
    toolBar.AddButton(L"重做", ui::MakeEventHandler(this, &BeamEditForm::OnRedo), 1, kImageAndText, kTextBelow)->SetTip(L"重做");
    toolBar.AddSeparator();
    toolBar.AddButton(L"端部", ui::MakeEventHandler(this, &BeamEditForm::OnBarEndButton), 24, kImageAndText, kTextBelow)->SetTip(L"修改钢筋端部造型");
    toolBar.AddButton(L"接头", ui::MakeEventHandler(this, &BeamEditForm::OnJointButton), 18, kImageAndText, kTextBelow)
        ->SetTip(L"修改或者删除接头");
    for (const ToolItem& item : kCommandTools) {
        const std::wstring_view caption = item.caption;
        const ui::EventHandler handler = caption == L"删除"   ? ui::MakeEventHandler(this, &BeamEditForm::OnDeleteTool)
                                         : caption == L"连接" ? ui::MakeEventHandler(this, &BeamEditForm::OnConnectTool)
                                         : caption == L"打断" ? ui::MakeEventHandler(this, &BeamEditForm::OnBreakTool)
                                         : caption == L"自由画" ? ui::MakeEventHandler(this, &BeamEditForm::OnFreeDrawTool)
                                         : caption == L"不伸入" ? ui::MakeEventHandler(this, &BeamEditForm::OnCutAtSupportsTool)
                                         : caption == L"复制" ? ui::MakeEventHandler(this, &BeamEditForm::OnCopyTool)
                                         : caption == L"延伸" ? ui::MakeEventHandler(this, &BeamEditForm::OnExtendTool)
                                         : caption == L"锚固" ? ui::MakeEventHandler(this, &BeamEditForm::OnAnchorageTool)
                                         : caption == L"改箍" ? ui::MakeEventHandler(this, &BeamEditForm::OnMoveStirrupTool)
                                                              : ui::MakeEventHandler(this, &BeamEditForm::OnRulerTool);
        toolBar.AddButton(item.caption, handler, item.image, kImageAndText, kTextBelow)
            ->SetTip(item.tip);
    }
    // The format painter copies between bars of a straight beam only.
    if (helpDraw.beam != nullptr && helpDraw.beam->shapeMode == 0)
        toolBar.AddButton(L"格式刷", ui::MakeEventHandler(this, &BeamEditForm::OnFormatPainterTool), 11, kImageAndText, kTextBelow)->SetTip(L"格式刷钢筋");
    toolBar.AddButton(L"合并", ui::MakeEventHandler(this, &BeamEditForm::OnMergeTool), 8, kImageAndText, kTextBelow)->SetTip(L"合并钢筋");
    toolBar.AddButton(L"炸开", ui::MakeEventHandler(this, &BeamEditForm::OnExplodeTool), 9, kImageAndText, kTextBelow)->SetTip(L"炸开钢筋");
    toolBar.AddButton(L"归并", ui::MakeEventHandler(this, &BeamEditForm::OnMergeState), 28, kImageAndText, kTextBelow)->SetTip(L"钢筋排布合并状态");
    toolBar.AddButton(L"排序", ui::MakeEventHandler(this, &BeamEditForm::OnSortRows), 12, kImageAndText, kTextBelow)->SetTip(L"重新排序钢筋排布图");
    toolBar.AddSeparator();
    toolBar.AddButton(L"播报", ui::MakeEventHandler(this, &BeamEditForm::OnAnnounceMenu), 21, kImageAndText, kTextBelow)
        ->SetTip(L"工具和操作播报开关");
    toolBar.AddButton(L"辅助线", ui::MakeEventHandler(this, &BeamEditForm::OnGuideLines), 22, kImageAndText, kTextBelow)->SetTip(L"打开/关闭 三分线/四分线/分区线");
    toolBar.AddButton(L"排布图", ui::MakeEventHandler(this, &BeamEditForm::OnExportLayout), 25, kImageAndText, kTextBelow)->SetTip(L"排布图导出为DWG");
    toolBar.AddButton(L"计算", ui::MakeEventHandler(this, &BeamEditForm::OnRecalculate), 14, kImageAndText, kTextBelow)->SetTip(L"重算钢筋");
    toolBar.AddSeparator();
    planViewCombo = toolBar.AddComboBox(L"俯视", 50, false, 1);
    planViewCombo->SetTip(L"打开钢筋俯视");
    planViewCombo->SelectionChanged = ui::MakeEventHandler(this, &BeamEditForm::OnPlanViewChanged);
    stepCombo = toolBar.AddComboBox(L"步长", 25, false, 1);
    stepCombo->SetTip(L"切换移动步长");
    stepCombo->AddItem(L"无\n50\n100");
    stepCombo->SelectionChanged = ui::MakeEventHandler(this, &BeamEditForm::OnStepChanged);
    toolBar.AddSeparator();
    toolBar.AddButton(L"确定保存", ui::MakeEventHandler(this, &BeamEditForm::OnSaveAndClose), 2, kImageAndText, kTextBelow)
        ->SetTip(L"保存并关闭");
}

void BeamEditForm::LoadBars(sys::Transaction& transaction) {
    bars_.clear();
    auto* stored = dynamic_cast<ZrdFoucs*>(transaction.GetObject(beamHandle_, false));
    if (stored == nullptr) return;
    for (std::uint64_t id : stored->rebarIds) {
        // A bar that no longer opens is skipped.
        if (auto* bar = dynamic_cast<sys::Entity*>(transaction.GetObject(id, false))) bars_.push_back(bar);
    }
}

void BeamEditForm::OnLoad() {
    toolBar.LoadImageStrip(sys::ModuleInstance(), kToolStrip, 16, 16, RGB(255, 255, 255));
    if (Hwnd() != nullptr && statusBar_ == nullptr)
        statusBar_ = CreateWindowExW(0, STATUSCLASSNAMEW, L"", WS_CHILD | WS_VISIBLE | SBARS_SIZEGRIP, 0, 0, 0, 0,
                                     Hwnd(), nullptr, nullptr, nullptr);
    helpDraw.ZoomExtents();
    FillPlanViewList();
    UpdateTitle();
    const int step = EditorState().step;
    stepCombo->SetSelectedIndex(step == 50 ? 1 : step == 100 ? 2 : 0);
    SetStatusText(L"加载完成");
    Form::OnLoad();
    // The status bar did not exist at the first layout.
    RECT client{};
    if (Hwnd() != nullptr && GetClientRect(Hwnd(), &client)) OnSize(client.right, client.bottom);
}

void BeamEditForm::OnSize(int width, int height) {
    if (height < kMinimumSide || width < kMinimumSide) {
        // The client area is raised to the least side, frame added, not the outer size: the
        // canvas is laid out for the height used, and a client smaller than that would put
        // the canvas's lower part under the status bar.
        RECT outer{};
        if (Hwnd() != nullptr) GetWindowRect(Hwnd(), &outer);
        const int frameX = (outer.right - outer.left) - width;
        const int frameY = (outer.bottom - outer.top) - height;
        width = std::max(width, kMinimumSide);
        height = std::max(height, kMinimumSide);
        if (Hwnd() != nullptr)
            SetWindowPos(Hwnd(), nullptr, 0, 0, width + frameX, height + frameY, SWP_NOMOVE | SWP_NOZORDER);
    }
    Form::OnSize(width, height);
    const int bar = toolBar.LayoutInParent();
    int status = 0;
    if (statusBar_ != nullptr) {
        SendMessageW(statusBar_, WM_SIZE, 0, 0);
        RECT box{};
        GetWindowRect(statusBar_, &box);
        status = box.bottom - box.top;
    }
    canvasHost.SetBounds(1, bar, std::max(0, width - 2), std::max(0, height - bar - status));
    if (Hwnd() != nullptr && !IsIconic(Hwnd())) {
        RECT outer{};
        GetWindowRect(Hwnd(), &outer);
        beamEditFormWidth = outer.right - outer.left;
        beamEditFormHeight = outer.bottom - outer.top;
    }
}

LRESULT BeamEditForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && lParam == 0) OnMenuCommand(static_cast<std::int64_t>(LOWORD(wParam)));
    return Form::WndProc(message, wParam, lParam);
}

void BeamEditForm::OnMenuCommand(std::int64_t id) {
    if (id >= 100 && id <= 107) {
        helpDraw.jointKind = static_cast<int>(id - 100);
        helpDraw.RunCommand(id == 107 ? &BeamEditDeleteJoint : &BeamEditSetJoint, true);
        return;
    }
    BeamSettings& settings = ModuleBeamSettings();
    if (id == 701) settings.SetAnnounceTools(!settings.AnnounceTools());
    else if (id >= 702 && id <= 799) settings.SetAnnounceOperations(!settings.AnnounceOperations());
}

void BeamEditForm::UpdateTitle() {
    ZrdFoucs* beam = helpDraw.beam;
    if (beam == nullptr) return;
    std::wstring fullName;
    beam->GetFullName(&fullName);
    std::wstring name;
    beam->GetName(&name);
    std::wstring caption = fullName + L"【" + name + L"】-梁钢筋编辑";
    if (caption.size() > 254) caption.resize(254);
    SetText(caption.c_str());
    // The notation's kind, not the name's first letters: 地梁 "DL" and lower-case names are
    // foundation beams too.
    EditorState().foundationBeam = beam->IsFoundationBeam();
}

void BeamEditForm::SetStatusText(const wchar_t* text) {
    if (statusBar_ == nullptr) return;
    SendMessageW(statusBar_, SB_SETTEXTW, SBT_NOBORDERS, reinterpret_cast<LPARAM>(text != nullptr ? text : L""));
}

void BeamEditForm::FillPlanViewList() {
    helpDraw.EnsurePlanViews();
    const std::vector<BeamEditCanvas::PlanViewRow>& rows = helpDraw.BuildPlanViewRows();
    if (planViewCombo == nullptr) return;
    planViewCombo->AddItem(nullptr);
    planViewCombo->AddItem(L"隐藏");
    for (const BeamEditCanvas::PlanViewRow& row : rows) {
        std::wstring text = row.category == BeamEditCanvas::kTop      ? L"面" + std::to_wstring(row.rowNumber) + L"排"
                            : row.category == BeamEditCanvas::kBottom ? L"下" + std::to_wstring(row.rowNumber) + L"排"
                                                                      : std::wstring(L"加腋筋");
        planViewCombo->AddItem(text.substr(0, 49).c_str());
    }
    planViewCombo->SetSelectedIndex(rows.empty() ? 0 : 1);
    helpDraw.ShowPlanViewRow(rows.empty() ? 0 : 1);
    if (toolBar.Hwnd() != nullptr) InvalidateRect(toolBar.Hwnd(), nullptr, FALSE);
}

void BeamEditForm::OnCanvasKeyDown(int key, unsigned keyData) {
    const bool ctrl = (GetKeyState(VK_CONTROL) & 0x8000) != 0;
    switch (ClassifyBeamEditKey(key, keyData, ctrl)) {
    case BeamEditKey::Undo: OnUndo(); break;
    case BeamEditKey::Redo: OnRedo(); break;
    // Once, without a prompt: an empty selection leaves no undo record.
    case BeamEditKey::Delete: DeleteSelectedShapes(helpDraw); break;
    case BeamEditKey::None: break;
    }
}

void BeamEditForm::OnUndo(ui::Control*, void*) {
    SetStatusText(L"快捷键：Ctrl+Z");
    // Undo stops a running command and waits for its thread before it touches the shapes, so
    // it needs no shapes lock; holding it here would deadlock with a command waiting for it.
    helpDraw.Undo();
    // The working copy follows the span annotations back, or 确定保存 would write the items
    // of an undone paste.
    helpDraw.SyncSpanAnnotations();
    helpDraw.ClearPlanMarks(0);
    helpDraw.Redraw();
}

void BeamEditForm::OnRedo(ui::Control*, void*) {
    SetStatusText(L"快捷键：Ctrl+Y");
    helpDraw.Redo(); // as Undo: the running command is stopped first
    helpDraw.SyncSpanAnnotations();
    helpDraw.ClearPlanMarks(0);
    helpDraw.Redraw();
}

void BeamEditForm::OnSaveAndClose(ui::Control*, void*) {
    ZrdFoucs* workingCopy = helpDraw.beam;
    sys::Database* database = sys::OpenDatabase();
    if (workingCopy == nullptr || database == nullptr) return;
    sys::Transaction* transaction = database->BeginTransaction();
    if (transaction == nullptr) return;
    auto* stored = dynamic_cast<ZrdFoucs*>(transaction->GetObject(beamHandle_, true));
    if (stored == nullptr) {
        // Nothing is written and the window stays open.
        transaction->Commit();
        return;
    }
    workingCopy->Clone(stored);
    helpDraw.SaveBars(*stored, *transaction);
    stored->SetHandEdited(true);
    stored->SetLocked(true);
    transaction->Commit();
    CloseWithResult(1);
}

POINT BeamEditForm::ItemCorner(ui::Control* sender, void* args) {
    POINT at{};
    const auto* item = static_cast<const ui::ToolBar::ToolBarItem*>(args);
    if (item != nullptr && sender != nullptr && sender->Hwnd() != nullptr) {
        at = POINT{item->Bounds().left, item->Bounds().bottom};
        ::ClientToScreen(sender->Hwnd(), &at);
    } else {
        GetCursorPos(&at);
    }
    return at;
}

int BeamEditForm::TrackMenuAt(POINT at, HMENU menu) {
    return static_cast<int>(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_LEFTALIGN | TPM_LEFTBUTTON, at.x, at.y, 0,
                                           Hwnd(), nullptr));
}

void BeamEditForm::OnJointButton(ui::Control* sender, void* args) {
    HMENU menu = CreatePopupMenu();
    if (menu == nullptr) return;
    const wchar_t* entries[] = {L"自动", L"搭接", L"套筒", L"反丝套筒", L"对焊", L"单面焊", L"双面焊", L"删除"};
    for (int i = 0; i < 8; ++i) AppendMenuW(menu, MF_STRING, static_cast<UINT_PTR>(100 + i), entries[i]);
    const int chosen = TrackMenuAt(ItemCorner(sender, args), menu);
    DestroyMenu(menu);
    if (chosen != 0) OnMenuCommand(chosen);
}

void BeamEditForm::OnAnnounceMenu(ui::Control* sender, void* args) {
    HMENU menu = CreatePopupMenu();
    if (menu == nullptr) return;
    const BeamSettings& settings = ModuleBeamSettings();
    AppendMenuW(menu, MF_STRING, 701, settings.AnnounceTools() ? L"工具 [开]" : L"工具 [关]");
    AppendMenuW(menu, MF_STRING, 702, settings.AnnounceOperations() ? L"操作 [开]" : L"操作 [关]");
    const int chosen = TrackMenuAt(ItemCorner(sender, args), menu);
    DestroyMenu(menu);
    if (chosen != 0) OnMenuCommand(chosen);
}

void BeamEditForm::OnPlanViewChanged(ui::Control*, void*) {
    // The index of the box's current text; 0 (隐藏) for a text it does not hold.
    const int index = planViewCombo != nullptr ? planViewCombo->FindText() : 0;
    helpDraw.ShowPlanViewRow(index > 0 ? index : 0);
}

void BeamEditForm::OnStepChanged(ui::Control*, void*) {
    const int index = stepCombo != nullptr ? stepCombo->FindText() : 0;
    EditorState().step = index == 1 ? 50 : index == 2 ? 100 : 0;
    SetStatusText(L"钢筋编辑点移动模数");
}

// The dialog stores the choice into the working copy; the rows are merged or taken apart
// for it and laid out again.
void BeamEditForm::OnMergeState(ui::Control*, void*) {
    if (helpDraw.beam == nullptr) return;
    PartDialog dialog(helpDraw.beam);
    if (dialog.ShowDialog(Hwnd()) != PartDialog::kOk) return;
    EditorState().WithShapes([&] { helpDraw.RebuildRows(); });
    helpDraw.ZoomExtents();
}

void BeamEditForm::OnSortRows(ui::Control*, void*) { helpDraw.RunCommand(&BeamEditSortRows, true); }

void BeamEditForm::OnGuideLines(ui::Control*, void*) {
    PartDialog dialog;
    if (dialog.ShowDialog(Hwnd()) != PartDialog::kOk) return;
    EditorState().WithShapes([&] { helpDraw.RebuildRows(); });
    helpDraw.ZoomExtents();
    helpDraw.Redraw();
}

void BeamEditForm::OnDeleteTool(ui::Control*, void*) { helpDraw.RunCommand(&BeamEditDelete, true); }

void BeamEditForm::OnExplodeTool(ui::Control*, void*) { helpDraw.RunCommand(&BeamEditExplode, true); }

void BeamEditForm::OnConnectTool(ui::Control*, void*) { helpDraw.RunCommand(&BeamEditConnect, true); }

void BeamEditForm::OnBreakTool(ui::Control*, void*) { helpDraw.RunCommand(&BeamEditBreak, true); }

void BeamEditForm::OnFreeDrawTool(ui::Control*, void*) { helpDraw.RunCommand(&BeamEditFreeDraw, true); }

void BeamEditForm::OnCutAtSupportsTool(ui::Control*, void*) {
    helpDraw.RunCommand(&BeamEditCutAtSupportsCommand, true);
}

// 合并 starts only while one of the top, bottom and side groups is merged: it joins bars of
// merged rows alone.
void BeamEditForm::OnMergeTool(ui::Control*, void*) {
    if (helpDraw.beam == nullptr) return;
    const ZrdFoucs& beam = *helpDraw.beam;
    if (!beam.IsMergeOn(1) && !beam.IsMergeOn(2) && !beam.IsMergeOn(3)) return;
    helpDraw.RunCommand(&BeamEditMerge, true);
}

void BeamEditForm::OnCopyTool(ui::Control*, void*) { helpDraw.RunCommand(&BeamEditCopy, true); }

void BeamEditForm::OnExtendTool(ui::Control*, void*) { helpDraw.RunCommand(&BeamEditExtend, true); }

void BeamEditForm::OnAnchorageTool(ui::Control*, void*) { helpDraw.RunCommand(&BeamEditResetAnchorage, true); }

void BeamEditForm::OnFormatPainterTool(ui::Control*, void*) { helpDraw.RunCommand(&BeamEditFormatPainter, true); }

void BeamEditForm::StartBarEnd(int endKind) {
    helpDraw.endKind = endKind;
    // A click beside the rows still starts the tool: it ends at once, cancelling the running
    // one, and a right click repeats it.
    helpDraw.RunCommand(&BeamEditSetBarEnd, true);
}

void BeamEditForm::OnBarEndButton(ui::Control* sender, void* args) {
    // The drop-down opens at the button's bottom-left corner, 70 wide and 15 rows of 25 at
    // 96 dpi, scaled to the screen.
    const POINT at = ItemCorner(sender, args);
    int dpi = 96;
    if (HDC screen = GetDC(nullptr)) {
        dpi = GetDeviceCaps(screen, LOGPIXELSY);
        ReleaseDC(nullptr, screen);
    }
    if (dpi <= 0) dpi = 96;
    hookControl.Closed = ui::MakeEventHandler(this, &BeamEditForm::OnEndShapeChosen);
    hookControl.ShowPopup(Hwnd(), at.x, at.y, MulDiv(70, dpi, 96), 15 * MulDiv(25, dpi, 96));
}

void BeamEditForm::OnEndShapeChosen(ui::Control*, void* result) {
    // Only a release in the list (result 1) chooses; a drop-down closed by leaving it does not.
    const int kind = result != nullptr ? *static_cast<const int*>(result) : 0;
    if (kind != 1) return;
    StartBarEnd(hookControl.CodeAt(hookControl.ReleasePoint.x, hookControl.ReleasePoint.y));
}

void BeamEditForm::OnMoveStirrupTool(ui::Control*, void*) { helpDraw.RunCommand(&BeamEditMoveStirrup, true); }

void BeamEditForm::OnRulerTool(ui::Control*, void*) { helpDraw.RunCommand(&AddRulerCommand, true); }

} // namespace korvath
