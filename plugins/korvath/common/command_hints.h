// The step hints of the module's commands on the host's prompt line. The one table of them:
// every command and form of the module shows its hints through ShowCommandHint.
#pragma once

namespace korvath {

// Shows the hint of the code (code 0 shows two texts in turn; code 23 an empty prompt); an
// unknown code shows nothing. May be called from the command thread: the host's prompt
// service passes the text on to the main window.
void ShowCommandHint(int code);

// The hint text of a code, null for an unknown one (code 0: its second text).
const wchar_t* CommandHintText(int code);

} // namespace korvath
