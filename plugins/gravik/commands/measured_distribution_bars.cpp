/*
 * Derives distribution and temperature bar groups from two rows of measured points, one row for
 * each direction of the slab. Each pass collects both rows before it opens a transaction, then
 * BuildMeasuredGroups flattens each row onto a straight line, sorts it and reads the points as
 * zone limits. The number of points in each row decides which groups arise. Distribution groups
 * come first in the list and temperature groups after them, and the notation of each group is
 * chosen by that order.
 */
#include "plugins/gravik/commands/measured_distribution_bars.h"

#include <algorithm>
#include <memory>
#include <string>

#include "plugins/gravik/bars/zsteel_classes.h"
#include "plugins/gravik/common/host_access.h"
#include "plugins/gravik/rules/slab_formulas.h"
#include "plugins/gravik/settings/slab_project_settings.h"
#include "plugins/gravik/settings/slab_rebar_page_data.h"
#include "plugins/gravik/slab/find_slab_at.h"
#include "plugins/gravik/slab/gravik.h"
#include "plugins/gravik/slab/slab_geometry.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/picked_point.h"
#include "tolvek/sys/plugin/rebar_alt_spacing_spec.h"
#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace gravik {

namespace {

struct MeasuredGroup {
    std::uint8_t kind;
    sys::Point2d from, to;           // the bars
    sys::Point2d rangeFrom, rangeTo; // laid across
};

sys::GradeDiameter BarOf(const std::wstring& notation) {
    return sys::RebarAltSpacingSpec::FromText(notation.c_str()).Spec();
}

} // namespace

// Points are appended as they are picked, so out holds those given before the prompt that went
// unanswered.
void PickDirectionPoints(sys::Editor& editor, const std::wstring& prefix, std::vector<sys::Point2d>& out) {
    for (int n = 1; n <= 4; ++n) {
        const std::wstring prompt = prefix + std::to_wstring(n) + L"点";
        sys::PromptPointResult answer;
        sys::Point2d p;
        if (!sys::AskPickedPoint(editor, prompt.c_str(), nullptr, answer, &p)) return;
        out.push_back(p);
    }
}

void ProjectAndSort(std::vector<sys::Point2d>& points, const sys::Point2d& d) {
    if (points.empty()) return;
    // Copied because the loop overwrites the points, the first one included.
    const sys::Point2d first = points.front();
    // The helper segment reaches 50000 to each side, which takes d to be a unit vector. Example
    // with d = (1,0): (0,0), (3000,40) and (1000,-20) become (0,0), (1000,0) and (3000,0).
    const sys::Point2d a = first - d * 50000, b = first + d * 50000;
    for (sys::Point2d& p : points) ProjectOntoSegment(p, a, b, 1);
    std::stable_sort(points.begin(), points.end(),
                     [&d](const sys::Point2d& x, const sys::Point2d& y) { return x.Dot(d) < y.Dot(d); });
}

