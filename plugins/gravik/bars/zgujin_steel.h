// ZGuJinSteel: a row of hidden-beam stirrups stored as a bar entity of its own, as older model
// files hold them. No command makes new ones (the bar groups keep their rows inside); the
// class is registered so that such files load, draw, list and are written again.
//
// Record (version byte 3): count, spec text, base point, elevation, direction, height, width,
// the two shape values, reserved, the colour word (64 bits), description. Older versions
// carry no position. A record of a later version throws L"Err", so that the model reader
// reports it rather than keep an empty row that a save writes back.
#pragma once

#include <cstdint>
#include <string>

#include "plugins/gravik/bars/slab_stirrup_set.h"
#include "tolvek/sys/rebar/zr_rebar.h"

namespace gravik {

class ZGuJinSteel final : public sys::ZrRebar {
public:
    static constexpr std::uint8_t kVersion = 3;
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();

    ZGuJinSteel();

    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    void Read(sys::ReadStream* stream) override;
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;

    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override;
    int GetCount(std::uint16_t* multiplier, int) const override;
    void AppendDescription(std::wstring* text) const override;
    void CategoryText(std::wstring*) const override {}
    int Kind() const override { return 0; }
    void DescribeShape(Perform* visitor, int width, int height) const override;
    bool ApplyListEdit(int, const wchar_t*) override { return false; }
    // The bar group's partition test, on the base point.
    bool IsInPartition(const sys::PartitionObj* partitions) const { return row.IsInPartition(partitions); }

    // The stirrups, with no owning group.
    SlabStirrupSet row;
};

} // namespace gravik
