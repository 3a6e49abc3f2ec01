// The slab module as a whole: what each host code does.
//
//   6 version -> 1 attach (registration) -> 3 module handle -> [4 project opened | 5 saved |
//   7 settings imported]* -> 2 detach
//
// Codes 4 and 7 read 楼层\板设置.xml over the module's values (nothing is reset first, so a
// missing file keeps those of the project before); code 5 writes the open project's file
// whatever folder comes with it. A file that cannot be read or written is reported to the
// user here; nothing is thrown back to the host.
#pragma once

namespace gravik {

// Answers 1 for every code.
int OnPluginMessage(int code, void* argument);

void OnProjectOpened();
bool OnProjectSaved();
void OnSettingsImported(const wchar_t* folder);

} // namespace gravik
