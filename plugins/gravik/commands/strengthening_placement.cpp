#include "plugins/gravik/commands/strengthening_placement.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "plugins/gravik/bars/plan_geometry.h"
#include "plugins/gravik/bars/zsteel_classes.h"
#include "plugins/gravik/commands/slab_picks.h"
#include "plugins/gravik/common/host_access.h"
#include "plugins/gravik/placement/strengthening_text.h"
#include "plugins/gravik/rules/slab_formulas.h"
#include "plugins/gravik/settings/slab_rebar_page_data.h"
#include "plugins/gravik/slab/find_slab_at.h"
#include "plugins/gravik/slab/find_supports.h"
#include "plugins/gravik/slab/gravik.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace gravik {
namespace {

constexpr double kProbeInside = 50;
// The probe beyond a bar end that is cut back to the support's far face keeps it straight only
// when it runs on inside a slab without crossing the slab's edge.
constexpr std::int32_t kProbeInsideASlab = -2;

// The width of the support (beam, wall or column) the probe from just inside the line's end
// outwards runs into; negative without one.
double SupportWidthAt(const sys::Point2d& end, const sys::Point2d& outwards) {
    return MeasureSupportAcross(end - outwards * kProbeInside, end + outwards * kProbeInside, false);
}

// Whether the bar end past a narrow support is cut back to the support: always, unless the bar
// runs on straight inside a slab behind the support.
bool CutBackAt(const sys::Point2d& end, const sys::Point2d& outwards) {
    return MeasureSupportAcross(end, end + outwards * kProbeInside, true) != kProbeInsideASlab;
}

} // namespace

void StrengtheningPlacement() {
    for (;;) {
        sys::Document* document = OpenDocument();
        sys::Database* database = OpenDatabase();
        sys::Editor* editor = document != nullptr ? document->GetEditor() : nullptr;
        if (editor == nullptr || database == nullptr) return;
        const std::optional<StrengtheningBars> bars = ReadStrengtheningText(ModuleSlabRebarPageData().Strengthening);
        if (!bars) {
            if (sys::Application* host = Host()) host->ShowPrompt(kStrengtheningTextRefused);
            return;
        }
        sys::Point2d a, b;
        if (!PickTwoPoints(a, b, L"选择起点", L"选择终点")) return;
        const sys::Point2d d = (b - a).Normalized();
        const sys::Point2d n = d.Perpendicular();
        a = a - n * (bars->width / 2.0);
        b = b - n * (bars->width / 2.0);
        const double fs = SupportWidthAt(a, d * -1.0);
        const double fe = SupportWidthAt(b, d);
        const sys::GradeDiameter spec = bars->bars.Spec();
        const std::int32_t diameter = spec.DiameterInt();
        const double ls = EvalStrengtheningAnchorage(spec, static_cast<std::int32_t>(fs), diameter);
        const double le = EvalStrengtheningAnchorage(spec, static_cast<std::int32_t>(fe), diameter);
        sys::Point2d p = a - d * ls;
        sys::Point2d q = b + d * le;
        sys::BlockTable* floor = FloorObject(0);
        const std::int64_t layer = document->CurrentLayer();
        std::int32_t startBend = 0, endBend = 0;
        if (fs > 0 && fs < ls && CutBackAt(p, d * -1.0)) {
            p = a - d * (fs - 25);
            startBend = ShortSupportBendOff(fs, ls);
        }
        if (fe > 0 && fe < le && CutBackAt(q, d)) {
            q = b + d * (fe - 25);
            endBend = ShortSupportBendOff(fe, le);
        }
        auto group = std::make_unique<ZJQJSteel>(bars->kind, bars->notation.c_str(), p, q, a, b, 0.5f);
        group->beamBars = bars->bars;
        group->barCount = bars->bars.count;
        group->beamWidth = bars->width;
        if (startBend > 0) group->leftEnd = std::to_wstring(startBend);
        if (endBend > 0) group->rightEnd = std::to_wstring(endBend);
        if (floor != nullptr)
            if (sys::HandledObject* slab = FindSlabAt(*database, *floor, sys::Point2d::MidPoint(a, b), layer))
                group->number = static_cast<const Gravik*>(slab)->Number();
        group->AutoSplit(0, false);
        sys::Transaction* transaction = database->BeginTransaction();
        if (transaction == nullptr) return;
        if (floor != nullptr && transaction->AddObject(group.get()) != 0) floor->AppendEntity(group.get());
        transaction->Commit();
    }
}

} // namespace gravik
