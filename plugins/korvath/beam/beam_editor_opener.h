// The beam editing form sits above the member: it hands its opener over when the module loads
// (RegisterBeamEditor), and until then a beam's edit action opens nothing.
#pragma once

namespace korvath {

class ZrdFoucs;

// Opens the form that edits the beam's bars.
using BeamEditorOpener = void (*)(ZrdFoucs& beam);
// The opener handed over; null until then.
BeamEditorOpener& BeamEditorOpenerOfModule();

} // namespace korvath
