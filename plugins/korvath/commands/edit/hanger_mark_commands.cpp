// "BDJIN" and "BDGU": hanger bar and hanger stirrup marks placed by hand at a picked point
// of a span, or found at every crossing of the selected beams (F1 switches).
//
//   space: next insertion mode, typed text: width             status 1: marks found
//                 +------+                                          +------+
//                 v      |                 F1                       v      |
//   start --> MANUAL (point prompt) ----------------------> AUTOMATIC (beam selection)
//                 |      ^   point on a span: one mark         |
//                 |      +------------------------------------- F1
//                 +-- anything else --> END <-- anything else --+
#include <cstdio>
#include <cwchar>

#include "plugins/korvath/commands/edit/auto_hanger_marks.h"
#include "plugins/korvath/commands/edit/beam_kou_jig.h"
#include "plugins/korvath/commands/edit/beam_rebar_clear.h"
#include "plugins/korvath/commands/edit/command_access.h"
#include "plugins/korvath/commands/edit/edit_commands.h"
#include "plugins/korvath/common/command_hints.h"
#include "plugins/korvath/common/display_toggles.h"
#include "plugins/korvath/common/leading_number.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction_scope.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace korvath {

namespace {

constexpr int kHangerBarHint = 12;
constexpr int kHangerStirrupHint = 1300;
constexpr int kHangerMarkCommandsEndHint = 23;
constexpr int kStartWidth = 300;
constexpr int kSmallestWidth = 100;
constexpr int kLargestWidth = 10000;
constexpr std::size_t kPromptCapacity = 200;

// The hanger-mark toggle is on while the command runs; it goes off again only when this
// command was the one that switched it on.
class HangerMarksShown {
public:
    HangerMarksShown() : switched_(ModuleDisplayToggles().beamHangers == 0) { ModuleDisplayToggles().beamHangers = 1; }
    ~HangerMarksShown()
    {
        if (switched_) ModuleDisplayToggles().beamHangers = 0;
    }
    HangerMarksShown(const HangerMarksShown&) = delete;
    HangerMarksShown& operator=(const HangerMarksShown&) = delete;

private:
    bool switched_;
};

// The mark's width typed at the point prompt: its leading number cut to whole millimetres,
// held to 100～10000 (9999.9 stays 9999).
int TypedWidth(const std::wstring& text)
{
    const int width = LeadingWholeNumber(text);
    return width < kSmallestWidth ? kSmallestWidth : width > kLargestWidth - 1 ? kLargestWidth : width;
}

void PlaceAt(sys::Database& database, std::uint64_t id, const SpanHit& hit, int kind)
{
    sys::TransactionScope scope(database);
    if (scope.Get() == nullptr) return;
    if (ZrdFoucs* beam = OpenUnlockedBeam(*scope.Get(), id)) {
        if (kind == BeamKouJig::kHangerBar) {
            DropCitations(*beam, *scope.Get(), false);
            beam->PlaceMark(hit, kind);
        } else {
            beam->PlaceMark(hit, kind);
            DropCitations(*beam, *scope.Get(), false);
        }
    }
    scope.Commit();
}

enum class HangerNext { kAsk, kSwitch, kEnd };

HangerNext ManualStep(sys::Database& database, sys::Editor& editor, BeamKouJig& jig)
{
    if (jig.kind == BeamKouJig::kHangerStirrup) ShowCommandHint(kHangerStirrupHint);
    wchar_t prompt[kPromptCapacity];
    std::swprintf(prompt, kPromptCapacity, L"请选择要放置的位置[%d] 【F1】:自动识别梁口", jig.width);
    sys::PromptPointResult answer;
    editor.GetPoint(answer, prompt, &jig);
    if (answer.Status() == 3 && answer.Key() == kKeySpace) {
        jig.NextInsertMode();
        return HangerNext::kAsk;
    }
    if (answer.Status() == 3 && answer.Key() == kKeyF1) return HangerNext::kSwitch;
    if (answer.Status() == 2 && !answer.TypedText().empty()) {
        // Any text typed is the width, a pair of coordinates too.
        jig.width = TypedWidth(answer.TypedText());
        return HangerNext::kAsk;
    }
    if (answer.Status() != 1) return HangerNext::kEnd;
    sys::Point3d picked;
    answer.GetPoint(picked);
    sys::Point2d p(picked.x, picked.y);
    sys::Point2d direction(1, 0);
    SpanHit hit;
    const std::uint64_t id = BeamKouJig::HitBeam(p, direction, &hit);
    if (id == 0) return HangerNext::kAsk;
    hit.along += BeamKouJig::CentreOffset(jig.insertMode, jig.width);
    hit.width = jig.width;
    PlaceAt(database, id, hit, jig.kind);
    return HangerNext::kAsk;
}

HangerNext AutomaticStep(sys::Database& database, sys::Editor& editor, int kind)
{
    sys::PromptEntitysResult selection;
    editor.GetEntities(selection, L"选择梁构件 【F1】:手动放置", kBeamFilter);
    if (selection.Status() == 3 && selection.Key() == kKeyF1) return HangerNext::kSwitch;
    if (selection.Status() != 1) return HangerNext::kEnd;
    // The placement commits the transaction itself.
    if (sys::Transaction* transaction = database.BeginTransaction()) AutoPlaceHangerMarks(*transaction, selection, kind);
    return HangerNext::kAsk;
}

void RunHangerCommand(int kind)
{
    HangerMarksShown shown;
    if (kind == BeamKouJig::kHangerBar) ShowCommandHint(kHangerBarHint);
    sys::Database* database = CommandDatabase();
    sys::Editor* editor = CommandEditor();
    BeamKouJig jig(kind, kStartWidth);
    bool manual = true;
    while (database != nullptr && editor != nullptr) {
        const HangerNext next = manual ? ManualStep(*database, *editor, jig) : AutomaticStep(*database, *editor, kind);
        if (next == HangerNext::kEnd) break;
        if (next == HangerNext::kSwitch) manual = !manual;
    }
    ShowCommandHint(kHangerMarkCommandsEndHint);
}

} // namespace

void BDJIN() { RunHangerCommand(BeamKouJig::kHangerBar); }

void BDGU() { RunHangerCommand(BeamKouJig::kHangerStirrup); }

} // namespace korvath
