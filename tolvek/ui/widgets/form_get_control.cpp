// ui::Form::GetControl: a control object for an item of a template form, made after the
// fact for the item window that the dialog manager created.
//
// Item window class (compared ignoring case)   wrapper
//   "BUTTON"                                   ui::Button (push buttons, check boxes, radio
//                                              buttons and group boxes alike)
//   "Edit"                                     ui::TextBox
//   "ComboBox"                                 ui::ComboBox
//   "ListBox"                                  ui::ListBox
//   "STATIC"                                   ui::Label
//   "SCROLLBAR"                                ui::ScrollBar
//   "SysTabControl32"                          ui::TabControl
//   "SysTreeView32"                            ui::TreeView
//   "sys_ShapeControl"                         ui::ShapeControl, registered by the shape
//                                              library (item_wrappers.h)
// The wrapper is not attached in the full sense: no font, children, size notice or
// synthetic WM_CREATE; its operations act on the existing window directly. It is found
// again through its subclass, and by the form's router through a window property.
#include <cwctype>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tolvek/ui/control/control_property.h"
#include "tolvek/ui/control/form.h"
#include "tolvek/ui/widgets/button.h"
#include "tolvek/ui/widgets/combo_box.h"
#include "tolvek/ui/widgets/item_wrappers.h"
#include "tolvek/ui/widgets/label.h"
#include "tolvek/ui/widgets/list_box.h"
#include "tolvek/ui/widgets/scroll_bar.h"
#include "tolvek/ui/widgets/tab_control.h"
#include "tolvek/ui/widgets/text_box.h"
#include "tolvek/ui/widgets/tree_view.h"

namespace ui {

namespace {

// The class name is read up to this many characters.
constexpr int kClassNameChars = 29;

bool SameClass(const wchar_t* a, const wchar_t* b) {
    for (; *a != L'\0' && *b != L'\0'; ++a, ++b)
        if (std::towlower(static_cast<wint_t>(*a)) != std::towlower(static_cast<wint_t>(*b))) return false;
    return *a == *b;
}

std::vector<std::pair<std::wstring, ItemWrapperFactory>>& RegisteredWrappers() {
    static std::vector<std::pair<std::wstring, ItemWrapperFactory>> wrappers;
    return wrappers;
}

std::unique_ptr<Control> MakeWrapper(const wchar_t* className) {
    if (SameClass(className, L"BUTTON")) return std::make_unique<Button>();
    if (SameClass(className, L"Edit")) return std::make_unique<TextBox>();
    if (SameClass(className, L"ComboBox")) return std::make_unique<ComboBox>();
    if (SameClass(className, L"ListBox")) return std::make_unique<ListBox>();
    if (SameClass(className, L"STATIC")) return std::make_unique<Label>();
    if (SameClass(className, L"SCROLLBAR")) return std::make_unique<ScrollBar>();
    if (SameClass(className, L"SysTabControl32")) return std::make_unique<TabControl>();
    if (SameClass(className, L"SysTreeView32")) return std::make_unique<TreeView>();
    for (const auto& [name, make] : RegisteredWrappers())
        if (SameClass(className, name.c_str())) return make();
    return nullptr;
}

} // namespace

void RegisterItemWrapper(const wchar_t* className, ItemWrapperFactory make) {
    if (!className || !make) return;
    for (auto& [name, existing] : RegisteredWrappers())
        if (SameClass(className, name.c_str())) {
            existing = make;
            return;
        }
    RegisteredWrappers().emplace_back(className, make);
}

Control* Form::GetControl(int id) {
    if (!HasWindow()) return nullptr;
    HWND item = GetDlgItem(hwnd_, id);
    if (item == nullptr) return nullptr;
    if (Control* attached = FromHwnd(item)) return attached;

    wchar_t className[kClassNameChars + 1] = {};
    if (GetClassNameW(item, className, kClassNameChars + 1) <= 0) return nullptr;
    std::unique_ptr<Control> wrapper = MakeWrapper(className);
    if (!wrapper) return nullptr;
    wrapper->hwnd_ = item;
    wrapper->parent_ = nullptr;
    Control* control = wrapper.get();
    ownedItems_.push_back(std::move(wrapper));
    SetWindowSubclass(item, &Control::SubclassProc, 0, reinterpret_cast<DWORD_PTR>(control));
    SetPropW(item, kControlProperty, control);
    return control;
}

} // namespace ui
