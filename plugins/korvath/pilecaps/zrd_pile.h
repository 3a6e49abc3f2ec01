// ZrdPile: the pile cap (承台基础): a concrete block on a floor, rectangular in plan and
// turned by an angle, with a rectangular, stepped or sloped section; its top relative to the
// floor's top, bars in both directions at the bottom and (unless stepped) at the top, its own
// or the project's bottom cover and its own or the floor's concrete grade. Its bars are
// ZrdPileRebar entities whose ids it keeps in the order the calculation made them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/korvath/foundation/foundation_member.h"
#include "plugins/korvath/foundation/pile_cap_params.h"

namespace sys {
struct Bound2d;
class PartitionObj;
} // namespace sys

namespace korvath {

class ZrdPile : public FoundationMember {
public:
    static constexpr int kVersion = 7;
    // Bit 4 of the flags: the step is taken from the columns on the cap.
    static constexpr std::uint8_t kStepFromColumns = FootingBlock::kSecondTierUnplaced;

    static const sys::ClassDescriptor ClassDesc;

    // The preview that places a new cap (zrd_pile_jig.h).
    class ZrdPileJig;

    PileCapParams params;
    std::uint8_t cover = 0;

    ZrdPile();
    explicit ZrdPile(const PileCapParams& record);
    ~ZrdPile() override;

    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override;
    // Into itself: unchanged; into another class: throws "ZrdPile err !"; null: a new one.
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // A record cut short leaves the cap as it was; newer versions read as the current one.
    void Read(sys::ReadStream* stream) override;
    bool GetProperty(int key, void* out) const override;
    const wchar_t* DisplayName() const override;
    // 3D: the cached solid. Plan: fill, outlines, step dimensions (flags bit 0), each edge
    // as its own item (bit 2), the name, the bars' sketches and the lock hatch.
    void WorldDraw(sys::WorldDraw* draw, int flags) override;
    void DrawInPenColor(sys::WorldDraw* draw, void* argument) override;
    void SetTextField(int field, const wchar_t* text, int option) override;
    void GetProperties(sys::EntityPropertyList* list) override;
    bool SetProperty(const wchar_t* name, sys::Variant* value) override;
    void TransformBy(const sys::Matrix44& matrix) override;
    // While a bar display switch is on: the label grips of its bars, index (bar position)
    // << 8 | group number; none for a locked cap.
    void GetGrips(sys::GripArray* grips) override;
    // Moves a bar's label in a transaction of its own.
    void MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool snapped, bool commit) override;

    // Unless locked: erases the old bars and lays new ones through the transaction.
    void ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>* edges,
                      sys::PartitionObj* partitions, int startTick) override;
    // With a partition only the bars whose centre it places in its own part; the number of
    // bars of the cap either way.
    int CollectRebarIn(sys::HandledTableOnlyAdd* list, const sys::PartitionObj* partition) const override;
    void GetLabel(std::wstring* out) const override;
    int SupportedEdits() const override { return kEditSetEnd | kEditNumber; }
    // The command "RebarSetEnd": every bar end picked in the box takes the typed length, or
    // is turned over when nothing was typed.
    void SetRebarEnd(sys::Transaction* transaction, const sys::Bound3d& box, const wchar_t* text) override;
    void SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) override;

    void SetParams(const PileCapParams& record);
    // The footprint, then for stepped and sloped caps the step rectangle.
    void Outline(std::vector<std::vector<sys::Point2d>>* outlines) const;
    std::vector<sys::Point2d> Footprint() const { return params.BaseOutline(); }
    void Elevations(int* top, int* bottom) const;
    // The levels of the cap's box: its top, and the top less the whole height.
    void BoxLevels(double* top, double* bottom) const;
    std::int32_t FirstTierHeight() const { return static_cast<std::int32_t>(params.tiers[0].height); }
    int TotalHeight() const { return params.TotalHeight(); }
    std::wstring GradeText() const;
    void BuildSolid();

private:
    void ReadRecord(sys::ReadStream& s) override;
    void LayStraightRow(sys::Transaction* transaction, int kind);
    void StepFromColumns(sys::Transaction* transaction);
};

// The box of the first outline polyline of a cap.
sys::Bound2d MemberPlanBox(const ZrdPile& cap);

} // namespace korvath
