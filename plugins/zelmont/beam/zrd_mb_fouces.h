// ZrdMBFouces: the beam formwork member, a concrete beam on one floor modelled only for its
// formwork: spans along the beam axis, a member section, number, name, concrete grade, the
// bottom-formwork switch and the collective label. It computes no bars.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/zelmont/beam/beam_form_section.h"
#include "plugins/zelmont/beam/beam_form_span.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace zelmont {

struct BeamFormBreakRequest;
struct BeamFormConnectRequest;

// Text keys of the in-place edits: 1 number, 2 notation, 0x1000 + i the section text and
// 0x2000 + i the top text of span i.
inline constexpr int kTextNumber = 1;
inline constexpr int kTextNotation = 2;
inline constexpr int kTextSpanSection = 0x1000;
inline constexpr int kTextSpanTop = 0x2000;

// Index of SetSpanSection that names the member section.
inline constexpr int kMemberSection = INT32_MAX;

// Query key 4 answers one closed bulge polygon per span.
using BulgePolygonList = std::vector<std::vector<sys::PolyVertex>>;

// Query key 4003 answers one entry per span.
struct SpanCentreline {
    std::int32_t width = 0;
    std::vector<sys::Point2d> points;
};

class ZrdMBFouces : public sys::ZrRebarOwner {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();

    ZrdMBFouces() = default;
    // Copies keep their spans' back pointers on themselves.
    ZrdMBFouces(const ZrdMBFouces& other);
    ZrdMBFouces& operator=(const ZrdMBFouces& other);
    ~ZrdMBFouces() override;

    std::uint32_t labelOffset = 500;
    std::uint8_t labelSpan = 0;
    // Bits 1-7: anchor position along the label span in percent × 2; bit 0: on the right.
    std::uint8_t labelPlace = 70;
    sys::Point2d labelDirection; // cache, not stored
    sys::Point2d labelBase;      // cache, not stored
    std::vector<BeamFormSpan> spans;
    std::wstring number;
    std::wstring name;
    BeamFormSection section;
    // Bit 0: locked; bits 1-7: the concrete grade number (0 or 1: the floor's).
    std::uint8_t gradeAndLock = 0;
    std::uint8_t bottomFormwork = 1;

    // sys::HandledObject
    bool GetProperty(int key, void* out) const override;
    const sys::ClassDescriptor* GetClassDesc() const override;
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    void Read(sys::ReadStream* stream) override;

    // sys::Entity
    const wchar_t* DisplayName() const override;
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    void DrawInPenColor(sys::WorldDraw* draw, void* argument) override;
    void GetGrips(sys::GripArray* grips) override;
    void MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool snapped, bool commit) override;
    void SetTextField(int field, const wchar_t* text, int option) override;
    void GetProperties(sys::EntityPropertyList* list) override;
    bool SetProperty(const wchar_t* name, sys::Variant* value) override;
    void TransformBy(const sys::Matrix44& matrix) override;
    bool OnEditEvent(int event, std::uint32_t stamp) override;

    // sys::ZrRebarOwner
    void ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>* edges,
                      sys::PartitionObj* partitions, int startTick) override;
    void GetLabel(std::wstring* out) const override;
    bool SetLocked(bool locked) override;
    bool IsLocked() const override { return (gradeAndLock & 1) != 0; }
    int ConcreteGrade() const override;
    bool ExportLayout(const wchar_t* name, void* context) override;
    int SupportedEdits() const override;
    sys::Grip* AddGrip(const sys::Point3d& point) override;
    void SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) override;

    // Operations of the drawing commands and the recognition.
    int AddSpan(sys::Point2d a, sys::Point2d b, bool clear);
    int SpanCount() const { return static_cast<int>(spans.size()); }
    bool ParseNotation(const wchar_t* text);
    std::wstring FormatNotation(wchar_t separator, bool longForm) const;
    void GetSection(BeamFormSection* out) const { *out = section; }
    void SetSpanSection(int index, const BeamFormSection& value);
    bool HasSpansAndName(int option) const;
    void SetLabelSpan(int index) { labelSpan = static_cast<std::uint8_t>(index); }
    void SetLabelPercent(int percent) { labelPlace = static_cast<std::uint8_t>(percent * 2); }
    bool HasBottomFormwork() const { return (bottomFormwork & 1) != 0; }
    void SetBottomFormwork(bool on) { bottomFormwork = on ? 1 : 0; }
    std::int32_t TopOffset() const { return section.HasTopOffset() ? section.topOffset : 0; }
    // Recomputes the cut lines of every span against the floor's neighbours and against the
    // member's own spans outside its chain; the span count, or 0 when neither the floor nor
    // the member itself gives a neighbour (the cuts then stay as they were).
    int Rebuild(bool clearList);
    // The straight spans that run on from one into the next along one line through span
    // `index` (the span alone when it is an arc or turns at both ends): first and last index.
    // Where another beam meets the joint of two of them, the beam runs through it.
    void StraightRun(int index, int* first, int* last) const;
    // The span chain from *index (advanced past it) as bulge vertices; true when it has an
    // arc.
    bool GetSpanChain(int* index, std::vector<sys::PolyVertex>* out);
    // The plan: outlines (filled or not), span texts and the collective label.
    void DrawPlan(sys::WorldDraw* draw, bool texts, bool filled);
    // which 0: the span texts (in-situ), 1: the collective label.
    static bool IsAnnotationShown(int which);
    // The label anchor's position along its span, 0 to 1.
    double LabelRatio() const { return (labelPlace >> 1) / 100.0; }
    // Query keys 4000, 4001, 4002, 4004 and 4005.
    void ToggleSpanArc(const sys::Point2d& point);
    void AlignEdge(const sys::Point2d& pickedStart, const sys::Point2d& pickedEnd,
                   const sys::Point2d& targetStart, const sys::Point2d& targetEnd);
    void ExtendEnds(const std::vector<ZrdMBFouces*>& members);
    void Break(BeamFormBreakRequest* request);
    int Connect(BeamFormConnectRequest* request);
    // Every chain's solid into the sink (views and formwork collector).
    void DrawSolids(sys::WorldDraw* draw);
    // Sets every span's back pointer.
    void AdoptSpans();

    // The floor's beam concrete grade (byte 4 of floor property 8).
    int FloorBeamGrade() const;
    // The floor's storey height (property 2) and base elevation (property 3).
    int FloorHeight() const;
    int FloorBase() const;
    std::wstring FormatGrade() const;
    std::wstring FormatTopElevation(std::int32_t offset) const;
    // The 顶标高(m) row's text read into *offset (millimetres from the floor's top): false when
    // refused, *offset then kept; the refusal or the rounding note in *message.
    bool ParseTopElevation(const wchar_t* text, std::int32_t* offset, std::wstring* message) const;

private:
    void CopyTo(ZrdMBFouces& target) const;
};

} // namespace zelmont
