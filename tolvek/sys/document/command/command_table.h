// The library-wide table of named commands and the list of drawing hooks.
//
// Both are written only while the registration lock is open (on the UI thread, while a
// document registers its built-in commands, while the plug-ins load and while the .NET
// bridge loads an assembly) and read afterwards; entries are never replaced, and a plug-in's
// go when the host unloads it (their functions lived in the module).
#pragma once

#include <vector>

#include "tolvek/sys/app/application.h"

namespace sys {

// False while registration is locked, for a null function or a null name, and when the
// name (its ASCII letters upper-cased) is taken; else enters it and answers true.
bool RegisterCommandFunction(const char* name, CommandFunction function);
// The function registered under the name (ASCII letters compared without case); null when
// there is none.
CommandFunction FindCommand(const char* name);

// Removes the entry of that name when it holds that function; another's stays.
void RemoveCommandFunction(const char* name, CommandFunction function);

// Appends the hook unless it is null or listed already.
void AddDrawHookFunction(DrawHook hook);
// Removes the hook from the list.
void RemoveDrawHookFunction(DrawHook hook);
// The hooks in the order they were added.
const std::vector<DrawHook>& DrawHooks();

} // namespace sys

namespace sys {

// The host-services registration of a named command: throws "已锁定" while registration is
// locked; otherwise as RegisterCommandFunction.
bool RegisterNamedCommand(const char* name, CommandFunction function);

} // namespace sys
