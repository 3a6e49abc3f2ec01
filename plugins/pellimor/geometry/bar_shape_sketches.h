// How column, shaped-node and door-member bars describe their bent shapes to the rebar
// list's shape visitor: as a standard shape, named by two end-shape codes and drawn from the
// segment lengths alone, or as a free polyline of sketch coordinates (both codes 255).
//
// End-shape codes of standard shapes: 0 a plain end; one bend: 2 right angle, 18 acute,
// 4 obtuse (1, 19 and 3 turned the other way); two bends: 12 both legs to one side, 8 to
// opposite sides, 6 an obtuse bend with parallel legs, 14 with perpendicular legs (11, 7,
// 5 and 13 turned the other way).
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/rebar/rebar_shape_vertex.h"
#include "tolvek/sys/rebar/zr_rebar_base.h"

namespace pellimor {

constexpr int kFreePolylineCode = 255;

// Bits of a sketch record's flags.
constexpr std::uint16_t kTwoLengths = 4;       // the length kind: a length and a second one
constexpr std::uint16_t kRepeatedLength = 6;   // the length kind: the index of an earlier record
constexpr std::uint16_t kTurnedOrAngle = 0x80; // end record: the hook turns the other way;
                                               // middle record (with kAngleGiven): a bend angle
constexpr std::uint16_t kObtuseBend = 0x200;
constexpr std::uint16_t kAngleGiven = 0x400;

// Any bar: a standard shape when it fits one, else a free polyline laid into a sketch of the
// given height. lengths holds one per segment; with 2n - 2 entries for n vertices, entry
// n - 1 + i is segment i's second length (a two-vertex path may carry 3 entries).
void DescribeBarSketch(const std::vector<sys::PolyVertex>& path, const std::vector<int>& lengths,
                       sys::ZrRebarBase::Perform& visitor, int startHook, int endHook, int height);
bool DescribeStandardBarShape(const std::vector<sys::PolyVertex>& path, const std::vector<int>& lengths,
                              sys::ZrRebarBase::Perform& visitor, int startHook, int endHook);
// A stirrup path as a free polyline, turned so that its first side with a parallel partner
// runs along +x (hexagons and octagons upright).
void DescribeStirrupSketch(const std::vector<sys::PolyVertex>& path, const std::vector<int>& lengths,
                           sys::ZrRebarBase::Perform& visitor, int startHook, int endHook);
// A column's polygon stirrup as it lies on the plan: its path turned by the placement (its
// translation left out, arcs turned round under a mirror), then as DescribeStirrupSketch.
void DescribePolygonStirrup(const std::vector<sys::PolyVertex>& path, const std::vector<int>& lengths,
                            sys::ZrRebarBase::Perform& visitor, int startHook, int endHook,
                            const sys::Matrix44& placement);
// The bend at v[1]: fills the lengths of records 0 and 1 and the bend of record 1.
void DescribeSingleBend(const sys::Point2d v[3], const int lengths[2], sys::RebarShapeVertex records[2],
                        int& code);
// Two bends: fills three lengths and, for an obtuse bend, the bend of record 2. False when
// the shape has no code.
bool DescribeDoubleBend(const sys::Point2d v[4], const int lengths[3], sys::RebarShapeVertex records[3],
                        int& code);
// The hook codes' absolute values in bits 3-6 of the first and last record, bit 7 set for
// a negative code.
void SetEndHookCodes(sys::RebarShapeVertex* records, int count, int startCode, int endCode);

} // namespace pellimor
