// The editor's key shortcuts: Ctrl+Z and Ctrl+Y act on their first press only, so a held key's
// auto-repeats neither undo nor redo step after step.
#pragma once

namespace korvath {

enum class BeamEditKey { None, Delete, Undo, Redo };

// keyData is the key-down message's data word (repeat count, scan code, extended and
// previous-state bits); ctrlDown whether Ctrl is held.
BeamEditKey ClassifyBeamEditKey(int virtualKey, unsigned keyData, bool ctrlDown);

} // namespace korvath
