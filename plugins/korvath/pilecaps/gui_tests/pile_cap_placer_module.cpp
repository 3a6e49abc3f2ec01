// A module for the on-screen pile-cap tests: the pile-cap classes and small commands that
// drive the placement jigs from the editor's point prompts (a cap by two corners, a cage at
// an insertion point, a beam-type cap along a picked line) and one that adds the five kinds
// side by side. The pile-cap form whose tools place caps in the program is not part of the
// module yet; these stand in for its buttons.
#include "plugins/korvath/common/entity_operations.h"
#include "plugins/korvath/footingcalc/register_footing_calculations.h"
#include "plugins/korvath/pilecaps/zrd_pile_beam_jig.h"
#include "plugins/korvath/pilecaps/zrd_pile_cage_jig.h"
#include "plugins/korvath/pilecaps/zrd_pile_jig.h"
#include "plugins/korvath/pilecaps/zrd_pile_rebar.h"
#include "plugins/korvath/pilecaps/zrd_pile_rect_rebar.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/app/entry_point.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace {

constexpr int kPicked = 1;
constexpr int kKey = 3;
constexpr int kSpace = 32;

// 0 cancelled, 1 a point, 2 the space key.
int Pick(sys::Editor& editor, const wchar_t* prompt, sys::DrawJig* jig, sys::Point2d* out) {
    sys::PromptPointResult answer;
    editor.GetPoint(answer, prompt, jig);
    if (answer.Status() == kKey && answer.Key() == kSpace) return 2;
    if (answer.Status() != kPicked) return 0;
    sys::Point3d p;
    answer.GetPoint(p);
    *out = {p.x, p.y};
    return 1;
}

void PileByCorners() {
    sys::Editor* editor = sys::OpenEditor();
    if (editor == nullptr) return;
    korvath::ZrdPile cap;
    korvath::ZrdPile::ZrdPileJig jig(korvath::ZrdPile::ZrdPileJig::kTwoCorners, &cap);
    for (;;) {
        sys::Point2d a, b;
        if (Pick(*editor, L"指定起点", &jig, &a) != 1) return;
        jig.AddPoint(a);
        if (Pick(*editor, L"指定终点", &jig, &b) != 1) return;
        jig.AddPoint(b);
        if (!jig.Finish()) continue;
        korvath::ZrdPile copy(cap.params);
        korvath::AppendEntityToFloor(&copy, nullptr);
    }
}

void CageAtPoint() {
    sys::Editor* editor = sys::OpenEditor();
    if (editor == nullptr) return;
    korvath::ZrdPileCage cage;
    korvath::ZrdPileCage::ZrdPileCageJig jig(korvath::ZrdPileCage::ZrdPileCageJig::kInsertionPoint, &cage);
    for (;;) {
        sys::Point2d p;
        const int got = Pick(*editor, L"指定点", &jig, &p);
        if (got == 0) return;
        if (got == 2) {
            jig.NextBasePoint();
            continue;
        }
        jig.AddPoint(p);
        if (!jig.Finish()) continue;
        korvath::ZrdPileCage copy(cage.params);
        korvath::AppendEntityToFloor(&copy, nullptr);
    }
}

void BeamAlongLine() {
    sys::Editor* editor = sys::OpenEditor();
    if (editor == nullptr) return;
    korvath::ZrdPileBeam cap;
    korvath::ZrdPileBeam::ZrdPileBeamJig jig(&cap);
    for (;;) {
        sys::Point2d a, b;
        if (Pick(*editor, L"指定起点", nullptr, &a) != 1) return;
        jig.SetPoint(a);
        int got = 0;
        while ((got = Pick(*editor, L"指定终点", &jig, &b)) == 2)
            jig.NextAlignment();
        if (got == 0) return;
        jig.SetPoint(b);
        if (!jig.Finish()) continue;
        korvath::ZrdPileBeam copy(cap.params);
        copy.start = cap.start;
        copy.end = cap.end;
        korvath::AppendEntityToFloor(&copy, nullptr);
    }
}

// Rectangular, stepped and sloped caps, a beam-type cap and a cage in a row along x, each
// with its bars computed.
void FiveKinds() {
    sys::Document* document = sys::OpenDocument();
    sys::Transaction* t = document != nullptr && document->GetDatabase() != nullptr
                              ? document->GetDatabase()->BeginTransaction()
                              : nullptr;
    if (t == nullptr) return;
    for (int kind = 0; kind < 3; ++kind) {
        korvath::PileCapParams p = korvath::PileCapParams::ForKind(kind);
        p.tiers[0].x = -6000.0 + 2500.0 * kind;
        p.tiers[0].y = 0.0;
        korvath::ZrdPile cap(p);
        korvath::AppendEntityToFloor(&cap, t);
    }
    korvath::ZrdPileBeam beam;
    beam.start = {1500, 700};
    beam.end = {4500, 700};
    korvath::AppendEntityToFloor(&beam, t);
    korvath::ZrdPileCage cage;
    cage.params.x = 5500;
    korvath::AppendEntityToFloor(&cage, t);
    t->Commit();
}

} // namespace

QUARNEL_PLUGIN_ENTRY int EntryPoint(int code, void* argument)
{
    if (code == 1 && argument != nullptr) {
        auto* host = static_cast<sys::Application*>(argument);
        sys::SetAppInstance(host);
        // Its pile beams are calculated with this copy's calculation, handed over as the module does.
        korvath::RegisterFootingCalculations();
        host->RegisterEntityClass(&korvath::ZrdPile::ClassDesc);
        host->RegisterEntityClass(&korvath::ZrdPileBeam::ClassDesc);
        host->RegisterEntityClass(&korvath::ZrdPileCage::ClassDesc);
        host->RegisterEntityClass(&korvath::ZrdPileRebar::ClassDesc);
        host->RegisterEntityClass(&korvath::ZrdPileRectRebar::ClassDesc);
        host->RegisterCommand("PileByCorners", &PileByCorners);
        host->RegisterCommand("CageAtPoint", &CageAtPoint);
        host->RegisterCommand("BeamAlongLine", &BeamAlongLine);
        host->RegisterCommand("PileFiveKinds", &FiveKinds);
    } else if (code == 2) {
        sys::SetAppInstance(nullptr);
    }
    return 1;
}
