// sys::ValueObject: the root interface of every object a database keeps.
#pragma once

namespace sys {

// No data. Host and plug-ins call these through the table, so their order is binding:
// ClassName is slot 0, GetProperty slot 1; sys::HandledObject continues the table.
class ValueObject {
public:
    // The class name of the object's own descriptor (8-bit, no namespace).
    virtual const char* ClassName() const = 0;
    // A keyed query into a caller-supplied buffer; false when the key is not answered.
    virtual bool GetProperty(int key, void* out) const = 0;

protected:
    // Objects are destroyed through sys::HandledObject's virtual destructor.
    ~ValueObject() = default;
};

} // namespace sys
