/*
 * Turns a box selection of support lines and notation texts into bar groups, pass after pass,
 * until a pass has nothing to place. PickSupportLines sorts the selection into one or two
 * directions and writes the notations it reads into the shared module choices, so notations are
 * looked up only after it has run. BarRangeAcrossLines then gives a four-point range and two
 * support widths per direction. Without openings a range is fitted here and placed whole;
 * otherwise ScanRange splits it and CreateBarGroups is told to fit the ends. Both directions go
 * into one transaction.
 */
#include "plugins/gravik/commands/support_line_placement.h"

#include <algorithm>
#include <string>

#include "plugins/gravik/bars/plan_geometry.h"
#include "plugins/gravik/commands/bar_group_creation.h"
#include "plugins/gravik/commands/slab_picks.h"
#include "plugins/gravik/commands/slab_rebar_choices.h"
#include "plugins/gravik/common/host_access.h"
#include "plugins/gravik/placement/direction_notations.h"
#include "plugins/gravik/rules/slab_formulas.h"
#include "plugins/gravik/settings/slab_rebar_page_data.h"
#include "plugins/gravik/slab/bar_range_across_lines.h"
#include "plugins/gravik/slab/find_slab_at.h"
#include "plugins/gravik/slab/gravik.h"
#include "plugins/gravik/slab/slab_geometry.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/geometry/polygon.h"
#include "tolvek/sys/plugin/rebar_alt_spacing_spec.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace gravik {
namespace {

// Filter for the box selection. PickSupportLines casts by the same two tags, so a kind let through
// here needs a branch there as well.
bool IsLineOrText(sys::CadEntity* item) { return item != nullptr && (item->HasTag("line") || item->HasTag("text")); }

// Two faces of one support in each list: each list's first line starts within 501 of the 500
// stretch from the origin of its second line.
bool FacesOfOneSupport(const std::vector<sys::Line2d>& lines) {
    // Needs two lines in the list; the caller tests both sizes first. The stretch begins at b's
    // origin, so origins 300 apart give a distance of at most 300 and pass.
    const sys::Line2d& a = lines[0];
    const sys::Line2d& b = lines[1];
    return DistanceToSegmentLine(a.origin, b.origin, b.origin + b.direction * 500, 1) < 501;
}

// The order of the corners carries meaning: 0 and 1 are the two ends of the first bar, 2 and 3
// those of the last, with the start side at 0 and 2.
BarRange AsRange(const std::array<sys::Point2d, 4>& corners) {
    return {corners[0], corners[1], corners[2], corners[3]};
}

// The flag describes the line the bars cross, not the bars: bars over a horizontal line run
// vertically and so take the Y notation.
const std::wstring& NotationAlong(bool nearHorizontal) {
    return nearHorizontal ? ModuleSlabRebarChoices().yNotation : ModuleSlabRebarChoices().xNotation;
}

// Both ends of the range fitted to their supports, the start side by w1 and the end side by w2.
void FitRangeEnds(BarRange& range, const std::wstring& notation, double w1, double w2, bool topBars) {
    // The direction is taken once, before the first fit moves any point, so that both sides are
    // fitted along the same line.
    const sys::Point2d dir = (range.p2 - range.p1).Normalized();
    FitBarEndsToSupport(range.p1, range.p3, dir, notation, w1, true, topBars);
    FitBarEndsToSupport(range.p2, range.p4, dir, notation, w2, false, topBars);
}

// Appends to out the pieces of the range that the openings leave. The scan starts from the middle
// of the first bar, so along has to point from points 1 and 2 towards points 3 and 4.
void ScanRange(const BarRange& range, const sys::Point2d& along, const std::wstring& notation,
               const std::vector<OpeningRing>& openings, std::vector<BarRange>& out) {
    sys::Point2d mid;
    const std::vector<sys::Segment2d> edges = RangeEdges(range, mid);
    const int spacing = sys::RebarAltSpacingSpec::FromText(notation.c_str()).Spacing();
    // ScanBarRanges refuses a spacing of 0 itself, so a notation without one gives no range.
    ScanBarRanges(edges, mid, along, spacing, EvalStartDistance(spacing), openings, out);
}

} // namespace

std::vector<sys::Segment2d> RangeEdges(const BarRange& range, sys::Point2d& firstBarMiddle) {
    firstBarMiddle = sys::Point2d::MidPoint(range.p1, range.p2);
    return {{range.p1, range.p3}, {range.p3, range.p4}, {range.p4, range.p2}, {range.p2, range.p1}};
}

