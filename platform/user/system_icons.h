// The system icons (IDI_APPLICATION, IDI_HAND, ...), drawn by the layer. Internal.
#pragma once

#include "platform/types.h"

namespace platform::user {

// The shared icon for a system icon number at size x size pixels (made on first use); null
// with ERROR_RESOURCE_NAME_NOT_FOUND for another number.
HICON SystemIcon(WORD id, int size);

} // namespace platform::user
