// KeyedTextFields: a second base for entities whose texts typed in place carry keys of more
// than 32 bits (the wall's opening labels and bar-sketch dimensions). The in-place text edit
// hands such an entity the whole key; every other entity gets its low 32 bits through
// Entity::SetTextField, as always. A base of its own, not one more virtual of sys::Entity, so
// that the entity's table of operations keeps the order the modules are bound to.
#pragma once

#include <cstdint>

namespace sys {

class KeyedTextFields {
public:
    virtual void SetTextFieldByKey(std::uint64_t key, const wchar_t* text, int option) = 0;

protected:
    KeyedTextFields() = default;
    KeyedTextFields(const KeyedTextFields&) = default;
    KeyedTextFields& operator=(const KeyedTextFields&) = default;
    ~KeyedTextFields() = default;
};

} // namespace sys
