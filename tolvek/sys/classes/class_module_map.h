// sys::ClassModuleMap: which module registered each entity class, so that a stored set of
// objects can name a class as "MODULE:Class" and find it again when it is read, whichever
// plug-ins are loaded.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace sys {

struct ClassDescriptor;

// Key: the descriptor, compared as a pointer. Value: the module name (8-bit); empty for
// the library's own built-in entity classes, which are stored under the bare class name.
using ClassModuleMap = std::map<const ClassDescriptor*, std::string>;

// The library-wide map. Filled while the program starts and while plug-ins load; a module's
// entries go when it is unloaded (their descriptors lived in the module).
const ClassModuleMap& GetClassModuleMap();

// Files the descriptor under the module (a copy of the name is kept). Nothing when either
// is null; a descriptor already in the map keeps its first module.
void RegisterClassModule(const ClassDescriptor* descriptor, const char* module);
// Removes every descriptor filed under the module (compared byte for byte); nothing for a
// null or empty name, which would take the library's own classes.
void ForgetClassModule(const char* module);

// True when some class is filed under the module (compared byte for byte): the module is
// loaded. False for an empty name.
bool HasClassModule(std::string_view module);

// The class text that names a mapped descriptor in a class table: the module name, a colon
// and the class name, or the class name alone for an empty module name. Empty when the
// descriptor is not in the map.
std::string ClassText(const ClassDescriptor* descriptor);

// The descriptor that a class text names, or null. The text is split at its first colon
// into module and class; an entry matches when it has a module name exactly when the text
// has a colon, its class name equals the class part and, with a colon, its module equals
// the module part (byte for byte, case-sensitive). The first match in map order wins.
const ClassDescriptor* MatchClassText(std::string_view text);

} // namespace sys
