// Dropping a beam's computed rebar and its rebar citations inside a command's transaction.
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

// Breaks the beam's rebar citation: a beam that cites another leaves that beam's list and
// loses its rebar; otherwise, with alsoCiting, every beam that cites it loses its rebar and
// its citation, and its list is emptied.
void DropCitations(ZrdFoucs& beam, sys::Transaction& transaction, bool alsoCiting);

} // namespace korvath
