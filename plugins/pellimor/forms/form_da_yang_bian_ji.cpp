/*
 * Edits a column's section detail on a working copy and writes it back only on confirmation.
 * AttachColumn must come before the window loads: it builds `working_` from the column, and OnLoad
 * then shows that detail and fills the property rows. The drawing tools call the base form's
 * handlers, while OnPropertyChanged puts row edits into the working detail at once. OnConfirm
 * gathers the last edits and hands the detail to WriteColumnDetailBack. The base's `currentEntry`
 * points at the entry `working_` owns, so the two must change together.
 */
#include "plugins/pellimor/forms/form_da_yang_bian_ji.h"

#include <cstdint>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/make_detail_from_column.h"
#include "plugins/pellimor/commands/column_detail_write_back.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/stirrup_spec_suffix.h"
#include "plugins/pellimor/templates/zhu_da_yang.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"

namespace pellimor {
namespace {

constexpr int kImageOnly = 0;
constexpr int kImageAndText = 1;
constexpr int kToolBarHeight = 24;
constexpr int kToolStrip = 179;

std::wstring CoreStirrupText(const sys::RebarAltSpacingSpec& core) {
    // Format fills the buffer and returns the length while the arguments are evaluated, before the
    // string copies from the buffer.
    wchar_t text[sys::RebarAltSpacingSpec::kFormatCapacity] = {};
    return std::wstring(text, static_cast<std::size_t>(core.Format(text, true)));
}

} // namespace

Form_DaYang_BianJi::Form_DaYang_BianJi() {
    // -1 marks a size not yet worked out; OnLoad replaces it with a real size or with 0.
    rememberedWidth = rememberedHeight = -1;
    barType = sys::GradeDiameter{3, 16};
    editorStirrupSpec = sys::RebarAltDenseSpacingSpec::FromText(L"C8@200");
    SetText(L"柱大样编辑");
    SetStartPosition(2);
    SetBorderStyle(6);
    SetMinimizeBox(false);
    SetMaximizeBox(true);

    properties.SetFont(L"宋体", 10);
    properties.PropertyValueChanged = ui::MakeEventHandler(this, &Form_DaYang_BianJi::OnPropertyChanged);

    // The shared tools are members of Form_DaYang, so their event handlers are made from a base
    // pointer that matches the member type.
    Form_DaYang* base = this;
    toolBar.SetBounds(0, 0, 900, kToolBarHeight);
    toolBar.SetImageSize(24, 24);
    barTypeBox = toolBar.AddComboBox(L"", 70, true, 0);
    AttachBarTypePicker(barTypeBox);
    barTypeBox->TextChanged = ui::MakeEventHandler(base, &Form_DaYang::OnBarTypeChanged);
    // An empty caption gives a button with its image alone, and a null tip sets none.
    const auto tool = [&](const wchar_t* caption, int image, const wchar_t* tip, void (Form_DaYang::*handler)(ui::Control*, void*)) {
        ui::ToolBar::ToolBarButton* button = toolBar.AddButton(caption, ui::MakeEventHandler(base, handler), image,
                                                               caption[0] != 0 ? kImageAndText : kImageOnly, 0);
        if (tip != nullptr) button->SetTip(tip);
    };
    tool(L"修改", 0, L"修改柱筋或放置角筋", &Form_DaYang::OnModifyBars);
    tool(L"高低", 4, L"高低互换", &Form_DaYang::OnSwapStubLevels);
    tool(L"点", 5, L"绘制箍筋与拉勾", &Form_DaYang::OnDrawStirrup);
    tool(L"矩", 6, L"对角绘制箍筋", &Form_DaYang::OnDrawRectStirrup);
    tool(L"选", 7, L"选择柱筋绘制箍筋", &Form_DaYang::OnStirrupFromBars);
    tool(L"改", 8, L"修改箍筋规格和间距", &Form_DaYang::OnSetStirrupNotation);
    tool(L"标", 9, L"标注箍筋", &Form_DaYang::OnAnnotateStirrup);
    AddHookKindDropDown(toolBar);
    tool(L"删", 11, nullptr, &Form_DaYang::OnDeleteItems);
    toolBar.AddSeparator();
    tool(L"", 13, L"绘制参照线", &Form_DaYang::OnDrawReferenceLine);
    tool(L"", 14, L"多段线", &Form_DaYang::OnDrawPolyline);
    tool(L"", 15, L"矩形", &Form_DaYang::OnDrawRectangle);
    tool(L"", 16, L"偏移", &Form_DaYang::OnOffset);
    tool(L"", 20, L"标注", &Form_DaYang::OnAnnotate);
    toolBar.AddButton(L"确定", ui::MakeEventHandler(this, &Form_DaYang_BianJi::OnConfirm), 17, kImageAndText, 0);

    viewPanel.Resize = ui::MakeEventHandler(this, &Form_DaYang_BianJi::LayoutViewPanel);
    viewPanel.AddChild(&toolBar);
    // Single selection with a rubber line on empty space, zoomed to the extents at the first paint.
    drawingPanel.SetAttachFlags(7);
    viewPanel.AddChild(&drawingPanel);
    split.SetOrientation(1);
    split.SetSplitPercent(20);
    split.AddChild(&properties);
    split.AddChild(&viewPanel);
    AddChild(&split);
}

Form_DaYang_BianJi::~Form_DaYang_BianJi() {
    // Cleared first because `working_` is freed before the base destructor runs, which would leave
    // the base with a dangling pointer. The window goes here too, while the members it shows still
    // exist.
    currentEntry = nullptr;
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

std::unique_ptr<DaYang> Form_DaYang_BianJi::NewDetail() {
    return std::make_unique<ZhuDaYang>();
}

// Null before a column is attached, and also when the entry's drawing is of another type.
ZhuDaYang* Form_DaYang_BianJi::WorkingDetail() const {
    return working_ != nullptr ? dynamic_cast<ZhuDaYang*>(working_->drawing.get()) : nullptr;
}

void Form_DaYang_BianJi::AttachColumn(CZhuGouJian* column) {
    column_ = column;
    // A null column leaves an earlier working detail in place, but with `column_` null OnConfirm
    // writes nothing back.
    if (column == nullptr) return;
    // The assignment to `working_` destroys the old entry, so the pointer to it is dropped
    // beforehand.
    currentEntry = nullptr;
    working_ = MakeDetailFromColumn(*column);
    currentEntry = working_.get();
}

void Form_DaYang_BianJi::OnLoad() {
    // A client area of 1920 by 1000 gives 1152 by 700. Without a usable main window both values
    // stay 0, which the test below takes as the sign to maximize.
    if (rememberedWidth < 0) {
        rememberedWidth = rememberedHeight = 0;
        RECT area{};
        sys::Application* host = GetHostApplication();
        HWND main = host != nullptr ? host->GetMainWindow() : nullptr;
        if (main != nullptr && GetClientRect(main, &area)) {
            rememberedWidth = static_cast<int>(static_cast<float>(area.right - area.left) * 0.6f);
            rememberedHeight = static_cast<int>(static_cast<float>(area.bottom - area.top) * 0.7f);
        }
    }
    if (rememberedWidth > 0 && rememberedHeight > 0) {
        RECT box{};
        if (Hwnd() != nullptr) GetWindowRect(Hwnd(), &box);
        SetBounds(box.left, box.top, rememberedWidth, rememberedHeight);
    } else {
        SetWindowState(2);
    }
    toolBar.LoadImageStrip(sys::ModuleInstance(), kToolStrip, 16, 16, RGB(255, 255, 255));
    Form_DaYang::OnLoad();
    properties.Clear();
    // Without a working detail the window still opens, with an empty property list.
    if (WorkingDetail() == nullptr) return;
    ShowDetail(working_.get(), true);
    FillRows();
}

// Needs a working detail and does not test for one; OnLoad does so before the call.
void Form_DaYang_BianJi::FillRows() {
    const ZhuDaYang* d = WorkingDetail();
    stirrupRow.value = FormatStirrupSpecSuffix(d->stirrupSpec, d->stirrupSuffix);
    coreRow.value = CoreStirrupText(d->coreStirrup);
    nameRow.value = d->name;
    // The list is given pointers to the member rows, so it is emptied first to keep a second load
    // from adding them twice.
    properties.Clear();
    properties.AddProperty(&nameRow);
    properties.AddProperty(&stirrupRow);
    properties.AddProperty(&coreRow);
    if (properties.Hwnd() != nullptr) InvalidateRect(properties.Hwnd(), nullptr, TRUE);
}

void Form_DaYang_BianJi::OnPropertyChanged(ui::Control*, void*) {
    ZhuDaYang* d = WorkingDetail();
    if (d == nullptr) return;
    // No validity test: an unreadable notation is kept as read, as the property list does.
    if (stirrupRow.value != FormatStirrupSpecSuffix(editorStirrupSpec, d->stirrupSuffix)) {
        // The text is parsed into the editor's own notation, which is then copied to the detail so
        // that both hold the same; the suffix goes straight into the detail.
        ParseStirrupSpecSuffix(stirrupRow.value.c_str(), editorStirrupSpec, d->stirrupSuffix);
        d->stirrupSpec = editorStirrupSpec;
    }
    if (nameRow.value != d->name) d->name = nameRow.value;
    // The core text is read again whichever row changed, and an empty text clears the core
    // stirrup.
    if (coreRow.value.empty())
        d->coreStirrup.Clear();
    else
        d->coreStirrup.Parse(coreRow.value.c_str());
}

void Form_DaYang_BianJi::OnConfirm(ui::Control*, void*) {
    // An open in-place edit of a row is committed before the rows are read.
    if (Hwnd() != nullptr) SetFocus(Hwnd());
    properties.CommitEdit();
    ZhuDaYang* d = WorkingDetail();
    if (column_ != nullptr && d != nullptr) {
        // Brings the edited view into the detail, so it must run before the detail is written to
        // the column.
        SaveCurrentDetail();
        WriteColumnDetailBack(*d, *column_, columnHandle);
    }
    // Reached even when there was no column or detail to write.
    CloseWithResult(0);
}

void Form_DaYang_BianJi::OnSize(int width, int height) {
    if (height == 0) return;
    split.SetBounds(0, 0, width, height);
}

void Form_DaYang_BianJi::LayoutViewPanel(ui::Control*, void*) {
    RECT box{};
    if (viewPanel.Hwnd() != nullptr) GetClientRect(viewPanel.Hwnd(), &box);
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    const int bar = toolBar.LayoutInParent();
    // A bar that reports no height counts as 24. In a panel 500 high with a bar of 48, the drawing
    // starts at 48 and is 452 high; a panel no taller than the bar gives it 0 instead of a
    // negative height.
    const int top = bar > 0 ? bar : kToolBarHeight;
    toolBar.SetBounds(0, 0, width, top);
    drawingPanel.SetBounds(0, top, width, height > top ? height - top : 0);
}

std::unique_ptr<Form_DaYang_BianJi>& InPlaceDetailEditorSlot() {
    // Starts out null, and this function makes no window, so a caller must fill the slot before
    // using it. The returned reference lets callers set or reset the one shared pointer.
    static std::unique_ptr<Form_DaYang_BianJi> window;
    return window;
}

} // namespace pellimor
