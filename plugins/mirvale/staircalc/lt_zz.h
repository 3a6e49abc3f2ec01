// A flight assembly: what one flight of a stair needs, its flight object, the four stair
// beams TL1 to TL4 and the platform slab TB1. The assembly owns its flight; every copy owns a
// clone of its own.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "plugins/mirvale/staircalc/mirvale_data_at.h"
#include "plugins/mirvale/staircalc/ping_tai_ban_data.h"
#include "plugins/mirvale/staircalc/ti_liang_data.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace sys {
class ReadStream;
class WorldDraw;
class WriteStream;
} // namespace sys

namespace mirvale {

// What a platform shows in plan in place of its walking arrow: the stair's top elevation and
// name, kept upright by the correction (the inverse of the platform's placement).
struct PlatformLabel {
    int elevation = 0; // mm
    std::wstring caption;
    sys::Matrix44 correction;
};

class LT_ZZ {
public:
    LT_ZZ();
    LT_ZZ(const LT_ZZ& other);
    LT_ZZ& operator=(const LT_ZZ& other);
    LT_ZZ(LT_ZZ&&) noexcept = default;
    LT_ZZ& operator=(LT_ZZ&&) noexcept = default;
    virtual ~LT_ZZ() = default;

    // The flight's own flag; false without a flight.
    bool StraightAnchor() const;
    // The length the assembly takes along the run: flight, TL1 and platform; the flight
    // counts 0 when there is none.
    double RunLength() const;
    double LandingDepth() const;

    // Needs a flight (its type code leads the record); an assembly without one writes a
    // default AT in its place rather than a record that could not be read back.
    void Write(sys::WriteStream* stream) const;
    // A type code that names no flight type throws "err" and leaves no flight.
    void Read(sys::ReadStream* stream);

    // In the assembly's own frame: the flight and the platform in plan (with its walking arrow,
    // or its label when one is given), the beams and platform as boxes of the stair's total width.
    void DrawPlan(sys::WorldDraw* draw, int flightWidth, int totalWidth, const PlatformLabel* label = nullptr) const;
    void DrawSolid(sys::WorldDraw* draw, int flightWidth, int totalWidth, bool mirrored) const;
    void DrawEdges(sys::WorldDraw* draw, int flightWidth, int totalWidth) const;
    // The assembly in a flight section from the origin, which it advances past TL3's start:
    // the flight's profile, TL1 open at its top towards the platform, the platform's lines and
    // TL3, all running along the direction (+1 or −1). Nothing without a flight.
    void DrawSection(sys::QuickDraw::IRender* render, int colour, sys::Point2d& origin, int textHeight,
                     int direction) const;

    std::unique_ptr<MirvaleData_AT> flight;
    std::array<TiLiangData, 4> beams;
    PingTaiBanData platform;
};

} // namespace mirvale
