// The host as the pile-cap module reaches it: the host-services object kept at the first
// attach, and whether it answers the formwork edition.
#pragma once

namespace sys {
class Application;
}

namespace haldric {

sys::Application* Host();
// Keeps app as the host unless one is kept already (the first attach wins).
void SetHostApplication(sys::Application* app);
// True when the low byte of the host's edition tag is 'm'.
bool IsFormworkEdition();

} // namespace haldric
