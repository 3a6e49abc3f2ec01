// The fifteen entity classes of the column module, in the order the host registers them:
// columns with their bars and stirrups, the door members of shelters with theirs, shaped
// nodes with theirs, and the bars of column caps. The model file names each as
// "PELLIMOR:" and the class name, so the names are part of that format.
#pragma once

#include <cstddef>

#include "tolvek/sys/entity/class_descriptor.h"

namespace pellimor {

constexpr std::size_t kMemberClassCount = 15;

// The descriptors in registration order.
const sys::ClassDescriptor* const* MemberClasses();

} // namespace pellimor
