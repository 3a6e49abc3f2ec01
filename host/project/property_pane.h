// Stand-in until the project/floor code lands: the property pane "属性表" with an empty
// property grid. It offers only what the main frame asks of it and records what it was
// asked, so that the frame's routing can be seen.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/afx/afxwinappex.h"
#include "platform/afx/property_grid_ctrl.h"

namespace sys {
class Entity;
} // namespace sys

class PropertyPane : public CDockablePane {
public:
    // Empties the grid.
    void Reset();
    // Shows the properties of these entities (the stand-in only counts them); count -1
    // clears the pane.
    void ShowEntities(const std::vector<sys::Entity*>& entities, int count);
    // Database change bits; 0x2A empties and refills the tree.
    void SetState(std::uint32_t changeBits);

    int ShownCount() const { return shownCount_; }
    int ResetCount() const { return resetCount_; }
    std::uint32_t LastState() const { return lastState_; }
    CMFCPropertyGridCtrl& Grid() { return grid_; }
    void AdjustLayout() override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCTW lpCreateStruct);
    DECLARE_MESSAGE_MAP()

private:
    CMFCPropertyGridCtrl grid_;
    int shownCount_ = 0;
    int resetCount_ = 0;
    std::uint32_t lastState_ = 0;
};
