// The host as the raft module reaches it: the host-services object kept at the first attach,
// and whether it answers the formwork edition.
#pragma once

#include "tolvek/sys/plugin/host_edition.h"

namespace nostrel {

sys::Application* Host();
using sys::IsFormworkEdition;

} // namespace nostrel
