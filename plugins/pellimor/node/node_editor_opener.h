// The node detail editing form sits above the member: it hands its opener over when the module loads
// (RegisterNodeEditor), and until then the member's edit action opens nothing.
#pragma once

namespace pellimor {

class CZaoXingGouJian;

// Opens the form that edits the member.
using NodeEditorOpener = void (*)(CZaoXingGouJian& node);
// The opener handed over; null until then.
NodeEditorOpener& NodeEditorOpenerOfModule();

} // namespace pellimor
