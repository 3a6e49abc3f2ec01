// SupportList: the supports of one beam end — the direction in which the beam runs out, the
// pieces of the members that carry the end and the crossings of the beam's lines and bar
// lines with their faces. The calculator builds one per beam end.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/korvath/supports/beam_support.h"
#include "plugins/korvath/supports/support_hit.h"
#include "plugins/korvath/supports/support_part.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/line2d.h"
#include "tolvek/sys/geometry/line3d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {
class Entity;
} // namespace sys

namespace korvath {

// End classes.
enum SupportEndClass : std::uint8_t {
    kEndNotClassified = 0,
    kEndOrdinary = 1,
    kEndWallLike = 2,
};

class SupportList {
public:
    // Whether a beam runs on straight into its span at the piece index past the end point;
    // such a beam does not carry the end. The module points it at the beam model's answer
    // (ZrdFoucs::ContinuesBeamAt), which this folder cannot reach; unset, no beam continues.
    using ContinuesBeamAt = bool (*)(const sys::Entity& beam, const sys::Point2d& endPoint, const sys::Line2d& line,
                                     int width, int pieceIndex);
    static ContinuesBeamAt continuesBeamAt;

    SupportList() = default;
    // The origin moves back along the direction when the far point lies nearer than minLength.
    SupportList(const sys::Point2d& origin, const sys::Point2d& farPoint, const sys::Bound3d& box, int minLength,
                int elevationOffset, int tag);

    int elevationOffset = 0;
    int endTag = 0;
    std::uint8_t endClass = kEndNotClassified;
    bool onSameFloor = false;
    std::vector<SupportHit> hits;
    // Not owned: pieces of records that outlive the list.
    std::vector<SupportPart*> parts;
    sys::Point2d origin;
    sys::Point2d direction;
    double searchLength = 0.0;
    sys::Bound3d box3d;
    sys::Bound2d endBox;

    // ---- the supports of a beam end ----
    void FindEndSupports(int level, std::vector<SupportPart*>& candidates, const sys::Point2d& endPoint, int width,
                         bool strictLevel, bool looseLevel);
    void AddPiece(SupportPart* piece);
    void AppendShifted(const SupportList& other);
    bool AddPieceCrossings(SupportPart* piece);
    void CollectCrossings(const BeamSupportList& supports);
    void CrossAllDescending(const sys::Line2d& line);
    void ClassifyEnd();
    bool HasSteelColumn() const;
    std::uint64_t StrongestColumn(int* grade) const;
    bool HasColumnFaceAt(int width) const;
    bool IsCoveredFromOtherFloor(const BeamSupportList& supports, int kind, int secondKind) const;
    int EndConcreteGrade() const;
    bool IsColumnEndAt(int elevation) const;
    // How deep the pieces are along the beam's line through the origin: from where the line
    // first enters one to where it last leaves one; 0 when it meets none.
    int Depth() const;
    // Where a hooked bar end of a roof frame beam (kind 8), or of a frame support beam (kind 9)
    // on a top or bottom row at an ordinary end (flags bit kHookReachOrdinaryRow), turns
    // down: the reach of the pieces along the end segment's plan line, from where it enters
    // them to where it leaves them, less the offset. False for other kinds or a line that
    // meets no piece.
    static constexpr int kHookReachOrdinaryRow = 1;
    bool HookReach(const sys::Line3d& endSegment, int* out, int flags, int beamKind, int offset) const;

    // ---- support faces along a bar line ----
    bool FindBarSupports(const sys::Line3d& bar, int* out, bool anyHeight, bool frameColumnHead, bool columnHead,
                         int type, int expected);
    bool FindBarSupportsSimple(const sys::Line3d& bar, int expected);
    bool FaceCrossings(const sys::Line3d& bar, int type, int kindArg, int* out);
    void SteelSectionPoints(const sys::Line3d& bar, std::vector<sys::Point3d>* out) const;
    int WidthAcross() const;
    bool LengthToPoint(const sys::Line3d& bar, std::vector<sys::Point3d>& points, int* out) const;
    void PointBeyondFace(int offset, sys::Point3d* out) const;
    bool AddLevelCrossing(const sys::Line3d& bar, int depth);

private:
    struct PieceGroup {
        SupportPart* piece = nullptr;
        SupportHit entry;
        SupportHit exit;
    };
    void CollectAlong(const sys::Line2d& line, int halfLength, std::vector<SupportPart*>& candidates,
                      const sys::Point2d& endPoint, int width, bool strictLevel, bool looseLevel,
                      std::vector<SupportHit>* out);
    void MergeGroups(std::vector<PieceGroup>& groups, int halfLength, std::vector<SupportHit>* out);
};

// The index of the first hit at or after start whose piece is the given one, -1 when none.
int FindHitOfPart(const std::vector<SupportHit>& hits, int start, const SupportPart* piece);
// Prunes the hits of a bar line to an entry and exit pattern; false when fewer than two stay
// or the first face lies beyond the expected reach.
bool FilterBarHits(int expected, std::vector<SupportHit>& hits);

} // namespace korvath
