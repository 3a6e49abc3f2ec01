// The edit commands that restyle and place rows and move their ends: 格式刷, 复制 (bar rows),
// 端部, 延伸 and 锚固. Like the other commands, every change is one undo record of the
// canvas under the editor's shapes lock, and the command bodies prompt on the canvas's
// command thread.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>
#include <string>

#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/common/floor_queries.h"
#include "plugins/korvath/editor/anchorage_end_case.h"
#include "plugins/korvath/editor/bar_edit_keywords.h"
#include "plugins/korvath/editor/beam_edit_canvas.h"
#include "plugins/korvath/editor/beam_edit_commands.h"
#include "plugins/korvath/editor/beam_edit_form.h"
#include "plugins/korvath/editor/editor_announcements.h"
#include "plugins/korvath/editor/editor_state.h"
#include "plugins/korvath/editor/recorded_edit.h"
#include "plugins/korvath/editor/quick_edit_shape.h"
#include "plugins/korvath/editor/quick_kua_shape.h"
#include "plugins/korvath/editor/span_calculators.h"
#include "plugins/korvath/editor/quick_pillar_shape.h"
#include "plugins/korvath/editor/quick_plan_view_shape.h"
#include "plugins/korvath/editor/quick_rebar_row_shape.h"
#include "plugins/korvath/editor/rebar_shape_jig.h"
#include "plugins/korvath/editor/quick_ring_shape.h"
#include "plugins/korvath/editor/stirrup_zone_split.h"
#include "plugins/korvath/recognition/span_annotation_text.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/rules/rule_variables.h"
#include "plugins/korvath/supports/beam_support.h"

