// The raft panel's member list shows the floor's members as they were when it was built; the
// members call this notice when an edit outside the panel's own commands (the property pane,
// an erase, a paste or an undo) changes what the list shows, and the panel rebuilds it.
#pragma once

#include <functional>

namespace nostrel {

// One listener at a time (the module has one panel); an empty one stops the notices.
void SetMembersChangedListener(std::function<void()> listener);
void NoticeMembersChanged();

} // namespace nostrel
