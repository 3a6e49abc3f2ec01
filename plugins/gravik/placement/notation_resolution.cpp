/*
 * Recognised lines and texts are turned into the notations for X and Y. ClassifyNotationText sorts
 * a text into spacing or label and BarLineFromPolyline reduces a polyline to one line;
 * ResolveDirectionNotations then works on lists of such records and lines, looking labels up
 * through ApplyTableEntry. The notations are changed in place, so a direction that no case sets
 * keeps its earlier value.
 */
#include "plugins/gravik/placement/notation_resolution.h"

#include <algorithm>
#include <cmath>
#include <regex>

#include "plugins/gravik/bars/plan_geometry.h"
#include "plugins/gravik/common/slab_texts.h"
#include "plugins/gravik/settings/dj_table.h"
#include "plugins/gravik/slab/slab_geometry.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace gravik {

namespace {

int CodeOf(const sys::Point2d& direction) {
    return IsNearHorizontal(direction) ? 0 : 1;
}

// Either sense along the line counts, so the order in which the line was drawn does not matter.
bool Parallel(const BarLine& line, const sys::Point2d& direction) {
    const sys::Point2d d = (line.end - line.start).Normalized();
    return SameOrOppositeDirection(d, direction, 0.01f);
}

} // namespace

void ApplyTableEntry(DirectionNotations& notations, const LCSet_Ban::DJ_Table& table, const std::wstring& label,
                     int code) {
    std::wstring wanted = label;
    Trim(wanted);
    for (const auto& [rowLabel, notation] : table.rows) {
        if (rowLabel != wanted) continue;
        if (code == DirectionNotations::kBoth)
            notations.Reset(notation, notation);
        else
            notations.Set(code, notation);
        // Stopping here lets the first of several rows with the same label win.
        return;
    }
}

// The cases are tried from the most specific pairings down, and each one that matches returns,
// even when its own inner test then sets nothing. Reordering them changes the result for inputs
// that fit more than one, such as two spacing texts beside two labels.
void ResolveDirectionNotations(DirectionNotations& notations, const std::vector<BarLine>& lines,
                               const std::vector<NotationRecord>& spaced, const std::vector<NotationRecord>& other,
                               const LCSet_Ban::DJ_Table& table) {
    if (spaced.empty() && other.empty()) return;
    // The first text alone decides: by its X or Y letters if it has some, otherwise by its
    // rotation. The second takes the remaining direction whatever its own rotation is, so both
    // notations are always filled.
    if (spaced.size() == 2) {
        const NotationRecord& s0 = spaced[0];
        bool s0IsY;
        static const std::wregex letters(L"[XxYy]+");
        if (std::regex_search(s0.text, letters)) {
            const std::size_t y = s0.text.find(L'Y');
            s0IsY = y != std::wstring::npos && y >= 1 && y <= 99;
        } else {
            s0IsY = !IsNearHorizontal(s0.direction);
        }
        notations.Set(s0IsY ? DirectionNotations::kY : DirectionNotations::kX, s0.text);
        notations.Set(s0IsY ? DirectionNotations::kX : DirectionNotations::kY, spaced[1].text);
        return;
    }
    if (other.size() == 2) {
        for (const NotationRecord& o : other) ApplyTableEntry(notations, table, o.text, CodeOf(o.direction));
        return;
    }
    // Only the direction the text runs in is set; the other line's notation stays as it came in.
    if (lines.size() == 2 && spaced.size() == 1) {
        notations.Set(CodeOf(spaced[0].direction), spaced[0].text);
        return;
    }
    if (lines.empty() && spaced.size() == 1) {
        notations.Reset(spaced[0].text, spaced[0].text);
        return;
    }
    if (lines.empty() && other.size() == 1) {
        ApplyTableEntry(notations, table, other[0].text, DirectionNotations::kBoth);
        return;
    }
    // With a single line the text must run along it to count. A text at another angle changes
    // nothing and does not fall through to the label case.
    if (lines.size() == 1 && !spaced.empty()) {
        if (Parallel(lines[0], spaced[0].direction)) notations.Set(CodeOf(spaced[0].direction), spaced[0].text);
        return;
    }
    if (lines.size() == 1 && spaced.empty() && !other.empty()) {
        if (Parallel(lines[0], other[0].direction))
            ApplyTableEntry(notations, table, other[0].text, CodeOf(other[0].direction));
    }
}

bool BarLineFromPolyline(const sys::CadPolyline& polyline, const sys::Matrix44* matrix, sys::Point2d& start,
                         sys::Point2d& end) {
    std::vector<sys::Point2d> v;
    for (int i = 0; i < polyline.VertexCount(); ++i) v.push_back(polyline.GetVertex(i, matrix).point);
    // Nearly straight runs through a vertex lose that vertex (the list is a ring).
    std::size_t b = 0;
    // Walks from the last vertex to the first, so an erase shifts only vertices already visited.
    // For points at x = 0, 1000 and 2000 on one line, the ends see a turn of π and stay, the
    // middle one sees 0 and goes, leaving one piece of 2000.
    for (std::size_t step = v.size(); step-- > 0;) {
        if (v.size() < 2) return false;
        const std::size_t a = step;
        const std::size_t p = a == 0 ? v.size() - 1 : a - 1;
        // The previous step's vertex, or the one that followed it once it was removed.
        const std::size_t bi = b % v.size();
        // After an erase, index b already holds the vertex that followed; if the erased one was
        // last, the modulo wraps to 0. Five vertices losing index 4 give 4 % 4 = 0.
        const sys::Point2d d1 = (v[bi] - v[a]).Normalized();
        const sys::Point2d d2 = (v[a] - v[p]).Normalized();
        // Rounding can push the dot product of two unit vectors just past 1, where acos would
        // return NaN and the vertex would never be dropped.
        const double turn = std::acos(std::clamp(d1.Dot(d2), -1.0, 1.0));
        const double off = std::fabs(d1.Perpendicular().Dot(v[p] - v[bi]));
        b = a;
        // Both limits must hold: a turn under 0.1 radian, and the previous vertex less than 5 off
        // the line through the next one.
        if (turn < 0.1 && off < 5) v.erase(v.begin() + static_cast<std::ptrdiff_t>(a));
    }
    if (v.size() < 2) return false;
    double longest = -1;
    for (std::size_t i = 1; i < v.size(); ++i) {
        sys::Point2d s = v[i - 1], e = v[i];
        OrderRangeEnds(s, e);
        const double length = (e - s).Length();
        // Of equally long pieces the later one wins. start and end are written even when the
        // result is false, so they count only on true.
        if (length >= longest) {
            longest = length;
            start = s;
            end = e;
        }
    }
    return longest >= 399;
}

// Spacing texts are recognised first and returned uncut. Of the rest, "B1 H=120" has 8 characters
// with its blank at index 2 and becomes "B1", while "B1 X" is short enough to stay whole.
bool ClassifyNotationText(std::wstring& t, bool* keep) {
    static const std::wregex spacing(L"\\d+[@]\\d{2,3}");
    *keep = true;
    if (std::regex_search(t, spacing)) return true;
    if (t.size() <= 1) {
        *keep = false;
        return false;
    }
    if (t.size() > 5) {
        const std::size_t blank = t.find(L' ');
        if (blank != std::wstring::npos && blank > 1) t = t.substr(0, blank);
    }
    return false;
}

} // namespace gravik
