/*
 * Asks for picks, selections or typed text on the calling thread, then hands the change to the
 * owner window through RunOnUiThread. The form's barType and barCount are shared state: prompts
 * show the bar type, typed answers change it, and the next pick uses the result. Drawing changes
 * go between BeginRecord and EndRecord, and dots or stirrups about to change pass through
 * RecordModify first. New dots come from NewDot and belong to the canvas once added;
 * AssignStubLevels or SpreadBarRing then settles them. Both deleting commands end in
 * RemoveChosenItems.
 */
#include "plugins/pellimor/detail_editor/bar_edit_commands.h"

#include <memory>
#include <string>

#include "plugins/pellimor/detail_editor/bar_answers.h"
#include "plugins/pellimor/detail_editor/bian_kuang_tu_y.h"
#include "plugins/pellimor/detail_editor/da_yang_quick.h"
#include "plugins/pellimor/detail_editor/dian_jin_tu_y.h"
#include "plugins/pellimor/detail_editor/draw_zhu_jin.h"
#include "plugins/pellimor/detail_editor/editor_prompts.h"
#include "plugins/pellimor/detail_editor/form_da_yang.h"
#include "plugins/pellimor/detail_editor/gu_jin_tu_y.h"
#include "plugins/pellimor/detail_editor/outlined_detail_canvas.h"
#include "plugins/pellimor/detail_editor/yin_xian_bz_tu_y.h"
#include "tolvek/sys/plugin/show_host_prompt.h"

