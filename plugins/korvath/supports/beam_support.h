// BeamSupport: one member of any module seen as a possible beam support, with its kind,
// outline pieces, elevations, boxes and concrete grade, built by asking the member through
// the common property keys; and the cuts of beam centre-line segments at its pieces.
#pragma once

#include <memory>
#include <vector>

#include "plugins/korvath/supports/support_hit.h"
#include "plugins/korvath/supports/support_part.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/line2d.h"

namespace sys {
class Entity;
} // namespace sys

namespace korvath {

struct BeamSegment;

// Support kinds; 0 is an unknown class or a member without an outline.
enum SupportKind : int {
    kSupportUnknown = 0,
    kSupportFoundation = 1,
    kSupportColumn = 2,
    kSupportWall = 3,
    kSupportBeam = 4,
    kSupportSlab = 6,
    kSupportStripFooting = 7,
    kSupportFooting = 8,
    kSupportPileCap = 9,
    kSupportDoorLintel = 10,
    kSupportDoorSill = 11,
    kSupportHaunch = 12,
};

// Its pieces point back at it, so a built record is kept by pointer: never copied or moved.
class BeamSupport {
public:
    BeamSupport() = default;
    BeamSupport(const BeamSupport&) = delete;
    BeamSupport& operator=(const BeamSupport&) = delete;

    int kind = kSupportUnknown;
    // Not owned; must outlive the record.
    sys::Entity* entity = nullptr;
    bool sameFloor = false;
    // The member stands on the floor above the one being worked on (set by the collection
    // that reads that floor).
    bool upperMember = false;
    bool isRound = false;
    bool isFrameColumn = true;
    bool isFoundationSupport = false;
    bool hasSteelSection = false;
    bool isInclined = false;
    int wallThickness = 0;
    int elevationOffset = 0;
    unsigned concreteGrade = 0;
    // Never added to once the record is complete, so their addresses stay valid.
    std::vector<SupportPart> parts;
    sys::Bound3d box3d;
    sys::Bound2d box2d;

    // Kinds below 7 as they are, door members as beams, everything else as foundations.
    static int KindClass(const BeamSupport& support);
    int KindClass() const { return KindClass(*this); }
    bool IsKind5Or7() const { return kind == 7 || kind == 5; }

    // The elevation offset applied to the piece (other floors), and box3d extended.
    void AddPartExtent(SupportPart& part);

    // Every piece's crossings with the line, tolerance 2, in piece order.
    void CrossLine(const sys::Line2d& line, std::vector<SupportHit>* out);
    // Where the two lines enter the pieces whose boxes meet the box.
    void EntryCrossings(const sys::Line2d& lineA, const sys::Line2d& lineB, const sys::Bound2d& box,
                        std::vector<SupportHit>* listA, std::vector<SupportHit>* listB);

    // Removes the stretches of segments that run along the outline edges.
    void TrimSegmentsAlongEdges(std::vector<BeamSegment>& segments);
    // Shortens, splits or swallows segments at the pieces and records the pieces they rest on.
    void SplitSegments(std::vector<BeamSegment>& segments, int layer);
};

using BeamSupportList = std::vector<std::unique_ptr<BeamSupport>>;

// Fills a fresh record for the member and returns it.
BeamSupport* GatherBeamSupports(BeamSupport* record, sys::Entity* member, int elevationOffset, bool sameFloor,
                                bool askFrameColumn);
// Destroys every record of the list and empties it.
void FreeBeamSupports(BeamSupportList& list);

} // namespace korvath