const Gravik* CollectOpeningsInRange(const BarRange& range, std::vector<OpeningRing>& openings) {
    // Cleared before the early return, so a caller that gets null also gets an empty list.
    openings.clear();
    sys::Document* document = OpenDocument();
    sys::Database* database = OpenDatabase();
    sys::BlockTable* floor = FloorObject(0);
    if (document == nullptr || database == nullptr || floor == nullptr) return nullptr;
    // Ring order 1, 3, 4, 2: points 2 and 3 are opposite corners, and 1, 2, 3, 4 would give a
    // polygon that crosses itself and upset the inside test.
    const std::vector<sys::Point2d> polygon{range.p1, range.p3, range.p4, range.p2};
    const Gravik* slab = nullptr;
    for (std::int32_t i = 0; i < floor->EntityCount(); ++i) {
        const sys::HandledObject* object = database->GetObject(floor->EntityAt(i));
        if (object == nullptr || !object->IsKindOfName("Gravik")) continue;
        const auto* found = static_cast<const Gravik*>(object);
        if (found->Layer() != document->CurrentLayer()) continue;
        // Overwritten by each slab of the layer, so the last one wins, and it is returned even if
        // none of its openings lies in the range.
        slab = found;
        for (const auto& opening : found->Openings()) {
            const bool inside = std::any_of(opening.begin(), opening.end(), [&](const sys::PolyVertex& v) {
                return sys::PointInPolygon2d(polygon, v.point) > 0;
            });
            // Equal means the same number of vertices, with the same points and bulges in the same
            // order from the same starting vertex.
            const auto same = [&](const OpeningRing& held) {
                return std::equal(held.begin(), held.end(), opening.begin(), opening.end(),
                                  [](const sys::PolyVertex& x, const sys::PolyVertex& y) {
                                      return x.point == y.point && x.bulge == y.bulge;
                                  });
            };
            if (inside && std::none_of(openings.begin(), openings.end(), same)) openings.push_back(opening);
        }
    }
    return slab;
}

int PickSupportLines(sys::Document& document, std::vector<PickedText>& texts, std::vector<sys::Line2d>& first,
                     std::vector<sys::Line2d>& second) {
    texts.clear();
    first.clear();
    second.clear();
    sys::Editor* editor = document.GetEditor();
    if (editor == nullptr) return kNoSupportLines;
    if (sys::Application* host = Host()) host->ShowPrompt(L"?选取板支座线和配筋");
    sys::PromptCadEntitysResult picked;
    editor->GetCadEntities(picked, L"选取板支座线和配筋", &IsLineOrText);
    if (picked.Status() < 1) return kNoSupportLines;
    const sys::Matrix44& matrix = picked.Matrix();
    sys::Point2d across;
    for (int i = 0; i < picked.Count(); ++i) {
        sys::CadEntity* item = picked.At(i);
        if (item == nullptr) continue;
        if (item->HasTag("line")) {
            const auto* cad = static_cast<const sys::CadLine*>(item);
            const sys::Line2d line = sys::Line2d::Through(cad->StartPoint(&matrix), cad->EndPoint(&matrix));
            // The first line sets the reference. Lines perpendicular to it within 0.01 go to
            // second and all others to first, slanted ones included: after a horizontal line, a
            // vertical one lands in second and one at 45 degrees in first.
            if (first.empty() && second.empty()) {
                across = line.direction.Perpendicular();
                first.push_back(line);
            } else if (SameOrOppositeDirection(line.direction, across, 0.01f)) {
                second.push_back(line);
            } else {
                first.push_back(line);
            }
        } else if (item->HasTag("text")) {
            const auto* text = static_cast<const sys::CadText*>(item);
            texts.push_back({text->Text(), text->Angle()});
        }
    }
    if (first.size() + second.size() < 2) return kNoSupportLines;
    // Two directions need at least two lines each. With 2 + 1 lines the mode drops to kBothFaces,
    // as it does with 2 + 2 when each pair is close enough to be one support; 3 + 2 stays two-way
    // without that test.
    int mode = second.empty() ? kOneWay : kTwoWay;
    if (mode == kTwoWay) {
        if (first.size() < 2 || second.size() < 2)
            mode = kBothFaces;
        else if (first.size() == 2 && second.size() == 2 && FacesOfOneSupport(first) && FacesOfOneSupport(second))
            mode = kBothFaces;
    }
    // After the merge every mode except kNoSupportLines leaves at least two lines in first, and
    // second is filled only for kTwoWay.
    if (mode == kBothFaces) {
        first.insert(first.end(), second.begin(), second.end());
        second.clear();
    }
    if (!texts.empty()) {
        // Seeded from the module choices and written back to them, so what is read here still
        // applies in a later pass that picks no text.
        DirectionNotations notations;
        notations.x = ModuleSlabRebarChoices().xNotation;
        notations.y = ModuleSlabRebarChoices().yNotation;
        notations.AssignFromTexts(texts, mode == kTwoWay, ModuleSlabRebarPageData().Bottom);
        ModuleSlabRebarChoices().xNotation = notations.x;
        ModuleSlabRebarChoices().yNotation = notations.y;
    }
    return mode;
}

