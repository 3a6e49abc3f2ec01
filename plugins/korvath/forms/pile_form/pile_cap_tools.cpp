/*
 * Runs the commands that place pile caps, cages and beam caps at picked points. A command fetches
 * a record from the form by window messages, builds a preview entity with its jig, and loops over
 * point prompts until the user stops. Each finished member is appended to the floor as a copy,
 * stored as the current entry and announced to the form, which adds it to its list.
 * PlaceCurrentEntry places an existing entry again, with the cap and cage routines told not to
 * reread the form.
 */
#include "plugins/korvath/forms/pile_form/pile_cap_tools.h"

#include <cmath>
#include <cwchar>
#include <string>
#include <vector>

#include "plugins/korvath/commands/draw/drawing_entities.h"
#include "plugins/korvath/common/command_hints.h"
#include "plugins/korvath/common/entity_operations.h"
#include "plugins/korvath/forms/foot_form/footing_pick.h"
#include "plugins/korvath/forms/pile_form/pile_cap_turn.h"
#include "plugins/korvath/forms/pile_form/pile_form.h"
#include "plugins/korvath/pilecaps/zrd_pile_beam_jig.h"
#include "plugins/korvath/pilecaps/zrd_pile_cage_jig.h"
#include "plugins/korvath/pilecaps/zrd_pile_jig.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/cad/cad_entity.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/plugin/picked_point.h"
#include "tolvek/sys/prompt/prompt_cad_entity_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace korvath {

