// The beam formwork module as a whole: what each host code does, and the registration of
// its commands, display categories, ribbon buttons and member class.
#pragma once

#include "tolvek/sys/plugin/host_edition.h"

namespace zelmont {

// Answers 1 for every code.
int OnPluginMessage(int code, void* argument);
// Code 1: everything the module registers, in its fixed order.
void RegisterBeamFormworkCommands(sys::Application* app);
using sys::IsFormworkEdition;

} // namespace zelmont
