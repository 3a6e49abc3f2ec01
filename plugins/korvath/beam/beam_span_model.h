// BeamSpanModel: one span of a beam, held by value in the beam's span list: its centre
// line, in-situ annotations, own notation, crossing marks, stirrup zones and display caches.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "plugins/korvath/beam/direction_length.h"
#include "plugins/korvath/beam/line_hit.h"
#include "plugins/korvath/beam/span_mark.h"
#include "plugins/korvath/beam/stirrup_zone.h"
#include "plugins/korvath/common/solid_model.h"
#include "plugins/korvath/notation/beam_section.h"
#include "plugins/korvath/notation/in_situ_items.h"
#include "tolvek/sys/draw/pattern_fill.h"
#include "tolvek/sys/geometry/line2d.h"
#include "tolvek/sys/geometry/line3d.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/geometry/segment2d.h"
#include "tolvek/sys/solid/loop_face.h"

namespace sys {
class GripArray;
class ReadStream;
class WriteStream;
} // namespace sys

namespace korvath {

struct JunctionHangerSettings;
class ZrdFoucs;

// Bits 0-1 of a span's flags.
enum class SpanKind : std::uint8_t { Unclassified = 0, LeftCantilever = 1, RightCantilever = 2, Ordinary = 3 };

// The dense and normal stirrup spacings in force for a span: the oldest records stored only
// zone lengths and take the spacings from the span's stirrups.
struct StirrupSpacings {
    std::uint16_t dense = 0;
    std::uint16_t normal = 0;
};
class BeamSpanModel;
// Asked with the span as read so far (everything before its stirrup zones).
using StirrupSpacingSource = std::function<StirrupSpacings(BeamSpanModel& span)>;

class BeamSpanModel {
public:
    static constexpr std::uint8_t kVersion = 6;

    struct ExtraStirrupRange {
        std::int32_t start = 0;
        std::uint32_t length = 0;
        bool operator==(const ExtraStirrupRange&) const = default;
    };

    BeamSpanModel();
    // One straight vertex per point.
    explicit BeamSpanModel(const std::vector<sys::Point2d>& points);
    BeamSpanModel(const sys::Point2d& start, const sys::Point2d& end);
    // A picked polyline on the outer face of a beam of this width: three points make an arc
    // whose radius is reduced by half the width, running in the picked direction; anything
    // else (or three points in a line) one straight vertex per point.
    BeamSpanModel(const std::vector<sys::Point2d>& picked, int width);

    void SetDefaults();
    void ResetCaches();
    // Everything the record stores except the extra stirrup ranges; the target's caches are
    // empty afterwards.
    void CopyTo(BeamSpanModel& target) const;
    // Caches are not compared.
    bool IsEqual(const BeamSpanModel* other) const;

    void Write(sys::WriteStream& stream) const;
    // Versions above the current one are read as the current one. The record is read into
    // a fresh span first, so on a failure ("err" from the stream, std::out_of_range for a
    // zone index past the dictionary) this span keeps what it held. `spacings` is asked
    // only by the oldest records that hold stirrup zones.
    void Read(sys::ReadStream& stream, const StirrupSpacingSource& spacings);

    SpanKind GetSpanKind() const { return static_cast<SpanKind>(flags & 3); }
    // False for fewer than two vertices; else whether any bulge is not 0 (NaN counts).
    bool HasArcSegment() const;

    // Packed record accessors.

    // Kind, names, flags and annotation lookup.
    // Sets the span kind (bits 0-1), keeps the other flags and empties the caches.
    void SetCantileverKind(int kind);
    // A classified span answers 3; an unclassified one its place in the beam: 1 the first
    // span (also the only one), 2 the last, 3 any other.
    int EndKind(const ZrdFoucs* beam) const;
    // Unclassified and ordinary spans count as ordinary.
    void CountKinds(unsigned& ordinary, int& cantilevers) const;
    // "左悬挑", "右悬挑" or "第%d跨" (at most 9 characters) into out; its length. An index of
    // -1 is looked up in the beam. Ordinary spans after a left cantilever count from 1.
    int SpanName(std::wstring& out, const ZrdFoucs* beam, int index) const;
    // Replaces bits 2-4 by the given bits.
    void SetEndCondition(int bits);
    bool StartCondition() const { return (flags & 0x04) != 0; }
    bool EndCondition() const { return (flags & 0x08) != 0; }
    // Replaces bits 5-7: 32 inside a chain, 96 its first span, 160 its last.
    void SetChainFlags(int bits);
    bool IsChained() const { return (flags & 0x20) != 0; }
    // A span outside any chain counts as both its first and its last.
    bool IsChainStart() const { return !IsChained() || (flags & 0x40) != 0; }
    bool IsChainEnd() const { return !IsChained() || (flags & 0x80) != 0; }
    // Mode 0 clears both extensions; 1 raises the start extension to `start`, 2 the end
    // extension to `end`.
    void SetExtension(int start, int end, int mode);
    void SetTopElevationIfUnset(int value);
    // Widens range (in and out: highest top, lowest bottom) by this span; a span without
    // its own elevation takes `defaultTop`.
    void AccumulateTopRange(int range[2], int defaultTop, const ZrdFoucs* beam) const;
    // The text of the slot a letter code names ('l' top middle, 'm' bottom middle, 'n', 'p',
    // 'o', 'q' the support rows) into out; its length, 0 for any other code.
    int AnnotationText(std::wstring& out, wchar_t code) const;

