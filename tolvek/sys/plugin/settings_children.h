// ReadSettingsChildren: the walk over the child elements of a settings file's element that
// every module's reader makes, handing each element it knows to the code that reads it.
#pragma once

#include <functional>
#include <initializer_list>

#include "tolvek/sys/xml/xml_node.h"

namespace sys {

// The code that reads one kind of child element, known by its name (ignoring case).
struct SettingsChildReader {
    const wchar_t* name;
    std::function<void(const XmlNode& child)> read;
};

// Hands each child of `parent`, in the file's order, to the first of `readers` whose name it
// has; a child no reader knows is skipped. Only the children are visited, never their own
// children, so a deep file costs nothing more here than a flat one.
void ReadSettingsChildren(const XmlNode& parent, std::initializer_list<SettingsChildReader> readers);

// The same for one kind of child; with ignoreCase false the name must match exactly.
void ReadSettingsChildren(const XmlNode& parent, const wchar_t* name,
                          const std::function<void(const XmlNode& child)>& read, bool ignoreCase = true);

} // namespace sys
