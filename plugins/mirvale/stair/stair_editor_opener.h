// The stair editing form sits above the members: it hands its opener over when the module
// loads (RegisterStairEditor), and until then a stair's edit action opens nothing.
#pragma once

namespace mirvale {

class CMirvale;

// Opens the form that edits the stair.
using StairEditorOpener = void (*)(CMirvale& stair);
// The opener handed over; null until then.
StairEditorOpener& StairEditorOpenerOfModule();

} // namespace mirvale
