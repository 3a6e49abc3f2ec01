// DrawnRun: one straight stretch of a drawn beam path in its own frame, with the intervals
// where the imported plan shows the beam's edge lines beside it.
#pragma once

#include <memory>
#include <vector>

#include "plugins/korvath/recognition/edge_interval.h"
#include "plugins/korvath/supports/beam_support.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/geometry/segment2d.h"

namespace korvath {

class BeamSpanModel;
struct BeamSegment;
struct CadTextPick;

using CadLineGroup = std::vector<sys::Segment2d>;
using CadTextGroup = std::vector<CadTextPick>;

class DrawnRun {
public:
    DrawnRun() = default;
    explicit DrawnRun(BeamSegment* from);
    static DrawnRun FromPoints(const sys::Point2d& a, const sys::Point2d& b);

    sys::Point2d start;
    sys::Point2d end;
    sys::Point2d direction;
    sys::Point2d normal;
    // Not owned; null for a run made from two points.
    BeamSegment* segment = nullptr;
    double length = 0.0;
    // Sorted by from once merged.
    std::vector<EdgeInterval> intervals;

    double AlongOf(const sys::Point2d& p) const { return p.Subtract(start).Dot(direction); }
    double OffsetOf(const sys::Point2d& p) const { return p.Subtract(start).Dot(normal); }

    void FindEdgeLines(const std::vector<CadLineGroup>& groups, const std::vector<sys::Point2d>& groupDirs,
                       double maxOffset);
    void Realign(const std::vector<sys::Segment2d>& lines);
    void AddInterval(const sys::Segment2d& line);
    bool InsertInterval(EdgeInterval& iv);
    void MergeIntervals();
    void AssignTexts(std::vector<CadTextGroup>& groups, const std::vector<sys::Point2d>& groupDirs);
    void DetectWidth(int width);

    // Spans of the run from its edge pairs, appended to out.
    void BuildSpansFromEdges(const BeamSupportList& supports,
                             std::vector<std::unique_ptr<BeamSpanModel>>& out);
    // One span when the edges gave none: across two parallel side members, or the run itself.
    void BuildFallbackSpan(std::vector<std::unique_ptr<BeamSpanModel>>& out,
                           const BeamSupportList& sideMembers);
    // The face of a member that closes the run at one end; edge gets the face's two vertices.
    bool SupportAtEnd(const BeamSupportList& members, bool atStart, sys::Point2d edge[2]) const;

private:
    bool InsertInterval(EdgeInterval& iv, int depth);
};

} // namespace korvath
