// The beam and foundation module as a whole: what its entry codes do (attach, detach,
// project opened, saved and imported), the host-services object it keeps and the edition
// it was loaded into. Everything here runs on the host's UI thread.
#pragma once

#include <string>

namespace sys {
class Application;
}

namespace korvath {

// Keeps the first host-services object it is given; later ones are ignored.
void SetApplication(sys::Application* app);
// True when the host's edition tag starts with 'm' (the formwork edition); set at attach.
bool FormworkEdition();

// Code 1: the whole registration.
void OnPluginLoad(sys::Application* app);
// Code 2: the side-panel forms made on demand are deleted, then the caches dropped.
void OnPluginUnload();
// Empties the per-project caches of the module.
void DropModuleCaches();
// Codes 4 and 7: every setting back to its default, then the project's files read; folder
// null = the open project.
void ReloadSettings(const std::wstring* folder);
// Code 5: the settings into the open project's files; false when one could not be written
// (each such file has been told).
bool SaveSettings();

} // namespace korvath
