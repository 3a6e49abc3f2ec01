// ZMaDengSteel: the chair bar of model files written by earlier versions: one rebar-list row
// for the chairs of a slab (type, bar, height, count, spacing text) with a label in the plan.
// Chair groups of the current form list themselves; this class is registered so that such
// files load, draw, list and can be erased.
//
// Record (version byte 1): type, bar as text ("C8"), height (16 bits), count, description,
// the colour word (64 bits), the position (1). A record of a later version throws "err", so
// that the model reader reports it rather than keep an empty bar that a save writes back.
#pragma once

#include <cstdint>
#include <string>

#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/rebar/zr_rebar.h"

namespace gravik {

class ZMaDengSteel final : public sys::ZrRebar {
public:
    static constexpr std::uint8_t kVersion = 1;
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();

    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    void Read(sys::ReadStream* stream) override;
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    int Layer() const override { return 0; }

    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override;
    int GetCount(std::uint16_t* multiplier, int) const override;
    void AppendDescription(std::wstring* text) const override;
    void CategoryText(std::wstring*) const override {}
    int Kind() const override { return 0; }
    void DescribeShape(Perform* visitor, int width, int height) const override;
    bool ApplyListEdit(int, const wchar_t*) override { return false; }

    // The label: type, height, "高 ", count, "个".
    std::wstring LabelText() const;

    sys::Point3d position;
    std::wstring type;
    sys::GradeDiameter bar;
    std::int32_t height = 0;
    std::wstring description;
    std::int32_t count = 0;
};

// The rebar-list shape of chairs of the type: a bent chair {L, h, L} (L ten diameters, at
// least 100) for 马凳, a straight hook of the height otherwise.
void DescribeChairShape(sys::ZrRebarBase::Perform& visitor, const std::wstring& type, sys::GradeDiameter bar,
                        int height);

} // namespace gravik
