// STUB: the module's placement dialog and commands. The pile-cap placement dialog Form_FZ_CT
// behind 三桩承台 and the irregular-cap outline command "YiXingChengTai" come with the
// second pile-cap issue (Haldric II), as do the ramp commands "FangZhiPDB" and
// "FangZhiGJWPDB". Until then each tells the user so on the prompt line and changes nothing.
#pragma once

namespace haldric {

void OnPlaceThreePileCap(); // the ribbon callback of 三桩承台
void OnYiXingChengTai();    // YiXingChengTai
void OnFangZhiPDB();        // FangZhiPDB
void OnFangZhiGJWPDB();     // FangZhiGJWPDB
// Code 2: frees the one placement dialog when there is one (none yet).
void ClosePlacementForm();

} // namespace haldric
