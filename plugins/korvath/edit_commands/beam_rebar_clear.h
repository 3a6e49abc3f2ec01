// Dropping a beam's computed rebar inside a command's transaction.
#pragma once

namespace sys {
class Transaction;
}

namespace korvath {

class ZrdFoucs;

// The beam's rebar entities are erased through the transaction (when one is given), its
// rebar lists emptied, its citation on both sides forgotten (this beam's side only: the
// other beams keep their ids) and its colour set back to the default group.
void ClearBeamRebar(ZrdFoucs& beam, sys::Transaction* transaction);

} // namespace korvath
