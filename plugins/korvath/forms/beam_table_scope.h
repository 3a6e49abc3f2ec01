// BeamTableScope: which table model the beam tables form (LL表, 腰筋表, 箍筋表) shows for its
// kind and selected scope tab, and what its toolbar switches and a picked table do to that
// model. The form builds one for every reload or command, with the current floor's record,
// so that nothing it holds outlives a floor change.
#pragma once

#include <memory>

#include "plugins/korvath/forms/io_beam_table.h"

namespace korvath {

class BeamSettings;
struct FloorBeamSettings;
class LL_Table;
class Twist_Table;
class Ring_Table;

class BeamTableScope {
public:
    enum Kind : int { kLLTable = 0, kSideBarTable = 1, kStirrupTable = 2 };
    // The side-bar form's tabs; the stirrup form has the first two.
    enum Tab : int { kProjectTab = 0, kFloorTab = 1, kCouplingBeamTab = 2 };

    BeamTableScope(int kind, int tab, BeamSettings& project, FloorBeamSettings& floor);

    // The code of the document the form shows; -1 when the tab names no table (the form
    // then keeps what it shows).
    int TableCode() const;
    // The grid adapter over the model in scope, for the form's document; null with code -1.
    std::unique_ptr<IOBeamTable> MakeGrid() const;

    // The models the toolbar acts on; null for another kind. Side-bar tabs past the floor's
    // stand for the coupling-beam table, stirrup tabs past the project's for the floor's.
    LL_Table* LLTable() const;
    Twist_Table* SideBarTable() const;
    Ring_Table* StirrupTable() const;
    bool Enabled() const;

    // Each answers whether the grid must be rebuilt from the model.
    bool ToggleEnabled();
    bool ToggleSingleSide();
    bool ToggleBeamHeight();
    bool SetLayout(int layout);

    // A table picked from drawing texts replaces the one in scope (the LL table in append
    // mode takes only the rows of new names); `enabled` is the shown flag, `singleSide` the
    // "单侧" box, `layout` the combo's layout (-1 for none of them).
    void ApplyPicked(const LL_Table& picked, bool append, bool enabled);
    void ApplyPicked(const Twist_Table& picked, bool enabled, bool singleSide);
    void ApplyPicked(const Ring_Table& picked, bool enabled, int layout);

private:
    int kind_;
    int tab_;
    BeamSettings& project_;
    FloorBeamSettings& floor_;
};

} // namespace korvath
