// The base of the four foundation members (raft slab, sump pit, column pier, slope edge): the
// flags byte every derived class copies, compares and stores whole, the cached plan outline,
// and the link to the member's generated foundation model. ZrdBase writes no record of its
// own and is never registered with the host; its descriptor is the parent of the four.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/draw/pattern_fill.h"
#include "tolvek/sys/entity/color.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/plugin/staged_read.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace sys {
class WorldDraw;
} // namespace sys

namespace nostrel {

struct RaftModelFace;
using RaftModelFaces = std::vector<RaftModelFace>;

class ZrdBase : public sys::ZrRebarOwner {
public:
    static constexpr std::uint8_t kLocked = 0x01;
    static constexpr std::uint8_t kSpacingByProjection = 0x02;
    static constexpr std::uint8_t kModelOutdated = 0x80;

    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }

    bool IsLocked() const override { return (flags & kLocked) != 0; }
    // The member's 斜坡布筋间距 (布筋间距 for piers) is 按投影: bars on slopes spaced in plan.
    bool SpacesByProjection() const { return (flags & kSpacingByProjection) != 0; }
    bool SetLocked(bool locked) override;
    // The rebar calculation takes raft members with their floor, never one by one; the
    // formwork edition offers them to "计算模板", whose quantities come from their model.
    int IsCalcExcluded() const override;
    bool ExportLayout(const wchar_t*, void*) override { return false; }
    int SupportedEdits() const override { return 0; }
    bool ModelOutdated() const { return (flags & kModelOutdated) != 0; }
    bool NeedsModelRebuild() const { return ModelOutdated(); }

    // Whether this member and other carry the same bars of the rebar parameter code (each
    // class its own codes), so that the calculation may run those bars through both.
    virtual bool MatchesRebarParam(const ZrdBase* /*other*/, int /*param*/) const { return false; }
    // 1 raft slab, 2 sump pit, 3 column pier, 4 slope edge; 0 for the base.
    virtual int MemberKind() const { return 0; }
    // The 4-byte bar specification of one rebar parameter; nothing for a code the class
    // does not answer.
    virtual void GetRebarParam(std::uint32_t* /*out*/, int /*param*/) const {}
    virtual const wchar_t* MemberName() const { return L""; }
    // A column pier whose 筏板底筋 setting is 断开 stops the raft's bottom bars; others do not.
    virtual bool CutsRaftBottomBars() const { return false; }
    // The label of a group of count identical members into out (room for 200 characters);
    // its length.
    virtual int FormatGroupLabel(wchar_t* out, const int* count) const;
    // Whether other is identical in every defining field (identical members count together).
    virtual bool SameGroupAs(const ZrdBase* /*other*/) const { return false; }
    virtual void GetPlanOutline(std::vector<sys::Point2d>* /*out*/) const {}
    // Appends the text of a failed model stage: 0 building, 1 merging, 2 clipping.
    virtual void AppendModelError(std::wstring* text, int stage) const;
    // Edits that create, copy, undo, redo, erase, move, mirror or rotate a member mark every
    // raft member of the current floor outdated; never reports having transformed itself.
    bool OnEditEvent(int event, std::uint32_t stamp) override;

    // Points the member at its faces in the module's store, creating the entry, and empties
    // them; with resetOutdated the outdated mark is cleared.
    void AttachModel(bool resetOutdated);
    // The member's own colour when it has one; else the kind's (pits and slope edges teal,
    // rafts and piers by the edition and the beam module's colours).
    sys::Color DisplayColor() const;
    // The plan lines of the model's edges (a vertical edge is no line); false when there is no
    // current model.
    bool DrawModelPlanEdges(sys::WorldDraw* draw) const;
    // The drawing options that the printed drawing and the drawing export hand every member
    // (first word, then the flag word): bit 0 of the flag word asks the foundation members for
    // their outlines. False for no options.
    static bool OutlinesAsked(const void* options);
    // The box of the model's faces, in absolute elevations; its plan box.
    void ExtendByModelBounds(sys::Bound3d* box) const;
    void ExtendByModelPlanBounds(sys::Bound2d* box) const;
    // The top (x) and bottom (y and z) of the member's model over the plan point (x, y), as
    // absolute elevations; false, and io untouched, where no face lies over it.
    bool ModelHeightsAt(sys::Point3d* io) const;
    // Draws the model's faces: filled in render mode 1, as closed loops of lines otherwise; in
    // red with bit 0 of colorMode, else in the member's colour.
    void DrawModel(sys::WorldDraw* draw, int colorMode) const;
    // In a plan pick, offers the footprint as a face a millimetre above the plan: a pit or a
    // pier lying inside a raft is then picked before the raft's fill around it.
    static void OfferPlanFootprint(sys::WorldDraw* draw, const sys::Point2d* points, int count);
    // The model builder's reset before it hands out new faces: attached, emptied and, with
    // resetOutdated, no longer outdated.
    void ResetModelSolids(bool resetOutdated) { AttachModel(resetOutdated); }
    // The member's faces in the store, attached (empty) on first use.
    RaftModelFaces& ModelFaces();
    // Frees the hatch and clears the outdated mark; with outdated, sets it and empties the member's stored faces.
    virtual void InvalidateModel(bool outdated);
    // After a record was read over the member (undo, redo): its faces belonged to what it was
    // and are emptied, and a member that had faces is marked outdated, so the next quantities
    // build them again. At open the faces come after the records, so nothing is attached yet
    // and the record's own mark stands.
    void EmptyModelAfterRead();
    // The queries every raft member answers alike: the model's heights at a point (key 9), the
    // floor's seismic grade (1001) and the member's concrete grade (1002); false for another key.
    bool AnswerMemberQuery(int key, void* out) const;
    // The record read over the member through a copy (sys::ReadStaged). A record marked
    // outdated would make the copy drop the link to the stored faces; the link stays, and the
    // faces are emptied by EmptyModelAfterRead.
    template <class T> void ReadKeepingFaces(sys::ReadStream& stream, void (T::*readRecord)(sys::ReadStream&)) {
        RaftModelFaces* faces = model;
        sys::ReadStaged(static_cast<T&>(*this), stream, readRecord);
        model = faces;
        EmptyModelAfterRead();
    }

    std::uint8_t flags = kModelOutdated;
    mutable std::vector<sys::Point2d> planOutline; // cache, filled by the derived classes' drawing
    mutable sys::PatternFill planHatch;            // cache of the locked plan's hatch
    // The member's faces in the module-wide model store, attached by the model builder and
    // the project loader; not owned.
    RaftModelFaces* model = nullptr;
};

} // namespace nostrel
