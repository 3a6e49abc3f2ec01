/*
 * Resolves a form's kind and tab to one table in the project or floor settings and applies changes
 * to it in place. The three table getters answer null for a foreign kind, so the other methods can
 * try each in turn and act on the one that exists. The toggles and the layout setter answer
 * whether the grid must be rebuilt. The settings are held by reference and must outlive the scope.
 */
#include "plugins/korvath/forms/beam_table_scope.h"

#include "plugins/korvath/forms/ll_table_grid.h"
#include "plugins/korvath/forms/ring_table_grid.h"
#include "plugins/korvath/forms/twist_table_grid.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/rules/floor_beam_settings.h"

namespace korvath {

BeamTableScope::BeamTableScope(int kind, int tab, BeamSettings& project, FloorBeamSettings& floor)
    : kind_(kind), tab_(tab), project_(project), floor_(floor)
{
}

// The code identifies the table to the document and its menu. It is -1 for an unknown kind or
// side-bar tab, and MakeGrid then builds nothing.
int BeamTableScope::TableCode() const
{
    switch (kind_) {
    case kLLTable: return kTableFloorLL;
    case kSideBarTable:
        if (tab_ == kProjectTab) return kTableProjectSideBars;
        if (tab_ == kFloorTab) return kTableFloorSideBars;
        if (tab_ == kCouplingBeamTab) return kTableCouplingSideBars;
        return -1;
    case kStirrupTable: return tab_ == kProjectTab ? kTableProjectStirrups : kTableFloorStirrups;
    default: return -1;
    }
}

std::unique_ptr<IOBeamTable> BeamTableScope::MakeGrid() const
{
    if (TableCode() < 0) return nullptr;
    if (LL_Table* table = LLTable()) return std::make_unique<LLTableGrid>(*table);
    if (Twist_Table* table = SideBarTable()) return std::make_unique<TwistTableGrid>(*table);
    if (Ring_Table* table = StirrupTable()) return std::make_unique<RingTableGrid>(*table);
    return nullptr;
}

// The LL table exists only per floor, so the tab plays no part.
LL_Table* BeamTableScope::LLTable() const
{
    return kind_ == kLLTable ? &floor_.llTable : nullptr;
}

Twist_Table* BeamTableScope::SideBarTable() const
{
    if (kind_ != kSideBarTable) return nullptr;
    if (tab_ == kProjectTab) return &project_.sideBarTable;
    if (tab_ == kFloorTab) return &floor_.sideBarTable;
    // The remaining case is the coupling-beam table, which is kept with the project and not with
    // the floor.
    return &project_.llSideBarTable;
}

Ring_Table* BeamTableScope::StirrupTable() const
{
    if (kind_ != kStirrupTable) return nullptr;
    // Any tab other than the project one means the floor's table, in agreement with TableCode.
    return tab_ == kProjectTab ? &project_.stirrupTable : &floor_.stirrupTable;
}

bool BeamTableScope::Enabled() const
{
    if (const LL_Table* table = LLTable()) return table->enabled;
    if (const Twist_Table* table = SideBarTable()) return table->enabled;
    if (const Ring_Table* table = StirrupTable()) return table->enabled;
    return false;
}

// At most one of the three pointers is set, so one flag flips. The answer is false because the
// cells stay as they are.
bool BeamTableScope::ToggleEnabled()
{
    if (LL_Table* table = LLTable()) table->enabled = !table->enabled;
    if (Twist_Table* table = SideBarTable()) table->enabled = !table->enabled;
    if (Ring_Table* table = StirrupTable()) table->enabled = !table->enabled;
    return false;
}

bool BeamTableScope::ToggleSingleSide()
{
    if (Twist_Table* table = SideBarTable()) table->SetSingleSide(!table->SingleSide());
    return false;
}

bool BeamTableScope::ToggleBeamHeight()
{
    Twist_Table* table = SideBarTable();
    if (table == nullptr) return false;
    // Renames the height column, which the grid shows.
    table->SetUseBeamHeight(!table->UseBeamHeight());
    return true;
}

bool BeamTableScope::SetLayout(int layout)
{
    Ring_Table* table = StirrupTable();
    // Rejects the -1 of an empty combo box as well as other kinds, so the caller does not reload
    // for nothing.
    if (table == nullptr || layout < kRingKindWidthHeight || layout > kRingKind) return false;
    table->SetLayout(static_cast<RingLayout>(layout));
    return true;
}

// Appending keeps the existing rows and leaves the choice of what is missing to the table;
// otherwise the picked table replaces everything. Either way the enabled flag is the caller's.
void BeamTableScope::ApplyPicked(const LL_Table& picked, bool append, bool enabled)
{
    LL_Table* table = LLTable();
    if (table == nullptr) return;
    if (append) {
        table->AppendMissingRows(picked);
    } else {
        *table = picked;
    }
    table->enabled = enabled;
}

void BeamTableScope::ApplyPicked(const Twist_Table& picked, bool enabled, bool singleSide)
{
    Twist_Table* table = SideBarTable();
    if (table == nullptr) return;
    *table = picked;
    // Set after the copy, which has just overwritten both switches with the picked table's own
    // values.
    table->enabled = enabled;
    table->SetSingleSide(singleSide);
}

void BeamTableScope::ApplyPicked(const Ring_Table& picked, bool enabled, int layout)
{
    Ring_Table* table = StirrupTable();
    if (table == nullptr) return;
    *table = picked;
    table->enabled = enabled;
    // The form's layout wins over the one in the picked table. A value outside the range, such as
    // -1 with nothing selected, is stored as kRingUnknown.
    const bool known = layout >= kRingKindWidthHeight && layout <= kRingKind;
    table->layout = known ? static_cast<RingLayout>(layout) : RingLayout{kRingUnknown};
}

} // namespace korvath