void SupportLinePlacement() {
    for (;;) {
        sys::Document* document = OpenDocument();
        sys::Database* database = OpenDatabase();
        if (document == nullptr || database == nullptr || document->GetEditor() == nullptr) return;
        std::vector<PickedText> texts;
        std::vector<sys::Line2d> first, second;
        const int mode = PickSupportLines(*document, texts, first, second);
        if (mode == kNoSupportLines || first.size() < 2) return;
        sys::Point2d a, b;
        if (mode == kTwoWay) {
            // Lines of second that do not meet first[0] are left out. The rest are ordered along
            // first[0], whatever the pick order: crossings at 4000 and 0 reach BarMainRun as 0,
            // 4000.
            std::vector<sys::Point2d> crossings;
            for (const sys::Line2d& line : second) {
                sys::Point2d p;
                if (first[0].Intersect(line, p)) crossings.push_back(p);
            }
            const sys::Point2d along = first[0].direction;
            std::sort(crossings.begin(), crossings.end(),
                      [&](const sys::Point2d& x, const sys::Point2d& y) { return x.Dot(along) < y.Dot(along); });
            if (crossings.size() < 2) return;
            BarMainRun(crossings, a, b);
        } else {
            if (!PickBarRange(a, b)) return;
        }
        const std::wstring notationA = NotationAlong(IsSegmentNearHorizontal(a, b));
        // second is empty outside kTwoWay, so second[0] may be read only behind this test.
        const std::wstring notationB = mode == kTwoWay ? NotationAlong(IsNearHorizontal(second[0].direction)) : L"";
        double w1 = 0, w2 = 0, w3 = 0, w4 = 0;
        BarRange r1 = AsRange(BarRangeAcrossLines(first, a, b, w1, w2));
        BarRange r2;
        // The second range is laid out along the first bar of r1, so this has to come before
        // FitRangeEnds moves points 1 and 2.
        if (mode == kTwoWay) r2 = AsRange(BarRangeAcrossLines(second, r1.p1, r1.p2, w3, w4));
        const SlabRebarPageData& page = ModuleSlabRebarPageData();
        std::vector<OpeningRing> openings;
        const Gravik* openingSlab = page.Openings ? CollectOpeningsInRange(r1, openings) : nullptr;
        std::vector<BarRange> rangesA, rangesB;
        bool fitEnds = false;
        // The ends are fitted exactly once. A whole range is fitted here with its measured widths;
        // pieces from a scan leave w1 to w4 unused and are fitted by CreateBarGroups through
        // fitEnds.
        if (openings.empty()) {
            FitRangeEnds(r1, notationA, w1, w2, page.TopBars);
            rangesA = {r1};
            if (mode == kTwoWay) {
                FitRangeEnds(r2, notationB, w3, w4, page.TopBars);
                rangesB = {r2};
            }
        } else {
            ScanRange(r1, (b - a).Normalized(), notationA, openings, rangesA);
            if (mode == kTwoWay) ScanRange(r2, (r2.p3 - r2.p1).Normalized(), notationB, openings, rangesB);
            fitEnds = true;
        }
        // Checked before the transaction starts, so leaving here keeps none open. A range with
        // openings and a notation without a spacing ends the command this way.
        if (rangesA.empty()) return;
        sys::Transaction* transaction = database->BeginTransaction();
        if (transaction == nullptr) return;
        sys::BlockTable* floor = FloorObject(0);
        const Gravik* slab = openingSlab;
        // Without openings the slab is looked up by a point of the fitted range, and stays null if
        // none is found there.
        if (openings.empty()) {
            slab = nullptr;
            if (floor != nullptr)
                if (sys::HandledObject* found = FindSlabAt(*database, *floor, sys::Point2d::MidPoint(r1.p1, r1.p3),
                                                           document->CurrentLayer()))
                    slab = static_cast<const Gravik*>(found);
        }
        const std::uint8_t kind = page.TopBars ? 12 : 11;
        CreateBarGroups(floor, transaction, kind, slab, notationA, rangesA, fitEnds);
        if (!rangesB.empty()) CreateBarGroups(floor, transaction, kind, slab, notationB, rangesB, fitEnds);
        transaction->Commit();
    }
}

} // namespace gravik
