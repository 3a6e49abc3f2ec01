// The door detail editor sits above the member: it hands its opener over when the module loads
// (RegisterRenFangWindows), and until then the member's edit action opens nothing.
#pragma once

namespace pellimor {

class CRenFangGouJian;

// Opens the form that edits the member.
using RenFangEditorOpener = void (*)(CRenFangGouJian& member);
// The opener handed over; null until then.
RenFangEditorOpener& RenFangEditorOpenerOfModule();

} // namespace pellimor
