// WallBar: what every wall bar entity answers besides sys::ZrRebar: whether it belongs to the
// dowel group (插筋, anchored in what lies below the wall) or to the bars above it (上接), which
// also names its rebar-list category, whether one of its samples lies in a partition, and the
// wall that owns it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"
#include "tolvek/sys/rebar/zr_rebar.h"

namespace sys {
class PartitionObj;
class WorldDraw;
} // namespace sys

namespace durvane {

class CQiangGouJian;

class WallBar : public sys::ZrRebar {
public:
    WallBar() = default;
    explicit WallBar(std::uint64_t ownerId) : sys::ZrRebar(ownerId) {}

    virtual bool IsDowel() const = 0;
    // Whether the rebar list shows the bar when it is no dowel (vertical bars of kind 0 are
    // not shown).
    virtual bool ListedWhenOrdinary() const { return true; }
    // A sample of the bar (a piece, a position) lies in partition `current`.
    virtual bool LiesInPartition(const sys::PartitionObj& partitions, std::int32_t current) const;

    // "插筋" for a dowel, else "上接".
    void CategoryText(std::wstring* text) const override;

    // The wall the open document's database holds under the bar's owner id; null without one.
    const CQiangGouJian* OwnerWall() const;

    // A cell edit of the rebar list. The editor first drops the bar's cached drawing (unless
    // ListEditDropsDrawing says otherwise), so that the views draw the edited bar. A stored
    // bar is edited through the transaction's copy of it, which the commit writes back as one
    // undo step (none when nothing changed), so the host's undo takes the edit back; a bar the
    // open database does not hold is edited itself.
    bool ApplyListEdit(int code, const wchar_t* text) final;

protected:
    // The cell edit on this very object: column (code >> 8) & 0xFF, row code & 0xFF. False when
    // the text or the cell takes no edit.
    virtual bool ApplyEdit(int code, const wchar_t* text) = 0;
    virtual bool ListEditDropsDrawing() const { return true; }

    // The colour a bar draws in: red in colour mode 2 (the bar is picked), else its own.
    static void SetDrawColour(sys::WorldDraw* draw, int colorMode, std::uint8_t red, std::uint8_t green,
                              std::uint8_t blue);
};

// The rebar-list cells every wall bar edits alike: column 4 takes a grade and diameter ("C12"),
// column 5 the name (`sys::TrimBlanks`). Whether the edit was taken; nothing for another column.
std::optional<bool> EditSpecOrName(int column, const wchar_t* text, sys::GradeDiameter& spec, std::wstring& name);
std::optional<bool> EditSpecOrName(int column, const wchar_t* text, sys::RebarSpacingSpec& spec,
                                   std::wstring& name);
// The same, the grade and diameter stored as GradeDiameter::SetFrom stores them (a grade 10
// as 1, the diameter to the half millimetre): the vertical bars' and the ties' cells.
std::optional<bool> EditStoredSpecOrName(int column, const wchar_t* text, sys::GradeDiameter& spec,
                                         std::wstring& name);

} // namespace durvane