    // Centre line, outline, offsets and bar paths.

    // The centre line's points; with divideArcs, each arc as one point per degree of sweep
    // (the arc's end vertex starts the next segment). One point per vertex at least.
    void CollectEdgePoints(std::vector<sys::Point2d>& out, bool divideArcs) const;
    // Along the centre line, arcs measured by their one-degree chords.
    double Length() const;
    // A negative i counts from the end once; an index still outside leaves out unchanged.
    sys::Point2d VertexAt(sys::Point2d& out, int i) const;
    // i is wrapped into the vertex range; the vertex keeps its bulge. Like every change of
    // the span's shape below, it empties the caches.
    sys::PolyVertex SetVertex(int i, const sys::Point2d& p);
    void TransformBy(const sys::Matrix44& matrix);
    // Right side from start to end, then left side back; built with the section width of
    // the span in this beam when the cache is empty.
    void GetOutline(std::vector<sys::Point2d>& out, const ZrdFoucs* beam);
    // The outline of a span with an arc segment (arcs divided, built on first use), which the
    // editor draws in place of its straight band; empty for a span of straight segments.
    void ArcEdgePoints(std::vector<sys::Point2d>& out, const ZrdFoucs* beam);
    void BuildOutline(int width);
    void SetLevelTopLine(const int& z);
    void SumLengthsByDirection(std::vector<DirectionLength>& list) const;
    // Appends the line moved by distance to the left of its direction of travel (arcs stay
    // arcs); source null means the centre line.
    void OffsetCentreLine(std::vector<sys::PolyVertex>& out, int distance,
                          const std::vector<sys::PolyVertex>* source = nullptr) const;
    // points holds at least one point on entry (its z, truncated, is the path's level); both
    // lists are replaced by the path: offset from the centre line and trimmed along it.
    void OffsetBarPath(int offset, int startTrim, int endTrim, std::vector<sys::Point3d>& points,
                       std::vector<double>& bulges) const;

    // Body faces, line tests and label anchors.

    // topItem 16 (the span's top) or 1 (absolute top, with the floor lift on a sloped body).
    void BuildBodyFaces(std::vector<sys::LoopFace>& faces, const ZrdFoucs* beam, int topItem, bool useTopLine);
    // The cached faces, built on first request; useTopLine of that request holds until the
    // caches are reset.
    const std::vector<sys::LoopFace>& BodyFaces(const ZrdFoucs* beam, bool useTopLine);
    // 0 the line misses or leaves the span, 1 it stays in or ends in it, 2 it passes through
    // it and must stop at `stop`.
    int ContinuationTest(const sys::Line3d& line, int reach, const sys::Point3d& near, const ZrdFoucs* beam,
                         sys::Point3d& stop, bool atStart, bool mode);
    bool FindBeamSupport(const sys::Line3d& line, std::vector<sys::Point3d>& path, sys::Point3d& point,
                         const ZrdFoucs* beam, bool atStart, bool useTopLine);
    bool OverlapsHeightAt(const sys::Point2d& p, int otherTop, const notation::BeamSection& otherSection,
                          const ZrdFoucs* beam);
    // leaderCode -1: no leader anchor. Nothing happens while the anchors exist.
    void BuildAnchorLines(int leaderCode, int width, const ZrdFoucs* beam);
    void MergeExtraStirrupRanges();

    // Derived, never stored or compared; emptied with the other caches.
    std::vector<sys::LoopFace> faceCache;

    // Shape edits.

