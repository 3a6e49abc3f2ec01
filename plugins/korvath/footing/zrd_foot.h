// ZrdFoot: the isolated footing (独立基础): a block of concrete under columns, rectangular,
// stepped or sloped, placed by one plan corner and a rotation, with its top relative to the
// top of its floor, two bottom bar meshes, its own or the floor's concrete grade, its own or
// the project's bottom cover and a bar length reduction mode per side. Its bars are
// ZrdRebarFoot entities whose ids it keeps.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/korvath/foundation/footing_params.h"
#include "plugins/korvath/foundation/foundation_member.h"

namespace sys {
struct Bound2d;
}

namespace korvath {

// The sides of a footing: 0 from P3 to P0 (where the X bars start), 1 from P0 to P1 (where
// the Y bars start), 2 from P1 to P2, 3 from P2 to P3.
inline constexpr int kFootingSideCount = 4;

enum FootingReduction : int {
    kReduceAutomatic = 0, // 自动
    kReduce = 1,          // 缩减
    kDoNotReduce = 2,     // 不缩减
};

class ZrdFoot : public FoundationMember {
public:
    static constexpr int kVersion = 7;
    static constexpr std::uint32_t kFormworkColour = 0xC0DCC0;

    static const sys::ClassDescriptor ClassDesc;

    // The preview that places a new footing by corners or an insertion point
    // (zrd_foot_jig.h).
    class ZrdFootJig;

    FootingParams params;
    std::uint8_t cover = 0;
    std::uint8_t reductionModes = 0;

    ZrdFoot();
    explicit ZrdFoot(const FootingParams& record);
    ~ZrdFoot() override;

    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override;
    // Into itself: unchanged; into another class: throws "ZrdFoot err !"; null: a new one.
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // A record cut short leaves the footing as it was.
    void Read(sys::ReadStream* stream) override;
    bool GetProperty(int key, void* out) const override;
    // 3D: the cached solid. Plan: outlines, fill or bar lines, side labels (flags bit 0),
    // each side as its own item (bit 2) and the name.
    void WorldDraw(sys::WorldDraw* draw, int flags) override;
    void BuildSolidModel();
    // The layout drawing (排布图) for a record {leading word, flags}: bit 0 the outlines, bit 1
    // also each bar set with its labels; nothing for a footing without bars.
    void DrawInPenColor(sys::WorldDraw* draw, void* argument) override;
    void DrawLayout(sys::WorldDraw* draw, std::uint32_t flags);
    void GetProperties(sys::EntityPropertyList* list) override;
    // Applies one row of the property pane; false when refused (a locked footing refuses
    // all but the base rows; a size text of fewer than three numbers changes nothing and is
    // refused).
    bool SetProperty(const wchar_t* name, sys::Variant* value) override;
    // In-place texts: 1 the name; 0x10 + side the side's reduction mode ("=" all sides);
    // 0x102-0x107 the second tier's near offset, size and far offset along the length, then
    // along the width ("=" symmetric, "==" both directions).
    void SetTextField(int field, const wchar_t* text, int option) override;
    const wchar_t* DisplayName() const override;
    void TransformBy(const sys::Matrix44& matrix) override;
    // While the layout drawing is shown: the label of each bar set, index 1 for the first
    // set; none for a locked footing.
    void GetGrips(sys::GripArray* grips) override;
    // Moves the set's label in a transaction of its own on every call.
    void MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool snapped, bool commit) override;

    // Unless locked: erases the old bar sets and lays out new ones through the transaction,
    // placing an unplaced second tier around the columns first.
    void ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>* edges,
                      sys::PartitionObj* partitions, int startTick) override;
    // What ComputeRebar does once the module has handed the calculation over (footingcalc/).
    void LayOutRebar(sys::Transaction* transaction);
    // The sets the partition places in its own part (by their reference points), or every
    // set without a partition; a set no longer in the database is skipped.
    int CollectRebarIn(sys::HandledTableOnlyAdd* list, const sys::PartitionObj* partition) const override;
    void GetLabel(std::wstring* out) const override;
    int SupportedEdits() const override { return kEditNumber; }
    // Names the footings by the pattern ("DJ-1+" gives DJ-1, DJ-2, ...) in plan order: by
    // rows when the first two are further apart in x than in y, else by columns.
    void SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) override;

    // "C30", or "默认[C30]" with the floor's grade.
    std::wstring ConcreteGradeText() const;
    int ReductionMode(int side) const;
    std::wstring ReductionModeText(int side) const;
    void SetReductionMode(int side, int mode);
    void ApplyParams(const FootingParams& record);
    void Outlines(std::vector<std::vector<sys::Point2d>>* outlines) const;
    void PlanBound(sys::Bound2d* bound) const;
    // The top and bottom in absolute elevations (query 1).
    void Elevations(int* top, int* bottom) const;
    std::vector<sys::Point2d> Footprint() const { return params.BaseOutline(); }
    // The levels of the footing's box: its top and its bottom in absolute elevations.
    void BoxLevels(double* top, double* bottom) const;
    // The first tier's height, cut to whole millimetres.
    std::int32_t FirstTierHeight() const;

private:
    void ReadRecord(sys::ReadStream& stream) override;
};

} // namespace korvath
