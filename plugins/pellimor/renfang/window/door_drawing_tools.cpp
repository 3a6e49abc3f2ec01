/*
 * Fills a toolbar with the drawing commands of a detail form, in the order they are to appear.
 * Most buttons go through Add, which ties a caption and an image to one of the form's member
 * functions. The handlers are made from the form's address, so the form must live as long as the
 * bar can fire them.
 */
#include "plugins/pellimor/renfang/window/door_drawing_tools.h"

#include <cstdint>

#include "plugins/pellimor/detail_editor/form_da_yang.h"
#include "tolvek/ui/toolbar/tool_bar.h"

namespace pellimor {
namespace {

constexpr int kImageOnly = 0;
constexpr int kImageAndText = 1;
constexpr int kTextRight = 0;
constexpr int kHookItems = 10;

using Action = void (Form_DaYang::*)(ui::Control*, void*);

// An empty caption gives a button with the image alone. The caption must not be null, since its
// first character is read; the tip may be.
void Add(ui::ToolBar& bar, Form_DaYang& form, const wchar_t* caption, int image, Action action, const wchar_t* tip) {
    ui::ToolBar::ToolBarButton* button = bar.AddButton(caption, ui::MakeEventHandler(&form, action), image,
                                                       caption[0] != 0 ? kImageAndText : kImageOnly, kTextRight);
    if (button != nullptr && tip != nullptr) button->SetTip(tip);
}

} // namespace

void AddDoorDrawingTools(ui::ToolBar& bar, Form_DaYang& form) {
    Add(bar, form, L"", 18, &Form_DaYang::UndoEdit, nullptr);
    Add(bar, form, L"", 19, &Form_DaYang::RedoEdit, nullptr);
    bar.AddSeparator();
    if (ui::ToolBar::ToolBarComboBox* box = bar.AddComboBox(L"", 70, true, 0)) {
        form.AttachBarTypePicker(box);
        // Set after the picker is attached, so text put into the box while attaching does not
        // count as a change of bar type.
        box->TextChanged = ui::MakeEventHandler(&form, &Form_DaYang::OnBarTypeChanged);
    }
    Add(bar, form, L"修改", 0, &Form_DaYang::OnModifyBars, L"修改柱筋或放置角筋");
    Add(bar, form, L"放置", 1, &Form_DaYang::OnPlaceBars, L"放置柱筋");
    Add(bar, form, L"均", 2, &Form_DaYang::OnPlaceBarsEvenly, L"均分放置");
    Add(bar, form, L"等", 3, &Form_DaYang::OnPlaceBarsOnLine, L"等分放置");
    bar.AddSeparator();
    Add(bar, form, L"点", 5, &Form_DaYang::OnDrawStirrup, L"绘制箍筋与拉勾");
    Add(bar, form, L"矩", 6, &Form_DaYang::OnDrawRectStirrup, L"对角绘制箍筋");
    Add(bar, form, L"选", 7, &Form_DaYang::OnStirrupFromBars, L"选择柱筋绘制箍筋");
    Add(bar, form, L"标", 9, &Form_DaYang::OnAnnotateStirrup, L"标注箍筋");
    if (ui::ToolBar::ToolBarDropDownButton* hooks = bar.AddDropDownButton(L"", kHookItems)) {
        hooks->SetTip(L"箍筋弯钩");
        // The numbers here are not a stirrup's stored hook values: the 135 degree item carries 0,
        // while the template test expects 3 for such a hook.
        hooks->Items().AddItem(L"135度弯钩", 0);
        hooks->Items().AddItem(L"180度弯钩", 1);
        hooks->Items().AddItem(L"90度弯钩", 2);
        hooks->Items().AddItem(L"无钩", 3);
    }
    // The click event belongs to the bar, not to the hook button, so another drop-down added to
    // this bar would end up in OnSetHookKind too.
    bar.DropDownItemClicked = ui::MakeEventHandler(&form, &Form_DaYang::OnSetHookKind);
    bar.AddSeparator();
    Add(bar, form, L"删", 11, &Form_DaYang::OnDeleteItems, nullptr);
    bar.AddSeparator();
    Add(bar, form, L"", 13, &Form_DaYang::OnDrawReferenceLine, nullptr);
    Add(bar, form, L"", 14, &Form_DaYang::OnDrawPolyline, nullptr);
    Add(bar, form, L"", 15, &Form_DaYang::OnDrawRectangle, nullptr);
    Add(bar, form, L"", 16, &Form_DaYang::OnOffset, nullptr);
    Add(bar, form, L"", 20, &Form_DaYang::OnAnnotate, L"标注");
}

} // namespace pellimor
