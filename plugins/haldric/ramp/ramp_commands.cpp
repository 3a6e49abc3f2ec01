#include "plugins/haldric/ramp/ramp_commands.h"

#include <cmath>
#include <limits>

#include "plugins/haldric/common/host_access.h"
#include "plugins/haldric/ramp/cguiji_jig.h"
#include "plugins/haldric/ramp/cpaodao_gou_jian.h"
#include "plugins/haldric/ramp/ramp_arcs.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/answered_plan_point.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace haldric {

namespace {

constexpr int kPicked = 1;
constexpr int kKey = 3;
constexpr int kSpace = 32;

struct Session {
    sys::Database* database = nullptr;
    sys::Editor* editor = nullptr;
};

Session Open() {
    sys::Application* app = Host();
    sys::Document* document = app != nullptr ? app->GetDocument() : nullptr;
    Session s;
    if (document == nullptr) return s;
    s.database = document->GetDatabase();
    s.editor = document->GetEditor();
    return s;
}

} // namespace

bool CloseArc(sys::Editor& editor, CPDB_Jig& jig) {
    // Only picks give the arc's points: any other answer, a typed text too, leaves the arc at
    // its first prompt and ends the input at its second.
    sys::PromptPointResult onArc;
    editor.GetPoint(onArc, L"指定弧上一点", &jig);
    if (onArc.Status() != kPicked) return true;
    jig.arcPoint = sys::PlanPointOf(onArc);
    jig.arcMode = 0;
    sys::PromptPointResult end;
    editor.GetPoint(end, L"指定弧线终点", &jig);
    if (end.Status() != kPicked) {
        jig.arcMode = -1;
        return false;
    }
    const sys::Point2d p = sys::PlanPointOf(end);
    jig.points.emplace_back(p, 0.0f);
    jig.arcMode = -1;
    sys::PolyVertex& earlier = jig.points[jig.points.size() - 2];
    sys::Point2d centre;
    if (CircleThrough3Points(earlier.point, jig.arcPoint, p, centre))
        earlier.bulge = static_cast<float>(ArcBulge(earlier.point, jig.arcPoint, p, centre));
    return true;
}

namespace {

// One answer to the prompt for the next point of a ramp's outline or centre line: a picked
// point joins the jig's points, a space after the first point closes an arc through three
// points, and anything else (another key, a typed text) is let go without a word; false when
// the prompt ends there (cancelled, or the arc's end not given).
bool TakeRampPoint(const sys::PromptPointResult& answer, sys::Editor& editor, CPDB_Jig& jig) {
    if (answer.Status() == kPicked) {
        jig.points.emplace_back(sys::PlanPointOf(answer), 0.0f);
    } else if (answer.Status() == kKey && answer.Key() == kSpace && !jig.points.empty()) {
        return CloseArc(editor, jig);
    } else if (answer.Status() == 0) {
        return false;
    }
    return true;
}

} // namespace

void MatchCentreLineBulges(std::vector<sys::PolyVertex>& centreLine, const std::vector<sys::PolyVertex>& outline) {
    if (outline.empty()) return;
    for (std::size_t k = 0; k + 1 < centreLine.size(); ++k) {
        sys::PolyVertex& edge = centreLine[k];
        if (std::fabs(edge.bulge) <= 0.001) continue;
        std::size_t j = 0;
        double least = std::numeric_limits<double>::max();
        for (std::size_t i = 0; i < outline.size(); ++i) {
            const double d = (outline[i].point - edge.point).LengthSquared();
            if (d < least) least = d, j = i;
        }
        if (least <= 100.0) continue;
        const std::size_t before = j == 0 ? outline.size() - 1 : j - 1;
        auto agrees = [&](float b) { return b * edge.bulge > 0 && std::fabs(b - edge.bulge) < 0.05; };
        if (agrees(outline[j].bulge))
            edge.bulge = outline[j].bulge;
        else if (agrees(outline[before].bulge))
            edge.bulge = outline[before].bulge;
    }
}

void OnFangZhiPDB() {
    const Session s = Open();
    if (s.database == nullptr || s.editor == nullptr) return;
    s.editor->SetStandardView(0);
    CPDB_Jig jig;
    while (true) {
        sys::PromptPointResult answer;
        s.editor->GetPoint(answer, jig.points.empty() ? L"指定坡道轮廓点" : L"指定坡道轮廓点或[空格]三点定弧", &jig);
        if (!TakeRampPoint(answer, *s.editor, jig)) break;
    }
    if (jig.points.size() < 3) return;
    if (!IsCounterClockwise(jig.points)) ReversePolyVertices(jig.points);
    CPaoDao_GouJian ramp;
    ramp.name = L"PDB_1";
    ramp.outline = jig.points;
    sys::Transaction* transaction = s.database->BeginTransaction();
    if (transaction == nullptr) return;
    auto* floor = static_cast<sys::BlockTable*>(transaction->GetObject(s.database->CurrentFloorId(), true));
    transaction->AddObject(&ramp);
    if (floor != nullptr) floor->AppendEntity(&ramp);
    transaction->Commit();
}

void OnFangZhiGJWPDB() {
    const Session s = Open();
    if (s.database == nullptr || s.editor == nullptr) return;
    s.editor->SetStandardView(0);
    // The start is a pick: any other answer, a typed text too, ends the command.
    sys::PromptPointResult answer;
    s.editor->GetPointPlain(answer, L"指定坡道中心线起点");
    if (answer.Status() != kPicked) return;
    CGuiJi_Jig jig;
    while (true) {
        if (!TakeRampPoint(answer, *s.editor, jig)) break;
        answer = sys::PromptPointResult();
        s.editor->GetPoint(answer, L"指定坡道中心线下一点或[空格]三点定弧", &jig);
    }
    if (jig.points.size() < 2 || jig.foundRamp == nullptr) return;
    const std::uint64_t id = jig.foundRamp->Handle();
    sys::Transaction* transaction = s.database->BeginTransaction();
    if (transaction == nullptr) return;
    auto* ramp = dynamic_cast<CPaoDao_GouJian*>(transaction->GetObject(id, true));
    if (ramp != nullptr) {
        ramp->centreLine = jig.points;
        MatchCentreLineBulges(ramp->centreLine, ramp->outline);
        ramp->trackPoints.clear();
        for (std::size_t i = 0; i < ramp->centreLine.size(); ++i) {
            RampTrackPoint p;
            p.position = static_cast<double>(i);
            ramp->trackPoints.push_back(p);
        }
    }
    transaction->Commit();
}

} // namespace haldric
