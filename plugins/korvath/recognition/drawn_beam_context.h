// DrawnBeamContext: the working record of one step of drawing a beam over an imported CAD
// plan. It gathers the members that carry the beam, the plan's lines and texts around the
// drawn path, and from them builds the beam's spans with their in-situ annotations and
// marks.
//
// The drawing command, for one drawn beam:
//   DrawnBeamContext context(path, section);        path: the clicked segments
//   context.floorTop = FloorTopElevation(current floor);
//   context.CollectSupports(members in the path's box, floor, elevation, topOffset, layer,
//                           withFoundations);
//   (drop the picked annotation's texts from the texts)
//   context.GroupCadEntities(lines in the path's box grown by the width (500 when 0),
//                            texts in that box grown by a further 2500, view, matrix);
//   std::vector<std::unique_ptr<BeamSpanModel>> spans;
//   context.BuildSpans(spans);
//   for each span appended to the beam (P its first centre-line point, u the unit direction
//   from its first to its last point, L its length):
//       context.DetectHangerMarks(span, P, u, L, beam); context.DetectStirrupMarks(span, P, u, L, beam);
// The members and the drawing's text entities are borrowed: they must outlive the context.
// An empty path, or one whose segments are all shorter than 100 mm, builds no span.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "plugins/korvath/notation/beam_section.h"
#include "plugins/korvath/notation/cad_text_pick.h"
#include "plugins/korvath/recognition/drawn_run.h"
#include "plugins/korvath/supports/beam_segment.h"
#include "plugins/korvath/supports/beam_support.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/segment2d.h"

namespace sys {
class CadText;
class Editor;
class Entity;
struct Matrix44;
} // namespace sys

namespace korvath {

class BeamSpanModel;
class ZrdFoucs;

class DrawnBeamContext {
public:
    // Path segments shorter than 100 mm are dropped.
    DrawnBeamContext(const std::vector<sys::Segment2d>& path, const notation::BeamSection& beamSection);
    ~DrawnBeamContext();
    DrawnBeamContext(const DrawnBeamContext&) = delete;
    DrawnBeamContext& operator=(const DrawnBeamContext&) = delete;

    int floorTop = 0;
    notation::BeamSection section;
    std::vector<BeamSegment> segments;
    // Members that cut the path into spans.
    BeamSupportList supports;
    // Crossing beams that do not cut the path; used at span ends.
    BeamSupportList sideMembers;
    // All lines of a group point the same way.
    std::vector<CadLineGroup> lineGroups;
    std::vector<sys::Point2d> lineGroupDirs;
    std::vector<CadTextGroup> textGroups;
    std::vector<sys::Point2d> textGroupDirs;

    // Members are not owned and must outlive the context.
    void CollectSupports(const std::vector<sys::Entity*>& members, std::uint64_t floorId, int elevation,
                         int topOffset, int layer, bool withFoundations);
    // view measures the texts (null: width 0); matrix, when given, places them.
    void GroupCadEntities(const std::vector<sys::Segment2d>& lines,
                          const std::vector<const sys::CadText*>& texts, sys::Editor* view,
                          const sys::Matrix44* matrix);
    void GroupLines(const std::vector<sys::Segment2d>& lines);
    void GroupTexts(std::vector<CadTextPick> picks);
    // The group most nearly along the direction (|cos| above 0.9997), or null.
    const CadLineGroup* LineGroupAlong(const sys::Point2d& dir) const;

    // The spans of the drawn path, appended to out in path order.
    void BuildSpans(std::vector<std::unique_ptr<BeamSpanModel>>& out);
    // A face of a support 5 to 300 behind the run's start on its line.
    bool SideHitBehind(SupportHit& hit, const DrawnRun& run, const sys::Bound2d& box) const;
    // Where a side member's face near the run's start lies on its line.
    bool SideMemberAtEnd(sys::Point2d& p, const DrawnRun& run, const sys::Bound2d& box) const;

    // Marks of the span (centre line from p along unit u for length) from drawn stirrup
    // strokes across it and hanger strokes along it.
    void DetectStirrupMarks(BeamSpanModel& span, const sys::Point2d& p, const sys::Point2d& u, double length,
                            ZrdFoucs* beam);
    void DetectHangerMarks(BeamSpanModel& span, const sys::Point2d& p, const sys::Point2d& u, double length,
                           ZrdFoucs* beam);

private:
    // The span's own width, or the context's when the span has none.
    int SpanWidth(BeamSpanModel& span, ZrdFoucs* beam) const;
    // The span's own section, or the context's when the span's is empty.
    notation::BeamSection MarkSection(BeamSpanModel& span, ZrdFoucs* beam) const;
    void MoveSpanEnds(BeamSpanModel& span);
};

// Whether a line of the group other than its first runs along the direction (|cos| >= 0.999).
bool LineGroupHasParallel(const CadLineGroup& group, const sys::Point2d& dir);

} // namespace korvath