namespace korvath {

namespace {

using IShape = sys::QuickDraw::IShape;

QuickRebarRowShape* BeamEditCommandsToolsAsRow(IShape* shape) {
    return dynamic_cast<QuickRebarRowShape*>(shape);
}
BeamEditCanvas* BeamEditCommandsToolsAsEditCanvas(sys::QuickDraw* canvas) {
    return dynamic_cast<BeamEditCanvas*>(canvas);
}

bool IsEndEditableShape(IShape* shape) {
    QuickRebarRowShape* row = BeamEditCommandsToolsAsRow(shape);
    return row != nullptr && row->rowKind != QuickRebarRowShape::kHaunch;
}

bool IsSpanShape(IShape* shape) { return EditShapeKind(shape) == QuickEditShape::kSpan; }

// Where the first and the last point of the row's first bar lie along the beam, as the
// spans and supports of the layout are measured.
bool BarExtent(const QuickRebarRowShape& row, double& s, double& e) {
    if (row.barRecord.lines.empty() || row.barRecord.lines.front().path.size() < 2) return false;
    const BarPolyline& path = row.barRecord.lines.front().path;
    const BeamEditorState& state = EditorState();
    s = state.AlongAxis(path.front().x, path.front().y);
    e = state.AlongAxis(path.back().x, path.back().y);
    return true;
}

// The drawn point where the row's straight part starts (or ends) and the outward unit
// direction there: of the drawn polyline's first (or last) segment, or, with straightPart,
// of the straight part's own first (or last) segment.
bool DrawnEnd(const QuickRebarRowShape& row, bool atStart, bool straightPart, sys::Point2d& p, sys::Point2d& outward) {
    const sys::Point2d* at = atStart ? row.StartReference() : row.EndReference();
    const auto& outline = row.outline;
    if (at == nullptr || outline.size() < 2) return false;
    p = *at;
    const std::size_t i = static_cast<std::size_t>(at - outline.data());
    sys::Point2d d;
    if (!straightPart)
        d = atStart ? outline[0].Subtract(outline[1]) : outline[outline.size() - 1].Subtract(outline[outline.size() - 2]);
    else if (atStart ? i + 1 < outline.size() : i > 0)
        d = atStart ? outline[i].Subtract(outline[i + 1]) : outline[i].Subtract(outline[i - 1]);
    const double length = d.Length();
    if (length <= 0) return false;
    outward = d.Multiply(1.0 / length);
    return true;
}

int ConcreteGradeOf(const BeamEditCanvas& canvas) { return canvas.beam != nullptr ? canvas.beam->ConcreteGrade() : 0; }

// The spec of the end: at the start a set spec of the first joint.
RebarSpec EndSpec(const RebarShapeEdit& record, bool atStart) {
    if (atStart && !record.joints.empty() && record.joints.front().spec.diameter != 0) return record.joints.front().spec;
    return record.spec;
}

// A support's extent along the beam: its outlines' x range (its own when it has none).
ExtendSupport SupportExtent(const QuickPillarShape& support) {
    ExtendSupport out{support.Left(), support.Right(), support.endKind};
    bool first = true;
    for (const auto& ring : support.outlines)
        for (const sys::Point2d& p : ring) {
            out.x0 = first ? p.x : std::min(out.x0, p.x);
            out.x1 = first ? p.x : std::max(out.x1, p.x);
            first = false;
        }
    return out;
}

std::vector<ExtendSupport> SupportExtents(const BeamEditCanvas& canvas) {
    std::vector<ExtendSupport> out;
    for (const QuickPillarShape* support : canvas.SupportShapes()) out.push_back(SupportExtent(*support));
    std::sort(out.begin(), out.end(), [](const ExtendSupport& a, const ExtendSupport& b) { return a.x0 < b.x0; });
    return out;
}

// The supports as an end of direction u finds itself in them: by the x range the layout gave
// each, or, for an end that turns vertical, by the x extent of its drawn outline.
std::vector<ExtendSupport> SupportsHoldingEnds(const BeamEditCanvas& canvas, const sys::Point2d& u) {
    if (std::fabs(u.y) >= 0.997) return SupportExtents(canvas);
    std::vector<ExtendSupport> out;
    for (const QuickPillarShape* support : canvas.SupportShapes())
        out.push_back({std::min(support->Left(), support->Right()), std::max(support->Left(), support->Right()),
                       support->endKind});
    std::sort(out.begin(), out.end(), [](const ExtendSupport& a, const ExtendSupport& b) { return a.x0 < b.x0; });
    return out;
}

std::vector<QuickKuaShape*> SpansInOrder(const BeamEditCanvas& canvas) {
    std::vector<QuickKuaShape*> spans;
    canvas.SortShapesByRow(nullptr, nullptr, nullptr, nullptr, &spans);
    std::sort(spans.begin(), spans.end(), [](QuickKuaShape* a, QuickKuaShape* b) { return a->Left() < b->Left(); });
    return spans;
}

// The anchorage of a straight bar of the row at one end of a span, by the beam rules and the
// support list at that end: the end case is 1 at the beam's ends, 3 beside a free end, 2
// between spans, 0 without support.
int SpanEndAnchorage(const BeamEditCanvas& canvas, const QuickRebarRowShape& row, const std::vector<QuickKuaShape*>& spans,
                     std::size_t i, bool atStart, double supportWidth) {
    const QuickKuaShape& span = *spans[i];
    const bool support = SpanEndHeld(span, atStart);
    if (!support) return 0;
    const bool otherFree = !SpanEndHeld(span, !atStart);
    const bool beamEnd = atStart ? i == 0 : i + 1 == spans.size();
    const int endCase = otherFree ? 3 : beamEnd ? 1 : 2;
    const BeamRebarCalculator* calculator = CalculatorOfSpan(span);
    const SpanEnd* list = calculator != nullptr ? &(atStart ? calculator->leftEnd : calculator->rightEnd) : nullptr;
    return SupportAnchorage(canvas.beam, row.rowKind, EndSpec(row.barRecord, atStart), endCase, list,
                            SpanTorsionBars(canvas.beam, span), static_cast<int>(supportWidth),
                            static_cast<int>(std::fabs(span.Right() - span.Left())));
}

// The lap of a top bar: a through bar's (kind code 1) by its own rule, others by the lap
// joint's formula.
int BarLapLength(const BeamEditCanvas& canvas, const QuickRebarRowShape& row, RebarSpec spec) {
    const BeamSettings& rules = ModuleBeamSettings();
    const int c = ConcreteGradeOf(canvas);
    int lap = 0;
    if (row.barRecord.positionCode == 1) {
        rules.ThroughBarLap(c, spec, canvas.beam != nullptr ? canvas.beam->Kind() : BeamKind{0}, &lap);
        return lap;
    }
    JointType joint = kJointLap;
    const bool kindL = canvas.beam != nullptr && canvas.beam->Kind() == kBeamKindL;
    return rules.EvaluateBeamBarRule(row.rowKind, c, false, kindL, spec, &joint, nullptr);
}

const ExtendSupport* SupportHolding(const std::vector<ExtendSupport>& supports, double x, std::size_t* index) {
    for (std::size_t k = 0; k < supports.size(); ++k)
        if (supports[k].x0 <= x && x <= supports[k].x1) {
            if (index != nullptr) *index = k;
            return &supports[k];
        }
    return nullptr;
}

} // namespace

bool IsFormattableShape(IShape* shape) {
    QuickRebarRowShape* row = BeamEditCommandsToolsAsRow(shape);
    return row != nullptr && row->barRecord.positionCode < 5;
}

bool IsCopySourceShape(IShape* shape) { return IsSpanShape(shape) || IsFormattableShape(shape); }

int BeamEditFormatRows(BeamEditCanvas& canvas, const QuickRebarRowShape& reference,
                       const std::vector<QuickRebarRowShape*>& targets) {
    std::vector<QuickRebarRowShape*> changed;
    for (QuickRebarRowShape* target : targets)
        if (target != nullptr && target != &reference && IsFormattableShape(target)) changed.push_back(target);
    if (changed.empty() || reference.barRecord.lines.empty()) return 0;
    RecordedEdit(canvas, EditSelection::kCleared, [&] {
        for (QuickRebarRowShape* target : changed) {
            canvas.RecordModify(target);
            target->barRecord.ApplyFormat(reference.barRecord);
            target->modified = true;
            target->Rebuild(true);
        }
    });
    return static_cast<int>(changed.size());
}

QuickRebarRowShape* BeamEditPasteRow(BeamEditCanvas& canvas, const QuickRebarRowShape& source, int position) {
    RebarShapeEdit copy = source.barRecord;
    copy.positionCode = source.barRecord.positionCode == 6 ? 6 : 5;
    if (source.rowKind == QuickRebarRowShape::kSide)
        for (RebarShapeLine& line : copy.lines) line.flags = 0;
    copy.y = position;
    auto row = std::make_unique<QuickRebarRowShape>(copy, source.rowKind);
    QuickRebarRowShape* made = row.get();
    RecordedEdit(canvas, EditSelection::kCleared, [&] {
        row->colour = 0xFFFFFF;
        row->startSpan = source.startSpan;
        row->endSpan = source.endSpan;
        row->modified = true;
        row->Rebuild(true);
        canvas.AddShape(row.release());
    });
    return made;
}

bool BeamEditPasteAnnotation(BeamEditCanvas& canvas, QuickKuaShape& span, int code, const std::wstring& text) {
    const int index = QuickKuaShape::AnnotationIndex(code);
    if (index < 0 || span.annotations[static_cast<std::size_t>(index)] == text) return false;
    BeamSpanModel* model = canvas.beam != nullptr ? canvas.beam->GetSpan(span.serial) : nullptr;
    EditorState().WithShapes([&] {
        canvas.BeginRecord();
        canvas.RecordReplace(&span, span.Clone(nullptr));
        span.annotations[static_cast<std::size_t>(index)] = text;
        if (model != nullptr) {
            SetAnnotationText(*model, code, text, canvas.beam);
            // The item shows what the span model made of the text.
            model->AnnotationText(span.annotations[static_cast<std::size_t>(index)], QuickKuaShape::AnnotationLetter(code));
        }
        canvas.EndRecord();
    });
    canvas.Redraw();
    return true;
}

std::wstring BarEndPrompt(int endKind) {
    switch (endKind) {
    case 0: return L"选择钢筋端部[删]";
    case 9: return L"选择钢筋端部[135°]";
    case 10: return L"选择钢筋端部[套]";
    case 11: return L"选择钢筋端部[反套]";
    case 12: return L"选择钢筋端部[丝]";
    case 13: return L"选择钢筋端部[反丝]";
    case 14: return L"选择钢筋端部[机]";
    default: return L"选择钢筋端部";
    }
}

bool BeamEditSetBarEndAt(BeamEditCanvas& canvas, QuickRebarRowShape& row, const sys::Point2d& at, int endKind) {
    if (endKind < 0 || endKind > 14) return false;
    double s = 0, e = 0;
    if (!BarExtent(row, s, e)) return false;
    const std::optional<bool> picked = row.EndAt(at);
    if (!picked) return false;
    const bool atStart = *picked;
    // The bends of the drop-down's rows 2 to 8 on a computed or added row stand as high as
    // the smaller section height of the span under that end (400 without one).
    int height = 400;
    if (endKind >= 2 && endKind <= 8 && row.barRecord.positionCode <= 5) {
        const std::vector<QuickKuaShape*> spans = SpansInOrder(canvas);
        const double end = atStart ? s : e;
        const QuickKuaShape* under = nullptr;
        for (const QuickKuaShape* span : spans)
            if (under == nullptr && end <= span->Right() + 1) under = span;
        if (under == nullptr && !spans.empty()) under = spans.back();
        const BeamCalcContext* context = CurrentEditorContext();
        if (under != nullptr && context != nullptr && under->serial >= 0 &&
            static_cast<std::size_t>(under->serial) < context->calculators.size() &&
            context->calculators[static_cast<std::size_t>(under->serial)] != nullptr) {
            const int low = context->calculators[static_cast<std::size_t>(under->serial)]->section.MinHeight();
            if (low > 0) height = low;
        }
    }
    RecordedEdit(canvas, EditSelection::kCleared, [&] {
        canvas.RecordModify(&row);
        const int before = row.HookReach(atStart);
        row.barRecord.SetEndShape(atStart, endKind, 0, height);
        row.Rebuild(true);
        const int after = row.HookReach(atStart);
        // An end shape that reaches further out than the old one shortens the bar by the
        // difference, so that the bar keeps its outer extent; the joints keep their places
        // on the bar. The change is held against the piece at the treated end: with joints,
        // the first piece's length says nothing of what the far end can give up.
        int total = 0, withHook = 0;
        row.barRecord.StretchLength(atStart ? 0 : static_cast<int>(row.barRecord.joints.size()), &total, &withHook, false);
        if ((before != 0 || after != 0) && after - before > 0 && after - before < total)
            row.barRecord.MoveEnd(atStart ? after - before : before - after, atStart);
        row.modified = true;
        row.Rebuild(true);
    });
    return true;
}

PickedEnd PickedEndOf(const QuickRebarRowShape& row, double x, double fraction) {
    double s = 0, e = 0;
    if (!BarExtent(row, s, e)) return PickedEnd::None;
    const double t = (e - s) * fraction + 1;
    if (x < s + t) return PickedEnd::Start;
    if (x > e - t) return PickedEnd::Finish;
    return PickedEnd::None;
}

bool BeamEditExtendRow(BeamEditCanvas& canvas, QuickRebarRowShape& picked, bool atStart, int dx, QuickPlanViewShape* view) {
    if (picked.barRecord.lines.empty() || dx == 0) return false;
    RecordedEdit(canvas, EditSelection::kCleared, [&] {
        // A bar picked in plan view is extended alone, as a row of its own.
        QuickRebarRowShape* split = view != nullptr && view->OwnerRow() == &picked ? canvas.SplitOffBar(*view) : nullptr;
        QuickRebarRowShape& row = split != nullptr ? *split : picked;
        if (&row == &picked) canvas.RecordModify(&row);
        // MoveEnd counts along the bar: outward is backward at the start.
        row.barRecord.MoveEnd(atStart ? -dx : dx, atStart);
        row.modified = true;
        row.Rebuild(true);
    });
    return true;
}

std::optional<int> ExtensionByRules(const ExtendRuleInputs& in, double px, bool atStart) {
    const ExtendSpan* v = nullptr;
    for (const ExtendSpan& span : in.spans)
        if (span.x0 <= px && px <= span.x1) v = &span;
    std::size_t k = 0;
    const ExtendSupport* s = SupportHolding(in.supports, px, &k);
    if (v == nullptr && s == nullptr) return std::nullopt;
    if (s != nullptr && s->endCode == (atStart ? 1 : 2)) return std::nullopt;
    const auto whole = [](double value) { return static_cast<int>(value); };
    const double c = in.cover;
    // A cantilever's free end: out to the cover from it.
    if (v != nullptr && !(atStart ? v->startSupport : v->endSupport))
        return whole(atStart ? px - (v->x0 + c) : v->x1 - c - px);
    // The span after and before a support, counted from the first span's start support.
    const bool firstFree = !in.spans.empty() && !in.spans.front().startSupport;
    const auto spanAt = [&](long long index) -> const ExtendSpan* {
        return index >= 0 && index < static_cast<long long>(in.spans.size()) ? &in.spans[static_cast<std::size_t>(index)]
                                                                              : nullptr;
    };
    const long long after = static_cast<long long>(k) + (firstFree ? 1 : 0);
    if (in.group == 1) {
        if (v != nullptr) {
            const double b = std::fabs(v->x1 - v->x0) * 0.3333333;
            const double lap = in.lap;
            if (px == v->x1) return std::nullopt;
            if (px < v->x0 + b)
                return whole(atStart ? px - (v->x0 - v->startAnchorage) : v->x1 - b + lap - px);
            if (px < v->x1 - b) return whole(atStart ? px - (v->x0 + b - lap) : v->x1 - b + lap - px);
            return whole(atStart ? px - (v->x0 + b - lap) : v->x1 + v->endAnchorage - px);
        }
        const ExtendSpan* w = spanAt(atStart ? after - 1 : after);
        if (w == nullptr) return std::nullopt;
        const double third = std::fabs(w->x1 - w->x0) * 0.3333333;
        if (atStart) return whole(!w->startSupport ? px - (w->x0 + c) : px - (w->x1 - third));
        return whole(!w->endSupport ? w->x1 - c - px : w->x0 + third - px);
    }
    if (s != nullptr) v = spanAt(after);
    if (v == nullptr) return std::nullopt;
    return whole(atStart ? px - (v->x0 - v->startAnchorage) : v->x1 + v->endAnchorage - px);
}

int ExtensionFromText(const std::wstring& text, int diameter, int la, int lae) {
    RuleVariables variables;
    variables["la"] = la;
    variables["lae"] = lae;
    variables["d"] = diameter;
    const double value = EvaluateRuleText(text, variables);
    return value == DBL_MAX ? 0 : static_cast<int>(value);
}

bool BeamEditResetAnchorageEnd(BeamEditCanvas& canvas, QuickRebarRowShape& picked, bool atStart, double faceX,
                               int anchorage, bool hook, int hookLength, int sectionHeight, QuickPlanViewShape* view) {
    double s = 0, e = 0;
    if (!BarExtent(picked, s, e)) return false;
    if (view != nullptr && view->OwnerRow() != &picked) view = nullptr;
    RecordedEdit(canvas, EditSelection::kCleared, [&] {
        // A bar picked in plan view is re-anchored alone, as a row of its own.
        QuickRebarRowShape* split = view != nullptr ? canvas.SplitOffBar(*view) : nullptr;
        QuickRebarRowShape& row = split != nullptr ? *split : picked;
        if (&row == &picked) canvas.RecordModify(&row);
        BarExtent(row, s, e);
        // Along the bar from its start: a positive move shortens at the start and lengthens
        // at the finish.
        const int move = static_cast<int>(atStart ? (faceX - anchorage) - s : (faceX + anchorage) - e);
        RebarShapeEdit& record = row.barRecord;
        RebarShapeCode& code = atStart ? record.startShape : record.endShape;
        code.Clear();
        if (hook && hookLength > 0) {
            const int height = sectionHeight > 0                                       ? sectionHeight
                               : canvas.beam != nullptr ? canvas.beam->notation.Section.height
                                                        : 0;
            RebarShapeCode::BuildEnd(&code, 0, height, record.spec.DiameterMm(), hookLength, record.Kind() - 1);
        }
        if (move != 0) record.MoveEnd(move, atStart);
        // At the finish the joints reaching beyond the new straight length (the face plus
        // the anchorage, from the straight start) go: a joint's place along the bar counts
        // the gaps and the lengths of the joints before it.
        if (!atStart) {
            const double limit = faceX + anchorage - s;
            double at = 0;
            for (std::size_t k = 0; k < record.joints.size(); ++k) {
                at += record.joints[k].gap;
                if (at + record.joints[k].length > limit) {
                    record.joints.erase(record.joints.begin() + static_cast<std::ptrdiff_t>(k), record.joints.end());
                    break;
                }
                at += record.joints[k].length;
            }
        }
        row.modified = true;
        row.Rebuild(true);
    });
    return true;
}

bool BeamEditSplitStirrupAt(BeamEditCanvas& canvas, const sys::Point2d& point) {
    QuickRingShape* rings = nullptr;
    for (QuickRingShape* shape : canvas.RingShapes())
        if (PointOnStirrupLines(shape->zoneLines, point)) {
            rings = shape;
            break;
        }
    if (rings == nullptr) return false;
    std::vector<ShapeStirrupZone> zones = rings->zones;
    if (!SplitStirrupZoneAt(zones, rings->zoneLines, point)) return false;
    const QuickKuaShape* span = nullptr;
    for (QuickKuaShape* candidate : SpansInOrder(canvas))
        if (candidate->serial == rings->spanIndex) span = candidate;
    RecordedEdit(canvas, EditSelection::kCleared, [&] {
        canvas.RecordModify(rings);
        rings->zones = std::move(zones);
        // The split zones are zones of their own: the span takes them and its stirrups are
        // laid again, as after a zone edited by its grip, or both halves would go on
        // describing the whole zone's stirrups.
        rings->zonesEdited = true;
        canvas.RegenerateStirrups(*rings);
        if (span != nullptr && !span->axis.empty()) {
            // Laid out again at the level it had: the span axis's highest point moved by the
            // shape's offset.
            double high = span->axis.front().y;
            for (const sys::Point2d& p : span->axis) high = std::max(high, p.y);
            rings->Rebuild(high + rings->yOffset, *span, EditorState().mode);
        }
    });
    return true;
}

void BeamEditMoveStirrup(sys::QuickDraw* canvas) {
    BeamEditCanvas* edit = BeamEditCommandsToolsAsEditCanvas(canvas);
    if (edit == nullptr) return;
    const AnnouncedOperation announced(18);
    for (;;) {
        sys::Point2d at;
        if (edit->GetPoint(L"指定新箍筋位置", &at, nullptr) != 1) return;
        BeamEditSplitStirrupAt(*edit, at);
    }
}

void BeamEditFormatPainter(sys::QuickDraw* canvas) {
    BeamEditCanvas* edit = BeamEditCommandsToolsAsEditCanvas(canvas);
    if (edit == nullptr) return;
    const AnnouncedOperation announced(5);
    IShape* picked = nullptr;
    sys::Point2d at;
    std::wstring text;
    if (edit->GetShape(L"选择参照钢筋", &IsFormattableShape, &picked, &at, &text) != 1) return;
    QuickRebarRowShape* reference = BeamEditCommandsToolsAsRow(picked);
    if (reference == nullptr) return;
    for (;;) {
        std::vector<IShape*> chosen;
        if (edit->GetShapes(L"选择目标钢筋", &IsFormattableShape, &chosen, &text, nullptr) != 1) return;
        std::vector<QuickRebarRowShape*> targets;
        for (IShape* shape : chosen)
            if (QuickRebarRowShape* row = BeamEditCommandsToolsAsRow(shape)) targets.push_back(row);
        BeamEditFormatRows(*edit, *reference, targets);
    }
}

void BeamEditCopy(sys::QuickDraw* canvas) {
    BeamEditCanvas* edit = BeamEditCommandsToolsAsEditCanvas(canvas);
    if (edit == nullptr) return;
    const AnnouncedOperation announced(1);
    const auto place = [&](QuickRebarRowShape& source) {
        sys::Point2d at;
        RebarShapeJig jig(source);
        if (edit->GetPointWithJig(L"指定放置位置", &jig, &at, nullptr) != 1) return;
        BeamEditPasteRow(*edit, source, static_cast<int>(at.y));
    };
    // The item under the pick goes onto the items picked on spans after it, until a prompt
    // is answered with anything but a pick.
    const auto pasteAnnotation = [&](const QuickKuaShape& source, const sys::Point2d& at) {
        const int code = source.AnnotationAt(*edit, at);
        const std::wstring copied = source.AnnotationText(code).substr(0, 255);
        if (code == 0 || copied.empty()) return;
        const std::wstring prompt = L"去粘贴 " + copied;
        for (;;) {
            IShape* target = nullptr;
            sys::Point2d to;
            std::wstring typed;
            if (edit->GetShape(prompt.c_str(), &IsSpanShape, &target, &to, &typed) != 1) return;
            if (auto* span = dynamic_cast<QuickKuaShape*>(target))
                BeamEditPasteAnnotation(*edit, *span, span->AnnotationAt(*edit, to), copied);
        }
    };
    if (edit->preselection.size() == 1 && edit->preselection.front() != nullptr)
        if (QuickRebarRowShape* row = BeamEditCommandsToolsAsRow(edit->preselection.front()->shape))
            place(*row);
    edit->preselection.clear();
    for (;;) {
        IShape* picked = nullptr;
        sys::Point2d at;
        std::wstring text;
        if (edit->GetShape(L"选择复制钢筋或原位标注", &IsCopySourceShape, &picked, &at, &text) != 1) return;
        if (QuickRebarRowShape* row = BeamEditCommandsToolsAsRow(picked)) place(*row);
        if (auto* span = dynamic_cast<QuickKuaShape*>(picked)) pasteAnnotation(*span, at);
    }
}

void BeamEditSetBarEnd(sys::QuickDraw* canvas) {
    BeamEditCanvas* edit = BeamEditCommandsToolsAsEditCanvas(canvas);
    if (edit == nullptr || edit->endKind < 0) return;
    const AnnouncedOperation announced(15);
    for (;;) {
        IShape* picked = nullptr;
        sys::Point2d at;
        std::wstring text;
        if (edit->GetShape(BarEndPrompt(edit->endKind).c_str(), &IsEndEditableShape, &picked, &at, &text) != 1) return;
        if (QuickRebarRowShape* row = BeamEditCommandsToolsAsRow(picked))
            BeamEditSetBarEndAt(*edit, *row, at, edit->endKind);
    }
}

bool BeamEditExtendAt(BeamEditCanvas& canvas, QuickRebarRowShape& row, double x, const std::wstring& typed,
                      QuickPlanViewShape* view) {
    const PickedEnd end = PickedEndOf(row, x, 0.3333);
    if (end == PickedEnd::None) return false;
    const bool atStart = end == PickedEnd::Start;
    sys::Point2d p, u;
    if (!DrawnEnd(row, atStart, false, p, u)) return false;
    const double px = p.x;
    const std::vector<ExtendSupport> holding = SupportsHoldingEnds(canvas, u);
    const RebarSpec spec = EndSpec(row.barRecord, atStart);
    std::optional<int> dx;
    if (!typed.empty()) {
        // An end standing in a support anchors in the floor's column concrete, any other in
        // the beam's.
        const bool inSupport = SupportHolding(holding, px, nullptr) != nullptr;
        const int c = inSupport ? FloorConcreteGrade(0, kFamilyColumn) : ConcreteGradeOf(canvas);
        const BeamSettings& rules = ModuleBeamSettings();
        dx = ExtensionFromText(typed, spec.DiameterMm(), rules.AnchorageFactorLength(c, spec, true),
                               rules.AnchorageFactorLength(c, spec, false));
    } else {
        ExtendRuleInputs in;
        in.group = row.rowKind;
        in.supports = holding;
        // The supports' widths as drawn, for the anchorage rules.
        const std::vector<ExtendSupport> drawn = SupportExtents(canvas);
        const std::vector<QuickKuaShape*> spans = SpansInOrder(canvas);
        for (std::size_t i = 0; i < spans.size(); ++i) {
            ExtendSpan span{spans[i]->Left(), spans[i]->Right(), SpanEndHeld(*spans[i], true), SpanEndHeld(*spans[i], false)};
            const ExtendSupport* left = SupportHolding(drawn, span.x0, nullptr);
            const ExtendSupport* right = SupportHolding(drawn, span.x1, nullptr);
            span.startAnchorage = SpanEndAnchorage(canvas, row, spans, i, true, left ? left->x1 - left->x0 : 0);
            span.endAnchorage = SpanEndAnchorage(canvas, row, spans, i, false, right ? right->x1 - right->x0 : 0);
            in.spans.push_back(span);
        }
        in.lap = BarLapLength(canvas, row, spec);
        // Kept from a cantilever's free end: the cover the calculation keeps there (悬挑梁保护层).
        in.cover = ModuleBeamSettings().cantileverCover;
        dx = ExtensionByRules(in, px, atStart);
    }
    return dx && BeamEditExtendRow(canvas, row, atStart, *dx, view);
}

namespace {

// The spans in x order as chains: a span joins the first chain whose first span's calculator
// is its owner calculator, else starts one. Without the calculation each span is a chain.
std::vector<AnchorageChain> AnchorageChains(const std::vector<QuickKuaShape*>& spans) {
    std::vector<AnchorageChain> chains;
    std::vector<BeamRebarCalculator*> heads;
    for (QuickKuaShape* span : spans) {
        BeamRebarCalculator* calculator = CalculatorOfSpan(*span);
        BeamRebarCalculator* owner = calculator != nullptr ? calculator->Owner() : nullptr;
        const AnchorageSpanEnds ends{SpanEndHeld(*span, true), SpanEndHeld(*span, false),
                                     owner != nullptr && owner != calculator};
        std::size_t j = 0;
        while (j < heads.size() && (owner == nullptr || heads[j] != owner)) ++j;
        if (j == heads.size()) {
            heads.push_back(calculator);
            chains.emplace_back();
        }
        chains[j].push_back(ends);
    }
    return chains;
}

// The first span (start end) or the last (finish end) of a chain, found among the spans in
// x order by counting the chains' lengths.
const QuickKuaShape* ChainSpan(const std::vector<QuickKuaShape*>& spans, const std::vector<AnchorageChain>& chains,
                               std::size_t chain, bool first) {
    std::size_t at = 0;
    for (std::size_t j = 0; j < chain; ++j) at += chains[j].size();
    if (!first) at += chains[chain].size() - 1;
    return at < spans.size() ? spans[at] : nullptr;
}

// The support list that a bar end at V anchors in, for its class and concrete grade: at a
// start end the owner calculator's start (V's own beside a free end), at a finish end V's
// finish; none without the calculation.
struct AnchorageSupportLists {
    const SpanEnd* classList = nullptr;
    const SpanEnd* gradeList = nullptr;
};
AnchorageSupportLists SupportListsAt(const QuickKuaShape& v, bool atStart, int endCase) {
    BeamRebarCalculator* calculator = CalculatorOfSpan(v);
    if (calculator == nullptr) return {};
    if (!atStart) return {&calculator->rightEnd, &calculator->rightEnd};
    const SpanEnd& owner = calculator->Owner()->leftEnd;
    return {endCase == 3 ? &calculator->leftEnd : &owner, &owner};
}

// The support list whose depth a hooked end fills: the owner's start list at a start end,
// V's own finish list at a finish end; none without the calculation.
const SpanEnd* DepthListAt(const QuickKuaShape& v, bool atStart) {
    BeamRebarCalculator* calculator = CalculatorOfSpan(v);
    if (calculator == nullptr) return nullptr;
    return atStart ? &calculator->Owner()->leftEnd : &calculator->rightEnd;
}

// How far the top of the span beside V on that side stands below V's (0 when it does not,
// when there is none, or without the calculation).
int LowerNeighbourStep(const std::vector<QuickKuaShape*>& spans, const QuickKuaShape& v, bool atStart) {
    const auto at = std::find(spans.begin(), spans.end(), &v);
    if (at == spans.end()) return 0;
    const std::size_t i = static_cast<std::size_t>(at - spans.begin());
    if (atStart ? i == 0 : i + 1 >= spans.size()) return 0;
    const BeamRebarCalculator* own = CalculatorOfSpan(v);
    const BeamRebarCalculator* next = CalculatorOfSpan(*spans[atStart ? i - 1 : i + 1]);
    if (own == nullptr || next == nullptr || next->topLevel >= own->topLevel) return 0;
    return static_cast<int>(static_cast<long long>(own->topLevel) - next->topLevel);
}

} // namespace

bool BeamEditResetAnchorageAt(BeamEditCanvas& canvas, QuickRebarRowShape& row, double x,
                               const std::optional<AnchorageKeyword>& keyword, QuickPlanViewShape* view) {
    if (view != nullptr && view->OwnerRow() != &row) view = nullptr;
    const PickedEnd end = PickedEndOf(row, x, 0.5);
    if (end == PickedEnd::None) return false;
    const bool atStart = end == PickedEnd::Start;
    // P, the end of the straight part, and m, its outward direction, where the supports'
    // outlines lie: along the beam and across it.
    const std::size_t bars = row.barRecord.lines.size();
    // The bar picked in plan view, else the row's first bar, gives the end.
    const int n = static_cast<int>(bars);
    const std::size_t bar = view != nullptr && n > 0 ? static_cast<std::size_t>(((view->barIndex % n) + n) % n) : 0;
    if (bar >= bars || row.barRecord.lines[bar].path.size() < 2) return false;
    const auto& path = row.barRecord.lines[bar].path;
    const BeamEditorState& state = EditorState();
    const sys::Point3d& endPoint = atStart ? path.front() : path.back();
    const sys::Point3d& innerPoint = atStart ? path[1] : path[path.size() - 2];
    const sys::Point2d p = state.ToLayout(endPoint.x, endPoint.y);
    const sys::Point2d inner = state.ToLayout(innerPoint.x, innerPoint.y);
    sys::Point2d m{p.x - inner.x, p.y - inner.y};
    const double norm = std::hypot(m.x, m.y);
    if (norm <= 0) return false;
    m = {m.x / norm, m.y / norm};

    std::vector<QuickPillarShape*> supports = canvas.SupportShapes();
    std::sort(supports.begin(), supports.end(), [](const QuickPillarShape* a, const QuickPillarShape* b) {
        return SupportExtent(*a).x0 < SupportExtent(*b).x0;
    });
    // The support is found from the pick along the straight part to its end; at an end that
    // turns vertical, from the end itself.
    sys::Point2d pick{x, p.y};
    if (std::fabs(m.y) > 0.997) pick = p;
    const double reach = (p.x - pick.x) * m.x + (p.y - pick.y) * m.y;
    std::size_t k = 0;
    while (k < supports.size() && !supports[k]->HoldsEnd(pick, m, std::max(reach, 0.0))) ++k;
    if (k == supports.size()) return false;
    const QuickPillarShape& support = *supports[k];
    const std::vector<QuickKuaShape*> spans = SpansInOrder(canvas);
    const std::vector<AnchorageChain> chains = AnchorageChains(spans);
    const std::optional<AnchorageEnd> place = AnchorageEndAt(chains, k, supports.size(), atStart);
    if (!place) return false;
    const QuickKuaShape* v = ChainSpan(spans, chains, place->chain, atStart);
    if (v == nullptr) return false;

    const RebarShapeCode& code = atStart ? row.barRecord.startShape : row.barRecord.endShape;
    const bool hook = keyword ? keyword->hook : code.SegmentCount() == 0;
    const RebarSpec spec = EndSpec(row.barRecord, atStart);
    const int d = spec.DiameterMm();
    const AnchorageSupportLists lists = SupportListsAt(*v, atStart, place->endCase);
    const int listGrade = lists.gradeList != nullptr ? lists.gradeList->EndConcreteGrade() : 0;
    const int c = listGrade != 0 ? listGrade : ConcreteGradeOf(canvas);
    const int supportClass = lists.classList != nullptr ? SupportClassOf(*lists.classList) : 2;
    // V's section's greater height, for the hook rules and the bend (the beam's without the
    // calculation).
    const BeamRebarCalculator* vCalculator = CalculatorOfSpan(*v);
    const int height = vCalculator != nullptr && vCalculator->section.MaxHeight() != 0 ? vCalculator->section.MaxHeight()
                       : canvas.beam != nullptr                                      ? canvas.beam->notation.Section.height
                                                                                     : 0;
    const BeamSettings& rules = ModuleBeamSettings();
    const ExtendSupport extent = SupportExtent(support);
    const double face = atStart ? extent.x1 : extent.x0;
    const int depth = static_cast<int>(extent.x1 - extent.x0);
    // The row's bend type for the cover rule: 1 top, 3 bottom (and the other rows as top).
    const int bendType = row.rowKind == QuickRebarRowShape::kBottom ? 3 : 1;
    // The bend offset by the support distance: from the support's end point to V's start.
    const int g = static_cast<int>(std::hypot(support.endPoint.x - v->startPoint.x, support.endPoint.y - v->startPoint.y));
    int bendOffset = 0;
    rules.CoverForBar(g, bendType, row.barRecord.Kind(), &bendOffset);
    int anchorage = 0;
    int hookLength = 0;
    if (keyword) {
        const int value = ExtensionFromText(keyword->formula, d, rules.AnchorageFactorLength(c, spec, true),
                                            rules.AnchorageFactorLength(c, spec, false));
        (keyword->hook ? hookLength : anchorage) = value;
    } else {
        const BeamKind kind = canvas.beam != nullptr ? canvas.beam->Kind() : BeamKind{0};
        // The wall-like flag of the list the class comes from (V's own at a finish end).
        const SpanEnd* flagList = atStart ? lists.classList : lists.gradeList;
        const bool wallLike = flagList != nullptr && flagList->endClass == kEndWallLike;
        rules.AnchorageLength(row.rowKind, c, kind, spec, place->endCase, wallLike, supportClass, depth,
                              SpanTorsionBars(canvas.beam, *v), static_cast<int>(std::fabs(v->Right() - v->Left())),
                              &anchorage);
        const int step = hook && row.rowKind == QuickRebarRowShape::kTop && supportClass != kSupportFoundation
                             ? LowerNeighbourStep(spans, *v, atStart)
                             : 0;
        // The top rule tells the first row (index 0) from the others, as the calculation does.
        const int rowIndex = std::max(row.barRecord.Kind() - 1, 0);
        // A secondary beam's bottom bars on a supporting beam take the 135° hook formula
        // where the settings ask for it, unless the span's side bars are torsion bars.
        const bool hookByFormula = row.rowKind == QuickRebarRowShape::kBottom && rules.BottomHookByFormula() &&
                                   vCalculator != nullptr && vCalculator->sideBarsTorsion == 0 &&
                                   supportClass == kSupportBeam && canvas.beam != nullptr && !canvas.beam->IsFoundationBeam();
        // The hook rules take the end's anchorage, as the calculation hands them.
        if (hook && row.rowKind == QuickRebarRowShape::kTop)
            rules.TopHookLength(kind, c, spec, anchorage, place->endCase, supportClass, rowIndex, height, step, depth,
                                bendOffset, &hookLength);
        else if (hook && hookByFormula)
            rules.L135HookLength(c, spec, &hookLength);
        else if (hook && row.rowKind == QuickRebarRowShape::kBottom)
            rules.BottomHookLength(kind, spec, anchorage, place->endCase, supportClass, depth, bendOffset, &hookLength);
        else if (hook)
            rules.SideBarHookLength(spec, &hookLength);
    }
    if (hook) {
        // A hooked bar runs through the support to its far side less the row's bend offset:
        // the calculation's depth of the members along the beam on that side, the drawn
        // support's width without it.
        const SpanEnd* sideList = DepthListAt(*v, atStart);
        const int alongBeam = sideList != nullptr ? sideList->Depth() : 0;
        const int supportDepth = alongBeam > 0 ? alongBeam : depth;
        int offset = 0;
        rules.CoverForBar(supportDepth, bendType, row.barRecord.Kind() - 1, &offset);
        anchorage = supportDepth - offset;
        // Roof frame and frame support beams turn their hooks down at the far face that the
        // end's own line meets.
        const int beamKind = canvas.beam != nullptr ? canvas.beam->Kind() : 0;
        if (sideList != nullptr && !sideList->parts.empty()) {
            const int flags = (row.rowKind == QuickRebarRowShape::kTop || row.rowKind == QuickRebarRowShape::kBottom) &&
                                      place->endCase == 1
                                  ? SupportList::kHookReachOrdinaryRow
                                  : 0;
            // Along the first bar's end segment, outward.
            const BarPolyline& bar = row.barRecord.lines.front().path;
            const sys::Point3d& end = atStart ? bar.front() : bar.back();
            const sys::Point3d& inner = atStart ? bar[1] : bar[bar.size() - 2];
            const sys::Line3d line(sys::Point3d(end.x, end.y, 0.0), sys::Point3d(end.x - inner.x, end.y - inner.y, 0.0));
            int reach = 0;
            if (sideList->HookReach(line, &reach, flags, beamKind, 0)) anchorage = reach - bendOffset;
        }
    }
    // D: how far the straight part runs inside the support from its end, by a ray back along
    // the bar; the face's distance when the ray never leaves the outline.
    const sys::Point2d back{-m.x, -m.y};
    const std::optional<double> exit = support.RayExit(p, back);
    const double inside = exit ? *exit : std::fabs(p.x - face);
    const double faceAlong = atStart ? p.x + inside : p.x - inside;
    return BeamEditResetAnchorageEnd(canvas, row, atStart, faceAlong, anchorage, hook, hookLength, height, view);
}

void BeamEditExtend(sys::QuickDraw* canvas) {
    BeamEditCanvas* edit = BeamEditCommandsToolsAsEditCanvas(canvas);
    if (edit == nullptr) return;
    const AnnouncedOperation announced(10);
    std::wstring typed;
    for (;;) {
        IShape* picked = nullptr;
        sys::Point2d at;
        std::wstring text;
        const std::wstring prompt = L"选择要延伸的钢筋或者输入长度" + typed;
        const int answer = edit->GetShape(prompt.c_str(), &IsRowOrPlanViewShape, &picked, &at, &text);
        if (answer == 0) return;
        if (answer == 2) {
            typed = !text.empty() && text[0] == L'0' ? std::wstring() : text;
            continue;
        }
        auto* view = dynamic_cast<QuickPlanViewShape*>(picked);
        QuickRebarRowShape* row = view != nullptr ? view->OwnerRow() : BeamEditCommandsToolsAsRow(picked);
        if (row == nullptr) continue;
        BeamEditExtendAt(*edit, *row, at.x, typed, view);
    }
}

void BeamEditResetAnchorage(sys::QuickDraw* canvas) {
    BeamEditCanvas* edit = BeamEditCommandsToolsAsEditCanvas(canvas);
    if (edit == nullptr) return;
    const AnnouncedOperation announced(13);
    std::optional<AnchorageKeyword> keyword;
    std::wstring keywordText;
    for (;;) {
        IShape* picked = nullptr;
        sys::Point2d at;
        std::wstring text;
        const int answer = edit->GetShape(AnchoragePrompt(keywordText).c_str(), &IsExplodableShape, &picked, &at, &text);
        if (answer == 0) return;
        if (answer == 2) {
            keyword = AnchorageKeywordFromText(text);
            keywordText = keyword ? text.substr(text.find_first_not_of(L' ')) : std::wstring();
            continue;
        }
        auto* view = dynamic_cast<QuickPlanViewShape*>(picked);
        QuickRebarRowShape* row = view != nullptr ? view->OwnerRow() : BeamEditCommandsToolsAsRow(picked);
        if (row == nullptr) continue;
        BeamEditResetAnchorageAt(*edit, *row, at.x, keyword, view);
    }
}

} // namespace korvath
