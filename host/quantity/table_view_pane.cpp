// Stand-in until the quantity-list code lands: the rebar list pane.
#include "host/quantity/table_view_pane.h"

#include <string>

BEGIN_MESSAGE_MAP(TableViewPane, CDockablePane)
    ON_WM_CREATE()
END_MESSAGE_MAP()

int TableViewPane::OnCreate(LPCREATESTRUCTW lpCreateStruct) {
    if (CDockablePane::OnCreate(lpCreateStruct) == -1) return -1;
    if (!list_.Create(WS_CHILD | WS_VISIBLE, RECT{0, 0, 100, 100}, this, 1)) return -1;
    AdjustLayout();
    return 0;
}

int TableViewPane::ShowMembers(const RebarMemberList& members) {
    int added = 0;
    for (const auto& member : members) {
        if (!member || member->Empty()) continue;
        if (!listed_.insert(member->owner).second) continue;
        const int bars = static_cast<int>(member->ids.size() + member->objects.size());
        for (int i = 0; i < bars; ++i)
            if (list_.GetSafeHwnd()) list_.InsertItem((L"钢筋 " + std::to_wstring(rows_ + i + 1)).c_str());
        rows_ += bars;
        added += bars;
    }
    return added;
}

void TableViewPane::SelectRows(int, int) {}

void TableViewPane::Clear() {
    listed_.clear();
    rows_ = 0;
    if (list_.GetSafeHwnd()) list_.DeleteAllItems();
}

void TableViewPane::AdjustLayout() {
    if (!GetSafeHwnd() || !list_.GetSafeHwnd()) return;
    RECT client{};
    GetClientRect(&client);
    list_.MoveWindow(0, 0, client.right, client.bottom);
}
