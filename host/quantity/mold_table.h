// Stand-in until the quantity-list code lands: the formwork pane "模板量". It offers only
// what the main frame asks of it and remembers how it was last filled.
#pragma once

#include <vector>

#include "platform/afx/afxwinappex.h"

namespace sys {
class Entity;
} // namespace sys

class MoldTable : public CDockablePane {
public:
    // Fills the table from the entities, or from the current member list when null.
    void ShowEntities(const std::vector<sys::Entity*>* entities, int count);
    int FillCount() const { return fills_; }
    bool LastFromMemberList() const { return fromMemberList_; }

private:
    int fills_ = 0;
    bool fromMemberList_ = false;
};
