// The solid of one chain of beam spans: polygon faces and arc side walls, each with a face
// kind that decides its formwork flag when the solid is drawn into the formwork collector.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {
class WorldDraw;
}

namespace zelmont {

// Face kinds: the top is no formwork, nor is a sloped end face.
enum BeamFaceKind : int {
    kFaceTop = 1,
    kFaceBottom = 2,
    kFaceSide = 3,
    kFaceSlopedEnd = 4,
    kFaceSideOrSloped = 5, // decided by the face's normal when it is added
};

// Formwork flags handed to the sink before each face.
inline constexpr std::uint64_t kFlagSide = 1;
inline constexpr std::uint64_t kFlagBottom = 2;
inline constexpr std::uint64_t kFlagLastFace = 128;

struct BeamPolygonFace {
    std::vector<sys::Point3d> points;
    sys::Point3d normal;
    bool last = false;
    int kind = kFaceSide;
};

struct BeamArcFace {
    int kind = kFaceSide;
    sys::Point3d base; // carries the elevation the wall starts from
    sys::Arc2d arc;
    int height = 0; // negative: the wall runs down from its base
};

class BeamFormSolid {
public:
    BeamFormSolid() = default;
    explicit BeamFormSolid(std::uint8_t kind) : kind_(kind) {}

    std::uint8_t Kind() const { return kind_; }
    const std::vector<BeamPolygonFace>& Faces() const { return faces_; }
    const std::vector<BeamArcFace>& ArcFaces() const { return arcFaces_; }
    std::vector<sys::Point3d>& Pending() { return pending_; }

    void AddFace(std::vector<sys::Point3d> points, int kind);
    // The pending points as one face; the pending list is emptied.
    void AddQuadFace(int kind);
    void AddArcFace(const sys::Arc2d& arc, int height, const sys::Point3d& base, int kind);
    // Sides (one quad per outline edge, the closing edge included), then the outline at e1
    // as the top and at e2 reversed as the bottom; the bottom is marked as the last face.
    void ExtrudeOutline(const std::vector<sys::Point2d>& outline, double e1, double e2);
    // Bit 1: ring a as a top; bit 2: ring b reversed as a bottom; bit 4 skips the side from
    // index 3, bit 8 the side from index 1; side kind 100 adds no sides.
    void ExtrudeBetweenRings(const std::vector<sys::Point3d>& a, const std::vector<sys::Point3d>& b,
                             int flags, int sideKind);
    void MarkLastFace();
    void Clear();
    bool IsEmpty() const { return faces_.empty() && arcFaces_.empty(); }

    // The flag of a polygon face: side 1, bottom 2 only when the member's bottom-formwork
    // byte is 1 and the solid's kind has bit 0, others 0; plus 128 on the last face.
    std::uint64_t FaceFlags(const BeamPolygonFace& face, std::uint8_t bottomFormwork) const;
    // Shaded: arc walls and polygon faces with their flags; else the polygon edges only.
    void Draw(sys::WorldDraw* draw, std::uint8_t bottomFormwork, bool shaded) const;

private:
    std::uint8_t kind_ = 0;
    std::vector<BeamPolygonFace> faces_;
    std::vector<BeamArcFace> arcFaces_;
    std::vector<sys::Point3d> pending_;
};

// One concrete-grade zone of a chain: the column whose grade governs it (0: the member).
struct BeamFormSpanSolid {
    std::uint64_t entity = 0;
    BeamFormSolid solid;
};

} // namespace zelmont
