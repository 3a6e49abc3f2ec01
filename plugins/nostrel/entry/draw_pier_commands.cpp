#include "plugins/nostrel/entry/draw_pier_commands.h"

#include <cmath>
#include <cwchar>
#include <string>

#include "plugins/nostrel/common/command_context.h"
#include "plugins/nostrel/common/host_access.h"
#include "plugins/nostrel/entry/outline_pick.h"
#include "plugins/nostrel/entry/pier_jig.h"
#include "plugins/nostrel/entry/raft_form.h"
#include "plugins/nostrel/raft/spec_pair.h"
#include "plugins/nostrel/raft/zrd_zd.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/plugin/answered_plan_point.h"
#include "tolvek/sys/plugin/notation_text.h"
#include "tolvek/sys/plugin/picked_point.h"
#include "tolvek/sys/plugin/rebar_alt_spacing_spec.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace nostrel {

namespace {

constexpr int kPicked = 1;
constexpr int kDrawPierCommandsTyped = 2;
constexpr int kKey = 3;
constexpr int kSpaceKey = 32;
constexpr int kF1Key = 112;
constexpr double kDegree = 0.01745329238474369;
// |cos| above which a text runs along a pier axis.
constexpr double kParallelCos = 0.997;
constexpr int kXBars = 16;
constexpr int kYBars = 17;

std::uint16_t WholeSize(double v) {
    const double t = std::trunc(v);
    if (!(t > 0)) return 0;
    return t > 65535.0 ? 65535 : static_cast<std::uint16_t>(t);
}

// The pier onto the current floor through a transaction of its own.
bool AddToFloor(sys::Database& database, ZrdZD& pier) {
    sys::Transaction* transaction = database.BeginTransaction();
    if (transaction == nullptr) return false;
    auto* floor = dynamic_cast<sys::BlockTable*>(transaction->GetObject(database.CurrentFloorId(), true));
    bool added = false;
    if (floor != nullptr && transaction->AddObject(&pier) != 0) {
        floor->AppendEntity(&pier);
        added = true;
    }
    transaction->Commit();
    return added;
}

bool NumberPier(ZrdZD& pier, const RaftPanelLink& panel) {
    return panel.applyPierTemplate ? panel.applyPierTemplate(pier, true) : false;
}

} // namespace

std::wstring PierPointPrompt(bool rotating) {
    return std::wstring(L"指定点【") + (rotating ? L"旋转" : L"正常") + L"】";
}

int ReadSpecsFromDrawing(ZrdZD& pier, double angle, sys::Editor& editor, const sys::Bound2d& box) {
    sys::PromptCadEntitysResult texts;
    editor.GetCadEntitiesInBox(texts, box, TextEntityFilter);
    const sys::Point2d d(std::cos(angle), std::sin(angle));
    const sys::Point2d p = d.Perpendicular();
    int taken = 0;
    for (int i = 0; i < texts.Count(); ++i) {
        sys::CadEntity* item = texts.At(i);
        if (!TextEntityFilter(item)) continue;
        const auto* text = static_cast<const sys::CadText*>(item);
        const sys::Point2d t(std::cos(text->Angle()), std::sin(text->Angle()));
        std::wstring content = text->Text();
        sys::NormalizeNotationText(content);
        sys::RebarAltSpacingSpec spec;
        spec.Parse(content.c_str());
        if (!IsValidAltSpec(spec)) continue;
        int layer = 0;
        if (std::abs(t.Dot(d)) > kParallelCos)
            layer = kXBars;
        else if (std::abs(t.Dot(p)) > kParallelCos)
            layer = kYBars;
        if (layer == 0) continue;
        wchar_t notation[sys::RebarAltSpacingSpec::kFormatCapacity] = {};
        if (spec.Format(notation, true) == 0) continue;
        pier.SetBarsFromText(notation, layer);
        ++taken;
    }
    return taken;
}

