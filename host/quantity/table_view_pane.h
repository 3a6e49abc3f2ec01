// Stand-in until the quantity-list code lands: the rebar list pane "钢筋料表". It lists one
// row per bar of the members it is given, each member once, and offers only what the main
// frame asks of it.
#pragma once

#include <cstdint>
#include <set>

#include "host/frame/rebar_member.h"
#include "platform/afx/afxwinappex.h"
#include "platform/afx/tree_ctrl.h"

namespace sys {
class Entity;
} // namespace sys

class TableViewPane : public CDockablePane {
public:
    // Adds rows for the bars of each record whose member is not listed yet; records with
    // no bars and members already listed are skipped. Answers the number of rows added.
    int ShowMembers(const RebarMemberList& members);
    // Marks the rows of the document's selected entities.
    void SelectRows(int count, int option);
    // Empties the pane.
    void Clear();
    // The UI scale of the pane's grid.
    void SetGridScale(float scale) { gridScale_ = scale; }
    float GridScale() const { return gridScale_; }
    int RowCount() const { return rows_; }
    void AdjustLayout() override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCTW lpCreateStruct);
    DECLARE_MESSAGE_MAP()

private:
    CTreeCtrl list_;
    std::set<const sys::Entity*> listed_;
    int rows_ = 0;
    float gridScale_ = 1.0f;
};
