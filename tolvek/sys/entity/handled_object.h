// sys::HandledObject: the base of every object a database stores, with its id word and
// the run-time kind tests by class name.
#pragma once

#include <cstdint>

#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/entity/value_object.h"

namespace sys {

class ReadStream;
class WriteStream;

// The id word: bits 0-55 the handle (0 until a database assigns one), bit 56 the erased
// flag, bits 57-63 always 0.
//
// Virtual operations in their binding order (every database class keeps them at the head
// of its table): ClassName, GetProperty (from sys::ValueObject), GetClassDesc, the
// destructor, Clone, IsEqual, Write, Read.
class HandledObject : public ValueObject {
public:
    static constexpr std::uint64_t kHandleMask = (std::uint64_t{1} << 56) - 1;
    static constexpr std::uint64_t kErasedBit = std::uint64_t{1} << 56;

    // The root descriptor: name "HandledObject", its own parent, factory Create.
    static const ClassDescriptor ClassDesc;

    HandledObject() = default;

    // One implementation for all classes: the name of GetClassDesc().
    const char* ClassName() const override;
    // False in the base.
    bool GetProperty(int key, void* out) const override;
    // The class's static descriptor; every class overrides it.
    virtual const ClassDescriptor* GetClassDesc() const;
    virtual ~HandledObject();
    // Copies this object's data into target, or into a new object of the class when target
    // is null, and returns it. Null in the base. Derived classes throw "err" for a target
    // of another class.
    virtual HandledObject* Clone(HandledObject* target) const;
    // False in the base.
    virtual bool IsEqual(const HandledObject* other) const;
    // The persistent record; nothing in the base.
    virtual void Write(WriteStream* stream) const;
    virtual void Read(ReadStream* stream);

    // The root descriptor's factory: a plain object, null when memory runs out.
    static HandledObject* Create();

    std::uint64_t Handle() const { return id_ & kHandleMask; }
    bool IsErased() const { return (id_ & kErasedBit) != 0; }
    // Sets the erased flag and keeps the handle.
    void SetErased() { id_ |= kErasedBit; }
    // Stores a handle (its low 56 bits) into the id word, which clears the erased flag.
    void SetHandle(std::uint64_t handle) { id_ = handle & kHandleMask; }
    std::uint64_t IdWord() const { return id_; }

    // True when this object's class or one of its ancestors has d's name; always true for
    // the root descriptor, false for null.
    bool IsKindOf(const ClassDescriptor* d) const;
    // The same by name; the root is never compared by name, so "HandledObject" is false.
    bool IsKindOfName(const char* name) const;

private:
    std::uint64_t id_ = 0;
};

} // namespace sys
