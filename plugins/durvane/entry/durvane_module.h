// The wall module as a whole: what each host code does.
//
//   6 version -> 1 attach (registration) -> 3 module handle -> [4 project opened | 5 saved |
//   7 settings imported]* -> 2 detach
//
// Code 4 rebuilds every per-project table from the open project's folder (the section table,
// the wall table, the settings with their floor records); code 5 writes them back; code 7
// replaces only the project-wide settings from another project's folder. A file that cannot be
// read or written is reported to the user here; nothing is thrown back to the host.
#pragma once

namespace durvane {

// Answers 1 for every code.
int OnPluginMessage(int code, void* argument);

// The steps of codes 4, 5 and 7.
void OnProjectOpened();
bool OnProjectSaved();
void OnSettingsImported(const wchar_t* folder);

} // namespace durvane
