// Every test program of the wall module runs with the members connected to the calculation and
// the windows above them, as the module's attach connects them in the host.
#include "plugins/durvane/entry/member_services.h"

namespace {

const bool started = (durvane::InstallMemberServices(), true);

} // namespace
