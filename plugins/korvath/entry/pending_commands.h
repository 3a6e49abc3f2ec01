// STUBS: the module's named commands whose behaviour belongs to the beam drawing, editing,
// layout-export and roof code that has not landed yet. Each is registered under its name so
// that the ribbon and the command line reach it; until its code lands it says on the prompt
// line that it is not available yet.
// Replace each by the real command function when its code arrives (and delete it here).
#pragma once

namespace korvath::pending {

void BCAD();

} // namespace korvath::pending
