// The same beams give the same formwork and concrete, beam by beam, in every order the user
// draws them with "拾取绘制" (the command run against a scripted editor: the notation typed,
// each span picked by its two points, the right button), then "计算模板" over all of them with
// the floor around. The floor is 3000 high from base 0, without slab or columns; every beam's
// top is at the floor top. Hand working after GB 50854: the concrete where two beams overlap
// is counted once, with the larger (the deeper, then the wider), between equal beams with the
// one that runs through, and between two equal beams that both run through or both end there
// with the one whose middle lies further left, then lower; a face against another member's
// concrete gets no formwork.
//
// A free 300 × 600 beam 6000 long: sides 2 × 6.0 × 0.6 = 7.2, soffit 6.0 × 0.3 = 1.8, ends
// 2 × 0.3 × 0.6 = 0.36: 9.36 m², 1.08 m³.
//
// L corner of equal beams 300 × 600 without a column: KL1 (0, 0)-(6000, 0) (y −150 .. 150) and
// KL2 (0, 0)-(0, 3000) (x −150 .. 150). They share [0, 150] × [0, 150]; KL2's middle (0, 1500)
// lies left of KL1's (3000, 0): KL2 keeps it.
//   KL2 whole: sides 2 × 3.0 × 0.6 = 3.6, ends 2 × 0.18 = 0.36, soffit 0.9, less KL1 against
//     its side x = 150 (0.15 × 0.6 = 0.09) and against its end y = 0 (0.15 × 0.6 = 0.09):
//     4.68 m², 0.54 m³.
//   KL1 without the square: side y = −150 6.0 × 0.6 = 3.6, side y = 150 from x 150, 5.85 × 0.6
//     = 3.51, end x = 6000 0.18, its start x = 0 below KL2 0.15 × 0.6 = 0.09, soffit
//     1.8 − 0.0225 = 1.7775: 9.1575 m²; 1.08 − 0.15 × 0.15 × 0.6 = 1.0665 m³.
//   Together 13.8375 m², 1.6065 m³.
// L corner of unequal beams: KL1 300 × 600 (0, 0)-(6000, 0) and L1 250 × 500 (6000, 0)-(6000,
// 3000) (x 5875 .. 6125). They share x 5875 .. 6000, y 0 .. 150 in L1's depth: KL1 keeps it.
//   KL1 whole, less L1 against its side y = 150 (0.125 × 0.5) and its end x = 6000 (0.15 × 0.5):
//     9.36 − 0.1375 = 9.2225 m², 1.08 m³.
//   L1: side x = 5875 from y 150, 2.85 × 0.5 = 1.425; side x = 6125, 3.0 × 0.5 = 1.5; free end
//     0.125; at y = 0 beside KL1's end 0.125 × 0.5 = 0.0625; soffit 0.125 × 2.85 + 0.125 × 3.0
//     = 0.73125: 3.84375 m²; 0.375 − 0.125 × 0.15 × 0.5 = 0.365625 m³.
//   Together 13.06625 m², 1.445625 m³.
// Crossing of equal beams KL1 (0, 0)-(6000, 0) and KL2 (3000, −3000)-(3000, 3000): KL1, nearer
//   the x direction, runs through: 9.36 less KL2's two ends on its sides (2 × 0.18): 9.0 m²,
//   1.08 m³. KL2 two pieces of 2.85, each 2.85 × (0.6 + 0.6 + 0.3) + 0.18 = 4.455: 8.91 m²,
//   2 × 2.85 × 0.18 = 1.026 m³.
// Crossing of unequal beams: L1 250 × 500 (3000, −3000)-(3000, 3000) across KL1: L1 two pieces
//   of 2.85, each 2.85 × (0.5 + 0.5 + 0.25) + 0.125 = 3.6875: 7.375 m², 2 × 0.35625 = 0.7125 m³.
//   KL1 9.36 − 2 × 0.125 = 9.11 m², 1.08 m³.
// T of equal beams, KL2 (3000, 3000)-(3000, 0) ending on KL1's axis: KL2 stops at KL1's side,
//   2.85 long: 4.455 m², 0.513 m³. KL1 9.36 − 0.18 = 9.18 m², 1.08 m³.
// T of unequal beams, L1 250 × 500 (3000, 3000)-(3000, 0): L1 2.85 long, 3.6875 m², 0.35625
//   m³; KL1 9.36 − 0.125 = 9.235 m², 1.08 m³.
// Three equal beams at one junction: KL1 runs through, KL2 (3000, 0)-(3000, 3000) and KL3
//   (3000, 0)-(3000, −3000) stop at its sides: 9.0 m² and 1.08 m³; 4.455 m² and 0.513 m³ each.
// Three unequal beams at one junction: L1 (3000, 0)-(3000, 3000) and L2 (3000, 0)-(3000, −3000),
//   250 × 500, stop at KL1's sides: 3.6875 m² and 0.35625 m³ each; KL1 9.36 − 2 × 0.125 = 9.11
//   m², 1.08 m³.
// A secondary beam between two frame beams: KL1 300 × 600 (0, 0)-(6000, 0), KL2 250 × 500
//   (0, 3000)-(6000, 3000), L1 200 × 400 (3000, 0)-(3000, 3000). L1 stops at both sides,
//   3.0 − 0.15 − 0.125 = 2.725 long: 2.725 × (0.4 + 0.4 + 0.2) = 2.725 m², 0.218 m³. KL1 9.36
//   − 0.2 × 0.4 = 9.28 m², 1.08 m³. KL2 2 × 6.0 × 0.5 + 2 × 0.25 × 0.5 + 6.0 × 0.25 − 0.08
//   = 7.67 m², 0.75 m³.
// A bay of four equal beams 300 × 600 on the axes x 0, x 6000, y 0 and y 6000, each between
// two axis points: four L corners as above. D (0, 0)-(0, 6000) keeps both its corners (its
// middle lies furthest left), A (0, 0)-(6000, 0) and C (0, 6000)-(6000, 6000) keep the one at
// x = 6000, B (6000, 0)-(6000, 6000) keeps none. A beam that keeps a corner loses 2 × 0.09 =
// 0.18 m² there; one that gives it loses 9.36 − 9.1575 = 0.2025 m² and 0.0135 m³.
//   D 9.36 − 0.36 = 9.0 m², 1.08 m³; A and C 9.36 − 0.18 − 0.2025 = 8.9775 m², 1.0665 m³;
//   B 9.36 − 0.405 = 8.955 m², 1.053 m³. Together 35.91 m², 4.266 m³.
//
// A formula writes a face that is not a rectangle in thousandths of a square metre and each
// piece's concrete with three decimals (1.7775 as 1.778, 0.35625 as 0.356): a beam's figure
// lies within half a thousandth of the hand's for each such item.
#include <algorithm>
#include <cfloat>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/zelmont/beam/beam_form_neighbour_list.h"
#include "plugins/zelmont/commands/span_drawing_commands.h"
#include "plugins/zelmont/commands/tests/command_host.h"
#include "plugins/zelmont/common/module_state.h"
#include "tolvek/sys/formwork/mold_collector.h"
#include "tolvek/ui/text/expression_evaluator.h"
#include "tolvek/ui/text/text_string.h"

