// Copying members from one floor to another: "跨层复制" remembers the picked members of the
// current floor in the 3D view's copy buffer, "跨层粘贴" pastes copies of them onto the
// current floor once. Both run on the document's command thread.
#pragma once

#include <cstdint>

#include "host/view/cad_view.h"

namespace sys {
class Editor;
class InDatabase;
} // namespace sys

// Fills the buffer from the current selection or, without one, from a selection the user
// makes; a cancelled selection leaves the buffer as it was. False when nothing was copied.
bool CopyToFloors(sys::Editor& editor, sys::InDatabase& database, CrossFloorCopyBuffer& buffer);
// Pastes copies of the buffer's members onto the current floor in one transaction (their
// rebar cleared) and empties the buffer. Nothing (false) when the buffer is empty, belongs to
// another database or was filled on the current floor. Answers whether a paste was made.
bool PasteFromFloor(sys::InDatabase& database, CrossFloorCopyBuffer& buffer);

// The command functions (the open document and the buffer of its view).
void CopyToFloorsCommand();
void PasteFromFloorCommand();

// The floor list's menu commands: hand the command functions to the open document.
void OnCopyToFloors();
void OnPasteFromFloor();
