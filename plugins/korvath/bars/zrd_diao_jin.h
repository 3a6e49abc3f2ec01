// ZrdDiaoJin: the hanger bars (吊筋) of one beam within one partition of the floor, placed
// where secondary beams rest on it. Each placement is one crossing with its own bars.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/korvath/bars/hanger_bar_group.h"
#include "plugins/korvath/specs/rebar_spec.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/rebar/zr_rebar.h"

namespace korvath {

// One secondary-beam crossing.
using HangerPlacement = HangerBarGroup;

class ZrdDiaoJin : public sys::ZrRebar {
public:
    // Name "ZrdDiaoJin", parent sys::ZrRebar, factory Create.
    static const sys::ClassDescriptor ClassDesc;
    static constexpr sys::Color kColor = sys::Color::FromRgb(255, 0, 0);
    static constexpr int kMinLength = 50;
    static constexpr int kMinAngle = 30;
    static constexpr int kMaxAngle = 75;

    RebarSpec spec;
    // Rise of each incline, mm.
    std::uint16_t height = 0;
    // Slope of the inclines in degrees.
    std::uint8_t angle = 0;
    // Each top horizontal end, mm.
    std::uint16_t straightLength = 0;
    // Each incline, mm.
    std::uint16_t slopeLength = 0;
    // The bottom part: the secondary beam's width, mm.
    std::uint16_t bottomLength = 0;
    std::vector<HangerPlacement> placements;

    ZrdDiaoJin() = default;
    ZrdDiaoJin(const ZrdDiaoJin& other);
    ZrdDiaoJin& operator=(const ZrdDiaoJin&) = delete;
    ZrdDiaoJin(std::uint64_t ownerId, const RebarSpec& spec, std::uint8_t angle, std::uint16_t height,
               std::uint16_t bottomLength, std::uint16_t straightLength, std::uint16_t slopeLength,
               HangerPlacement first);
    ~ZrdDiaoJin() override;

    static sys::HandledObject* Create();

    const sys::ClassDescriptor* GetClassDesc() const override;
    // Into itself: unchanged; into another class: throws "ZrdDiaoJin Error !".
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    void Read(sys::ReadStream* stream) override;
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    void TransformBy(const sys::Matrix44& matrix) override;

    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override;
    int GetCount(std::uint16_t* multiplier, int) const override;
    // Per label in order of first appearance, with the summed count when above 1: "1跨4,2跨".
    void AppendDescription(std::wstring* text) const override;
    int Kind() const override { return 0; }
    void DescribeShape(Perform* visitor, int width, int height) const override;
    // 0x400 grade and diameter; 0x100 lengths (sub-field 1 incline, 2 bottom, 4 straight
    // ends); 0x300 the angle.
    bool ApplyListEdit(int code, const wchar_t* text) override;

    // Appends the placement when the bars are the same (spec, height, angle, straight and
    // incline lengths, bottom length within 2 mm); the entity's values stay.
    bool TryAddPlacement(const RebarSpec& otherSpec, std::uint16_t otherHeight, std::uint8_t otherAngle,
                         std::uint16_t otherStraight, std::uint16_t otherSlope, std::uint16_t otherBottom,
                         HangerPlacement placement);

private:
    void CopyInto(ZrdDiaoJin& target) const;
};

} // namespace korvath