int PlacePierLoop(sys::Editor& editor, sys::Database& database, ZrdZD& pier, const RaftPanelLink& panel) {
    ShowCommandStatus(L"【空格键】切换插入点；【F1】切换旋转模式；");
    XZDJig jig(&pier, true);
    int placed = 0;
    for (;;) {
        sys::PromptPointResult answer;
        editor.GetPoint(answer, PierPointPrompt(jig.rotateMode != 0).c_str(), &jig);
        if (answer.Status() == kKey && answer.Key() == kSpaceKey) {
            jig.NextInsertionMode();
            continue;
        }
        if (answer.Status() == kKey && answer.Key() == kF1Key) {
            jig.rotateMode = jig.rotateMode != 0 ? 0 : 1;
            continue;
        }
        // Only a pick places: anything else, a typed text too, ends the command.
        if (answer.Status() != kPicked) break;
        jig.SetBasePoint(sys::PlanPointOf(answer));
        sys::PromptPointResult last = answer;
        if (jig.rotateMode != 0) {
            // A picked point is the point the pier turns toward; a typed text the angle in
            // degrees, the number at its start ("45度" is 45°, a text that is no number 0°).
            editor.GetPoint(last, L"输入角度/指定插入点", &jig);
            if (last.Status() == kPicked) {
                const sys::Point2d to = sys::PlanPointOf(last) - jig.basePoint;
                if (to.x != 0 || to.y != 0) pier.SetRotation(to.Normalized().Angle());
            } else if (last.Status() == kDrawPierCommandsTyped && !last.TypedText().empty()) {
                pier.SetRotation(sys::ReadTypedDecimal(last.TypedText().c_str()) * kDegree);
            } else {
                break;
            }
        }
        // The numbered copy of the template brings the template's place and axes: the pier
        // keeps its own.
        const sys::Point2d at = pier.insertPoint;
        const sys::Point2d xAxis = pier.xAxis;
        const sys::Point2d yAxis = pier.yAxis;
        const bool recognise = NumberPier(pier, panel);
        pier.insertPoint = at;
        pier.xAxis = xAxis;
        pier.yAxis = yAxis;
        if (recognise) {
            std::vector<sys::Point2d> corners;
            pier.GetPlanOutline(&corners);
            const sys::Bound2d box(corners.data(), static_cast<int>(corners.size()));
            ReadSpecsFromDrawing(pier, pier.xAxis.Angle(), editor, box);
            pier.insertPoint = at;
            pier.xAxis = xAxis;
            pier.yAxis = yAxis;
        }
        // A typed angle is kept: the pier stays on the base point, moved only to the reference
        // point held; a point picked places (or turns) it.
        if (last.Status() == kPicked)
            jig.Apply(sys::PlanPointOf(last));
        else if (jig.insertionMode != 0)
            jig.InsertionOffset(nullptr, true);
        if (AddToFloor(database, pier)) ++placed;
        if (panel.refreshList) panel.refreshList();
        // The next pier starts unturned, held at the same reference point.
        const int mode = jig.insertionMode;
        pier.SetRotation(0);
        XZDJig next(&pier, true);
        CopyPierJigState(jig, next);
        jig.insertionMode = mode;
    }
    ShowCommandStatus(L"");
    return placed;
}

int PierRectangleLoop(sys::Editor& editor, sys::Database& database, const RaftPanelLink& panel) {
    ShowCommandStatus(L"?点取矩形的对角点");
    ShowCommandStatus(L"①点取矩形的对角点");
    ZrdZD pier;
    if (panel.applyPierTemplate) panel.applyPierTemplate(pier, false);
    XZDJig jig(&pier, false);
    int placed = 0;
    for (;;) {
        sys::PromptPointResult start;
        sys::Point2d at;
        if (!sys::AskPickedPoint(editor, L"指定起点", nullptr, start, &at)) break;
        jig.SetBasePoint(at);
        sys::PromptPointResult end;
        if (!sys::AskPickedPoint(editor, L"指定终点", &jig, end, &at)) break;
        const sys::Bound2d box(jig.basePoint, at);
        const bool recognise = NumberPier(pier, panel);
        if (recognise) ReadSpecsFromDrawing(pier, pier.xAxis.Angle(), editor, box);
        pier.insertPoint = box.min;
        // Along the x axis by the box's width, along the y axis by its height.
        pier.length = WholeSize(box.Width());
        pier.width = WholeSize(box.Height());
        if (AddToFloor(database, pier)) ++placed;
        jig.basePointSet = 0;
    }
    if (panel.refreshList) panel.refreshList();
    ShowCommandStatus(L"");
    return placed;
}

void PlacePier() {
    if (!RaftFormVisible()) return;
    const CommandContext c = OpenCommandContext();
    if (c.database == nullptr || c.editor == nullptr) return;
    const RaftPanelLink panel = ModuleRaftPanelLink();
    ZrdZD pier;
    if (panel.applyPierTemplate) panel.applyPierTemplate(pier, false);
    PlacePierLoop(*c.editor, *c.database, pier, panel);
}

void DrawPierRectangle() {
    if (!RaftFormVisible()) return;
    const CommandContext c = OpenCommandContext();
    if (c.database == nullptr || c.editor == nullptr) return;
    PierRectangleLoop(*c.editor, *c.database, ModuleRaftPanelLink());
}

} // namespace nostrel