namespace {

constexpr int kPileCapToolsKey = 3;
constexpr int kPileCapToolsSpace = 32;
constexpr int kF1 = 112;

// The module's prompt table: 0 the corners, 7 the insertion point's keys, 23 (empty) ends
// every tool.
constexpr int kCornersHint = 0;
constexpr int kInsertionHint = 7;
constexpr int kPileCapToolsEndHint = 23;

void EndStatus() { ShowCommandHint(kPileCapToolsEndHint); }

HWND FormWindow() { return ModulePileForm().Hwnd(); }

// The handle can outlive its window, so it is checked with IsWindow as well as for null.
bool FormGone() { return FormWindow() == nullptr || !IsWindow(FormWindow()); }
bool FormVisible() { return !FormGone() && ModulePileForm().IsVisible(); }
// The call waits for the form, so `record` may point to a local. Its type must be the one that
// message expects, since nothing checks it.
void Send(UINT message, void* record) { SendMessageW(FormWindow(), message, 0, reinterpret_cast<LPARAM>(record)); }

bool IsKey(const sys::PromptPointResult& answer, int key) {
    return answer.Status() == kPileCapToolsKey && answer.Key() == key;
}

// Members put down at picked insertion points until the user ends: space moves the jig's base
// point, F1 turns the next one by an angle asked at its point. `turn` takes that angle, and
// `placed` is told of each member the jig finished.
template <class Jig, class Turn, class Placed>
void PlaceAtPickedPoints(sys::Editor& editor, Jig& jig, Turn&& turn, Placed&& placed) {
    for (;;) {
        sys::PromptPointResult answer;
        const wchar_t* const prompt = jig.rotating ? L"指定点【旋转】" : L"指定点【正常】";
        editor.GetPoint(answer, prompt, &jig);
        // The form may be closed while the prompt waits. This test comes before any use of the
        // answer, because the steps after it send messages to the form.
        if (FormGone()) return;
        // Key answers are sorted out before the PickedPoint test, whose failure ends the tool.
        if (IsKey(answer, kPileCapToolsSpace)) {
            jig.NextBasePoint();
            continue;
        }
        if (IsKey(answer, kF1)) {
            jig.rotating = true;
            continue;
        }
        sys::Point2d at;
        if (!sys::PickedPoint(answer, &at)) break;
        // The point goes to the jig before the angle is asked, because the jig is also the preview
        // for that question. The turn is then applied before Finish, so the placed member has it.
        jig.AddPoint(at);
        if (jig.rotating) {
            double angle = 0.0;
            if (!AskPileCapTurn(editor, &jig, at, &angle)) break;
            turn(angle);
        }
        // A jig that cannot finish places nothing, and the user is asked for a point again.
        if (!jig.Finish()) continue;
        placed();
    }
    EndStatus();
}

// The command's own entity stays its preview; the floor receives a copy of it.
void AppendCopy(const ZrdPile& cap) {
    ZrdPile copy(cap.params);
    AppendEntityToFloor(&copy, nullptr);
}

void AppendCopy(const ZrdPileCage& cage) {
    ZrdPileCage copy(cage.params);
    AppendEntityToFloor(&copy, nullptr);
}

void AppendCopy(const ZrdPileBeam& cap) {
    ZrdPileBeam copy(cap.params);
    // The end points are not part of params, so the constructor does not carry them over.
    copy.start = cap.start;
    copy.end = cap.end;
    AppendEntityToFloor(&copy, nullptr);
}

// Any other kind, the cage and the beam cap included, is treated as rectangular.
int VisibleCapKind() {
    int kind = 0;
    Send(PileForm::kVisibleKind, &kind);
    return kind == PileForm::kStepped || kind == PileForm::kSloped ? kind : PileForm::kRectangular;
}

PileCapParams FormCapRecord(int kind) {
    PileCapParams record = PileCapParams::ForKind(kind);
    Send(PileForm::kCopyCapRecord, &record);
    return record;
}

// With `fixed` the record is placed as given and the form is not read, which is how list entries
// are placed. Otherwise `record` is refreshed from the form around each placement. A zero width or
// height places nothing.
void PileCapPlaceBySize(PileCapParams& record, bool fixed) {
    if (record.tiers[0].width == 0.0 || record.tiers[0].height == 0.0) return;
    sys::Editor* editor = sys::OpenEditor();
    if (editor == nullptr) return;
    ShowCommandHint(kInsertionHint);
    ZrdPile cap(record);
    ZrdPile::ZrdPileJig jig(ZrdPile::ZrdPileJig::kInsertionPoint, &cap);
    jig.rotating = false;
    PlaceAtPickedPoints(
        *editor, jig, [&](double angle) { cap.params.rotation = angle; },
        [&] {
            // The texts are read at the moment of placing, so the cap and its list entry take the
            // name the form holds now.
            if (!fixed) Send(PileForm::kReadCapTexts, &record);
            cap.params.name = record.name;
            AppendCopy(cap);
            // kAddCurrentEntry carries no record of its own, so the current entry must be set
            // before it is sent.
            CurrentPileEntry() = PileListEntry(record);
            Send(PileForm::kAddCurrentEntry, nullptr);
            // Read again after the entry is added, so the next cap starts from whatever the form
            // then holds.
            if (!fixed) Send(PileForm::kCopyCapRecord, &record);
            cap.SetParams(record);
        });
}

void PileCagePlaceBySize(PileCageSettings& record, bool fixed) {
    sys::Editor* editor = sys::OpenEditor();
    if (editor == nullptr) return;
    ShowCommandHint(kInsertionHint);
    ZrdPileCage cage(record);
    ZrdPileCage::ZrdPileCageJig jig(ZrdPileCage::ZrdPileCageJig::kInsertionPoint, &cage);
    PlaceAtPickedPoints(
        *editor, jig, [&](double angle) { cage.SetAngle(angle); },
        [&] {
            // Two different messages are used: this one reads the record for the cage being
            // placed, and kReadCageTexts below reads it for the next one.
            if (!fixed) Send(PileForm::kReadCageAdvance, &record);
            cage.params.name = record.name;
            AppendCopy(cage);
            CurrentPileEntry() = PileListEntry(record);
            Send(PileForm::kAddCurrentEntry, nullptr);
            if (!fixed) Send(PileForm::kReadCageTexts, &record);
            cage.params.Assign(record);
        });
}

void PileBeamDraw(PileBeamSettings& record) {
    sys::Editor* editor = sys::OpenEditor();
    if (editor == nullptr) return;
    ShowCommandHint(kInsertionHint);
    ZrdPileBeam cap;
    cap.params.Assign(record);
    ZrdPileBeam::ZrdPileBeamJig jig(&cap);
    for (;;) {
        sys::PromptPointResult first;
        sys::Point2d at;
        const bool started = sys::AskPickedPointPlain(*editor, L"指定起点", first, &at);
        if (FormGone()) return;
        if (!started) break;
        jig.SetPoint(at);
        sys::PromptPointResult second;
        bool ended = false;
        // Space changes the alignment and asks for the end point again, keeping the start. Any
        // other answer without a point ends the whole tool.
        for (;;) {
            ended = sys::AskPickedPoint(*editor, L"指定终点", &jig, second, &at);
            if (FormGone()) return;
            if (ended || !IsKey(second, kPileCapToolsSpace)) break;
            jig.NextAlignment();
        }
        if (!ended) break;
        jig.SetPoint(at);
        if (!jig.Finish()) continue;
        AppendCopy(cap);
        // The entry is made from the record, so it holds the beam cap's settings without the two
        // picked points. The record is not reread between beams, and all beams of one run share
        // its settings.
        CurrentPileEntry() = PileListEntry(record);
        Send(PileForm::kAddCurrentEntry, nullptr);
    }
    EndStatus();
}

} // namespace


