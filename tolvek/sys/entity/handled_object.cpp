// sys::HandledObject: the root descriptor, the base bodies and the kind tests by name.
#include "tolvek/sys/entity/handled_object.h"

#include <cstring>
#include <new>

namespace sys {

const ClassDescriptor HandledObject::ClassDesc = {"HandledObject", &HandledObject::ClassDesc,
                                                  &HandledObject::Create};

HandledObject::~HandledObject() {
    id_ = 0;
}

HandledObject* HandledObject::Create() {
    return new (std::nothrow) HandledObject();
}

const char* HandledObject::ClassName() const {
    const ClassDescriptor* d = GetClassDesc();
    return d ? d->name : nullptr;
}

bool HandledObject::GetProperty(int, void*) const {
    return false;
}

const ClassDescriptor* HandledObject::GetClassDesc() const {
    return &ClassDesc;
}

HandledObject* HandledObject::Clone(HandledObject*) const {
    return nullptr;
}

bool HandledObject::IsEqual(const HandledObject*) const {
    return false;
}

void HandledObject::Write(WriteStream*) const {}

void HandledObject::Read(ReadStream*) {}

bool HandledObject::IsKindOf(const ClassDescriptor* d) const {
    if (!d) return false;
    if (d->IsRoot()) return true;
    return IsKindOfName(d->name);
}

// Walks this object's chain up to (not including) the root. Descriptors come from other
// modules too, so a chain that ends in null instead of a root ends the walk as well.
bool HandledObject::IsKindOfName(const char* name) const {
    if (!name) return false;
    for (const ClassDescriptor* q = GetClassDesc(); q && !q->IsRoot(); q = q->parent) {
        if (q->name && std::strcmp(q->name, name) == 0) return true;
    }
    return false;
}

} // namespace sys
