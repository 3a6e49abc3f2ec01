// The cover-bar entities: ZrdCoverRebarNew, which the cover-bar layout makes (a set of cover
// bars of one spec whose shapes agree or change evenly, each bar its list of points, with a
// downward hook at each end), and ZrdCoverRebar, the earlier form with one stored straight
// length besides. One data layout and one body for both; CoverRebarEntity holds it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/korvath/specs/rebar_spec_n.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/rebar/zr_rebar.h"

namespace korvath {

class CoverRebarEntity : public sys::ZrRebar {
public:
    RebarSpecN spec;
    std::vector<std::vector<sys::Point3d>> bars;
    std::uint16_t leftHook = 0;
    std::uint16_t rightHook = 0;

    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // A record cut short throws "err" and leaves the entity as it was.
    void Read(sys::ReadStream* stream) override;
    // Each bar with its hooks as legs straight down, also when a hook is 0.
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override;
    int GetCount(std::uint16_t* multiplier, int) const override;
    // The spacing as "@200".
    void AppendDescription(std::wstring* text) const override;

    // One plan line from the first to the last point of each bar.
    void DrawPlanLines(sys::WorldDraw* draw) const;

protected:
    CoverRebarEntity() = default;
    CoverRebarEntity(std::uint64_t owner, const RebarSpecN& specification)
        : sys::ZrRebar(owner), spec(specification) {}
    // The stored straight length of the earlier form; null for the new form.
    virtual std::int32_t* StoredLength() { return nullptr; }
    const std::int32_t* StoredLength() const { return const_cast<CoverRebarEntity*>(this)->StoredLength(); }
    void CopyInto(CoverRebarEntity& target) const;
};

class ZrdCoverRebarNew : public CoverRebarEntity {
public:
    static const sys::ClassDescriptor ClassDesc;

    ZrdCoverRebarNew() = default;
    ZrdCoverRebarNew(std::uint64_t owner, const RebarSpecN& specification, std::vector<sys::Point3d> firstBar,
                     int left, int right);

    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override;
    sys::HandledObject* Clone(sys::HandledObject* target) const override;

    // The shape sketch: a straight bar as left hook, length, right hook (both legs shown even
    // when a hook is 0); a bent one as the middle bar's profile with the first and last bars'
    // segment lengths (ranges where they differ).
    void DescribeShape(Perform* visitor, int width, int height) const override;

    // 2 when the bar joins this entity (as many points as the last bar; a straight bar within
    // 5 mm of its length; a bent one whose lengths step as the last two did), else 0.
    int TryAppendBar(std::vector<sys::Point3d> bar);
};

class ZrdCoverRebar : public CoverRebarEntity {
public:
    static const sys::ClassDescriptor ClassDesc;

    std::int32_t length = 0;

    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override;
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    // A straight bar of the stored length (rounded as bar lengths are) with its hooks.
    void DescribeShape(Perform* visitor, int width, int height) const override;

protected:
    std::int32_t* StoredLength() override { return &length; }
};

// int(|p[k+1] - p[k]|) per segment.
std::vector<int> CoverBarSegmentLengths(const std::vector<sys::Point3d>& bar);

} // namespace korvath
