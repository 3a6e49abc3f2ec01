// Groups of bars marked by a small rectangle drawn round them, with a leader (one line or a
// bent chain of lines) running to the group's count notation; and the leader search that
// the bar notations share. Drawing units, every point read through the current drawing
// offset.
#pragma once

#include <string>
#include <vector>

#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class CadEntity;
class CadPolyline;
class CadText;
struct Matrix44;
} // namespace sys

namespace pellimor {

class DaYang;

// The distance from p to segment ab (to the nearer end when the foot falls outside it) is
// at most limit.
bool PointNearSegment(const sys::Point2d& p, const sys::Point2d& a, const sys::Point2d& b, double limit);
// A count notation ("4C25", "(2C16)") stands somewhere in the text.
bool IsBarCountText(const std::wstring& text);
// The box that covers a text's drawn glyphs as the open document's editor measures what the
// text draws: aligned and turned as drawn, in the frame of the floor's drawing offset, turned
// with the plan. Without an editor, or when it measures nothing, the box runs from the
// insertion point (through offset) to the right and upwards, every character as wide as the
// text is high.
sys::Bound2d DrawnTextBox(const sys::CadText& text, const sys::Matrix44& offset);
// The straight piece of an entity: a line's two ends, a two-vertex polyline's vertices,
// else (0, 0) twice.
void EntitySegment(const sys::CadEntity& entity, const sys::Matrix44& offset, sys::Point2d& p0, sys::Point2d& p1);

// The next piece of a leader: the first line or polyline (other than a and b) with a
// segment that touches entity a's segment end to side; with skipParallel, segments running
// the same way as a's are passed over. -1 for none.
int FindJoiningLine(int a, int b, const std::vector<const sys::CadEntity*>& entities, bool skipParallel);
// The last count-notation text in list order with a corner or the centre of its drawn box
// within LeaderReach of the leader (a line, or a polyline's first or last segment); -1.
int FindLeaderText(const sys::CadEntity& leader, const std::vector<const sys::CadText*>& texts);
// Walks a bent leader on from entity a, not back to b, at most depth further steps; the
// index of the text found, or -1.
int FollowLeaderToText(int a, int b, const std::vector<const sys::CadEntity*>& entities,
                       const std::vector<const sys::CadText*>& texts, int depth);

// Appends, pairwise, each closed four-vertex polyline that marks some (not all) of the
// detail's bars and the index of the count text its leader reaches. A box that no leader
// touches ends the search.
void FindBoxedBarGroups(const std::vector<const sys::CadEntity*>& entities,
                        const std::vector<const sys::CadText*>& texts, const DaYang& detail,
                        std::vector<const sys::CadPolyline*>& groupBoxes, std::vector<int>& groupTexts);

} // namespace pellimor