namespace zelmont {
namespace {

using testing::CommandHost;

struct Drawn {
    const wchar_t* notation; // typed at "选择集中标注"
    sys::Point2d a, b;       // the span's two picked points
    double area, volume;     // by hand
    int items = 0;           // the polygon faces and pieces its formulas round
};

struct Quantities {
    double area = 0;
    double volume = 0;
};

double Evaluate(const std::wstring& text) {
    const double v = sys::EvaluateExpression({}, text.c_str(), &sys::ExpressionBuiltinFunction);
    EXPECT_NE(v, DBL_MAX) << std::string(text.begin(), text.end());
    return v;
}

// The beams drawn with the command in the given order, then "计算模板" over the floor: each
// beam's quantities by its name.
std::map<std::wstring, Quantities> DrawAndCalculate(const std::vector<Drawn>& beams, const std::vector<int>& order) {
    CommandHost host;
    for (int i : order) {
        const Drawn& d = beams[static_cast<std::size_t>(i)];
        host.editor.cadLists.emplace_back(2, d.notation, 0, sys::Matrix44(), 0, nullptr);
        host.Click(d.a.x, d.a.y);
        host.Click(d.b.x, d.b.y);
        host.Cancel(); // the right button: the beam is drawn
    }
    host.editor.cadLists.emplace_back(-1, nullptr, 0, sys::Matrix44(), 0, nullptr); // the command ends
    OnMBBDrawPT();
    const std::vector<ZrdMBFouces*> members = host.database.Members();
    EXPECT_EQ(members.size(), beams.size());
    sys::MoldCollector collector(0);
    collector.AddEntities(std::vector<sys::Entity*>(members.begin(), members.end()), &host.database);
    std::vector<sys::MoldResultRow> rows;
    collector.Compute(nullptr, rows);
    std::map<std::wstring, Quantities> out;
    for (const sys::MoldResultRow& row : rows) {
        ui::String area, volume;
        sys::MoldResultRow::AreaFormula(row, area);
        sys::MoldResultRow::VolumeFormula(row, volume);
        Quantities& q = out[static_cast<const ZrdMBFouces*>(row.entity)->name];
        q.area += Evaluate(area.c_str());
        q.volume += Evaluate(volume.c_str());
    }
    ClearBeamFormNeighbours();
    return out;
}

struct OrderCase {
    const char* name;
    std::vector<Drawn> beams;
};

TEST(DrawingOrderByCommand, EveryBeamMeasuresTheSameInEveryOrderOfDrawing) {
    const wchar_t* const kl1 = L"KL1 300x600";
    const OrderCase cases[] = {
        {"an L corner of equal beams",
         {{kl1, {0, 0}, {6000, 0}, 9.1575, 1.0665, 2}, {L"KL2 300x600", {0, 0}, {0, 3000}, 4.68, 0.54}}},
        {"an L corner of unequal beams",
         {{kl1, {0, 0}, {6000, 0}, 9.2225, 1.08}, {L"L1 250x500", {6000, 0}, {6000, 3000}, 3.84375, 0.365625, 2}}},
        {"equal beams crossing",
         {{kl1, {0, 0}, {6000, 0}, 9.0, 1.08}, {L"KL2 300x600", {3000, -3000}, {3000, 3000}, 8.91, 1.026}}},
        {"unequal beams crossing",
         {{kl1, {0, 0}, {6000, 0}, 9.11, 1.08}, {L"L1 250x500", {3000, -3000}, {3000, 3000}, 7.375, 0.7125, 2}}},
        {"a T of equal beams",
         {{kl1, {0, 0}, {6000, 0}, 9.18, 1.08}, {L"KL2 300x600", {3000, 3000}, {3000, 0}, 4.455, 0.513}}},
        {"a T of unequal beams",
         {{kl1, {0, 0}, {6000, 0}, 9.235, 1.08}, {L"L1 250x500", {3000, 3000}, {3000, 0}, 3.6875, 0.35625, 1}}},
        {"three equal beams at one junction",
         {{kl1, {0, 0}, {6000, 0}, 9.0, 1.08},
          {L"KL2 300x600", {3000, 0}, {3000, 3000}, 4.455, 0.513},
          {L"KL3 300x600", {3000, 0}, {3000, -3000}, 4.455, 0.513}}},
        {"three unequal beams at one junction",
         {{kl1, {0, 0}, {6000, 0}, 9.11, 1.08},
          {L"L1 250x500", {3000, 0}, {3000, 3000}, 3.6875, 0.35625, 1},
          {L"L2 250x500", {3000, 0}, {3000, -3000}, 3.6875, 0.35625, 1}}},
        {"a secondary beam between two frame beams",
         {{kl1, {0, 0}, {6000, 0}, 9.28, 1.08},
          {L"KL2 250x500", {0, 3000}, {6000, 3000}, 7.67, 0.75},
          {L"L1 200x400", {3000, 0}, {3000, 3000}, 2.725, 0.218}}},
        {"a bay of four equal beams",
         {{L"KLA 300x600", {0, 0}, {6000, 0}, 8.9775, 1.0665, 2},
          {L"KLB 300x600", {6000, 0}, {6000, 6000}, 8.955, 1.053, 2},
          {L"KLC 300x600", {0, 6000}, {6000, 6000}, 8.9775, 1.0665, 2},
          {L"KLD 300x600", {0, 0}, {0, 6000}, 9.0, 1.08}}},
    };
    const std::wstring defaultNotation = Module().lastBeamNotation;
    for (const OrderCase& c : cases) {
        std::vector<int> order(c.beams.size());
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = static_cast<int>(i);
        do {
            std::string name = std::string(c.name) + ", drawn in the order";
            for (int i : order)
                name += ' ' + std::to_string(i);
            SCOPED_TRACE(name);
            const std::map<std::wstring, Quantities> measured = DrawAndCalculate(c.beams, order);
            double area = 0, volume = 0, handArea = 0, handVolume = 0, slack = 0;
            for (const Drawn& d : c.beams) {
                const std::wstring label(d.notation, std::wcschr(d.notation, L' '));
                const auto found = measured.find(label);
                ASSERT_NE(found, measured.end()) << std::string(label.begin(), label.end());
                const double within = 5e-4 * d.items + 1e-9;
                EXPECT_NEAR(found->second.area, d.area, within) << std::string(label.begin(), label.end());
                EXPECT_NEAR(found->second.volume, d.volume, within) << std::string(label.begin(), label.end());
                area += found->second.area;
                volume += found->second.volume;
                handArea += d.area;
                handVolume += d.volume;
                slack += within;
            }
            EXPECT_NEAR(area, handArea, slack);
            EXPECT_NEAR(volume, handVolume, slack);
        } while (std::next_permutation(order.begin(), order.end()));
    }
    Module().lastBeamNotation = defaultNotation;
}

} // namespace
} // namespace zelmont
