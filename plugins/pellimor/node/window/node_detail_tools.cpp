/*
 * Fills a node window's tool bar and applies changes of the path offset. Most buttons call
 * Form_DaYang methods directly, while the base point and the path box use handlers supplied by the
 * calling window. A typed offset goes to the current drawing, the canvas and the shown outline in
 * one step, so that the three agree.
 */
#include "plugins/pellimor/node/window/node_detail_tools.h"

#include <cstdint>
#include <string>

#include "plugins/pellimor/detail/data_base_da_yang.h"
#include "plugins/pellimor/detail_editor/bian_kuang_tu_y.h"
#include "plugins/pellimor/detail_editor/form_da_yang.h"
#include "plugins/pellimor/node/zao_xing_da_yang.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace pellimor {

namespace {

// Placement codes of the buttons: the picture alone, the picture with its text, the text alone.
constexpr int kNodeDetailToolsImageOnly = 0;
constexpr int kNodeDetailToolsImageAndText = 1;
constexpr int kNodeDetailToolsTextOnly = 2;
constexpr int kNodeDetailToolsTextRight = 0;
constexpr int kAlignCentre = 1;
// The box reads at most 30 characters of the offset.
constexpr int kOffsetTextCapacity = 31;

// The handler refers to the form by address, so the form must outlive its use by the bar; a bar
// that is a member of the form meets this.
ui::EventHandler Tool(Form_DaYang& form, void (Form_DaYang::*method)(ui::Control*, void*)) {
    return ui::MakeEventHandler(&form, method);
}

} // namespace

// pathOffset only supplies the box's first text; a caller that later shows another drawing updates
// the box through the returned pointer, after testing it for null.
ui::ToolBar::ToolBarTextBox* AddNodeDetailTools(ui::ToolBar& bar, Form_DaYang& form, bool formworkEdition,
                                                int pathOffset, const NodeDetailToolHandlers& handlers) {
    bar.AddButton(L"", Tool(form, &Form_DaYang::UndoEdit), 18, kNodeDetailToolsImageOnly, kNodeDetailToolsTextRight);
    bar.AddButton(L"", Tool(form, &Form_DaYang::RedoEdit), 19, kNodeDetailToolsImageOnly, kNodeDetailToolsTextRight);
    bar.AddSeparator();
    ui::ToolBar::ToolBarTextBox* pathBox = nullptr;
    if (formworkEdition) {
        bar.AddButton(L"基准点", handlers.basePoint, 0, kNodeDetailToolsTextOnly, kNodeDetailToolsTextRight)->SetTip(L"指定基准点");
    } else {
        // The bar type is turned into text once, here, so the form must set barType before this
        // call, as the JiDian_BianJi constructor does.
        wchar_t barType[16] = {};
        form.barType.Format(barType, true);
        ui::ToolBar::ToolBarTextBox* typeBox = bar.AddTextBox(L"", barType, 80, kAlignCentre);
        // Attached after the box has its first text, so filling the box does not run the handler.
        typeBox->TextChanged = Tool(form, &Form_DaYang::OnBarTypeChanged);
        bar.AddButton(L"修改", Tool(form, &Form_DaYang::OnModifyBars), 0, kNodeDetailToolsImageAndText, kNodeDetailToolsTextRight)
            ->SetTip(L"修改柱筋或放置角筋");
        bar.AddButton(L"放置", Tool(form, &Form_DaYang::OnPlaceBars), 1, kNodeDetailToolsImageAndText, kNodeDetailToolsTextRight)->SetTip(L"放置柱筋");
        bar.AddButton(L"均", Tool(form, &Form_DaYang::OnPlaceBarsEvenly), 2, kNodeDetailToolsImageAndText, kNodeDetailToolsTextRight)
            ->SetTip(L"均分放置");
        bar.AddSeparator();
        // The temporary string lives until the end of this statement, so its pointer is valid
        // during the call and no longer.
        pathBox = bar.AddTextBox(L"路径", std::to_wstring(pathOffset).c_str(), 40, kAlignCentre);
        pathBox->TextChanged = handlers.pathOffsetChanged;
        bar.AddButton(L"点", Tool(form, &Form_DaYang::OnDrawStirrup), 5, kNodeDetailToolsImageAndText, kNodeDetailToolsTextRight)
            ->SetTip(L"绘制线条钢筋");
        bar.AddButton(L"线", Tool(form, &Form_DaYang::OnDrawHooklessBar), 22, kNodeDetailToolsImageAndText, kNodeDetailToolsTextRight)
            ->SetTip(L"绘制无弯钩钢筋");
        form.AddHookKindDropDown(bar);
        bar.AddButton(L"反向", Tool(form, &Form_DaYang::OnReverseLineBarHook), 0, kNodeDetailToolsTextOnly, kNodeDetailToolsTextRight)
            ->SetTip(L"线条钢筋弯钩反向");
        bar.AddButton(L"基准点", handlers.basePoint, 0, kNodeDetailToolsTextOnly, kNodeDetailToolsTextRight)->SetTip(L"指定基准点");
        bar.AddSeparator();
        bar.AddButton(L"删", Tool(form, &Form_DaYang::OnDeleteItems), 11, kNodeDetailToolsImageAndText, kNodeDetailToolsTextRight);
        bar.AddSeparator();
    }
    bar.AddButton(L"", Tool(form, &Form_DaYang::OnDrawReferenceLine), 13, kNodeDetailToolsImageOnly, kNodeDetailToolsTextRight);
    bar.AddButton(L"", Tool(form, &Form_DaYang::OnDrawPolyline), 14, kNodeDetailToolsImageOnly, kNodeDetailToolsTextRight);
    bar.AddButton(L"", Tool(form, &Form_DaYang::OnDrawRectangle), 15, kNodeDetailToolsImageOnly, kNodeDetailToolsTextRight);
    bar.AddButton(L"", Tool(form, &Form_DaYang::OnOffset), 16, kNodeDetailToolsImageOnly, kNodeDetailToolsTextRight);
    bar.AddButton(L"", Tool(form, &Form_DaYang::OnAnnotate), 20, kNodeDetailToolsImageOnly, kNodeDetailToolsTextRight)->SetTip(L"标注");
    return pathBox;
}

