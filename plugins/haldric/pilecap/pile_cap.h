// PileCap: what the hexagonal, the irregular and the three-pile cap keep alike: the top on
// the floor, the cover, the raft-bar cuts, the number and the lock; the property rows and
// edits of those, the queries of other modules, and the runs of their streams that hold them.
// Each cap keeps its own class name and stream; this base is never stored by itself.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "tolvek/sys/draw/pattern_fill.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace haldric {

class PileCap : public sys::ZrRebarOwner {
public:
    // The first version of a cap's stream that holds each field added after the first.
    struct StreamVersions {
        std::uint8_t bottomCut, topCut, lock, layer, color;
    };

    // S + B + topOffset (absolute mm) on the floor that holds the cap.
    int TopElevation() const;
    // S + topOffset: the cap's top in the frame of the floor that holds it.
    int FloorTop() const;
    // The name of the foundation family the rebar list and the calculation order go by.
    const wchar_t* DisplayName() const override { return L"承台基础"; }
    // The concrete grade of the foundation family on the cap's floor.
    int ConcreteGrade() const override;
    int SupportedEdits() const override { return kEditNumber; }
    int Layer() const override { return 0; }
    void GetLabel(std::wstring* out) const override;
    bool SetLocked(bool locked) override;
    bool IsLocked() const override { return locked != 0; }
    // The queries of other modules (cap_queries.h) for the outline in the plan and the height:
    // 1 top and bottom elevation, 2 plan box (through floats), 1001 the floor's seismic grade,
    // 1002 its foundation concrete grade, 1008 and 1012 whether a raft's bottom and top bars
    // stop at the cap (int32 1) or run through it (0), 1009 the top with the outline.
    bool GetProperty(int key, void* out) const override;
    // The handles of the sets the database still holds.
    int CollectRebar(sys::HandledTableOnlyAdd* list, int option, const sys::PartitionObj* partition) override;
    // The same for the partition filter of a list printed by partition (cap_bar_store.h).
    virtual int CollectRebarIn(sys::HandledTableOnlyAdd* list, const sys::PartitionObj* partition) const = 0;
    // The outline in the plan; empty without one.
    virtual std::vector<sys::Point2d> PlanOutline() const = 0;
    // The outline in the cap's own frame and the placement that takes it into the plan (a cap
    // drawn in the plan: its plan outline and no move); empty without one.
    virtual std::vector<sys::Point2d> FrameOutline() const = 0;
    virtual sys::Matrix44 FramePlacement() const = 0;
    // The record's height (mm); 0 without a record.
    virtual int CapHeight() const = 0;

    std::int32_t topOffset = 0;
    std::uint32_t bottomCover = 0; // 0: the project's cover
    std::uint8_t raftBottomCut = 1;
    std::uint8_t raftTopCut = 0;
    std::wstring number;
    std::uint8_t locked = 0;
    // The outline's hatch while locked; built at the first locked drawing, never stored.
    sys::PatternFill lockHatch;

protected:
    // Coloured by the beam module's "pilecolor".
    PileCap();

    // The stored state above, the layer and the colour, from another cap (a clone, or the
    // cap a stream was read into).
    void CopyCapState(const PileCap& other);
    bool SameCapState(const PileCap& other) const;
    // The stream's runs: the raft-bar cuts after the version byte; the number, the cover and
    // the lock; the layer and the colour at the end. Reading fills this cap (a scratch one:
    // the caller copies it over only when the whole record was read).
    void WriteCuts(sys::WriteStream& s) const;
    void ReadCuts(sys::ReadStream& s, std::uint8_t version, const StreamVersions& from);
    void WriteNumberCoverLock(sys::WriteStream& s) const;
    void ReadNumberCoverLock(sys::ReadStream& s, std::uint8_t version, const StreamVersions& from);
    void WriteLayerColor(sys::WriteStream& s) const;
    void ReadLayerColor(sys::ReadStream& s, std::uint8_t version, const StreamVersions& from);

    // The rows from "类型" to "高度", and outside the formwork edition the cover and the
    // raft-bar rows; false when the bar rows are not to follow (the formwork edition).
    bool AddCapRows(sys::EntityPropertyList* list, const wchar_t* kind, int height) const;
    // The edit of one of those rows (height is the record's); none for another row, else
    // what SetProperty answers.
    std::optional<bool> EditCapRow(const std::wstring& name, sys::Variant* value, const wchar_t* kind, int& height);
};

} // namespace haldric
