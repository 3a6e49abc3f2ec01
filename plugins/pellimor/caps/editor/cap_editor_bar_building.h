// The geometry of the bars the cap editor's drawing commands make, apart from their prompts:
// a typed main-bar length, a new main-bar row, the slope at a plan point, the radial bars
// laid over one face and a sloped hoop's elevation.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/pellimor/caps/czm_qj_gu_jin.h"
#include "plugins/pellimor/caps/czm_sp_jin.h"
#include "plugins/pellimor/caps/czm_xie_jin.h"
#include "plugins/pellimor/caps/editor/zhu_mao_quick.h"
#include "plugins/pellimor/caps/rebar_count_or_spacing_spec.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"

namespace pellimor {

class ZhuMao_CeShi_FuShi_Shape;

// A text typed for the main bar's end, with u the direction from the start to the cursor: two
// runs of digits "a,b" (a not 0, b not 1) give a bar from a behind the start (the start moves back)
// to b ahead of it; any other text whose leading integer n is not 0 a bar n long (a negative n
// runs back). False, nothing moved, for a text that gives no length.
bool TypedMainBarEnd(const std::wstring& text, const sys::Point2d& cursor, sys::Point2d& start,
                     sys::Point2d& end);

// What the main-bar command knows when it makes its row.
struct MainBarFrame {
    sys::RebarSpacingSpec spec;
    int capTop = 0;          // T, the slab's underside
    int bottomCover = 50;
    int topCover = 50;
    int slabThickness = 100;
    int panelHeight = 0;
};

// One row from S to F, laid across from the arrangement start R to its end A; t is where
// the drawn bar stands across the spread.
CZM_SpJin NewMainBar(const sys::Point2d& s, const sys::Point2d& f, const sys::Point2d& r, const sys::Point2d& a,
                     const MainBarFrame& frame, double* t);

// The bottom and top levels of the slope under the point, and its run.
double SlopeAtPoint(const ZhuMao_CeShi_FuShi_Shape& data, int capTop, const sys::Point2d& point, double* bottom,
                    double* top);

// What the radial-bar command knows when it lays a face.
struct RadialFrame {
    RebarCountOrSpacingSpec spec;
    int lae = 0;
    int roundingThreshold = 5;
    int sideCover = 50;
    int topCover = 50;
    int slabThickness = 100;
    int editedPanelHeight = 0;
    int capTop = 0;
    std::wstring anchorage = L"15d";
};

// The bars over the face, from its inner edge at the bottom level to its outer edge at the
// top, each at the side cover inside the sloped face and anchored at both ends.
std::vector<CZM_XieJin> RadialBarsOnFace(const CapFace& face, double bottom, double top, double run,
                                         const RadialFrame& frame);

// The level of a sloped hoop whose first point is p on the face.
int SlopeHoopElevation(const CapFace& face, const sys::Point2d& p, double bottom, double top, double run,
                       int sideCover);

} // namespace pellimor
