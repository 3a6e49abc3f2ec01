// Stand-in until the project/floor code lands: the floor-list pane "楼层列表" with an empty
// floor tree. It offers only what the main frame asks of it.
#pragma once

#include "platform/afx/afxwinappex.h"
#include "platform/afx/tree_ctrl.h"

class FloorPane : public CDockablePane {
public:
    // Empties the floor tree and fills it again from the open project (none yet).
    void Reload();
    CTreeCtrl& Tree() { return tree_; }
    void AdjustLayout() override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCTW lpCreateStruct);
    DECLARE_MESSAGE_MAP()

private:
    CTreeCtrl tree_;
};