    // Moves vertex index to point + offset (point: where the vertex was when the drag
    // began), drops vertices the move made redundant and keeps the marks on the span;
    // scale is the view's (1 for exact edits). Returns the number of marks left.
    int MoveVertex(int index, sys::Point2d point, sys::Point2d offset, double scale);
    // The edge 0-3 of a straight span's outline that runs from p to q, else -1.
    int FindOutlineEdge(const ZrdFoucs* beam, const sys::Point2d& p, const sys::Point2d& q);
    // Moves the span so that outline edge (bits 8-15 of code) lies on the segment's line.
    void MoveOutlineEdge(const ZrdFoucs* beam, int code, const sys::Segment2d& segment);
    // The index of the vertex inserted on the segment at p, or -1.
    int InsertVertexAt(const sys::Point2d& p, const ZrdFoucs* beam);
    // Empties the top profile and the marks; the segment at p turns straight or into an arc.
    void ToggleArcAt(const sys::Point2d& p);
    // position and gap along the chord from the first vertex. False when only an end moved.
    bool SplitAt(double position, double gap, BeamSpanModel& tail);
    // Joins next, the following span of the same beam, onto head.
    static void AppendSpan(BeamSpanModel& head, const BeamSpanModel& next);
    bool SameDirection(const BeamSpanModel& other) const;

    // Marks.

    // The first mark whose crossing member covers `position` (closer than half its width)
    // is completed again when it has no hanger bars and the request is automatic; a mark
    // with hanger bars, or a plain request at a mark without them, is left alone. Without
    // such a mark a new one is appended at `position` with `width`. Non-empty `hangerBars`
    // become the mark's.
    void FindOrAddMark(int position, int width, bool automatic, ZrdFoucs* beam, RebarSpecN hangerBars);
    // Fills the mark's additional stirrups from the rules for the stirrup spacing in force
    // at its position; a buffer flag of 127 asks for the hanger bars' angle, default grade and diameter
    // and text as well.
    void CompleteMark(ZrdFoucs* beam, JunctionHangerSettings buffer, SpanMark& mark);
    // Completes every mark again, asking for hanger bars where a mark has them.
    void RefreshMarks(ZrdFoucs* beam);
    void GetMarks(std::vector<SpanMark>* out) const;
    // The in-situ notes and the marks of `source` into `target`. Reversed: the support notes
    // change ends and the marks are mirrored along the span; mirrored marks that fall off
    // the target span are dropped.
    static void CopyAnnotationsFrom(BeamSpanModel& target, const BeamSpanModel& source, bool reversed);

    // Text typed in place and grips (keys and tags in span_item_keys.h).

    // The plain text of a non-empty in-situ item and its length; false for an empty item
    // or a key that names none.
    bool GetItemText(std::wstring& out, int& length, int key) const;
    // The text into the mark or in-situ item the key names; a key naming neither changes
    // nothing.
    void SetItemText(int key, ZrdFoucs* beam, const std::wstring& text);
    // key: one of the six in-situ item keys.
    void SetInSituText(int key, const std::wstring& text, ZrdFoucs* beam);
    // Vertex grips, arc grips on the outer edge, and on the annotated span the leader point
    // of the concentrated annotation (not in the formwork edition).
    void GetGrips(const ZrdFoucs* beam, sys::GripArray* grips, int index, bool annotated);
    // A vertex or arc grip (tag, and its position when the grips were collected) moved by
    // `move`; scale is the view's length of a pixel. True when the tag named a grip.
    bool MoveGrip(const ZrdFoucs* beam, int tag, const sys::Point2d& position, const sys::Point2d& move,
                  double scale);


    std::vector<StirrupZone> stirrupZones;
    std::vector<ExtraStirrupRange> extraStirrupRanges;
    std::int32_t stirrupZoneStart = 0;
    std::uint16_t startExtension = 0;
    std::uint16_t endExtension = 0;
    std::int32_t stirrupSketchY = 0;
    std::vector<sys::Point3d> topProfile;
    std::vector<sys::PolyVertex> centreLine;
    // Bits 0-1 the span kind, 2-4 the end condition, 5-7 the chain flags.
    std::uint8_t flags = 0;
    // Start, start second row, end, end second row.
    notation::beamyuanwei supportNotes[4];
    notation::beamyuanwei_top topNote;
    notation::beamyuanwei_bottom bottomNote;
    std::vector<SpanMark> marks;

    // Solids.

    // Replaces solidCache by the span's 3D body; haunchFlag lets an empty haunch item with
    // a size count.
    void BuildSolid(const ZrdFoucs* beam, bool haunchFlag);

    // One piece of a span cut at its joint zones: the beam's own concrete (owner 0) or that
    // of the column it is cast with (the column's entity id).
    struct FormworkPiece {
        std::uint64_t ownerId = 0;
        SolidModel solid;
    };

    // Display caches: derived, never stored or compared.
    std::vector<sys::Point2d> outlineCache;
    std::vector<sys::Line2d> labelAnchors;
    // The hatch of a locked beam's band.
    sys::PatternFill fillCache;
    SolidModel solidCache;
    std::vector<FormworkPiece> formworkPieces;

private:
    void ReadFields(sys::ReadStream& stream, const StirrupSpacingSource& spacings);
};

} // namespace korvath
