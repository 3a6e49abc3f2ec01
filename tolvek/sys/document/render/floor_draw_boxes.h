// sys::FloorDrawBoxes: the box of what each entry of the shown floor draws, kept beside the
// floor's entries, so that a frame of the floor (in plan, or turned out of it) draws the
// entries whose drawing meets the view and passes over the others without looking them up: a
// frame costs what the view shows, and no longer every member of the floor.
//
// A box is measured (ScreenDrawMeasure, in the frame's render mode) when its entry is first met
// and again whenever what the entry draws may have changed:
// - every box, when the stamp the frame hands over is another: the document counts the changes
//   of the model (a commit, an undo, a redo: the members derive what they draw from each other,
//   a beam its ends from the columns it meets) and the host's display settings that the members
//   read while they draw, and the render mode; when the floor is another; and when the owner
//   forgets them (a read of the model, a view invalidated because the model changed without a
//   frame);
// - one entry's box, when a module says that its drawing changed outside a transaction
//   (Remeasure), and when its place in the floor's list holds another entry than when it was
//   measured (entries appended, brought to the front or sent to the back, taken back).
// An entry whose drawing throws while it is measured is drawn in every frame, as before. A
// hidden entry is measured once it is shown: a floor's bars are hidden in plan.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/document/render/screen_draw_measure.h"
#include "tolvek/sys/geometry/bound3d.h"

namespace sys {

class InBlockTable;
class InDatabase;
struct EntityTable;
class ViewVolume;

class FloorDrawBoxes {
public:
    // What the boxes were measured under: the document's count of changes of the model, the
    // host's stamp of its display settings, and the render mode of the frame.
    struct Stamp {
        std::uint64_t model = 0;
        std::uint64_t settings = 0;
        int renderMode = 0;
        bool operator==(const Stamp&) const = default;
    };

    // Every box measured again at the next frame.
    void Forget();
    // The box of the entry of that handle measured again at the next frame.
    void Remeasure(std::uint64_t handle);

    // The positions, ascending, of the floor's entries whose drawing meets the view, into
    // `out` (cleared first), with those whose drawing could not be measured and the
    // highlighted ones (drawn in a colour mode of their own). The boxes are first brought up
    // to date with the floor, its entries and the stamp.
    void Meeting(InDatabase& database, const InBlockTable& floor, const Stamp& stamp, const ViewVolume& view,
                 std::vector<std::uint32_t>& out);
    // Every shown entry's box brought up to date with the floor, its entries and the stamp, as
    // Meeting does before it looks at the view: an open measures its floor before the first
    // frame, which then draws what its view shows.
    void Measure(InDatabase& database, const InBlockTable& floor, const Stamp& stamp);
    // The texts of the entries measured are stroked through the screen's cache, for the frame
    // that draws those of them in the view (null: none).
    void StrokeThrough(TextStrokeCache* screen) { measure_.StrokeThrough(screen); }

    // How many entries were measured since the boxes were made (for the tests of when an
    // entry is measured again).
    std::uint64_t Measures() const { return measures_; }

private:
    enum class Reach : std::uint8_t { kUnmeasured, kBox, kEverywhere, kUnknown };
    struct Kept {
        std::uint64_t handle = 0;
        Bound3d box; // empty: the entry draws nothing
        Reach reach = Reach::kUnmeasured;
    };
    void Measure(InDatabase& database, std::uint64_t handle, Kept& kept);
    // The boxes made anew when the floor, the stamp or the owner says so, as many as the
    // floor's entries, and those named to Remeasure marked.
    void Follow(const InBlockTable& floor, const Stamp& stamp);
    // The kept box of entry `i`, measured first when it is not, or holds another entry.
    Kept& Brought(InDatabase& database, const EntityTable& entry, std::size_t i, bool& started);

    std::uint64_t floorId_ = 0;
    Stamp stamp_;
    bool forgotten_ = true;
    // By the floor's entry positions.
    std::vector<Kept> kept_;
    std::vector<std::uint64_t> remeasure_;
    ScreenDrawMeasure measure_;
    std::uint64_t measures_ = 0;
};

} // namespace sys
