// Interim bodies of the built-in commands: the names are registered and run, each body
// arrives with its command (drawing, entity editing, rebar editing, partitions, axis grids,
// the dimension jig, the .NET bridge) and then replaces its line here.
#include "tolvek/sys/document/builtin_commands.h"

namespace sys {


} // namespace sys
