// sys::CsgContext: one Boolean operation (union, intersection, difference) on two closed
// polyhedral solids by splitting their boundaries and classifying the pieces.
//
// Steps of Run: every face of A is cut against every face of B and the reverse
// (CsgFace::CutAgainst), edges are split and cut lines slit into the faces
// (CsgFace::SplitAndSlit), every edge is classed against the other solid by a ray
// (ClassifyEdges, ClassifyPoint), the edges that the operation keeps are filtered
// (FilterEdges), and the kept faces are written into the result (CollectVertices,
// EmitFaces).
#pragma once

#include <unordered_map>
#include <vector>

#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/solid/csg_face.h"
#include "tolvek/sys/solid/solid2.h"

namespace sys {

// Squared distance within which two points are one pooled vertex (2^-52).
inline constexpr double kCsgMergeDistanceSquared = 0x1p-52;

// Operations of Run.
enum : int { kCsgUnion = 0, kCsgIntersection = 1, kCsgDifference = 2 };

// A random value in [-1, 1) from the C library's generator, which is never seeded here.
double CsgRandomUnit();

// Lives on the caller's stack for one operation: constructed, run once, destroyed. The
// operands are read, never changed.
class CsgContext {
public:
    // Throws "err" when either operand has no vertices.
    CsgContext(const Solid2& a, const Solid2& b);
    CsgContext(const CsgContext&) = delete;
    CsgContext& operator=(const CsgContext&) = delete;

    // Performs operation 0 (union), 1 (intersection) or 2 (A minus B) and replaces the
    // content of result, which must be another solid than the operands. Another operation
    // throws "err"; so does a ray that meets only edges after 201 re-aims.
    void Run(int operation, Solid2& result);

    // The first pooled vertex within the merge distance of p, or a new one.
    const Point3d* FindOrAddVertex(const Point3d& p);

    // Stores in every edge its class against the solid (box: the solid's grown box).
    static void ClassifyEdges(std::vector<CsgFace>& faces, const Solid2& solid, const Bound3d& box);

    // The class of p against the solid by a ray along dir (1 inside, 8 outside, 2 or 4 on
    // a face of the solid facing against or along dir, 0 on a face parallel to it).
    static int ClassifyPoint(const Solid2& solid, const Point3d& p, Point3d dir);

    // Keeps the edges whose class is in mask, drops pairs of opposite edges and empties
    // faces left with fewer than 3 edges.
    static void FilterEdges(std::vector<CsgFace>& faces, int mask);

    // The vertices of the faces that keep edges, numbered in order of first use, A's
    // faces first.
    void CollectVertices(std::vector<Point3d>& vertices,
                         std::unordered_map<const Point3d*, int>& numbers) const;

    // Appends a result face for every working face with edges (reversed: plane and edges
    // turned round).
    static void EmitFaces(const std::vector<CsgFace>& faces, bool reversed,
                          const std::unordered_map<const Point3d*, int>& numbers, Solid2& result);

    const std::vector<CsgFace>& FacesA() const { return facesA_; }
    const std::vector<CsgFace>& FacesB() const { return facesB_; }

private:
    static constexpr std::size_t kChunkSize = 1024;

    const Solid2* a_;
    const Solid2* b_;
    // Chunks keep the room reserved when they were made and never grow past it, so a
    // pooled vertex keeps its address for the life of the context.
    std::vector<std::vector<Point3d>> pool_;
    std::vector<CsgFace> facesA_;
    std::vector<CsgFace> facesB_;
    Bound3d boxA_;
    Bound3d boxB_;
};

} // namespace sys
