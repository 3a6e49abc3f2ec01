// STUB: the module's placement dialog and ramp commands. The pile-cap placement dialog
// Form_FZ_CT behind 三桩承台 comes with the second pile-cap work (Haldric II), as do the ramp
// commands "FangZhiPDB" and "FangZhiGJWPDB". Until then each tells the user so on the prompt
// line and changes nothing.
#pragma once

namespace haldric {

void OnPlaceThreePileCap(); // the ribbon callback of 三桩承台
void OnFangZhiPDB();        // FangZhiPDB
void OnFangZhiGJWPDB();     // FangZhiGJWPDB
// Code 2: frees the one placement dialog when there is one (none yet).
void ClosePlacementForm();

} // namespace haldric
