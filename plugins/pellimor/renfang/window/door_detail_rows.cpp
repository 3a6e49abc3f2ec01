/*
 * Carries a door detail's values into four text rows and back. Show formats the values and refills
 * the grid; Apply stores the texts in the detail and passes a changed stirrup notation on to the
 * canvas. Show has to come before Apply for the same detail, because Apply takes whatever the rows
 * hold, and a new object's rows hold a single space.
 */
#include "plugins/pellimor/renfang/window/door_detail_rows.h"

#include <cwchar>
#include <cwctype>
#include <string>

#include "plugins/pellimor/detail_editor/da_yang_quick.h"
#include "plugins/pellimor/renfang/ren_fang_da_yang.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace pellimor {
namespace {

std::wstring StirrupText(const sys::RebarAltDenseSpacingSpec& spec) {
    wchar_t buffer[sys::RebarAltDenseSpacingSpec::kFormatCapacity] = {};
    spec.Format(buffer, true);
    return buffer;
}

std::wstring DiagonalText(const sys::RebarCountSpec& spec) {
    wchar_t buffer[sys::RebarCountSpec::kFormatCapacity] = {};
    spec.Format(buffer, true);
    return buffer;
}

// The size check comes first, so indexing b by a's length stays in range.
bool SameIgnoringCase(const std::wstring& a, const std::wstring& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::towupper(a[i]) != std::towupper(b[i])) return false;
    return true;
}

} // namespace

DoorDetailRows::DoorDetailRows() {
    grid.SetFont(L"宋体", 10);
    for (ShuXinString* row : {&name, &stirrups, &diagonals, &diagonalLength})
        row->value = L" ";
}

void DoorDetailRows::SetChangeHandler(const ui::EventHandler& handler) {
    for (ShuXinString* row : {&name, &stirrups, &diagonals, &diagonalLength}) row->changed = handler;
}

void DoorDetailRows::Show(const RenFangDaYang& detail) {
    name.value = detail.name;
    stirrups.value = StirrupText(detail.stirrupSpec);
    diagonals.value = DiagonalText(detail.diagonalSpec);
    diagonalLength.value = std::to_wstring(detail.diagonalLength);
    grid.Clear();
    for (ShuXinString* row : {&name, &stirrups, &diagonals, &diagonalLength}) grid.AddProperty(row);
    grid.Invalidate();
}

// Empties the grid but leaves the row texts, which a later Apply would still store.
void DoorDetailRows::Clear() {
    grid.Clear();
    grid.Invalidate();
}

bool DoorDetailRows::Apply(RenFangDaYang& detail, DaYang_Quick& canvas) {
    // Compared as formatted text, the way Show filled the row, so an untouched notation is not
    // parsed again.
    if (!SameIgnoringCase(StirrupText(detail.stirrupSpec), stirrups.value)) {
        detail.stirrupSpec = sys::RebarAltDenseSpacingSpec::FromText(stirrups.value.c_str());
        canvas.stirrupSpec = detail.stirrupSpec;
    }
    detail.diagonalSpec.AssignText(diagonals.value.c_str());
    // The whole number at the start, held at the ends of what the length holds.
    detail.diagonalLength = sys::ReadTypedLeadingInt32(diagonalLength.value.c_str());
    // The name is compared exactly, case included. The other values are already stored here, so
    // false does not mean that nothing changed.
    if (name.value == detail.name) return false;
    detail.name = name.value;
    return true;
}

} // namespace pellimor
