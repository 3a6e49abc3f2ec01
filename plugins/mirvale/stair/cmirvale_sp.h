// The two stairs the user places, both rectangles in plan made of flight assemblies in two
// columns that climb in turn: the double-flight stair CMirvale_SP (双跑楼梯), which splits the
// storey among all its flights, and the scissor stair CMirvale_JD (剪刀楼梯), whose flights
// climb in pairs side by side.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/mirvale/stair/cmirvale.h"
#include "plugins/mirvale/staircalc/lt_zz.h"
#include "tolvek/sys/draw/pattern_fill.h"

namespace mirvale {

class CMirvale_SP : public CMirvale {
public:
    // Name "CMirvale_SP", parent sys::ZrRebarOwner.
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();

    CMirvale_SP();

    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // "err" for a newer version, an unknown flight type or a record cut short; the stair then
    // stays as it was.
    void Read(sys::ReadStream* stream) override;

    int StairKind() const override { return 1; }
    // The outline and the first two assemblies in plan (the lock hatch over a locked stair),
    // every assembly in 3D; the colour mode has no effect.
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    // The outline's corners (grips 0, 2, 4, 6) and the midpoints of its edges (1, 3, 5, 7),
    // corner 0 at the base point.
    void GetGrips(sys::GripArray* grips) override;
    // Drags a corner or an edge: the width and length follow the drag in the stair's frame,
    // the base point moves with the near or the left side, and the flights are sized again.
    void MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool snapped, bool commit) override;
    // The library's rows, "类型", the name and elevations, then the three widths.
    void GetProperties(sys::EntityPropertyList* list) override;
    bool SetProperty(const wchar_t* name, sys::Variant* value) override;
    // The standard flight types (AT to ET) get a TL1 of 200, platforms of a quarter of the
    // length and flights of what is left.
    void SetSize(float totalWidth, float length) override;
    // Every flight gets 7 treads and rise / n; answers 7.
    int DistributeHeight(int rise) override;
    int FlightWidth(int flight) const override;
    int TotalRise() const override;
    int RunCount() const override;
    // The grade of the floor's other members (family 6); the project's when the stair's floor
    // is not found.
    int ConcreteGrade() const override;
    // Unless locked: erases the stair's bars and generates them again, assembly by assembly,
    // each assembly's bar ids (flight, TL1, platform, TL2 to TL4) one group of rebarIds.
    void ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>* edges,
                      sys::PartitionObj* partitions, int startTick) override;
    // The width of the beam found just beyond the lower end of the last flight, on the current
    // floor or the one below; 200 when none is found or it answers no width.
    int FindTopLandingSupport() const;
    // width1 + gap + width2.
    int TotalWidth() const { return width1 + gap + width2; }

    // The frames (row vectors; each multiplies what m already holds). A flight's frame
    // reaches the stair's by FlightTransform and the world plan by StairTransform; the parts
    // of an assembly are placed in the flight's frame first. An edited list (the stair
    // editor's working copy) replaces the stair's own assemblies; an index outside the list
    // leaves m as it is.
    void FlightTransform(int flight, sys::Matrix44& m, const std::vector<LT_ZZ>* edited = nullptr) const;
    void LandingBeamTransform(int flight, sys::Matrix44& m) const;
    void PlatformTransform(int flight, sys::Matrix44& m) const;
    // With an assembly given, its values are used and the index is ignored.
    void SideBeamTransform(int flight, const LT_ZZ* assembly, sys::Matrix44& m) const;
    void EdgeBeamTransform(int flight, const LT_ZZ* assembly, sys::Matrix44& m) const;
    void OtherSideBeamTransform(int flight, const LT_ZZ* assembly, sys::Matrix44& m) const;
    void StairTransform(sys::Matrix44& m) const;
    // The line along the run through the middle of the width, and the one across the width at
    // half the length: the mirrors of 跑道反向 and 平台交换.
    void RunAxis(sys::Point2d& a, sys::Point2d& b) const;
    void CrossAxis(sys::Point2d& a, sys::Point2d& b) const;

    std::vector<LT_ZZ> assemblies;
    std::int32_t width1 = 0;
    std::int32_t gap = 100;
    std::int32_t width2 = 0;
    std::int32_t stairLength = 0;
    // The hatch of a locked stair's outline, built when first drawn; emptied when the outline
    // may have changed.
    sys::PatternFill lockHatch;

protected:
    void CopyTo(CMirvale_SP& target) const;
    // The height at which flight i starts: the rises of the flights under it.
    virtual int FlightBaseHeight(int flight, const std::vector<LT_ZZ>& list) const;

private:
    void ReadRecord(sys::ReadStream& s);
};

class CMirvale_JD final : public CMirvale_SP {
public:
    // Name "CMirvale_JD", parent sys::ZrRebarOwner (not CMirvale_SP: a kind-of test against
    // the double-flight stair is false for a scissor stair).
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();

    CMirvale_JD();

    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    sys::HandledObject* Clone(sys::HandledObject* target) const override;

    int StairKind() const override { return 2; }
    // Platforms of a fifth of the length, flights of three fifths less two TL1.
    void SetSize(float totalWidth, float length) override;
    // Every flight gets 9 treads and rise / (n / 2); answers 9. A stair of fewer than two
    // assemblies has no pair to climb the storey and is left as it is (0).
    int DistributeHeight(int rise) override;
    int TotalRise() const override;
    int RunCount() const override;

protected:
    // Flights climb in pairs: flight i starts on the rises of flights i - 1, i - 3, ...
    int FlightBaseHeight(int flight, const std::vector<LT_ZZ>& list) const override;
};

} // namespace mirvale
