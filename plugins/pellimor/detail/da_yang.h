// DaYang: a section detail drawing (大样), the cross-section from which column, shaped-node
// and civil-air-defence members take their section: a name, a stirrup notation and its
// items in five lists by kind. The first outline is the main one: placement, snapping and
// the bar arrangement work on it. The column, civil-air-defence and shaped-node libraries
// derive their own drawing classes from it.
//
// The drawing owns its items (they go with it); DeleteItems empties the lists earlier.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "plugins/pellimor/detail/bian_kuang_base.h"
#include "plugins/pellimor/detail/biao_zhu_base.h"
#include "plugins/pellimor/detail/dian_jin_base.h"
#include "plugins/pellimor/detail/gu_jin_base.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/plugin/rebar_alt_dense_spacing_spec.h"

namespace sys {
class MemoryStream;
}

namespace pellimor {

// The stirrup line and the bar line lie this far inside a detail's outline.
constexpr double kDetailCover = 40.0;

class DaYang {
public:
    static constexpr int kRecordVersion = 4;

    DaYang() = default;
    virtual ~DaYang() = default;
    DaYang(const DaYang&) = delete;
    DaYang& operator=(const DaYang&) = delete;

    // Appends a clone of every item to the target's list of the same kind (outlines,
    // stirrups, bar dots, annotations, other items); the target's items stay.
    virtual DaYang& CopyItemsTo(DaYang& target) const;
    // Deletes every item and empties the lists.
    virtual void DeleteItems();
    // Takes the item into the list its type code selects and answers true; an item of any
    // other code is left with the caller (not moved from) and false answered.
    virtual bool AddItem(std::unique_ptr<DY_Base>&& item);
    virtual std::uint32_t ItemCount() const;
    // The item at a running index over outlines, stirrups, bar dots, other items and
    // annotations, in that order; null beyond the last.
    virtual DY_Base* ItemAt(std::uint32_t index) const;
    // The record (see the .cpp); "err" for a newer version or data cut short, and what was
    // read before stays.
    virtual void Read(sys::MemoryStream& stream);
    virtual void Write(sys::MemoryStream& stream) const;
    // Moves outlines, stirrups and bar dots so that the main outline starts at the origin,
    // and starts its vertex list at its lowest-left vertex. Nothing without an outline.
    virtual void PlaceByOutline();
    // Where PlaceByOutline puts the origin: the smallest y of the main outline's vertices and
    // the smallest x of its vertices at that y or on an arc; false without an outline.
    bool OutlineOrigin(double& minX, double& minY) const;
    // The same move, by the smallest x and the smallest y over all the main outline's
    // vertices, so that its whole box starts at the origin: the door and shaped-node
    // drawings place themselves so.
    void PlaceByOutlineBox();
    // Makes (dx, dy) the origin of the outlines, stirrups and bar dots and starts the main
    // outline's vertex list at its lowest-left vertex: the end of both placements.
    void MoveToOrigin(float dx, float dy);

    void GetOutlines(std::vector<BianKuang_Base*>& out) const;
    void GetStirrups(std::vector<GuJin_Base*>& out) const;
    void GetBarDots(std::vector<DianJin_Base*>& out) const;
    void GetAnnotations(std::vector<BiaoZhu_Base*>& out) const;
    void GetOtherItems(std::vector<DY_Base*>& out) const;
    BianKuang_Base* FirstOutline() const { return outlines.empty() ? nullptr : outlines.front().get(); }
    // The box of the main outline's vertices (arcs not widened); empty without an outline.
    void OutlineBounds(sys::Bound2d& out) const;

    // ---- bar placement (recognised details) ----
    // A bar dot of the drawing lies nearer than half the two diameters to the candidate.
    bool BarOverlaps(const DianJin_Base& candidate) const;
    // Every stirrup path vertex at the old point (within 0.001) moves to the new one.
    void MoveStirrupVertices(const sys::Point2d& from, const sys::Point2d& to);
    // Spaces the bar dots on every straight edge of every outline evenly between the two
    // end bars, dragging the stirrup vertices on them along.
    void SpreadBarsAlongSides();
    // The longest distance between consecutive outline vertices; 0 without any.
    double LongestOutlineChord() const;
    // Turns the direction in which recognition moves a bar found at p (to p + 40 d).
    // Nothing without an outline.
    void AdjustBarOffsetDirection(const sys::Point2d& p, sys::Point2d& d);

    // ---- bar-dot arrangement on the bar line ----
    // Orders the bar dots around each outline's bar line with alternating high and low
    // stubs; dots off the line follow their nearest placed neighbours.
    void OrderBarDots();
    // Spreads the bar dots of a circular section evenly on its bar circle.
    void SpreadBarsOnCircle();
    // Pulls p onto the bar line (within the tolerance, twice that near arcs) and onto its
    // corners; false, p unchanged, when there is no outline or another bar dot already lies
    // within 5 mm.
    bool SnapBarPoint(sys::Point2d& p, float tolerance) const;

    std::wstring name;
    sys::RebarAltDenseSpacingSpec stirrupSpec;
    std::vector<std::unique_ptr<BianKuang_Base>> outlines;
    std::vector<std::unique_ptr<GuJin_Base>> stirrups;
    std::vector<std::unique_ptr<DianJin_Base>> barDots;
    std::vector<std::unique_ptr<BiaoZhu_Base>> annotations;
    std::vector<std::unique_ptr<DY_Base>> otherItems; // polylines, reference lines, rectangles

protected:
    // The drawing's part of a kind's Clone(target): the target's items replaced by clones of
    // these, and the name and the stirrup notation taken.
    void CloneDrawingInto(DaYang& target) const;
    // A new detail of the kind, filled by its Clone(target).
    template <typename Detail> static std::unique_ptr<Detail> NewClone(const Detail& detail) {
        auto copy = std::make_unique<Detail>();
        detail.Clone(*copy);
        return copy;
    }
};

// One framed item record: the item's length (u16), then its type code (u16) and its own
// record. "err" for an item whose record would not fit the 16-bit length.
void WriteDetailItem(sys::MemoryStream& out, const DY_Base& item);
// Reads one framed record and adds the item to the drawing (an outline gets its edges at
// the cover first); a record of an unknown type code is skipped.
void ReadDetailItem(sys::MemoryStream& in, DaYang& drawing);
// A new, empty item of a type code; null for an unknown one.
std::unique_ptr<DY_Base> NewDetailItem(int typeCode);

// Gives the dots their stub levels around one outline's bar line, high and low in turn
// from its lowest-left segment, a dot off the line the opposite of its nearest ordered
// dot, and re-sequences the dots' records into that order. False (levels so far kept, no
// re-sequencing) when two dots off the line fell on one key.
//
// Dots at one place along a bar segment: the drawing files each segment's dots by that place,
// so of two the later one is kept and the pass ends false; the editor's canvas takes them all,
// in their order.
enum class SamePlaceOnBarLine { kLaterKept, kAllTaken };
bool OrderBarDotsAroundOutline(const BianKuang_Base& outline, const std::vector<DianJin_Base*>& dots,
                               SamePlaceOnBarLine samePlace = SamePlaceOnBarLine::kLaterKept);

} // namespace pellimor
