// sys::EntityPropertyList: the property pane's sink; an entity adds its rows to it.
#pragma once

namespace sys {

class Variant;

// One operation (slot 0). A row: category, name, value, a description or null, and the
// choices or null (one text, each choice followed by a line feed). The pane merges rows of
// the same category and name (compared without case) over several selected entities; an
// edited row comes back through sys::Entity::SetProperty with the row's name.
class EntityPropertyList {
public:
    virtual void Add(const wchar_t* category, const wchar_t* name, const Variant* value,
                     const wchar_t* description, const wchar_t* choices) = 0;

protected:
    ~EntityPropertyList() = default;
};

} // namespace sys
