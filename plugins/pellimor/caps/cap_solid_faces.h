// The cap solid's face builders and the walks over its side faces that the bar generation
// and the editor share: side faces carry tag 1, the top 0 and the bottom 2.
#pragma once

#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/solid/solid2.h"

namespace pellimor {

inline constexpr int kCapTopFace = 0;
inline constexpr int kCapSideFace = 1;
inline constexpr int kCapBottomFace = 2;

// A side face over the four vertex indices, edges a-b, b-c, c-d, d-a, the plane through a
// with the unit normal of unit(b - a) x unit(c - b).
void AddQuadFace(sys::Solid2& solid, int a, int b, int c, int d);
// The faces of a solid whose vertices are layers of n points each, top layer first: the
// side quads edge by edge (each edge from the top pair of layers down), then the top face,
// then the bottom face. Nothing with n < 3 or fewer than two layers.
void BuildLayeredFaces(sys::Solid2& solid, int n);

// The lower end of the side edge that leaves p downwards (or the vertical edge under or
// over p), or (-1, -1, -1). The slab band's vertical edges (from near s to near
// s + slabThickness) are not walked.
sys::Point3d FindLowerEdgeEnd(const sys::Solid2& solid, int s, int slabThickness, const sys::Point3d& p);

// Right angles at p1 and p3, within about 2.9 degrees.
bool IsRightAngledQuad(const sys::Point3d& p0, const sys::Point3d& p1, const sys::Point3d& p2,
                       const sys::Point3d& p3);

// The area centroid of the vertex points (bulges ignored); the first point for a degenerate
// outline, the origin for an empty one.
sys::Point2d OutlineCentroid(const std::vector<sys::PolyVertex>& outline);

// The plan ends of every sloped side edge (plan length and rise both beyond about 3 mm), A
// then B.
void CollectSlopedEdges(const sys::Solid2& solid, std::vector<sys::PolyVertex>& out);

// True for a slab-band edge: one end within 10 of s and the other within 10 of
// s + slabThickness.
bool IsSlabBandEdge(const sys::Point3d& a, const sys::Point3d& b, int s, int slabThickness);

} // namespace pellimor
