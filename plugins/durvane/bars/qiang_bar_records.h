// The small value records of the wall bars: a bent leg, a splice joint, a run of a horizontal
// bar (a plan path followed by one bar per level) and one bar of a vertical bar entity.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/durvane/common/qiang_bar_vertex.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace durvane {

using QiangBarPath = std::vector<QiangBarVertex>;

// A bent leg at an end of a bar, in order from the bar outwards.
struct QiangBarBend {
    std::int32_t angle = 0;  // signed degrees of the bend (90 and -90 as a rule)
    std::int32_t length = 0; // of the leg

    bool operator==(const QiangBarBend&) const = default;
};

// A splice joint along a bar's path.
struct QiangBarJoint {
    std::int32_t segment = 0;   // the path vertex that begins the edge holding the joint
    std::int32_t position = 0;  // from that vertex to where the next single bar begins; 0 splits nothing
    std::int32_t lapLength = 0; // the overlap (laps), 0 for the other kinds
    std::int32_t kind = 0;      // 1 对, 2 套, 3 搭, 4 单, 5 双, 6 反套, 7 丝; negative: the symbol's other side

    bool operator==(const QiangBarJoint&) const = default;
};

// Orientation codes of a run relative to its bar's bends and end symbols.
enum QiangRunKind : std::uint8_t {
    kRunSame = 1,
    kRunMirrored = 2,
    kRunReversed = 3,
    kRunReversedMirrored = 4,
};

// One run of a horizontal bar: every bar of the run follows the path, one per level (its
// elevation in mm).
struct QiangBarRun {
    QiangBarPath path;
    std::vector<std::int32_t> levels;
    std::uint8_t kind = kRunSame;

    QiangBarRun() = default;
    QiangBarRun(QiangBarPath runPath, std::vector<std::int32_t> runLevels, std::uint8_t runKind)
        : path(std::move(runPath)), levels(std::move(runLevels)), kind(runKind) {}

    // A run whose vertices take point and bulge from the list and mark 0.
    static QiangBarRun FromPathWithoutMarks(const std::vector<sys::PolyVertex>& path,
                                            std::vector<std::int32_t> levels, std::uint8_t kind);
    void Assign(const QiangBarRun& other) { *this = other; }
    bool Equals(const QiangBarRun& other) const;
};

using QiangSpJinRun = QiangBarRun;

// One bar of a vertical bar entity: its bottom and top points, the direction its hooks bend
// towards, and its links to the bars below and above it.
struct QiangLiJinRun {
    sys::Point3d start;           // bottom: plan position and bottom z
    sys::Point3d end;             // top, the same plan position
    sys::Point2d direction;       // unit plan vector of the hooks
    std::uint8_t bottomHook = 0;  // set: the bottom hook points along direction
    std::uint8_t topHook = 0;     // the same for the top hook
    sys::Point2d lowerOffset;     // from this bar's position to the run of the bar below
    std::uint64_t upperLink = 0;  // the bar above that continues this one; 0 none
    std::uint64_t lowerLink = 0;  // the bar below that this one continues; 0 none
};

} // namespace durvane
