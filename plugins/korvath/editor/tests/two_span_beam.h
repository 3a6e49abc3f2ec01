// A computed two-span beam KL1 for the editor's tests: columns at 0, 6000 and 12000, a
// through top row of four C25 bars, a side row, a bottom row per span and a hanger bar, all
// stored in the host double's database; the editor's working copy and a context whose span
// calculators stand on the columns, their ends looking along the axis.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

#include "plugins/korvath/bars/stirrup_set.h"
#include "plugins/korvath/bars/zrd_diao_jin.h"
#include "plugins/korvath/bars/zrd_group_rebar.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/editor/beam_edit_form.h"
#include "plugins/korvath/editor/quick_rebar_row_shape.h"
#include "plugins/korvath/supports/support_part.h"

namespace korvath::testing {

inline RebarShapeEdit Row(int row, int position, int bars, double x0, double x1, double z, int diameter = 25) {
    RebarShapeEdit record;
    record.Init(RebarSpec{3, static_cast<std::uint8_t>(diameter)}, sys::Point3d(0, 0, 1), static_cast<std::uint8_t>(position));
    record.SetKind(row);
    for (int i = 0; i < bars; ++i) record.AddLineFromPoints({{x0, 40.0 * i, z}, {x1, 40.0 * i, z}}, nullptr);
    return record;
}

// Two outer C8 hoops of a 250 x 550 ring near the start of span `span`.
inline StirrupSet HoopsOf(int span) {
    StirrupSet set;
    set.kind = 1;
    set.spanIndex = span;
    set.spec = RebarSpec{3, 8};
    set.width = 250;
    set.height = 550;
    set.positions = {50, 150};
    set.locations = {{100.0 + 6000.0 * span, 0, 0}};
    set.direction = sys::Point3d(1, 0, 0);
    return set;
}

inline SupportPart Column(double x, double width) {
    SupportPart part;
    part.vertices = {{x - width / 2, -250}, {x + width / 2, -250}, {x + width / 2, 250}, {x - width / 2, 250}};
    part.vertexCount = 4;
    return part;
}

struct TwoSpanBeam {
    HostFixture host;
    ZrdFoucs stored;
    ZrdGroupRebar top{0, ZrdGroupRebar::kTopBars, false};
    ZrdGroupRebar side{0, ZrdGroupRebar::kSideBars, false};
    ZrdGroupRebar bottom{0, ZrdGroupRebar::kBottomBars, false};
    ZrdDiaoJin hanger;
    std::unique_ptr<ZrdFoucs> copy;
    std::unique_ptr<BeamCalcContext> context;
    std::vector<SupportPart> columns{Column(0, 500), Column(6000, 500), Column(12000, 500)};

    TwoSpanBeam() {
        stored.notation.SetName(L"KL1");
        stored.notation.Section.width = 300;
        stored.notation.Section.height = 600;
        stored.AppendSpan(BeamSpanModel(sys::Point2d(0, 0), sys::Point2d(6000, 0)));
        stored.AppendSpan(BeamSpanModel(sys::Point2d(6000, 0), sys::Point2d(12000, 0)));
        host.database.AddObject(&stored);
        top.records.push_back(Row(1, 1, 4, -200, 12200, 560));
        side.records.push_back(Row(1, 3, 2, 0, 12000, 300, 12));
        bottom.records.push_back(Row(1, 1, 3, -200, 6200, 40));
        bottom.records.push_back(Row(1, 1, 3, 5800, 12200, 40));
        for (sys::Entity* bar : std::initializer_list<sys::Entity*>{&top, &side, &bottom, &hanger})
            stored.rebarIds.push_back(host.database.AddObject(bar));
    }

    void OpenContext(bool startSupport = true, double endWidth = 500) {
        copy.reset(static_cast<ZrdFoucs*>(stored.Clone(nullptr)));
        context = std::make_unique<BeamCalcContext>();
        context->beam = copy.get();
        for (int i = 0; i < 2; ++i)
            context->calculators.push_back(std::make_unique<BeamRebarCalculator>(context.get(), copy.get(), i));
        columns[2] = Column(12000 + (endWidth - 500) / 2, endWidth);
        for (sys::Point2d& v : columns[2].vertices) v = sys::Point2d(v.x + planShift.x, v.y + planShift.y);
        if (startSupport) context->calculators[0]->leftEnd.parts = {&columns[0]};
        context->calculators[0]->rightEnd.parts = {&columns[1]};
        context->calculators[1]->leftEnd.parts = {&columns[1]};
        context->calculators[1]->rightEnd.parts = {&columns[2]};
        // Each end looks along the span's axis out of the span, as the calculator's ends do.
        for (const auto& c : context->calculators) {
            const std::vector<sys::Point2d>& line = c->centreLine;
            if (line.size() < 2) continue;
            c->leftEnd.origin = line[1];
            c->leftEnd.direction = line[0].Subtract(line[1]).Normalized();
            c->rightEnd.origin = line[line.size() - 2];
            c->rightEnd.direction = line.back().Subtract(line[line.size() - 2]).Normalized();
        }
    }
    std::unique_ptr<BeamEditForm> Open(bool startSupport = true, double endWidth = 500) {
        OpenContext(startSupport, endWidth);
        return std::make_unique<BeamEditForm>(context.get(), copy.get(), stored.Handle());
    }

    // The same beam moved in plan by (dx, dy): its spans, rows and columns; the editor's
    // layout, which starts at the first span's start, is the same. Call before Open.
    void MoveInPlan(double dx, double dy) {
        const auto move = [&](sys::Point3d& p) { p = sys::Point3d(p.x + dx, p.y + dy, p.z); };
        stored.spans.clear();
        stored.AppendSpan(BeamSpanModel(sys::Point2d(dx, dy), sys::Point2d(6000 + dx, dy)));
        stored.AppendSpan(BeamSpanModel(sys::Point2d(6000 + dx, dy), sys::Point2d(12000 + dx, dy)));
        for (ZrdGroupRebar* group : {&top, &side, &bottom})
            for (RebarShapeEdit& record : group->records)
                for (RebarShapeLine& line : record.lines) {
                    for (sys::Point3d& p : line.path) move(p);
                    for (sys::Point3d& p : line.drawn) move(p);
                }
        for (std::size_t i = 0; i + 1 < columns.size(); ++i)
            for (sys::Point2d& v : columns[i].vertices) v = sys::Point2d(v.x + dx, v.y + dy);
        planShift = sys::Point2d(dx, dy);
    }
    sys::Point2d planShift;

    static std::vector<QuickRebarRowShape*> Rows(BeamEditForm& form, int category) {
        std::vector<QuickRebarRowShape*> t, b, s;
        form.helpDraw.SortShapesByRow(&t, &b, &s, nullptr, nullptr);
        return category == 1 ? t : category == 2 ? b : s;
    }
    static double EndX(const QuickRebarRowShape& bar) { return bar.barRecord.lines.front().path.back().x; }
    static double StartX(const QuickRebarRowShape& bar) { return bar.barRecord.lines.front().path.front().x; }
};

} // namespace korvath::testing
