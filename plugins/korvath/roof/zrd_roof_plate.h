// ZrdRoofPlate (屋面板面筋, laid through): the top-bar member over a group of adjoining sloped
// roofs. It keeps one planar face per roof, one X bar direction for all of them and two bar
// bands, each divided into zones of one spacing along which its direction's bars are laid.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/korvath/roof/offset_surface.h"
#include "plugins/korvath/roof/plate_bar_band.h"
#include "plugins/korvath/roof/roof_slab_member.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace korvath {

class ZrdRoofPlate : public RoofSlabMember {
public:
    static const sys::ClassDescriptor ClassDesc;
    static constexpr std::uint8_t kVersion = 6;
    static constexpr std::uint32_t kLayoutFlags = 0x1000 | 0x4000;
    // RebuildBands modes: place the bands anew, or lay their lines again.
    static constexpr int kPlaceBands = -2;
    static constexpr int kRelayAll = -1;

    PlateBarBand xBand;
    PlateBarBand yBand;
    std::vector<SlopedFace> faces;
    std::uint8_t locked = 0;
    std::int16_t barAngle = 0;

    ZrdRoofPlate() = default;
    ZrdRoofPlate(const RoofSlabBarSet& settings, const std::vector<std::vector<sys::Point3d>>& roofs,
                 const sys::Point2d& xDirection);
    ~ZrdRoofPlate() override;

    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override;
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // Newer versions read as 6; a record cut short throws "err" with the plate unchanged.
    void Read(sys::ReadStream* stream) override;
    const wchar_t* DisplayName() const override;
    bool GetProperty(int key, void* out) const override;
    void GetProperties(sys::EntityPropertyList* list) override;
    bool SetProperty(const wchar_t* name, sys::Variant* value) override;
    void SetTextField(int field, const wchar_t* text, int option) override;
    void TransformBy(const sys::Matrix44& matrix) override;
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    void DrawLayout(sys::WorldDraw* draw, std::uint32_t flags) override;
    int Layer() const override;

    void ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>* edges,
                      sys::PartitionObj* partitions, int startTick) override;
    void GetLabel(std::wstring* out) const override;
    bool SetLocked(bool value) override;

    sys::Point2d BarDirection() const;
    // flags: bit 0 the X band, bit 1 the Y band; mode kPlaceBands, kRelayAll or a zone index.
    void RebuildBands(int flags, int mode);
    void EnsureBandLines();
    void OffsetFaces(std::vector<SlopedFace>* upper, std::vector<SlopedFace>* lower, int depth) const;
};

} // namespace korvath
