// CRenFangGouJian: the civil-air-defence door member, the common body of the door sill
// (CMenKanGouJian) and the door lintel (CMenLiangGouJian). It holds the section taken from a
// door detail, the plan axis from start to end, the notations and the ids of its last bars;
// its stored fields are those of RenFangMemberRecord. Behaviour that differs by kind
// compares the display name with "门槛" or "门梁".
//
// Its own descriptor is never registered: only the two kinds exist as objects.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "plugins/pellimor/detail/data_base_da_yang.h"
#include "plugins/pellimor/renfang/ren_fang_da_yang.h"
#include "plugins/pellimor/renfang/renfang_member_record.h"
#include "tolvek/sys/draw/pattern_fill.h"
#include "tolvek/sys/entity/color.h"
#include "tolvek/sys/geometry/line3d.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace pellimor {

// What property key 1007 is asked with: a line and the list its crossings go to.
struct DoorLineQuery {
    sys::Line3d line;
    std::vector<sys::Point3d>* points = nullptr;
};

class CRenFangGouJian : public sys::ZrRebarOwner {
public:
    static const sys::ClassDescriptor ClassDesc;
    static constexpr const wchar_t* kSillName = L"门槛";
    static constexpr const wchar_t* kLintelName = L"门梁";

    CRenFangGouJian();
    ~CRenFangGouJian() override;
    static sys::HandledObject* Create();

    const sys::ClassDescriptor* GetClassDesc() const override;
    // The member fields into a target of this class or a kind of it ("err" otherwise).
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    // The entity parts and every stored field are equal; both must be door members.
    bool IsEqual(const sys::HandledObject* other) const override;
    // Version 8. A newer or damaged record throws "err" and leaves the member as it was.
    void Write(sys::WriteStream* stream) const override;
    void Read(sys::ReadStream* stream) override;
    // Key 1: top and bottom (two int32, absolute mm): a sill from the support's depth under it
    // up to its section's top, a lintel from its section's bottom up through the slab over
    // it; nothing written for other names. Key 3: the plan box with that range in floor
    // coordinates (z 0 for other names). Key 4: the plan rectangle into the caller's polygon
    // list (emptied first); key 2: its box; 1001: the floor's seismic grade (int32); 1002: the
    // floor's foundation-family concrete grade (int32); 1007: the crossings of a line
    // (DoorLineQuery). Other keys: false.
    bool GetProperty(int key, void* out) const override;

