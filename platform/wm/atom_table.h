// The process's table of string atoms (0xC000 to 0xFFFF): window class names, registered
// window messages and property names share it, so one name always gives one number, as the
// global atom table does on Windows. Internal to the window manager.
#pragma once

#include <string>

#include "platform/types.h"

namespace platform::wm {

constexpr ATOM kFirstStringAtom = 0xC000;
constexpr std::size_t kMaxAtomName = 255;

// The atom of a name, of an integer atom (MAKEINTATOM below 0xC000, answered as it is) or of
// a string atom's number (MAKEINTATOM of an answer of this table, 0 when unknown).
// With `add` a new name gets the next free atom; 0 for a null or empty name, one longer than
// 255, an unknown name without `add`, or a full table.
ATOM AtomOf(LPCWSTR nameOrAtom, bool add);
// The name of a string atom, or "#<number>" for an integer atom; false when unknown.
bool AtomName(ATOM atom, std::wstring* name);
// True when the pointer is an integer atom or resource number rather than a text.
bool IsIntAtom(LPCWSTR nameOrAtom);

} // namespace platform::wm
