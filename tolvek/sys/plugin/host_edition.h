// The host that attached the module, as every module asks it: the first host to attach is
// the one kept, and the formwork edition is the host whose edition tag has 'm' in its low byte.
#pragma once

namespace sys {

class Application;

// Keeps app as the module's host unless one is kept already (the first attach wins).
void KeepFirstHostApplication(Application* app);

// True when the module's host is the formwork edition; false without a host.
bool IsFormworkEdition();

} // namespace sys
