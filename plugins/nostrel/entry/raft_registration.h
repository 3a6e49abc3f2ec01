// What the raft module registers with the host while it is loaded (code 1): its display
// filters, commands and ribbon buttons (in the formwork edition the reduced set: the
// foundation model and quantity model commands with their three buttons), and in both
// editions its six entity classes, so that a model file always reads back every raft object.
#pragma once

namespace sys {
class Application;
}

namespace nostrel {

// Keeps app as the host (the first attach wins) and registers through the host kept.
void RegisterRaftCommands(void* app);
void RegisterRaftClasses(sys::Application& host);

} // namespace nostrel
