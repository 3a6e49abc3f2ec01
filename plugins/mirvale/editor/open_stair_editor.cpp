#include "plugins/mirvale/editor/form_lt_sj.h"
#include "plugins/mirvale/stair/cmirvale.h"

namespace mirvale {

void CMirvale::OpenEditor() {
    // Only the two stairs the form edits are ever made, so every stair opens it.
    StairEditor().Open(Handle());
}

} // namespace mirvale
