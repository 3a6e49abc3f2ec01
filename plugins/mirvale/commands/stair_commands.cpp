// STUB: the placement by two corners with its live preview and the two mirror commands are
// still to come with the stair's placement work; until then the commands are registered and
// their buttons shown, and a click does nothing.
#include "plugins/mirvale/commands/stair_commands.h"

namespace mirvale {

void OnShuangPao() {}

void OnJianDao() {}

void OnY_DuiChen() {}

void OnX_DuiChen() {}

} // namespace mirvale
