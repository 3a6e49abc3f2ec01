// The raft module as a whole: what each host code does.
//
//   6 version -> 1 attach (registration) -> 3 module handle -> 8 main frame ->
//   [4 project opened | 5 saved | 10 calculation begins]* -> 2 detach
//
// Code 4 resets the display toggles and looks the beam module's variables up again; every
// code answers 1.
#pragma once

namespace nostrel {

int OnPluginMessage(int code, void* argument);

// The steps of code 4 (arg: the project folder).
void OnProjectOpened(const wchar_t* folder);

} // namespace nostrel
