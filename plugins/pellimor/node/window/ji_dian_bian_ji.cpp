/*
 * Runs one editing session on a copy of a node's section. The constructor makes detail_ from the
 * node and lends it to the base class through currentEntry, so the inherited drawing tools and
 * this form work on the same object. OnLoad sizes the window and shows the copy, and OnConfirm
 * sends the result back by the handle kept in nodeId.
 */
#include "plugins/pellimor/node/window/ji_dian_bian_ji.h"

#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/detail/bian_kuang_base.h"
#include "plugins/pellimor/detail/data_base_da_yang.h"
#include "plugins/pellimor/node/czao_xing_gou_jian.h"
#include "plugins/pellimor/node/window/base_point_command.h"
#include "plugins/pellimor/node/window/node_detail_tools.h"
#include "plugins/pellimor/node/node_detail_write_back.h"
#include "plugins/pellimor/node/zao_xing_da_yang.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"

namespace pellimor {
namespace {

constexpr int kJiDianBianJiImageAndText = 1;
// The drawing tools' pictures: 16 x 16 cells on white, the colour key.
constexpr int kJiDianBianJiToolStrip = 179;
constexpr int kJiDianBianJiTextRight = 0;
constexpr int kToolBarHeight = 24;

} // namespace

JiDian_BianJi::JiDian_BianJi(const CZaoXingGouJian& node) : nodeId(node.Handle()), detail_(node.ToDetail()) {
    currentEntry = detail_.get();
    const ZaoXingDaYang* drawing = DrawingAs<ZaoXingDaYang>(detail_.get());
    // The notation C8@200 has a normal spacing of 200 and gives the plain mode; a number from 2 to
    // 19 is a bar count and gives the anchored mode.
    editorCanvas.mode = drawing != nullptr && drawing->UsesBarCounts() ? kAnchoredShapedNodeDetail : kShapedNodeDetail;
    // Negative means no size yet, which OnLoad tests for.
    rememberedWidth = rememberedHeight = -1;
    drawingPanel.SetAttachFlags(kNodeViewAttachFlags);
    SetText(L"编辑节点大样");
    SetStartPosition(2);
    SetBorderStyle(6);
    SetMinimizeBox(true);
    barType = sys::GradeDiameter{3, 6};
    toolBar.SetBounds(0, 0, 900, kToolBarHeight);
    toolBar.SetImageSize(24, 24);
    NodeDetailToolHandlers handlers;
    handlers.basePoint = ui::MakeEventHandler(this, &JiDian_BianJi::OnBasePointClicked);
    handlers.pathOffsetChanged = ui::MakeEventHandler(this, &JiDian_BianJi::OnPathOffsetBox);
    pathBox = AddNodeDetailTools(toolBar, *this, IsFormworkHost(), node.fields.pathOffset, handlers);
    toolBar.AddButton(L"确定", ui::MakeEventHandler(this, &JiDian_BianJi::OnConfirm), 17, kJiDianBianJiImageAndText, kJiDianBianJiTextRight);
    AddChild(&toolBar);
    AddChild(&drawingPanel);
}

JiDian_BianJi::~JiDian_BianJi() {
    // detail_ is destroyed before the base part of the form, so the borrowed pointer is cleared
    // first.
    currentEntry = nullptr;
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

void JiDian_BianJi::OnLoad() {
    bool sizedNow = false;
    if (rememberedWidth < 0) {
        RECT area{};
        sys::Application* host = GetHostApplication();
        HWND main = host != nullptr ? host->GetMainWindow() : nullptr;
        if (main != nullptr && GetClientRect(main, &area)) {
            rememberedWidth = static_cast<int>((area.right - area.left) * 0.6f);
            rememberedHeight = static_cast<int>((area.bottom - area.top) * 0.7f);
            sizedNow = true;
        }
    }
    StartAtRememberedSize();
    if (sizedNow) toolBar.LoadImageStrip(sys::ModuleInstance(), kJiDianBianJiToolStrip, 16, 16, RGB(255, 255, 255));
    Form_DaYang::OnLoad();
    // An outline that already has edges keeps them; an empty set is filled from the path offset
    // before the drawing is shown.
    if (ZaoXingDaYang* drawing = DrawingAs<ZaoXingDaYang>(detail_.get()))
        if (BianKuang_Base* outline = drawing->FirstOutline(); outline != nullptr && outline->Edges().empty())
            outline->OffsetEdges(drawing->pathOffset);
    ShowDetail(detail_.get(), true);
}

void JiDian_BianJi::OnSize(int width, int height) {
    // A minimised window reports zero height; returning keeps the last layout.
    if (height == 0) return;
    const int t = toolBar.BarHeight() > 0 ? toolBar.BarHeight() : kToolBarHeight;
    toolBar.SetBounds(0, 0, width, t);
    // The view's height stops at 0: a client area 20 high under a bar of 24 would otherwise give
    // -4.
    drawingPanel.SetBounds(0, t, width, height - t > 0 ? height - t : 0);
}

void JiDian_BianJi::OnConfirm(ui::Control*, void*) {
    // The view's shapes must reach the copy before the copy is written to the node, or the last
    // edits would be left out.
    SaveCurrentDetail();
    if (const ZaoXingDaYang* drawing = DrawingAs<ZaoXingDaYang>(detail_.get())) WriteNodeDetailBack(nodeId, *drawing);
    CloseWithResult(1);
}

void JiDian_BianJi::OnBasePointClicked(ui::Control*, void*) {
    RunEditorCommand(&BasePointCommand);
}

// The shared handler stores the offset in the copy through currentEntry, so it is there when
// OnConfirm writes the copy back.
void JiDian_BianJi::OnPathOffsetBox(ui::Control*, void* args) {
    if (const auto* event = static_cast<const ui::ToolBar::TextChangedArgs*>(args)) OnPathOffsetChanged(*this, *event);
}

} // namespace pellimor
