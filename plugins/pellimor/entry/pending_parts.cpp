// STUBS (see pending_parts.h).
#include "plugins/pellimor/entry/pending_parts.h"

namespace pellimor {

} // namespace pellimor
