// Stand-in until the project/floor code lands: the floor-list pane.
#include "host/project/floor_pane.h"

BEGIN_MESSAGE_MAP(FloorPane, CDockablePane)
    ON_WM_CREATE()
END_MESSAGE_MAP()

int FloorPane::OnCreate(LPCREATESTRUCTW lpCreateStruct) {
    if (CDockablePane::OnCreate(lpCreateStruct) == -1) return -1;
    constexpr DWORD kStyle = WS_CHILD | WS_VISIBLE | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT;
    if (!tree_.Create(kStyle, RECT{0, 0, 100, 100}, this, 12)) return -1;
    AdjustLayout();
    return 0;
}

void FloorPane::Reload() {
    if (tree_.GetSafeHwnd()) tree_.DeleteAllItems();
}

void FloorPane::AdjustLayout() {
    if (!GetSafeHwnd() || !tree_.GetSafeHwnd()) return;
    RECT client{};
    GetClientRect(&client);
    tree_.MoveWindow(0, 0, client.right, client.bottom);
}