void OnPathOffsetChanged(Form_DaYang& form, const ui::ToolBar::TextChangedArgs& event) {
    // A null item, or one that is not a text box, ends the handler with nothing changed.
    auto* box = dynamic_cast<ui::ToolBar::ToolBarTextBox*>(event.item);
    if (box == nullptr) return;
    // The 31 places hold 30 characters and the closing null.
    wchar_t text[kOffsetTextCapacity] = {};
    box->GetText(text, kOffsetTextCapacity);
    // The whole number at the start of the text, 0 for none; -1 gives the box its previous text
    // back and changes nothing.
    const int v = sys::ReadTypedLeadingInt32(text);
    // "35mm" goes on with 35 and an empty box with 0, while "-1" is undone here, before the
    // drawing or the view is touched.
    if (v == -1) {
        box->SetText(event.previous != nullptr ? event.previous : L"");
        return;
    }
    // With no current entry, or a drawing of another type, the offset still applies to the view
    // below.
    if (form.currentEntry != nullptr)
        if (auto* drawing = dynamic_cast<ZaoXingDaYang*>(form.currentEntry->drawing.get())) drawing->pathOffset = v;
    form.editorCanvas.coverDistance = v;
    // The outline's edges are worked out again before the redraw, so the new bar line is what gets
    // painted.
    if (BianKuang_TuY* outline = form.editorCanvas.FirstOutline()) outline->OffsetEdges(v);
    form.editorCanvas.Redraw();
}

void OnStirrupHookMenu(Form_DaYang& form, int id) {
    // The id travels as the pointer's own value, not as an address, so the receiver must convert
    // it back and never dereference it. Id 0, the 135 degree hook, arrives as a null pointer and
    // is still a valid choice.
    form.OnSetHookKind(nullptr, reinterpret_cast<void*>(static_cast<std::intptr_t>(id)));
}

} // namespace pellimor
