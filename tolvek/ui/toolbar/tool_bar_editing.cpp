// ui::ToolBar: the in-place editor of text and combo boxes, the drop-down list of combo
// boxes, and the tooltip of the item under the mouse.
#include "tolvek/ui/toolbar/tool_bar.h"

#include <vector>

namespace ui {

namespace {

constexpr int kMaxEditText = 255;

DWORD AlignmentStyle(int alignment) {
    return alignment == 1 ? ES_CENTER : alignment == 2 ? ES_RIGHT : ES_LEFT;
}

} // namespace

void ToolBar::OpenEditor(ToolBarTextBox* item, const RECT& rect) {
    const DWORD style =
        WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL | ES_NOHIDESEL | AlignmentStyle(item->Alignment());
    if (editor_ != nullptr && IsWindow(editor_)) {
        const auto current = static_cast<DWORD>(GetWindowLongW(editor_, GWL_STYLE));
        if ((current & style) != style) {
            DestroyWindow(editor_);
            editor_ = nullptr;
        }
    } else {
        editor_ = nullptr;
    }
    const int width = rect.right - rect.left, height = rect.bottom - rect.top;
    if (editor_ == nullptr) {
        editor_ = CreateWindowExW(0, L"EDIT", L"", style, rect.left, rect.top, width, height, hwnd_,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(kEditorId)),
                                  GetModuleHandleW(nullptr), nullptr);
        if (editor_ == nullptr) return;
        SendMessageW(editor_, WM_SETFONT, reinterpret_cast<WPARAM>(ownFont_), FALSE);
    } else {
        MoveWindow(editor_, rect.left, rect.top, width, height, TRUE);
        ShowWindow(editor_, SW_SHOW);
    }
    SetWindowTextW(editor_, item->Text().c_str());
    SetFocus(editor_);
    SendMessageW(editor_, EM_SETSEL, 0, 100);
}

void ToolBar::EndEdit() {
    if (editor_ == nullptr || !IsWindow(editor_) || !IsWindowVisible(editor_)) return;
    ShowWindow(editor_, SW_HIDE);
    if (pressed_ == nullptr) return;
    ToolBarItem* item = pressed_;
    pressed_ = nullptr;
    wchar_t text[kMaxEditText + 1] = {};
    GetWindowTextW(editor_, text, kMaxEditText + 1);
    item->ChangeText(text);
}

void ToolBar::OpenDropDown(ToolBarComboBox* combo, int fieldLeft, int fieldTop, int fieldWidth,
                           int itemHeight) {
    const int count = static_cast<int>(combo->Items().size());
    int width = fieldWidth;
    int height = count * itemHeight;
    DropDownHolder* holder = combo->customDropDown_;
    // The drop-down window holds one content: the list, or the combo's own control.
    Control* content = holder == nullptr && combo->dropDownControl_ != nullptr ? combo->dropDownControl_ : &listBox_;
    dropDown_.SetContent(content);
    if (holder == nullptr && content != &listBox_) {
        holder = &dropDown_;
        int ownWidth = 0, ownHeight = 0;
        content->GetSize(&ownWidth, &ownHeight);
        if (ownWidth > 0) width = ownWidth;
        if (ownHeight > 0) height = ownHeight;
        content->SetBounds(0, 0, width, height);
    } else if (holder == nullptr) {
        holder = &dropDown_;
        listBox_.Clear();
        for (const std::wstring& item : combo->Items())
            listBox_.AddLines(item.c_str());
        listBox_.SetBounds(0, 0, fieldWidth, (count + 1) * itemHeight);
        listBox_.SetItemHeight(0, itemHeight);
        listBox_.SelectText(combo->Text().c_str());
    } else {
        // A caller's pop-up keeps its own size: the list's height means nothing for it.
        int ownWidth = 0, ownHeight = 0;
        holder->GetSize(&ownWidth, &ownHeight);
        if (ownWidth > 0) width = ownWidth;
        if (ownHeight > 0) height = ownHeight;
    }
    int x = fieldLeft, y = fieldTop + combo->fieldHeight_;
    ClientToScreen(&x, &y);
    holder->Closed =
        EventHandler(this, [this](Control* sender, void* result) { OnDropDownClosed(sender, result); });
    holder->ShowAt(this, x, y, width, height);
}

void ToolBar::ToolBarDropDown::SetContent(Control* content) {
    for (Control* child : std::vector<Control*>(Children()))
        if (child != content) RemoveChild(child);
    if (Children().empty()) AddChild(content);
}

void ToolBar::OnDropDownLoad(Control*, void*) {
    if (ownFont_ != nullptr) listBox_.SetFontHandle(ownFont_);
}

void ToolBar::OnListChoice(Control*, void* index) {
    if (auto* combo = dynamic_cast<ToolBarComboBox*>(pressed_); combo != nullptr) {
        const auto chosen = static_cast<int>(reinterpret_cast<INT_PTR>(index));
        const int count = listBox_.GetCount();
        if (chosen >= 0 && chosen < count) {
            const std::wstring& entry = combo->Items().at(static_cast<std::size_t>(chosen));
            const std::wstring text = entry.substr(0, kMaxEditText);
            if (text != combo->Text()) {
                combo->SetText(text.c_str());
                combo->SelectionChanged.Fire(this, combo);
            }
        }
    }
    dropDown_.CloseWithResult(1);
}

void ToolBar::OnDropDownClosed(Control*, void*) {
    if (pressed_ == nullptr) return;
    pressed_->OnMouseUp();
    pressed_ = nullptr;
    Invalidate();
}

void ToolBar::ShowTip(ToolBarItem* item) {
    if (!tipArmed_ || item == nullptr || item->Tip().empty() || hwnd_ == nullptr) return;
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.uFlags = TTF_IDISHWND | TTF_TRACK | TTF_ABSOLUTE;
    tool.hwnd = hwnd_;
    tool.uId = reinterpret_cast<UINT_PTR>(hwnd_);
    if (tooltip_ == nullptr || !IsWindow(tooltip_)) {
        tooltip_ = CreateWindowExW(
            WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
            CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, hwnd_, nullptr, GetModuleHandleW(nullptr), nullptr);
        if (tooltip_ == nullptr) return;
        GetClientRect(hwnd_, &tool.rect);
        tool.lpszText = const_cast<LPWSTR>(L"");
        SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    }
    tool.lpszText = const_cast<LPWSTR>(item->Tip().c_str());
    SendMessageW(tooltip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    POINT cursor{};
    GetCursorPos(&cursor);
    SendMessageW(tooltip_, TTM_TRACKPOSITION, 0, MAKELPARAM(cursor.x + 25, cursor.y + 25));
    SendMessageW(tooltip_, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
}

void ToolBar::HideTip() {
    if (tooltip_ == nullptr || !IsWindow(tooltip_)) return;
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.uFlags = TTF_IDISHWND | TTF_TRACK | TTF_ABSOLUTE;
    tool.hwnd = hwnd_;
    tool.uId = reinterpret_cast<UINT_PTR>(hwnd_);
    SendMessageW(tooltip_, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
}

} // namespace ui