    void GetLabel(std::wstring* out) const override;
    // A double click: the door detail editor on this member, modal through the document's
    // editor (window/ren_fang_bian_ji.cpp).
    void OpenEditor() override;
    // In the member's colour: plan, faces or edges by the sink's mode (door_member_drawing).
    void WorldDraw(sys::WorldDraw* draw, int colourMode) override;
    void DrawInPenColor(sys::WorldDraw* draw, void* options) override;
    // The pane's rows: number, name and stirrup notation under "人防"; a sill's "底标高(m)" or
    // a lintel's "顶标高(m)" under "构件" (crenfang_gou_jian_properties.cpp).
    void GetProperties(sys::EntityPropertyList* list) override;
    // Nothing on a locked member, a notation that does not read, or the other kind's
    // elevation; an elevation answers with its new text.
    bool SetProperty(const wchar_t* name, sys::Variant* value) override;
    // "随层(absolute)" or "offset(absolute)", in metres.
    std::wstring ElevationText() const;
    // The door members of the group numbered from the pattern in plan order: by rows unless
    // the first two lie more above each other than side by side.
    void SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) override;
    bool SetLocked(bool locked) override;
    bool IsLocked() const override { return fields.locked; }
    // The concrete grade of member family 1 on the member's floor (the project's without it).
    int ConcreteGrade() const override;
    int IsCalcExcluded() const override { return 0; }
    bool ExportLayout(const wchar_t*, void*) override { return false; }
    int SupportedEdits() const override { return 0x100; }
    // Unless locked: the old bars go, then the diagonal bars, the stirrups and the horizontal
    // bars are laid anew and added to the current floor through the transaction.
    void ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>* edges,
                      sys::PartitionObj* partitions, int startTick) override;
    // Forgets the bars (their handles into the list when given) and turns white.
    void ClearRebar(std::vector<std::uint64_t>* handles) override;
    // The ids of the bars that exist, straight bars first, into the list; how many.
    int CollectRebar(sys::HandledTableOnlyAdd* list, int option, const sys::PartitionObj* partition) override;
    // Marks the bars that the transaction opens erased (only forgets them without one),
    // empties both lists and turns white.
    void EraseRebar(sys::Transaction* transaction);
    // Moves the axis; a mirror swaps start and end so that the section keeps its side. The
    // bars are discarded in a transaction of their own.
    void TransformBy(const sys::Matrix44& matrix) override;

    bool IsSill() const;
    bool IsLintel() const;
    bool HasRebar() const { return fields.HasRebar(); }
    // Largest minus smallest x (y) of the outline's vertices, each truncated to whole mm.
    int SectionWidth() const;
    int SectionHeight() const;
    // Section coordinates (x across, y up) and the axial z to floor coordinates: section x runs
    // along the axis direction turned counter-clockwise from start - n*w/2, y upward from the
    // elevation offset (a lintel's from the storey's top), z along the axis from start.
    sys::Matrix44 PlacementMatrix() const;
    // The structure that carries the member: its position relative to the floor (elevation)
    // and its depth, in mm; either may be null. The base reports nothing.
    virtual void FindSupport(int* elevation, int* depth) const;
    // The points where the line (any direction length) enters or leaves the body, in floor
    // coordinates, appended to out; out then sorted along the line's plan direction. None for
    // a line along the axis.
    void LineCrossings(const sys::Line3d& line, std::vector<sys::Point3d>& out) const;
    // The member's section as a new detail record in detail coordinates (the detail editor
    // opens it); the base has none.
    virtual std::unique_ptr<DataBase_DaYang> BuildDetail() const;
    // The section sized for the depth and covers as a new detail record (the layout drawing
    // and the bar computation): the Sized* parts, a sill's annotation points at its base
    // lowered by the depth beyond the sill support depth; none for other names.
    virtual std::unique_ptr<DataBase_DaYang> BuildSizedDetail(int depth, const int (&covers)[4],
                                                              bool forDrawing) const;
    // A section just filled from a detail (AssignFromDetail) back into member coordinates;
    // the base does nothing.
    virtual void DetailToSection();
    // The notations, name and diagonals of the detail, an elevation offset of 0, unlocked;
    // its main outline's vertices (when it has one) and copies of its stirrups, bar dots and
    // annotations, still in detail coordinates. The axis, number, colour, layer and bars stay.
    void AssignFromDetail(const RenFangDaYang& detail);
    // The section sized for the carrying depth and the covers {top, bottom, outer, inner}.
    // Outline: a sill's base vertices lowered by the depth less the bottom cover plus 40 (by
    // the depth alone for drawing), its stirrup line 40 inside; a lintel's as it stands;
    // other names none.
    BianKuang_Base SizedOutline(int depth, const int (&covers)[4], bool forDrawing) const;
    // Stirrups: a sill's base vertices drop into the depth and, with four of them (six on a
    // sill flush with the floor), its end legs take the anchorage left below the floor; a
    // lintel's stirrup with four vertices up at its top takes the anchorage left above it.
    // A stirrup with its own segment lengths stays; other names have none.
    std::vector<GuJin_Base> SizedStirrups(int depth, const int (&covers)[4]) const;
    // Bar dots: a sill's dots at its base drop into the depth, a lintel's stay; other names
    // have none.
    std::vector<DianJin_Base> SizedBarDots(int depth, const int (&covers)[4]) const;
    // The plan rectangle of the member: start and end moved half the section width to
    // either side of the axis. Empty for a member whose start and end coincide.
    std::vector<sys::PolyVertex> PlanPolygon() const;
    // The absolute elevation the offset counts from plus the offset: a lintel's from its
    // floor's top, any other member's from its floor's bottom.
    int ReferenceElevation() const;

    RenFangMemberRecord fields;
    // The hatch over a locked member's plan, built at its first plan draw; a read or a clone
    // empties it.
    mutable sys::PatternFill lockedHatch;

protected:
    bool AnswerElevations(int key, void* out) const;
    // The member fields and the colour into target, which the caller made or checked.
    void CloneFields(CRenFangGouJian& target) const;
    // A detail of the member's notations, name and diagonals and the kind, holding the outline
    // of the vertices (floored to whole mm, its stirrup line 40 inside), the stirrups and bar
    // dots raised by their offsets, and the annotations as they are.
    std::unique_ptr<DataBase_DaYang> DetailOf(const std::vector<sys::PolyVertex>& outline, double stirrupRise,
                                              double dotRise, std::uint16_t kind) const;
    // The outline's vertices replaced (marks cleared, the stirrup line not rebuilt), and the
    // stirrups and bar dots lowered by the drop.
    void TakeSection(const std::vector<sys::PolyVertex>& outline, double drop);
};

} // namespace pellimor
