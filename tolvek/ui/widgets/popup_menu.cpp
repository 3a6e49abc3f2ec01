// ui::PopupMenu: building, showing and destroying a pop-up menu.
#include "tolvek/ui/widgets/popup_menu.h"

namespace ui {

namespace {

// The position past the last item: an insertion there appends.
constexpr UINT kAppend = static_cast<UINT>(-1);

} // namespace

PopupMenu::PopupMenu() : menu_(CreatePopupMenu()) {}

PopupMenu::PopupMenu(HMENU menu) : menu_(menu) {}

PopupMenu::~PopupMenu() {
    Destroy();
}

bool PopupMenu::AddItem(const wchar_t* text, int id) {
    if (menu_ == nullptr) return false;
    const auto command = static_cast<UINT_PTR>(static_cast<unsigned>(id) & 0xFFFFu);
    return InsertMenuW(menu_, kAppend, MF_BYPOSITION | MF_STRING, command, text) != FALSE;
}

bool PopupMenu::AddSeparator() {
    if (menu_ == nullptr) return false;
    return InsertMenuW(menu_, kAppend, MF_BYPOSITION | MF_SEPARATOR, 0, nullptr) != FALSE;
}

PopupMenu* PopupMenu::AddSubMenu(const wchar_t* text) {
    if (menu_ == nullptr) return nullptr;
    HMENU sub = CreatePopupMenu();
    if (sub == nullptr) return nullptr;
    if (!InsertMenuW(menu_, kAppend, MF_BYPOSITION | MF_POPUP, reinterpret_cast<UINT_PTR>(sub), text)) {
        DestroyMenu(sub);
        return nullptr;
    }
    subMenus_.push_back(std::unique_ptr<PopupMenu>(new PopupMenu(sub)));
    return subMenus_.back().get();
}

void PopupMenu::ShowAtCursor(HWND owner) {
    POINT p{};
    GetCursorPos(&p);
    ShowAt(owner, p.x, p.y);
}

void PopupMenu::ShowAt(HWND owner, int x, int y) {
    if (menu_ == nullptr || owner == nullptr || !IsWindow(owner)) return;
    TrackPopupMenuEx(menu_, TPM_RIGHTBUTTON, x, y, owner, nullptr);
}

void PopupMenu::Destroy() {
    // Each sub-menu destroys its own handle first; its item in this menu is left empty, so
    // DestroyMenu below meets no dead handle.
    subMenus_.clear();
    if (menu_ != nullptr) DestroyMenu(menu_);
    menu_ = nullptr;
}

} // namespace ui
