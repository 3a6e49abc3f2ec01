// STUBS (see pending_commands.h): empty command functions.
#include "plugins/korvath/entry/pending_commands.h"

namespace korvath::pending {

void BCAD() {}
void ROOF() {}
void REROOF() {}

} // namespace korvath::pending
