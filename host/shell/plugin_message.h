// The codes of the plug-ins' one export, EntryPoint, and the interface version a plug-in
// must answer before the host attaches it. Code 9 is never sent.
#pragma once

#include <cstdint>

enum class PluginMessage : std::int32_t {
    Attach = 1,            // argument: the host-services object (sys::Application*)
    Detach = 2,            // argument: the host-services object; the module is freed after it
    ModuleHandle = 3,      // argument: the plug-in's own module handle
    ProjectOpened = 4,     // argument: the project folder (wide text, no trailing separator)
    ProjectSaved = 5,      // argument: the project folder
    QueryVersion = 6,      // argument: a 32-bit integer set to 0, for the plug-in to fill
    SettingsImported = 7,  // argument: the folder of the project whose settings were read
    FrameReady = 8,        // argument: 0
    CalculationBegin = 10, // argument: the batch record (CalcContext*)
    CalculationEnd = 11,   // argument: the same record
};

// The interface version of the host's library; a plug-in answers exactly this to code 6.
constexpr std::int32_t PluginProtocolVersion = 48;
