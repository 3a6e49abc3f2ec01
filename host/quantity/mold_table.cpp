// Stand-in until the quantity-list code lands: the formwork pane.
#include "host/quantity/mold_table.h"

void MoldTable::ShowEntities(const std::vector<sys::Entity*>* entities, int) {
    ++fills_;
    fromMemberList_ = entities == nullptr;
}
