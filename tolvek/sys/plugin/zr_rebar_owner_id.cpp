// The sys::ZrRebar constructor that names the bar's owner, which only the plug-ins' build
// carries.
#include "tolvek/sys/rebar/zr_rebar.h"

namespace sys {

ZrRebar::ZrRebar(std::uint64_t ownerId) : ownerId_(ownerId) {}

} // namespace sys
