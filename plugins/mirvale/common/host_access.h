// The host as the stair module reaches it: the host-services object kept at attach, and the
// edition it answers.
#pragma once

#include "tolvek/sys/plugin/host_edition.h"

namespace mirvale {

// The host-services object kept at attach, or null.
sys::Application* Host();
using sys::IsFormworkEdition;

} // namespace mirvale