void PileCapCornersCommand() {
    if (!FormVisible()) return;
    sys::Editor* editor = sys::OpenEditor();
    if (editor == nullptr) return;
    PileCapParams record = FormCapRecord(VisibleCapKind());
    ShowCommandHint(kCornersHint);
    // Done before the cap is built, and again at the end of each round, because kCopyCapRecord
    // fills the record anew.
    record.ClearSecondTierOffsets();
    ZrdPile cap(record);
    ZrdPile::ZrdPileJig jig(ZrdPile::ZrdPileJig::kTwoCorners, &cap);
    for (;;) {
        sys::PromptPointResult first;
        sys::Point2d at;
        const bool started = sys::AskPickedPointPlain(*editor, L"指定起点", first, &at);
        if (FormGone()) return;
        if (!started) break;
        jig.AddPoint(at);
        sys::PromptPointResult second;
        const bool ended = sys::AskPickedPoint(*editor, L"指定终点", &jig, second, &at);
        if (FormGone()) return;
        if (!ended) break;
        jig.AddPoint(at);
        if (!jig.Finish()) continue;
        Send(PileForm::kReadCapTexts, &record);
        cap.params.name = record.name;
        AppendCopy(cap);
        // The list shows the cap with the sizes its corners gave.
        CurrentPileEntry() = PileListEntry(cap.params);
        Send(PileForm::kAddCurrentEntry, nullptr);
        Send(PileForm::kCopyCapRecord, &record);
        record.ClearSecondTierOffsets();
        cap.SetParams(record);
    }
    EndStatus();
}

void PileCapSizeCommand() {
    if (!FormVisible()) return;
    PileCapParams record = FormCapRecord(VisibleCapKind());
    PileCapPlaceBySize(record, false);
}

void PileCageCornersCommand() {
    sys::Editor* editor = sys::OpenEditor();
    if (editor == nullptr) return;
    ShowCommandHint(kCornersHint);
    PileCageSettings record;
    Send(PileForm::kReadCageTexts, &record);
    ZrdPileCage cage(record);
    ZrdPileCage::ZrdPileCageJig jig(ZrdPileCage::ZrdPileCageJig::kTwoCorners, &cage);
    for (;;) {
        sys::PromptPointResult first;
        sys::Point2d at;
        if (!sys::AskPickedPointPlain(*editor, L"指定起点", first, &at)) break;
        jig.AddPoint(at);
        sys::PromptPointResult second;
        if (!sys::AskPickedPoint(*editor, L"指定终点", &jig, second, &at)) break;
        jig.AddPoint(at);
        if (!jig.Finish()) continue;
        Send(PileForm::kReadCageAdvance, &record);
        // The new name must reach the cage before record.Assign below, which would otherwise put
        // the previous name back into the record and the list entry.
        cage.params.name = record.name;
        AppendCopy(cage);
        // Brings the sizes given by the two corners into the record, so the list entry shows them.
        record.Assign(cage.params);
        CurrentPileEntry() = PileListEntry(record);
        Send(PileForm::kAddCurrentEntry, nullptr);
        Send(PileForm::kReadCageTexts, &record);
        cage.params.Assign(record);
    }
    EndStatus();
}

void PileCageSizeCommand() {
    PileCageSettings record;
    Send(PileForm::kReadCageTexts, &record);
    PileCagePlaceBySize(record, false);
}

void PileBeamDrawCommand() {
    if (!FormVisible()) return;
    PileBeamSettings record;
    Send(PileForm::kReadBeamText, &record);
    PileBeamDraw(record);
}

void PlaceCurrentEntry() {
    // A copy is needed: the placing routines keep a reference to their record while they overwrite
    // the current entry after every member.
    PileListEntry entry = CurrentPileEntry();
    switch (entry.kind) {
    case PileListEntry::kPileCap: PileCapPlaceBySize(entry.cap, true); break;
    case PileListEntry::kCage: PileCagePlaceBySize(entry.cage, true); break;
    case PileListEntry::kBeam: PileBeamDraw(entry.beam); break;
    default: break;
    }
}

void PlaceByPickedName() {
    if (!FormVisible()) return;
    sys::Application* app = sys::AppInstance();
    sys::Editor* editor = sys::OpenEditor();
    if (app == nullptr || editor == nullptr) return;
    std::vector<PileListEntry> entries;
    Send(PileForm::kCopyEntries, &entries);
    if (entries.empty()) return;
    app->ShowPrompt(L"①拾取名称；");
    sys::PromptCadEntityResult answer;
    editor->GetCadEntity(answer, L"拾取名称", &IsDrawingTextEntity);
    // Names are kept in the order of the entries, so the index found among them also picks the
    // entry.
    std::vector<std::wstring> names;
    for (const PileListEntry& entry : entries)
        names.push_back(entry.Name());
    const int found = EntryNamedBy(names, PickedNameText(answer, 256));
    if (found >= 0) {
        // PlaceCurrentEntry reads the current entry, so the match is stored there first.
        CurrentPileEntry() = entries[static_cast<std::size_t>(found)];
        PlaceCurrentEntry();
    }
    EndStatus();
}

} // namespace korvath
