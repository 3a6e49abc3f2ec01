// The host as the stair module reaches it: the host-services object kept at attach, and the
// edition it answers.
#pragma once

namespace sys {
class Application;
}

namespace mirvale {

// The host-services object kept at attach, or null.
sys::Application* Host();
// True when the low byte of the host's edition tag is 'm' (the formwork edition); false
// without a host.
bool IsFormworkEdition();

} // namespace mirvale
