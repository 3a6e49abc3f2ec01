// Stand-in until the project/floor code lands: the property pane.
#include "host/project/property_pane.h"

BEGIN_MESSAGE_MAP(PropertyPane, CDockablePane)
    ON_WM_CREATE()
END_MESSAGE_MAP()

int PropertyPane::OnCreate(LPCREATESTRUCTW lpCreateStruct) {
    if (CDockablePane::OnCreate(lpCreateStruct) == -1) return -1;
    if (!grid_.Create(WS_CHILD | WS_VISIBLE, RECT{0, 0, 100, 100}, this, 1)) return -1;
    grid_.EnableDescriptionArea();
    AdjustLayout();
    return 0;
}

void PropertyPane::Reset() {
    ++resetCount_;
    shownCount_ = 0;
    if (grid_.GetSafeHwnd()) grid_.RemoveAll();
}

void PropertyPane::ShowEntities(const std::vector<sys::Entity*>& entities, int count) {
    if (count < 0) {
        Reset();
        return;
    }
    shownCount_ = static_cast<int>(entities.size());
}

void PropertyPane::SetState(std::uint32_t changeBits) {
    lastState_ = changeBits;
    if (changeBits & 0x2A) Reset();
}

void PropertyPane::AdjustLayout() {
    if (!GetSafeHwnd() || !grid_.GetSafeHwnd()) return;
    RECT client{};
    GetClientRect(&client);
    grid_.MoveWindow(0, 0, client.right, client.bottom);
}
