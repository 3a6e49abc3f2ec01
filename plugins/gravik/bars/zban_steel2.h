// ZBanSteel2: a run of parallel slab bars stored as an entity of its own, pointing to the bar
// group that owns it by the group's id. Model files of earlier versions hold them; no command
// makes new ones. It holds a bar run's data and draws and lists itself like one, in its own
// colour.
//
// Record: the single byte 10 for a first bar shorter than 1 mm; else version byte 5, kind,
// P1, the offsets of P3, P2, P4, elevation, spec text, start distance, count, owner id,
// colour, both hook lists, description, bar selection, pieces, length step and the second
// layer's elevation. A record of another version above 5 throws "err", so that the model
// reader reports it rather than keep an empty bar that a save writes back.
#pragma once

#include <cstdint>
#include <string>

#include "plugins/gravik/bars/slab_bar_run.h"
#include "tolvek/sys/rebar/zr_rebar.h"

namespace gravik {

class ZBanSteel2 final : public sys::ZrRebar {
public:
    static constexpr std::uint8_t kVersion = 5;
    // Written alone for a bar of no length, and read back as an empty bar.
    static constexpr std::uint8_t kEmptyBar = 10;
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();

    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    void Read(sys::ReadStream* stream) override;
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    int Layer() const override { return 0; }

    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override { return run.GetGradeDiameter(out); }
    int GetCount(std::uint16_t* multiplier, int n) const override { return run.GetCount(multiplier, n); }
    void AppendDescription(std::wstring* text) const override { run.AppendDescription(text); }
    void CategoryText(std::wstring*) const override {}
    int Kind() const override { return 0; }
    void DescribeShape(Perform* visitor, int a, int b) const override { run.DescribeShape(visitor, a, b); }
    void DescribeShapeIn(Perform* visitor, int a, int b, const sys::PartitionObj* partition) const override {
        run.DescribeShapeIn(visitor, a, b, partition);
    }
    bool ApplyListEdit(int, const wchar_t*) override { return false; }
    bool IsInPartition(const sys::PartitionObj* partitions) const { return run.IsInPartition(partitions); }

    // The bars, with no owning group object (the owner is the id).
    SlabBarRun run;
};

} // namespace gravik
