// CZaoXingGouJian: a shaped node (节点), a member of constant section swept along a plan
// path on one floor. It keeps its own copy of its library detail's section items, so
// editing the library later leaves placed nodes alone; its stored fields are those of
// NodeMemberRecord.
//
// Its edit action opens the node detail editing form (JiDian_BianJi) on a copy of its
// section. The calculation builds the longitudinal bars and the stirrups by spacing, and in
// bar-count mode the counted and the corbel's horizontal stirrups.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "plugins/pellimor/node/node_member_record.h"
#include "tolvek/sys/draw/pattern_fill.h"
#include "tolvek/sys/entity/color.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace pellimor {

class NodeRebarFilter;

class DataBase_DaYang;
class ZaoXingDaYang;

class CZaoXingGouJian final : public sys::ZrRebarOwner {
public:
    static const sys::ClassDescriptor ClassDesc;
    static constexpr sys::Color kComputedColour = sys::Color::FromRgb(80, 127, 128);
    static constexpr sys::Color kNotComputedColour = sys::Color::FromRgb(255, 255, 255);

    CZaoXingGouJian();
    ~CZaoXingGouJian() override;
    static sys::HandledObject* Create();
    // A default node, named after the detail, with the detail's section.
    static std::unique_ptr<CZaoXingGouJian> FromDetail(const ZaoXingDaYang& detail);

    const sys::ClassDescriptor* GetClassDesc() const override;
    const wchar_t* DisplayName() const override;
    // Every field of the node ("err" for a target of another class).
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    // The entity parts, and the node's stored fields, are equal.
    bool IsEqual(const sys::HandledObject* other) const override;
    // Moves the path (a mirror reverses it, so the section stays on its side) and forgets
    // the bars through a transaction of the document's database.
    void TransformBy(const sys::Matrix44& matrix) override;
    // Version 8. A newer or damaged record throws "err" and leaves the node as it was.
    void Write(sys::WriteStream* stream) const override;
    void Read(sys::ReadStream* stream) override;
    // Key 4: the plan polygons, one per path piece, into the caller's vector (emptied
    // first); key 2: the box of the first of them. Other keys: false.
    bool GetProperty(int key, void* out) const override;

    // The pen takes the colour word in every colour mode; the section is swept along the
    // path, in bar-count mode only the corbel's projecting parts.
    void WorldDraw(sys::WorldDraw* draw, int colourMode) override;
    // The plan pieces and their labels on a sheet, when the options ask for nodes.
    void DrawInPenColor(sys::WorldDraw* draw, void* options) override;

    // A grip per path vertex (index i) and one at the middle of every arc piece (n + i).
    void GetGrips(sys::GripArray* grips) override;
    // A vertex grip moves its vertex; an arc's grip bends its piece through the moved middle
    // (snapped to quarter turns, nearly straight made straight, beyond 320° refused). The
    // bars stay.
    void MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool snapped, bool commit) override;
    // The node detail editing form, modal through the document's editor.
    void OpenEditor() override;

    // The base rows, then "编号" and "构件名" under "节点" and "标高(m)" under "构件".
    void GetProperties(sys::EntityPropertyList* list) override;
    // The base rows first; a locked node takes nothing else. "标高(m)" takes an offset in
    // metres, or, with the offset left as shown, the absolute elevation in the brackets.
    bool SetProperty(const wchar_t* name, sys::Variant* value) override;
    // "0.500(12.500)", or "随层(12.000)" without an offset.
    std::wstring ElevationText() const;

    // The floor's grade for other members (family 6), the project's without a floor.
    int ConcreteGrade() const override;

    void GetLabel(std::wstring* out) const override;
    bool SetLocked(bool locked) override;
    bool IsLocked() const override { return fields.locked; }
    int SupportedEdits() const override { return 0x100; }
    // Each node of the group, in plan order, takes the pattern's next number.
    void SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) override;

    // Replaces the section items by the detail's; the detail's notation is taken over only
    // in bar-count mode. Name, number, path, elevation and bar ids stay.
    void LoadFromDetail(const ZaoXingDaYang& detail);
    // A new detail of this node's section (the bar dots without their formulas).
    std::unique_ptr<DataBase_DaYang> ToDetail() const;

    // Unless locked: forgets the old bars (erased through the transaction), builds the new
    // ones and commits them to the host's current floor, and turns computed.
    void ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>* edges,
                      sys::PartitionObj* partitions, int startTick) override;
    // The ids of the longitudinal bars, then of the stirrups, whose objects still exist.
    int CollectRebar(sys::HandledTableOnlyAdd* list, int option, const sys::PartitionObj* partition) override;
    // The same under a filter (none: every bar): only when some path piece (vertex i to i + 1)
    // classifies to the wanted code and no piece below it.
    int CollectRebar(sys::HandledTableOnlyAdd* list, const NodeRebarFilter* filter);
    // Forgets the bars (their handles into the list when one is given) and turns not computed.
    void ClearRebar(std::vector<std::uint64_t>* handles) override;
    // The bars' entities are marked erased through the transaction when there is one.
    void EraseRebar(sys::Transaction* transaction);
    void ComputeSectionRebar(sys::Transaction* transaction);
    // The counted stirrups along the pieces, then the corbel's horizontal stirrups.
    void ComputeBarCountRebar(sys::Transaction* transaction);

    bool UsesBarCounts() const;
    bool HasRebar() const { return !fields.stirrupIds.empty() || !fields.barIds.empty(); }
    std::vector<std::vector<sys::PolyVertex>> PlanPieces(bool mitreParallel = false) const;

    NodeMemberRecord fields;
    // The plan fill of a locked node, built on its first plan drawing; never stored or
    // compared, and freed when the node is read, cloned or moved.
    mutable sys::PatternFill planFill;
};

} // namespace pellimor
