// The cap editor sits above the member: it hands its opener over when the module loads
// (RegisterColumnEditors), and until then a cap's edit action opens nothing.
#pragma once

namespace pellimor {

class CZhuMao_ZuJian;

// Opens the cap editor on the cap.
using CapEditorOpener = void (*)(CZhuMao_ZuJian& cap);
// The opener handed over; null until then.
CapEditorOpener& CapEditorOpenerOfModule();

} // namespace pellimor
