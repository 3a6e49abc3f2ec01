#include "plugins/zelmont/entry/module_commands.h"

namespace zelmont {

// stub: filled in with the drawing panel (its dialog template and four buttons); until then
// the ribbon button shows nothing and its commands run by name.
void OnShowDrawBeamPanel() {}
void DeleteDrawBeamPanel() {}

} // namespace zelmont
