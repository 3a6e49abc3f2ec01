// View_Quick_Left: the column rebar editor's section canvas. The edited column's outline and
// one dot per bar, the floor below's bars as rings, and above it the section of the column of
// the floor above with its bars and rings where the edited bars stand. A click on a dot marks
// its bar for the elevation canvas too.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/quick/quick_draw.h"

namespace pellimor {

class Form_ZGangJin;
class View_Left;

// A stirrup of a section in plan, with its two hook codes.
struct SectionStirrup {
    std::vector<sys::PolyVertex> path;
    int startHook = 0;
    int endHook = 0;
};

class CZhuGouJian;

// The column's stirrups placed in plan as its outline is, arcs turned when the placement
// mirrors; raised by the offset.
std::vector<SectionStirrup> PlacedStirrups(const CZhuGouJian& column, double raisedBy);
// Every outline of the column's section placed in plan the same way, raised by the offset.
std::vector<std::vector<sys::PolyVertex>> PlacedOutlines(const CZhuGouJian& column, double raisedBy);

class View_Quick_Left final : public sys::QuickDraw {
public:
    Form_ZGangJin* editor = nullptr;
    std::wstring floorName;
    std::vector<std::vector<sys::PolyVertex>> outlines;
    std::vector<SectionStirrup> stirrups;

    // The edited section, then the upper one, from the editor's bars.
    void Build();
    // Every shape, outline and name gone.
    void Reset();
    // The edited column's dot of the bar, the first one; null when none.
    View_Left* DotOf(const void* bar) const;

    void DrawUnder(IRender* renderer, bool forExtents) override;
    void OnShapePicked(IShape* shape, const sys::Point2d& world) override;

private:
    void BuildCurrentSection();
    void BuildUpperSection();
};

// Every shape of the canvas, in canvas order, removed ones left out.
std::vector<sys::QuickDraw::IShape*> CollectShapes(const sys::QuickDraw& canvas);

} // namespace pellimor