namespace pellimor {

namespace {

// The bar type typed at a prompt, a refusal or a rounding said on the prompt line.
void ApplyBarTypeAnswerAloud(sys::GradeDiameter& barType, const std::wstring& typed) {
    std::wstring said;
    ApplyBarTypeAnswer(barType, typed.c_str(), &said);
    if (!said.empty()) sys::ShowHostPrompt(said.c_str());
}

constexpr int kSingleBarPreview = 1;
constexpr float kBarLineSnap = 12.0f;
// Below the circle's top vertex, where new ring dots wait to be spread.
constexpr double kRingDrop = 40;

// Outlines pass the filter, but ModifyBars keeps only the dots; an outline picked alone leaves the
// dot list empty and so leads to the branches that add bars.
bool IsBarDotOrOutline(sys::QuickDraw::IShape* shape) {
    return dynamic_cast<DianJin_TuY*>(shape) != nullptr || dynamic_cast<BianKuang_TuY*>(shape) != nullptr;
}

// Type codes 1 to 6: everything but outlines and the frame chains.
bool IsDeletable(sys::QuickDraw::IShape* shape) {
    auto* item = dynamic_cast<Parent_Shapedata*>(shape);
    return item != nullptr && item->ItemType() >= 1 && item->ItemType() <= 6;
}

// The diameter is replaced on a copy, so the form's own bar type stays as it was typed.
sys::GradeDiameter WholeMillimetres(sys::GradeDiameter barType) {
    barType.diameter = static_cast<std::uint8_t>(barType.DiameterInt());
    return barType;
}

std::unique_ptr<DianJin_TuY> NewDot(DaYang_Quick& canvas, sys::GradeDiameter barType, const sys::Point2d& p,
                                    bool high) {
    auto dot = std::make_unique<DianJin_TuY>(
        DianJin_Base(static_cast<float>(p.x), static_cast<float>(p.y), high, WholeMillimetres(barType)));
    dot->ownerDrawing = &canvas;
    return dot;
}

// The levels of every dot may change: all are recorded first.
void RecordAllDots(DaYang_Quick& canvas) {
    std::vector<DianJin_TuY*> dots;
    canvas.CollectBarDots(dots);
    for (DianJin_TuY* dot : dots)
        canvas.RecordModify(dot);
}

// Points on the window's border count as inside.
bool Inside(const sys::Bound2d& box, const sys::Point2d& p) {
    return p.x >= box.min.x && p.x <= box.max.x && p.y >= box.min.y && p.y <= box.max.y;
}

// The existing dots are recorded before the new one joins them, so only old dots are recorded as
// modified. On a circle the picked point does not settle the place, since SpreadBarRing runs over
// the ring; elsewhere p is moved to the bar line within the snap tolerance, and the dot follows it
// before the levels are assigned.
void PlaceOneBar(DaYang_Quick& canvas, BianKuang_TuY& outline, sys::GradeDiameter barType, sys::Point2d p) {
    RecordAllDots(canvas);
    auto dot = NewDot(canvas, barType, p, true);
    // The raw pointer is kept because release() hands the dot to the canvas, while its position is
    // still to be set.
    DianJin_TuY* added = dot.get();
    canvas.AddShape(dot.release());
    if (outline.IsCircle()) {
        canvas.SpreadBarRing();
        return;
    }
    canvas.SnapToBarLine(p, kBarLineSnap);
    added->SetPosition(p);
    canvas.AssignStubLevels();
}

// The cases are tried in order. Chosen dots only have their spec set, and box and barCount are not
// used. With none chosen, a circle gets barCount more dots, and any other outline gets dots at the
// bar-line corners inside box.
void ModifyChosen(DaYang_Quick& canvas, BianKuang_TuY& outline, const std::vector<DianJin_TuY*>& dots,
                  const sys::Bound2d& box, sys::GradeDiameter barType, int barCount) {
    if (!dots.empty()) {
        for (DianJin_TuY* dot : dots) {
            canvas.RecordModify(dot);
            dot->SetSpec(WholeMillimetres(barType));
        }
        return;
    }
    if (outline.IsCircle()) {
        RecordAllDots(canvas);
        // Every new dot starts at x = 0, 40 below Vertex(1): with that vertex at y = 300 they
        // start at 260. Fewer than two vertices give y = 0. The high flag alternates, so four bars
        // go in as false, true, false, true, all on one spot until SpreadBarRing runs.
        const double y = outline.VertexCount() > 1 ? outline.Vertex(1).vertex.point.y - kRingDrop : 0;
        for (int i = 0; i < barCount; ++i)
            canvas.AddShape(NewDot(canvas, barType, {0, y}, i % 2 == 1).release());
        canvas.SpreadBarRing();
        return;
    }
    // Corner bars at the bar line's corners in the window.
    bool added = false;
    // k counts edges, not dots added, so a corner's starting level depends on its place along the
    // bar line: corners 0, 1 and 3 in the window start with high as false, true and true.
    int k = 0;
    for (const auto& edge : outline.Edges()) {
        sys::Point2d start;
        edge->GetStart(start);
        if (Inside(box, start)) {
            auto dot = NewDot(canvas, barType, start, k % 2 == 1);
            // An overlapping dot is never released, so its unique_ptr frees it. The existing dots
            // are recorded once, just before the first addition; a window with no free corner thus
            // records no dot and leaves the levels alone.
            if (!canvas.BarDotOverlaps(*dot)) {
                if (!added) RecordAllDots(canvas);
                canvas.AddShape(dot.release());
                added = true;
            }
        }
        ++k;
    }
    if (added) canvas.AssignStubLevels();
}

} // namespace

void PlaceBars(sys::QuickDraw* quick) {
    DaYang_Quick* canvas = OutlinedDetailCanvas(quick);
    if (canvas == nullptr) return;
    Form_DaYang& form = *canvas->ownerWindow;
    Draw_ZhuJin jig;
    jig.mode = kSingleBarPreview;
    jig.form = &form;
    for (;;) {
        std::wstring prompt;
        // The lambda fills prompt by reference and the next call reads it, so the work must be
        // finished when RunOnUiThread returns. Building the prompt on each pass lets it show a bar
        // type typed on the last one.
        form.RunOnUiThread([&] { prompt = PlaceBarPrompt(form.barType); });
        sys::Point2d p;
        std::wstring typed;
        // A typed text is the bar type's answer.
        const int answer = canvas->GetPointWithJig(prompt.c_str(), &jig, &p, &typed);
        if (answer != 1 && answer != 2) return;
        form.RunOnUiThread([&] {
            canvas->BeginRecord();
            // The outline is looked up for each answer, so no pointer to it is held across a
            // prompt; a pick without an outline adds nothing.
            BianKuang_TuY* outline = canvas->FirstOutline();
            if (answer == 1 && outline != nullptr) PlaceOneBar(*canvas, *outline, form.barType, p);
            if (answer == 2) ApplyBarTypeAnswerAloud(form.barType, typed);
            canvas->EndRecord();
            canvas->Redraw();
        });
    }
}

void ModifyBars(sys::QuickDraw* quick) {
    DaYang_Quick* canvas = OutlinedDetailCanvas(quick);
    if (canvas == nullptr) return;
    Form_DaYang& form = *canvas->ownerWindow;
    for (;;) {
        std::wstring prompt;
        form.RunOnUiThread([&] { prompt = ModifyBarsPrompt(form.barType); });
        std::vector<sys::QuickDraw::IShape*> chosen;
        std::wstring typed;
        sys::Bound2d box;
        const int answer = canvas->GetShapes(prompt.c_str(), &IsBarDotOrOutline, &chosen, &typed, &box);
        if (answer == 0) return;
        form.RunOnUiThread([&] {
            // A typed answer returns before BeginRecord, so a new bar type opens no undo step here
            // and is used from the next selection on.
            if (answer == 2) {
                ApplyBarTypeAnswerAloud(form.barType, typed);
                return;
            }
            BianKuang_TuY* outline = canvas->FirstOutline();
            if (outline == nullptr) return;
            std::vector<DianJin_TuY*> dots;
            for (sys::QuickDraw::IShape* shape : chosen)
                if (auto* dot = dynamic_cast<DianJin_TuY*>(shape)) dots.push_back(dot);
            canvas->BeginRecord();
            ModifyChosen(*canvas, *outline, dots, box, form.barType, form.barCount);
            canvas->EndRecord();
            canvas->Redraw();
        });
    }
}

void RemoveChosenItems(DaYang_Quick& canvas, const std::vector<sys::QuickDraw::IShape*>& chosen,
                       bool keepCircles) {
    const BianKuang_TuY* outline = canvas.FirstOutline();
    const bool keep = keepCircles && outline != nullptr && outline->IsCircle();
    canvas.BeginRecord();
    for (sys::QuickDraw::IShape* shape : chosen) {
        // The list is filtered again because this function can also be called with shapes that
        // were not selected through IsDeletable.
        if (!IsDeletable(shape)) continue;
        if (auto* stirrup = dynamic_cast<GuJin_TuY*>(shape);
            stirrup != nullptr && keep && stirrup->IsCircle())
            continue;
        if (auto* annotation = dynamic_cast<YinXianBZ_TuY*>(shape)) {
            // Its stirrups follow the drawing again, and are recorded so that undo brings
            // their notations back.
            std::vector<GuJin_TuY*> stirrups;
            canvas.CollectStirrups(stirrups);
            for (GuJin_TuY* stirrup : stirrups)
                if (stirrup->linkedAnnotation == annotation) canvas.RecordModify(stirrup);
            annotation->ClearLinkedStirrups();
        }
        // IsDeletable has already shown that this cast succeeds. The removal comes last because an
        // annotation is still needed above to find and clear its stirrups.
        canvas.RemoveShapeUnlinked(dynamic_cast<Parent_Shapedata*>(shape));
    }
    canvas.EndRecord();
    canvas.Redraw();
}

void DeleteItems(sys::QuickDraw* quick) {
    auto* canvas = dynamic_cast<DaYang_Quick*>(quick);
    if (canvas == nullptr || canvas->ownerWindow == nullptr) return;
    std::vector<sys::QuickDraw::IShape*> chosen;
    std::wstring typed;
    // One selection, one removal: unlike PlaceBars and ModifyBars this does not loop, and any
    // answer but 1 ends it with nothing removed.
    if (canvas->GetShapes(L"选择对象", &IsDeletable, &chosen, &typed, nullptr) != 1) return;
    canvas->ownerWindow->RunOnUiThread([&] { RemoveChosenItems(*canvas, chosen, true); });
}

void DeleteSelection(sys::QuickDraw* quick) {
    auto* canvas = dynamic_cast<DaYang_Quick*>(quick);
    if (canvas == nullptr || canvas->ownerWindow == nullptr) return;
    std::vector<sys::QuickDraw::IShape*> chosen;
    std::wstring typed;
    // The shapes already chosen, else a selection waited for.
    int answer = canvas->GetShapes(nullptr, &IsDeletable, &chosen, &typed, nullptr);
    if (answer != 1) answer = canvas->GetShapes(L"", &IsDeletable, &chosen, &typed, nullptr);
    if (answer != 1) return;
    // With keepCircles false, circular stirrups are removed too, even on a circular outline where
    // DeleteItems would pass over them.
    canvas->ownerWindow->RunOnUiThread([&] { RemoveChosenItems(*canvas, chosen, false); });
}

} // namespace pellimor
