// STUB: the module's ramp commands "FangZhiPDB" and "FangZhiGJWPDB" come with the ramp work
// (Haldric II). Until then each tells the user so on the prompt line and changes nothing.
#pragma once

namespace haldric {

void OnFangZhiPDB();        // FangZhiPDB
void OnFangZhiGJWPDB();     // FangZhiGJWPDB

} // namespace haldric
