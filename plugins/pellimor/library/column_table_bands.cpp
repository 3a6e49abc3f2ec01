/*
 * Groups the texts of a selected column table into rows. Lines, polylines and texts are sorted out
 * of the selection first, then the texts that name a column are moved out of the text pool. For
 * each name the nearest rule above and below gives a band, and the texts inside it leave the pool
 * for that row. The pool is shared by all names, so the order in which they are handled decides
 * who gets a text. The rows point at the selection's own texts and must not outlive them.
 */
#include "plugins/pellimor/library/column_table_bands.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_polyline.h"

namespace pellimor {

namespace {

// How far apart in y the ends of a polyline rule may lie and it still counts as level.
constexpr double kLevelTolerance = 10.0;

// Both ends are excluded, so a vertical rule, whose ends share one x, never bounds a band.
bool StrictlyBetween(double x, double a, double b) {
    return (a < x && x < b) || (b < x && x < a);
}

// Starts unbounded, and a rule can only narrow it. With a name at y 50, rules at 80, 120 and 20
// leave the band 20 to 80. A rule at exactly the name's y is ignored, and a side without a rule
// stays open.
struct Band {
    double lower = -std::numeric_limits<double>::max();
    double upper = std::numeric_limits<double>::max();

    void Rule(double y, double nameY) {
        if (y > nameY && y < upper) upper = y;
        if (y < nameY && y > lower) lower = y;
    }
};

} // namespace

std::vector<ColumnTableRow> FindColumnTableRows(const std::vector<const sys::CadEntity*>& selection,
                                                const sys::Matrix44& offset) {
    std::vector<const sys::CadLine*> lines;
    std::vector<const sys::CadPolyline*> polys;
    std::vector<const sys::CadText*> texts;
    for (const sys::CadEntity* e : selection) {
        if (const auto* line = dynamic_cast<const sys::CadLine*>(e)) {
            lines.push_back(line);
        } else if (const auto* poly = dynamic_cast<const sys::CadPolyline*>(e)) {
            polys.push_back(poly);
        } else if (const auto* text = dynamic_cast<const sys::CadText*>(e)) {
            texts.push_back(text);
        }
    }
    const auto at = [&offset](const sys::CadText* t) { return offset.TransformPoint2d(t->Position()); };

    std::vector<const sys::CadText*> names;
    for (auto it = texts.begin(); it != texts.end();) {
        const std::wstring& s = (*it)->Text();
        if (s.find(L'z') != std::wstring::npos || s.find(L'Z') != std::wstring::npos) {
            names.push_back(*it);
            it = texts.erase(it);
        } else {
            ++it;
        }
    }
    // A name placed at no number (a damaged drawing) sorts last: it lies between no rules and
    // claims no text, and a comparison with NaN would leave the order undefined.
    const auto sortX = [&at](const sys::CadText* t) {
        const double x = at(t).x;
        return std::isnan(x) ? -std::numeric_limits<double>::infinity() : x;
    };
    std::sort(names.begin(), names.end(),
              [&sortX](const sys::CadText* a, const sys::CadText* b) { return sortX(a) > sortX(b); });

    std::vector<ColumnTableRow> rows;
    // Right to left matters when two names share a band. With names at x 100 and 500 and texts at
    // 200 and 600, the name at 500 takes 600 first and leaves 200 to the other; the reverse order
    // would give both to the name at 100.
    for (const sys::CadText* name : names) {
        const sys::Point2d p = at(name);
        Band band;
        for (const sys::CadLine* line : lines) {
            const sys::Point2d a = line->StartPoint(&offset);
            const sys::Point2d b = line->EndPoint(&offset);
            if (StrictlyBetween(p.x, a.x, b.x)) band.Rule(a.y, p.y);
        }
        for (const sys::CadPolyline* poly : polys) {
            if (poly->VertexCount() == 2) {
                const sys::Point2d a = poly->GetVertex(0, &offset).point;
                const sys::Point2d b = poly->GetVertex(1, &offset).point;
                if (std::abs(a.y - b.y) < kLevelTolerance && StrictlyBetween(p.x, a.x, b.x)) band.Rule(a.y, p.y);
            } else if (poly->VertexCount() == 4) {
                // Corners (0,0), (0,300), (2000,300), (2000,0) start with a vertical side, so a
                // becomes the third corner and the rule is the side at y 300.
                sys::Point2d a = poly->GetVertex(0, &offset).point;
                const sys::Point2d b = poly->GetVertex(1, &offset).point;
                // A rectangle drawn from a vertical side: its third vertex starts the level one.
                if (std::abs(a.y - b.y) > kLevelTolerance) a = poly->GetVertex(2, &offset).point;
                if (std::abs(a.y - b.y) < kLevelTolerance && StrictlyBetween(p.x, a.x, b.x)) band.Rule(a.y, p.y);
            }
        }
        ColumnTableRow row;
        row.name = name;
        for (auto it = texts.begin(); it != texts.end();) {
            const sys::Point2d q = at(*it);
            if (q.x > p.x && q.y > band.lower && q.y < band.upper) {
                row.texts.push_back(*it);
                it = texts.erase(it);
            } else {
                ++it;
            }
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

} // namespace pellimor
