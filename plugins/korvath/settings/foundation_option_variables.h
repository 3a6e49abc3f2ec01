// The module's one FoundationOptions and its 35 values published as named variables, which
// the raft and multi-pile-cap modules look up by (module name, key) and keep by address.
#pragma once

#include <cstddef>

namespace sys {
class Application;
class Variant;
} // namespace sys

namespace korvath {

class FoundationOptions;

// Built at first use, destroyed when the module unloads; never moved, so every published
// address stays valid. Loading a project assigns into it (FoundationOptions::Assign). Used on
// the thread of the plug-in messages and the settings page only.
FoundationOptions& FoundationOptionsOfModule();

struct FoundationOptionVariable {
    const char* key;
    sys::Variant FoundationOptions::*field;
};

// The 35 published keys and the fields they name.
const FoundationOptionVariable* FoundationOptionVariables(std::size_t* count);

// Registers each variable of `options` under its key through the host (during module load);
// the number registered (a key the host already holds is refused and not counted).
int RegisterFoundationOptionVariables(sys::Application& app, FoundationOptions& options);

} // namespace korvath
