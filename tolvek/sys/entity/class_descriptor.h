// sys::ClassDescriptor: a class's name, parent and factory, one static instance per class.
#pragma once

namespace sys {

class HandledObject;

// Never freed. The root descriptor (HandledObject) is its own parent. Kind tests compare
// names, never addresses, because every module carries its own copy of the library
// classes and their descriptors.
struct ClassDescriptor {
    const char* name;              // class name without namespace
    const ClassDescriptor* parent; // the root points to itself
    HandledObject* (*factory)();   // a new default-constructed object, null when out of memory

    bool IsRoot() const { return parent == this; }
};

} // namespace sys