// Takes both rows by value because they are projected and sorted in place. The points 0 to 1 and 2
// to 3 of a sorted row bound the top bar zones, and 1 to 2 the field between them.
int BuildMeasuredGroups(sys::Transaction& transaction, std::vector<sys::Point2d> a, std::vector<sys::Point2d> b,
                        const std::wstring& distributionNotation, const std::wstring& temperatureNotation) {
    if (a.size() < 2 || b.size() < 2) return 0;
    const std::int32_t l = EvalDistributionBarLap(BarOf(distributionNotation));
    // The second direction is always square to the first, however its points were picked.
    const sys::Point2d d1 = (a[1] - a[0]).Normalized();
    // Has to be derived from the points as picked, before sorting: the first two picks alone fix
    // both directions.
    const sys::Point2d d2 = d1.Perpendicular();
    ProjectAndSort(a, d1);
    ProjectAndSort(b, d2);

    std::vector<MeasuredGroup> groups;
    // Bars run along the second direction over the middle field, longer by the lap at each end,
    // and are spread from r0 to r1. Example: with the second row at 0, 800, 2800, 3600 and a lap
    // of 150, the bars go from 650 to 2950. It reads b[2], so the second row needs at least three
    // points.
    const auto alongSecond = [&](sys::Point2d r0, sys::Point2d r1) {
        groups.push_back({4, b[1] - d2 * l, b[2] + d2 * l, r0, r1});
    };
    // The same with the directions exchanged; here the first row needs at least three points.
    const auto alongFirst = [&](sys::Point2d r0, sys::Point2d r1) {
        groups.push_back({4, a[1] - d1 * l, a[2] + d1 * l, r0, r1});
    };
    if (b.size() == 2 && a.size() == 2) {
        groups.push_back({4, b[0] - d2 * l, b[1] + d2 * l, a[0], a[1]});
    } else if (b.size() == 2) {
        // The first row has three or four points here, since two were handled above.
        alongFirst(b[0], b[1]);
    } else if (a.size() >= 3) {
        // Both rows have at least three points here. The fourth point of a row closes a second
        // zone; with three, only the zone between the first two is laid.
        alongSecond(a[0], a[1]);
        if (a.size() == 4) alongSecond(a[2], a[3]);
        alongFirst(b[0], b[1]);
        if (b.size() == 4) alongFirst(b[2], b[3]);
    }
    // Two points along the first direction with three or four along the second name no zone
    // between the first direction's top bars: nothing is placed for them.
    if (groups.empty()) return 0;

    const std::size_t distributionCount = groups.size();
    // The shorter full extent of the two rows decides: rows 5000 and 3600 long are compared with
    // the project limit as 3600.
    const double shorter = std::min((a.back() - a.front()).Length(), (b.back() - b.front()).Length());
    // Two distribution groups arise only when both rows have three or more points, so this
    // condition also guards the reads of a[2] and b[2] below.
    if (temperatureNotation.size() > 4 && distributionCount >= 2 &&
        shorter >= ModuleSlabProjectSettings().TemperatureBarFrom) {
        const std::int32_t lt = EvalTemperatureBarLap(BarOf(temperatureNotation));
        // Temperature bars cover the middle field in both directions. With the first row at 0,
        // 1000, 4000, 5000, this group is spread from 1000 to 4000, between the two zones.
        groups.push_back({5, b[1] - d2 * lt, b[2] + d2 * lt, a[1], a[2]});
        groups.push_back({5, a[1] - d1 * lt, a[2] + d1 * lt, b[1], b[2]});
    }

    sys::Database* db = OpenDatabase();
    sys::Document* document = OpenDocument();
    sys::BlockTable* floor = FloorObject(0);
    if (db == nullptr || document == nullptr || floor == nullptr) return 0;
    std::vector<std::unique_ptr<ZFBJSteel>> built;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const MeasuredGroup& g = groups[i];
        const std::wstring& notation = i < distributionCount ? distributionNotation : temperatureNotation;
        built.push_back(std::make_unique<ZFBJSteel>(g.kind, notation.c_str(), g.from, g.to, g.rangeFrom, g.rangeTo,
                                                    0.5f));
    }
    // All groups of the pass share the number of the slab under the middle of the first group's
    // bar; it stays empty when no slab is found there.
    std::wstring label;
    const ZFBJSteel& first = *built.front();
    const sys::Point2d middle = (first.RepresentativeStart() + first.RepresentativeEnd()) * 0.5;
    if (const sys::HandledObject* slab = FindSlabAt(*db, *floor, middle, document->CurrentLayer()))
        label = static_cast<const Gravik*>(slab)->Number();
    int added = 0;
    for (const auto& group : built) {
        group->number = label;
        if (transaction.AddObject(group.get()) != 0) {
            floor->AppendEntity(group.get());
            ++added;
        }
    }
    return added;
}

void PlaceDistributionBarsMeasured() {
    sys::Database* database = OpenDatabase();
    sys::Editor* editor = OpenEditor();
    if (editor == nullptr || database == nullptr) return;
    for (;;) {
        std::vector<sys::Point2d> a, b;
        sys::ShowHostPrompt(L"?拾取盖筋第1个方向，第1点");
        PickDirectionPoints(*editor, L"拾取盖筋第1个方向，第", a);
        if (a.size() < 2) return;
        sys::ShowHostPrompt(L"?拾取盖筋第2个方向，第1点");
        PickDirectionPoints(*editor, L"拾取盖筋第2个方向，第", b);
        if (b.size() < 2) return;
        sys::Transaction* transaction = database->BeginTransaction();
        if (transaction == nullptr) return;
        // Read again in each pass, after the picks, so a notation changed between two passes
        // applies to the next one.
        const SlabRebarPageData& page = ModuleSlabRebarPageData();
        // The count is not needed here: a pass whose points give no group commits as well, and the
        // loop goes on.
        BuildMeasuredGroups(*transaction, std::move(a), std::move(b), page.Distribution, page.Temperature);
        transaction->Commit();
    }
}

} // namespace gravik
