// The work records of a wall's vertical bar generation: one VerticalBarRecord per vertical bar
// position (立筋) of a segment, one ConnectionBarRecord per connection bar of a wall that
// follows a wall section, completed step by step (positions, continuity with the floors below
// and above, the member under the foot, its anchorage, the ends) and then turned into bar
// entities. They live for one calculation and are never stored. Levels are relative to the
// bottom elevation of the wall's floor; lengths in mm.
//
// Also the two member queries the support steps share: the levels of a foreign member at a
// plan point, and the assignment of a member as the support of the bar feet in an outline.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "plugins/durvane/bars/wall_bar.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace sys {
class HandledObject;
}

namespace durvane {

class CQiangGouJian;

using WallBarList = std::vector<std::unique_ptr<WallBar>>;

// What both records hold: a bend leg's sign gives its side (negative: against bendDirection).
struct BarRecordHead {
    std::int32_t row = 0;
    std::int32_t index = 0;
    sys::Point2d position;
    std::int32_t dowelBottomBend = 0;
    std::int32_t dowelTopBend = 0;
    std::int32_t mainBottomBend = 0;
    std::int32_t mainTopBend = 0;
    sys::Point2d bendDirection;
    std::int32_t supportTop = 0;
    std::int32_t topLevel = 0;
    std::uint8_t needsAnchorage = 0;
    std::uint8_t hasMain = 1;
    std::int32_t anchorageLength = 0;
    // The member that carries the foot: the database's, only referenced.
    const sys::HandledObject* support = nullptr;
    std::int32_t supportBottom = 0;
    std::int32_t slabThickness = 200;
    std::int32_t mainStartGap = 0;

    void CopyFrom(const BarRecordHead& other) { *this = other; }
};

struct VerticalBarRecord : BarRecordHead {
    std::uint8_t thirdBarFlag = 0;
    sys::RebarSpacingSpec spec;
    sys::Point2d partnerOffset;
    std::uint8_t partnerDiameter = 255; // 255: no partner below
    std::uint8_t partnerAboveKind = 255;
    std::int32_t topStub = 0;
    std::int32_t bottomStub = 0;
    std::int32_t bentPartnerEndLevel = 0;
    std::uint8_t jointKind = 1;
    std::uint16_t jointLength = 0;

    void CopyFrom(const VerticalBarRecord& other) { *this = other; }
    // The lowest level the bar reaches: the dowel's foot, else the main bar's foot.
    std::int32_t BottomLevel() const;
    // The highest: the main bar's top with its stub, else the dowel's top.
    std::int32_t TopLevel() const;
    // Appends the main bar (when hasMain) and then the dowel (when needsAnchorage), each only
    // when it is longer than 50 mm.
    void MakeBars(WallBarList& out, const CQiangGouJian& wall) const;
};

struct ConnectionBarRecord : BarRecordHead {
    std::int32_t upperStub = 0;
    std::int32_t upperOverlap = 0;
    sys::RebarSpacingSpec upperSpec; // none when its spacing is 0
    std::int32_t lowerStub = 0;
    std::int32_t lowerAnchorage = 0;
    sys::RebarSpacingSpec lowerSpec;

    // The 上接 bar and the 下插 dowel as strengthening-class bars, signed bends unchanged.
    void MakeBars(WallBarList& out, const CQiangGouJian& wall) const;
};

using VerticalBarRecords = std::vector<std::unique_ptr<VerticalBarRecord>>;

// The member's {top, bottom} at the point by its class; the outputs stay as they were when it
// answers none (a foundation beam span without key 114 writes the zeros it asked with).
void MemberLevelsAtPoint(const sys::Point2d& point, const sys::HandledObject& member, std::int32_t& top,
                         std::int32_t& bottom);

// Makes the member the support of the bar feet (needsAnchorage set) inside the outline: mode 1
// when the foot lies in one of the member's own outlines and the member has a lower bottom than
// the present support (or there is none), answering how many feet lay in its outlines; modes
// 2 to 5 only where the bar has no support yet (answering 0).
int AssignSupportToBarFeet(const std::vector<BarRecordHead*>& bars,
                           const std::vector<sys::PolyVertex>& outline, const sys::HandledObject& member,
                           int mode);

// One outline of a candidate support member with its box.
struct SupportCacheEntry {
    const sys::HandledObject* member = nullptr;
    sys::Bound2d box;
    std::vector<sys::PolyVertex> outline;

    static SupportCacheEntry FromBox(const sys::HandledObject& member, const sys::Bound2d& box);
    static SupportCacheEntry FromOutline(const sys::HandledObject& member,
                                         const std::vector<sys::PolyVertex>& outline);
};

} // namespace durvane
