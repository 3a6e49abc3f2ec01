/*
 * Answers an object's kind flags from a list keyed by class descriptor, running the kind tests
 * only for a descriptor not yet listed.
 */
#include "tolvek/sys/model/class_kinds.h"

#include "tolvek/sys/db/object_kinds.h"

namespace sys {

std::uint8_t ClassKinds::Of(const HandledObject& object) {
    const ClassDescriptor* descriptor = object.GetClassDesc();
    // A file holds few classes.
    for (const auto& [known, kinds] : known_)
        if (known == descriptor) return kinds;
    std::uint8_t kinds = 0;
    if (IsEntityObject(&object)) kinds |= kEntity;
    if (IsBar(&object)) kinds |= kBar;
    // A class of neither kind is remembered too, with 0.
    known_.emplace_back(descriptor, kinds);
    return kinds;
}

} // namespace sys
