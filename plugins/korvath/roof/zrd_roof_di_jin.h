// ZrdRoofDiJin (屋面板底筋): the member for one panel of a roof slab and its bottom bars. It
// keeps the panel's plan outline, the slab's top faces over it (split under the floor's
// roofs), its bar set, the direction of its X bars, an optional concrete grade and a lock.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/korvath/common/solid_model.h"
#include "plugins/korvath/roof/offset_surface.h"
#include "plugins/korvath/roof/roof_slab_member.h"
#include "tolvek/sys/draw/pattern_fill.h"
#include "tolvek/sys/geometry/point2d.h"

namespace korvath {

class ZrdRoofDiJin : public RoofSlabMember {
public:
    static const sys::ClassDescriptor ClassDesc;
    static constexpr std::uint8_t kVersion = 8;
    static constexpr std::uint32_t kLayoutFlags = 0x1000 | 0x2000;
    class RoofDiJig;

    std::vector<sys::Point2d> outline;
    std::vector<SlopedFace> faces;
    std::uint8_t solidDirty = 0;
    std::uint8_t barAngle = 0;
    // Bit 0 the lock; bits 1..7 the concrete grade number, 0 for the floor's grade.
    std::uint8_t gradeAndLock = 0;
    sys::PatternFill lockHatch;
    SolidModel solid;

    ZrdRoofDiJin() = default;
    ZrdRoofDiJin(const RoofSlabBarSet& settings, std::vector<sys::Point2d> panel, std::vector<SlopedFace> slabFaces);
    ~ZrdRoofDiJin() override;

    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override;
    void Write(sys::WriteStream* stream) const override;
    // Newer versions read as 8; a record cut short throws "err" with the member unchanged.
    void Read(sys::ReadStream* stream) override;
    const wchar_t* DisplayName() const override;
    bool GetProperty(int key, void* out) const override;
    void GetProperties(sys::EntityPropertyList* list) override;
    bool SetProperty(const wchar_t* name, sys::Variant* value) override;
    void TransformBy(const sys::Matrix44& matrix) override;
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    void DrawLayout(sys::WorldDraw* draw, std::uint32_t flags) override;
    int Layer() const override;

    void ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>* edges,
                      sys::PartitionObj* partitions, int startTick) override;
    void GetLabel(std::wstring* out) const override;
    bool SetLocked(bool value) override;
    bool IsLocked() const override { return (gradeAndLock & 1) != 0; }
    int ConcreteGrade() const override;
    int SupportedEdits() const override { return 0x100; }
    void SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) override;

    void GetOutline(std::vector<sys::Point2d>* out) const { out->insert(out->end(), outline.begin(), outline.end()); }
    void SetFaces(std::vector<SlopedFace> value) { faces = std::move(value); }
    // The bar layers: upper at depth below the top faces, lower at thickness - depth.
    void OffsetFaces(std::vector<SlopedFace>* upper, std::vector<SlopedFace>* lower, int depth,
                     int* thickness) const;
    void RebuildSolid();
    void SetSolidDirty(bool value) { solidDirty = static_cast<std::uint8_t>(value ? (solidDirty | 1) : (solidDirty & ~1)); }
    bool IsSolidDirty() const { return (solidDirty & 1) != 0; }
    std::wstring FormatConcreteGrade() const;
    sys::Point2d BarDirection() const;
};

// The X bar direction of a panel from its faces: the lowest edge of its largest face, else its
// longest edge along x, else its longest edge; whole degrees 0..180 snapped near 0, 90, 180.
int RoofPanelBarAngle(const std::vector<SlopedFace>& faces);

} // namespace korvath
