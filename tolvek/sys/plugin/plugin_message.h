// The messages the host sends a module through its entry point, and the answer to the two that
// every module gives alike.
#pragma once

namespace sys {

enum PluginMessage : int {
    kPluginAttach = 1,            // argument: the host's Application
    kPluginDetach = 2,
    kPluginModuleHandle = 3,      // argument: the module's own handle
    kPluginProjectOpened = 4,     // argument: the project's folder
    kPluginProjectSaved = 5,      // argument: the project's folder
    kPluginVersion = 6,           // argument: the std::int32_t the interface version goes into
    kPluginSettingsImported = 7,  // argument: the folder the settings were imported from
    kPluginModulesLoaded = 8,
    kPluginCalculationBegins = 10, // argument: the host's record of the calculation batch
};

// Keeps the module's handle, or writes the interface version into a given argument; false for
// any other message, which the module answers itself.
bool AnswerCommonPluginMessage(int code, void* argument);

} // namespace sys
