/*
 * Carries out the elevation view's commands on bar positions: extension, joints, hooks, dowel and
 * stub lengths, and caps. A command finds its editor through the view, prompts on the calling
 * thread, then changes the bars on the editor's window thread. ApplyJointBox, ApplyHookValue and
 * ApplyDowelLength open their own undo step, while ApplyStubLength, ApplyLongShort, ApplyExtension
 * and ApplyCap open none and are run through Step. Shapes must be recorded before they change.
 * Extension length, hook text, dowel text and last cap cover sit in function statics, so they
 * outlive a command and are shared by all editors.
 */
#include "plugins/pellimor/rebar_editor/elevation_commands.h"

#include "plugins/pellimor/rebar_editor/find_foundation_bottom.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <string>

#include "plugins/pellimor/column/bar_stagger.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/commands/bar_cap_rule.h"
#include "plugins/pellimor/commands/dowel_straight_anchorage.h"
#include "plugins/pellimor/commands/dowel_support.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "plugins/pellimor/geometry/polygon_shapes.h"
#include "plugins/pellimor/rebar_editor/editor_command_values.h"
#include "plugins/pellimor/rebar_editor/find_foundation_bottom.h"
#include "plugins/pellimor/rebar_editor/form_zgang_jin.h"
#include "plugins/pellimor/rebar_editor/view_gu_jin.h"
#include "plugins/pellimor/rebar_editor/view_right.h"
#include "plugins/pellimor/rules/column_formulas.h"
#include "plugins/pellimor/schematics/connection_schematic_set.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/quick/quick_action.h"
#include "tolvek/sys/plugin/truncated_int32.h"
#include "tolvek/sys/quick/quick_render.h"

namespace pellimor {

namespace {

// Answers of the prompts: shapes or a point were picked, or text was typed instead. Any other
// answer ends the command.
constexpr int kPicked = 1, kTyped = 2;

// Null for another kind of view and for an elevation without an editor; the commands then return
// without prompting.
Form_ZGangJin* EditorOf(sys::QuickDraw* view) {
    auto* elevation = dynamic_cast<View_Quick_Right*>(view);
    return elevation != nullptr ? elevation->editor : nullptr;
}

std::vector<View_Right*> AsPositions(const std::vector<sys::QuickDraw::IShape*>& shapes) {
    std::vector<View_Right*> out;
    for (sys::QuickDraw::IShape* s : shapes)
        if (auto* v = dynamic_cast<View_Right*>(s)) out.push_back(v);
    return out;
}

// One undo step of the elevation over the positions, on the window's thread.
template <typename Apply>
void Step(Form_ZGangJin& editor, const std::vector<sys::QuickDraw::IShape*>& picked, Apply apply) {
    // The lambda captures by reference, so the call has to finish the work before it returns. The
    // index and count passed to apply cover the bar positions alone, since AsPositions drops other
    // shapes; the staggered stubs rely on that.
    editor.RunOnWindowThread([&] {
        View_Quick_Right& view = editor.rightView;
        editor.undoMasks.push_back(2);
        editor.redoMasks.clear();
        view.BeginRecord();
        const std::vector<View_Right*> positions = AsPositions(picked);
        for (std::size_t i = 0; i < positions.size(); ++i) {
            view.RecordModify(positions[i]);
            apply(*positions[i], i, positions.size());
        }
        view.EndRecord();
        view.Redraw();
    });
}

std::int32_t ColumnBottom(const Form_ZGangJin& editor) {
    return editor.column != nullptr ? editor.column->section.bottomOffset : 0;
}

// The dowels down to their foundations; the stirrup view's foundation then reaches the
// shallowest of them, in the same undo step.
void ExtendToBottom(Form_ZGangJin& editor, const std::vector<sys::QuickDraw::IShape*>& picked) {
    editor.RunOnWindowThread([&] {
        View_Quick_Right& view = editor.rightView;
        editor.undoMasks.push_back(2);
        editor.redoMasks.clear();
        view.BeginRecord();
        // Positions without a usable support return kNoFoundation and so drop out of the minimum.
        // Depths of 800 and 600 with a cover of 40 give a foundation thickness of 640.
        std::int32_t minDepth = kNoFoundation;
        for (View_Right* v : AsPositions(picked)) {
            view.RecordModify(v);
            minDepth = std::min(minDepth, ApplyExtensionToBottom(*v, ColumnBottom(editor)));
        }
        if (View_GuJin* stirrups = view.FindStirrupView(); stirrups != nullptr && minDepth != kNoFoundation) {
            view.RecordModify(stirrups);
            // Added in 64 bits and capped, so that a large depth plus the cover cannot overflow.
            stirrups->foundationThickness =
                static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{minDepth} + CurrentColumnSettings().foundationBottomCover,
                                                                 kNoFoundation));
        }
        view.EndRecord();
        view.Redraw();
    });
}

void Extend(sys::QuickDraw* view, int mode) {
    Form_ZGangJin* editor = EditorOf(view);
    if (editor == nullptr) return;
    for (;;) {
        wchar_t prompt[100] = {};
        if (mode == 0)
            std::swprintf(prompt, 100, L"选择要延伸的钢筋,长度<%d>", EditorExtendLength());
        else
            std::swprintf(prompt, 100, mode == 1 ? L"选择要延伸到顶的钢筋" : L"选择要延伸到底的钢筋");
        std::vector<sys::QuickDraw::IShape*> picked;
        std::wstring typed;
        sys::Bound2d box;
        const int answer = view->GetShapes(prompt, &BarPositionFilter, &picked, &typed, &box);
        if (answer == kTyped) {
            // Typing a length also switches to extension by length, even when the command was
            // started for the top or the bottom, and the prompt is then shown again with the new
            // value.
            EditorExtendLength() = ReadExtendLength(typed);
            mode = 0;
            continue;
        }
        if (answer != kPicked || picked.empty()) return;
        const std::int32_t length = EditorExtendLength();
        // The upper and lower edges of the pick box tell ApplyExtension which run of a position
        // was meant.
        const auto y1 = static_cast<std::int32_t>(box.min.y), y2 = static_cast<std::int32_t>(box.max.y);
        if (mode == 2) {
            ExtendToBottom(*editor, picked);
            return;
        }
        Step(*editor, picked, [&](View_Right& v, std::size_t, std::size_t) {
            if (mode == 0) ApplyExtension(v, length, y1, y2);
        });
        return;
    }
}

// The rubber rectangle of the second corner.
class CModify_JT final : public sys::QuickDraw::DrawJig {
public:
    explicit CModify_JT(const sys::Point2d& first) : first_(first) {}
    const sys::Point2d* BasePoint() override { return nullptr; }
    void Draw(sys::QuickDraw::IRender* r, const sys::Point2d& c, const POINT&) override {
        r->SetColor(0xffffff);
        // The corners follow each other round the rectangle wherever the cursor is, so they need
        // no sorting here.
        const sys::PolyVertex corners[4] = {
            {{first_.x, first_.y}, 0}, {{c.x, first_.y}, 0}, {{c.x, c.y}, 0}, {{first_.x, c.y}, 0}};
        r->DrawBulgePolyline(corners, 4, 2, true);
    }

private:
    sys::Point2d first_;
};

void Joints(sys::QuickDraw* view, int mode) {
    Form_ZGangJin* editor = EditorOf(view);
    if (editor == nullptr) return;
    sys::Point2d first, second;
    if (view->GetPoint(L"选择接头", &first, nullptr) != kPicked) return;
    CModify_JT jig(first);
    if (view->GetPointWithJig(L"选择接头", &jig, &second, nullptr) != kPicked) return;
    // Grown from the first corner, so the two corners may be clicked in any order: (500, 900) and
    // then (100, 300) give a box from (100, 300) to (500, 900).
    sys::Bound2d box(first);
    box.max = first;
    box.min = first;
    if (second.x < box.min.x) box.min.x = second.x;
    if (second.y < box.min.y) box.min.y = second.y;
    if (second.x > box.max.x) box.max.x = second.x;
    if (second.y > box.max.y) box.max.y = second.y;
    editor->RunOnWindowThread([&] {
        ApplyJointBox(*editor, box, mode);
        editor->rightView.Redraw();
    });
}

} // namespace

void SetJoint(View_Right& v, int type, std::int32_t length) {
    if (!v.hasCurrent || v.current.bar == nullptr || v.current.bar->runs.empty()) return;
    CZhuJin_GangJin& bar = *v.current.bar;
    // Compared after narrowing, because the stored joint length has 16 bits.
    if (bar.JointType() == type && bar.barSet.jointLength == static_cast<std::uint16_t>(length)) return;
    const ZhuBarRun* below = v.hasDowel ? &v.dowel : (v.hasLower ? &v.lower : nullptr);
    // 0 stands for no usable bar below.
    const int belowD =
        below != nullptr && below->bar != nullptr && !below->bar->runs.empty() ? below->bar->EffectiveGradeDiameter(0).DiameterInt() : 0;
    // A joint type other than 0 is set freely, but a joint is taken away only where the bar below
    // has the same diameter. A bar of 25 over one of 20 keeps its joint, and so does a bar of 25
    // with nothing below it.
    if (type != 0 || bar.EffectiveGradeDiameter(0).DiameterInt() == belowD) {
        bar.barSet.jointType = static_cast<std::uint8_t>(type);
        bar.barSet.jointLength = static_cast<std::uint16_t>(length);
    }
}

void ApplyJointBox(Form_ZGangJin& editor, const sys::Bound2d& box, int mode) {
    View_Quick_Right& view = editor.rightView;
    std::vector<View_Right*> chosen;
    for (View_Right* s : CollectBarPositionShapes(view)) {
        if (!(box.min.x < s->x && s->x < box.max.x)) continue;
        const CZhuJin_GangJin* b = s->MainBar();
        if (b == nullptr || b->runs.empty()) continue;
        const double bottom = b->runs.front().bottom;
        // The joint reaches from the bar's bottom down by its length, and one of the two levels
        // inside the box is enough. With a bottom of 1500 and a length of 700 the foot is at 800:
        // a box from 700 to 1000 takes the bar, one from 900 to 1400 does not.
        const double foot = std::trunc(bottom - b->barSet.jointLength);
        if ((box.min.y < bottom && bottom < box.max.y) || (box.min.y < foot && foot < box.max.y)) chosen.push_back(s);
    }
    // Type 0 means no joint, so the index of the lap types is shifted up by one.
    const int type = mode == 2 ? 0 : LapJointTypeIndex() + 1;
    const int seismic = editor.column != nullptr ? editor.column->SeismicGrade() : 0;
    const int concrete = editor.column != nullptr ? editor.column->ConcreteGrade() : 0;
    const std::uint64_t floor = editor.column != nullptr ? editor.column->BlockId() : 0;
    const std::wstring lap = LapJointLength();
    editor.undoMasks.push_back(2);
    editor.redoMasks.clear();
    view.BeginRecord();
    for (View_Right* s : chosen) {
        view.RecordModify(s);
        const CZhuJin_GangJin* b = s->MainBar();
        const sys::GradeDiameter spec = b->barSet.gradeDiameter;
        const std::int32_t length = GetJointLength(CurrentColumnSettings(), spec.grade, spec.DiameterInt(), type, floor,
                                                   lap.c_str(), seismic, concrete);
        SetJoint(*s, type, length);
    }
    view.EndRecord();
}

void JointCommand(sys::QuickDraw* view) { Joints(view, 1); }
void RemoveJointCommand(sys::QuickDraw* view) { Joints(view, 2); }

std::int32_t& EditorExtendLength() {
    // Handed out by reference, so a length typed in one extension command is the one the next
    // offers.
    static std::int32_t length = 100;
    return length;
}

int& LastEditorCapCover() {
    // The cover of the previous cap command, which ApplyCap passes to the rule as lastCover.
    static int cover = 0;
    return cover;
}

bool BarPositionFilter(sys::QuickDraw::IShape* shape) { return dynamic_cast<View_Right*>(shape) != nullptr; }

void ApplyStubLength(View_Right& v, std::int32_t s, std::int32_t b) {
    if (!v.hasCurrent || v.current.bar == nullptr || v.current.bar->runs.empty()) return;
    CZhuJin_GangJin& bar = *v.current.bar;
    // The dowel goes before the lower bar. In both cases the top of the bar below and the bottom
    // of the current one are set to the same level, b + s, so that they meet: a column bottom of
    // -50 and a stub of 1500 put the joint at 1450. Without a usable bar below, nothing changes.
    if (v.hasDowel && v.dowel.bar != nullptr && !v.dowel.bar->runs.empty()) {
        v.dowel.bar->barSet.jointHeight = s;
        bar.barSet.jointHeight = s;
        v.dowel.bar->runs.front().top = b + s;
        bar.runs.front().bottom = b + s;
    } else if (v.hasLower && v.lower.bar != nullptr && !v.lower.bar->runs.empty()) {
        bar.barSet.jointHeight = s;
        v.lower.bar->runs.front().top = b + s;
        bar.runs.front().bottom = b + s;
    }
}

void ApplyLongShort(View_Right& v, std::uint64_t floor, std::int32_t b) {
    if (!v.hasCurrent || v.current.bar == nullptr || v.current.bar->runs.empty() || (!v.hasDowel && !v.hasLower))
        return;
    ConnectionSchematic& schematic = FindSchematicForBar(v.current.bar->EffectiveGradeDiameter(0));
    const ConnectionFloorItem& item = GetOrAddFloorItem(schematic, floor);
    // The toggle belongs to the position, so repeated use alternates between the floor's high and
    // low joint heights, and positions picked together may go opposite ways if their toggles
    // differ.
    ApplyStubLength(v, v.longShortToggle ? item.lowHeight : item.highHeight, b);
    v.longShortToggle = !v.longShortToggle;
}

void ApplyExtension(View_Right& v, std::int32_t L, std::int32_t y1, std::int32_t y2) {
    // SpansLevel is asked only after the bar and its runs are known to exist.
    auto holds = [](bool present, const ZhuBarRun& run, double y) {
        return present && run.bar != nullptr && !run.bar->runs.empty() && run.SpansLevel(y);
    };
    // The first match wins, from the bottom of the position upward: dowel, lower, current, upper.
    // The dowel is tested at both box edges, the others at y1 alone.
    if (holds(v.hasDowel, v.dowel, y1) || holds(v.hasDowel, v.dowel, y2)) {
        CZhuJin_GangJin& dowel = *v.dowel.bar;
        // Compares the box's upper edge, measured from the dowel's foot, with the anchorage depth
        // to choose the end that grows. With a foot at -1000, no floor offset and a depth of 1000,
        // y2 = 300 gives 1300 and lengthens the stub upward, while y2 = -200 gives 800 and drives
        // the foot deeper. The stored height or depth changes along with the run's end.
        if (dowel.barSet.dowelDepth <= y2 - (v.dowel.floorOffset + dowel.runs.front().bottom)) {
            dowel.barSet.jointHeight = sys::TruncatedInt32(static_cast<double>(dowel.barSet.jointHeight) + L);
            dowel.runs.front().top += L;
        } else {
            dowel.barSet.dowelDepth = sys::TruncatedInt32(static_cast<double>(dowel.barSet.dowelDepth) + L);
            dowel.runs.front().bottom -= L;
        }
    } else if (holds(v.hasLower, v.lower, y1)) {
        v.lower.bar->runs.front().top += L;
    } else if (holds(v.hasCurrent, v.current, y1)) {
        v.current.bar->runs.front().top += L;
    } else if (holds(v.hasUpper, v.upper, y1)) {
        v.upper.bar->runs.front().top += L;
    }
    v.SyncRuns();
}

std::int32_t ApplyExtensionToBottom(View_Right& v, std::int32_t columnBottom) {
    // With no support found below there is no bottom to reach: a depth of 0 would cut the
    // dowel off at the column's bottom and lose the anchorage it has.
    if (!v.hasDowel || v.dowel.bar == nullptr || v.dowel.bar->runs.empty() || v.dowel.supportDepth <= 0)
        return kNoFoundation;
    CZhuJin_GangJin& dowel = *v.dowel.bar;
    // The stored depth and the run's bottom are kept in step: a column bottom of -50 and a support
    // 800 deep put the foot at -850. The depth is returned for the caller's minimum.
    dowel.barSet.dowelDepth = v.dowel.supportDepth;
    dowel.runs.front().bottom = static_cast<double>(columnBottom) - v.dowel.supportDepth;
    return v.dowel.supportDepth;
}

void ApplyCap(View_Right& v, const BatchCapSettings& options, const EditorCapFacts& facts, Form_ZGangJin& editor) {
    if (options.onlyUnconnected && v.hasUpper) return;
    CZhuJin_GangJin* bar = v.MainBar();
    if (bar == nullptr || bar->runs.empty()) return;
    const CZhuGouJian* owner = bar->Owner();
    // The grades and the top offset come from the owning column, so a bar without one is left
    // alone.
    if (owner == nullptr) return;
    ZhuJinRun& run = bar->runs.front();
    const int d = bar->barSet.gradeDiameter.DiameterInt();
    const int steel = bar->barSet.gradeDiameter.grade;
    const int seismic = owner->SeismicGrade(), concrete = owner->ConcreteGrade();
    CapBarFacts f;
    f.columnTopOffset = owner->section.TopOffset(false);
    f.underRoof = bar->OwnerUnderRoof();
    f.positionTop = run.top;
    f.endMark = bar->barSet.topHook;
    f.lastCover = LastEditorCapCover();
    // The outlines of the columns above are tested against the bar's world position; lying in one
    // of them is enough.
    const sys::Point2d plan = bar->RunWorldPosition(0);
    for (const auto& outline : facts.upperOutlines)
        if (!outline.empty() && PointInOutline(outline.data(), static_cast<int>(outline.size()), plan) != 0)
            f.inUpperColumn = true;
    f.cornerBar = editor.column != nullptr && IsCornerBarPoint(*editor.column, run.position);
    f.capLength = EvalDefaultDowel(facts.floor, steel, d, seismic, concrete);
    f.capLengthAbove = EvalDefaultDowel(facts.floorAbove, steel, d, seismic, concrete);
    f.beamDepth = facts.beamDepth;
    f.hook = EvalFormulaWithD(d, options.hookLength);
    f.hookSide = run.topBendPositive ? 1 : 0;
    f.jointType = bar->barSet.jointType;
    f.effectiveJointType = static_cast<std::uint8_t>(bar->JointType());
    CapOptions rule = BatchCapRuleOptions(options);
    rule.turnSideOnlyWithHook = true;
    // The rule works on the collected facts and returns a result, so the bar changes only in the
    // lines that follow.
    const CapBarResult capped = CapBar(rule, f);
    run.top = capped.top;
    run.topBendPositive = capped.hookSide != 0;
    bar->barSet.topHook = capped.endMark;
    bar->barSet.jointType = capped.jointType;
    // A capped bar ends here, so the position no longer shows a run above.
    v.hasUpper = false;
    // A bar capped below its own bottom has nothing left on this floor.
    if (v.hasCurrent && bar == v.current.bar && run.top <= run.bottom - facts.storey) {
        v.hasCurrent = false;
        ZhuBarRun* next = v.hasDowel ? &v.dowel : (v.hasLower ? &v.lower : nullptr);
        if (next != nullptr && next->bar != nullptr && !next->bar->runs.empty()) {
            // The bar below takes over the cap, its top being the capped level plus the storey:
            // -2100 with a storey of 3000 becomes 900. The end mark and the bend side go with it.
            next->bar->runs.front().top = run.top + facts.storey;
            next->bar->barSet.CopyMark(bar->barSet);
            next->bar->runs.front().topBendPositive = run.topBendPositive;
        }
        // Removed last, because bar and run were still being read for the bar below.
        editor.RemovePiece(v.current.sourceBar);
    }
}

std::wstring& EditorHookText() {
    static std::wstring text = L"200";
    return text;
}

void ApplyHookValue(Form_ZGangJin& editor, const std::vector<View_Right*>& positions, const sys::Bound2d& box,
                    const std::wstring& expression) {
    // A trial with d = 1 turns away an expression that cannot be evaluated before an undo step is
    // opened.
    if (!EditorHookValue(expression, 1).has_value()) return;
    const int limit = CurrentColumnSettings().reverseThreadHookAbove;
    auto valueFor = [&](const CZhuJin_GangJin& bar) {
        return EditorHookValue(expression, bar.barSet.gradeDiameter.DiameterInt()).value_or(0);
    };
    auto setTop = [&](CZhuJin_GangJin& bar, std::int32_t v) {
        // The end mark is set first, since the coupler type is chosen from the hook length it
        // holds.
        bar.barSet.topHook = TopEndMarkOfHook(v);
        bar.barSet.jointType = CouplerJointType(bar.barSet.jointType, static_cast<std::uint8_t>(bar.JointType()),
                                                HookLengthOfEndMark(bar.barSet.topHook), limit);
    };
    auto usable = [](bool present, const ZhuBarRun& run) {
        return present && run.bar != nullptr && !run.bar->runs.empty();
    };
    View_Quick_Right& view = editor.rightView;
    editor.undoMasks.push_back(2);
    editor.redoMasks.clear();
    view.BeginRecord();
    // A box less than 2 high counts as a click, which goes to the nearer end of the position.
    const bool click = box.max.y - box.min.y < 2;
    for (View_Right* s : positions) {
        view.RecordModify(s);
        const bool current = usable(s->hasCurrent, s->current), dowel = usable(s->hasDowel, s->dowel);
        const double topY = current ? s->current.floorOffset + s->current.bar->RunTopLevel(0) : 0;
        const double bottomY = dowel ? s->dowel.floorOffset + s->dowel.bar->runs.front().bottom : 0;
        if (click) {
            const double y = box.min.y;
            if (current && dowel) {
                // A tie goes to the dowel's foot. With the foot at -1000 and the top at 3000, a
                // click at 500 is 1500 from the foot and 2500 from the top, so the dowel gets the
                // hook.
                if (std::abs(bottomY - y) <= std::abs(topY - y))
                    s->dowel.bar->barSet.dowelBend = valueFor(*s->dowel.bar);
                else
                    setTop(*s->current.bar, valueFor(*s->current.bar));
            } else if (current) {
                setTop(*s->current.bar, valueFor(*s->current.bar));
            } else if (dowel) {
                s->dowel.bar->barSet.dowelBend = valueFor(*s->dowel.bar);
            }
        }
        // The box edges count as inside, and a box tall enough can take both ends of a position.
        auto inBox = [&](double y) {
            return box.min.x <= s->x && s->x <= box.max.x && box.min.y <= y && y <= box.max.y;
        };
        if (current && inBox(topY)) {
            const std::int32_t v = valueFor(*s->current.bar);
            ZhuJinRun& run = s->current.bar->runs.front();
            if (v < 0) run.topBendPositive = !run.topBendPositive;
            setTop(*s->current.bar, v);
        }
        if (dowel && inBox(bottomY)) {
            const std::int32_t v = valueFor(*s->dowel.bar);
            ZhuJinRun& run = s->dowel.bar->runs.front();
            // A negative value turns the bend to the other side, and the dowel stores the length
            // without its sign: -300 gives a bend of 300, and entering -300 again turns it back.
            if (v < 0) run.bottomBendPositive = !run.bottomBendPositive;
            s->dowel.bar->barSet.dowelBend = v < 0 ? -v : v;
        }
    }
    view.EndRecord();
}

void HookCommand(sys::QuickDraw* view) {
    Form_ZGangJin* editor = EditorOf(view);
    if (editor == nullptr) return;
    for (;;) {
        // The remembered expression is shown whole, however long it is.
        const std::wstring prompt = HookPrompt(EditorHookText());
        std::vector<sys::QuickDraw::IShape*> picked;
        std::wstring typed;
        sys::Bound2d box;
        const int answer = view->GetShapes(prompt.c_str(), &BarPositionFilter, &picked, &typed, &box);
        if (answer == kTyped) {
            // An empty entry keeps the remembered expression. The command goes on after each pick,
            // and an empty pick only asks again, until another answer ends the loop.
            if (!typed.empty()) EditorHookText() = typed;
            continue;
        }
        if (answer != kPicked) break;
        if (picked.empty()) continue;
        const std::wstring expression = EditorHookText();
        editor->RunOnWindowThread([&] {
            ApplyHookValue(*editor, AsPositions(picked), box, expression);
            editor->rightView.Redraw();
        });
    }
    editor->RunOnWindowThread([&] { editor->rightView.Redraw(); });
}

std::wstring& EditorDowelText() {
    static std::wstring text = L"1000";
    return text;
}

void ApplyDowelLength(Form_ZGangJin& editor, const std::vector<View_Right*>& positions, const std::wstring& text) {
    // The trial bar: d 20 of grade 3 at seismic grade 4 and C30.
    const std::int32_t trial = EvalFormulaWithLae(4, 30, 3, 20, text);
    // A negative trial result ends the command before an undo step is opened.
    if (trial < 0) return;
    const std::int32_t cover = CurrentColumnSettings().foundationBottomCover;
    auto hasDowel = [](const View_Right* v) {
        return v->hasDowel && v->dowel.bar != nullptr && !v->dowel.bar->runs.empty();
    };
    View_Quick_Right& view = editor.rightView;
    std::size_t dowels = 0, pickedDowels = 0;
    for (const View_Right* v : CollectBarPositionShapes(view))
        if (hasDowel(v)) ++dowels;
    for (const View_Right* v : positions)
        if (hasDowel(v)) ++pickedDowels;
    View_GuJin* stirrups = view.FindStirrupView();
    // The stirrup view's foundation follows the dowels only when every dowel in the view was
    // picked. With 3 of 8 picked it stays as it is, and likewise when the trial length plus the
    // cover already equals it.
    if (stirrups != nullptr && (dowels != pickedDowels || stirrups->foundationThickness == std::int64_t{trial} + cover))
        stirrups = nullptr;
    // A text with Lae takes its grades from the support under each dowel; other texts are
    // evaluated with the trial bar's grades.
    const bool byLae = text.find(L"Lae") != std::wstring::npos || text.find(L"lae") != std::wstring::npos ||
                       text.find(L"LAE") != std::wstring::npos;
    const std::int32_t columnBottom = ColumnBottom(editor);
    editor.undoMasks.push_back(2);
    editor.redoMasks.clear();
    view.BeginRecord();
    std::int32_t longest = 0;
    for (View_Right* v : positions) {
        if (!hasDowel(v)) continue;
        view.RecordModify(v);
        CZhuJin_GangJin& dowel = *v->dowel.bar;
        const sys::GradeDiameter& spec = dowel.barSet.gradeDiameter;
        int seismic = 4, concrete = 30;
        if (byLae && editor.column != nullptr)
            SupportGradesBelow(*editor.column, LocalToWorld(*editor.column, dowel.runs.front().position), &seismic,
                               &concrete);
        const std::int32_t length = EvalFormulaWithLae(seismic, concrete, spec.grade, spec.DiameterInt(), text);
        dowel.barSet.dowelDepth = length;
        dowel.runs.front().bottom = static_cast<double>(columnBottom) - length;
        // The foundation must hold the longest of the new dowels, whereas the extension to the
        // bottom goes by the shallowest.
        longest = std::max(longest, length);
    }
    if (stirrups != nullptr) {
        view.RecordModify(stirrups);
        stirrups->foundationThickness =
            static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{longest} + cover, kNoFoundation));
    }
    view.EndRecord();
}

void DowelLengthCommand(sys::QuickDraw* view) {
    Form_ZGangJin* editor = EditorOf(view);
    if (editor == nullptr) return;
    for (;;) {
        const std::wstring prompt = DowelPrompt(EditorDowelText());
        std::vector<sys::QuickDraw::IShape*> picked;
        std::wstring typed;
        const int answer = view->GetShapes(prompt.c_str(), &BarPositionFilter, &picked, &typed, nullptr);
        if (answer == kTyped) {
            // The text is remembered in capitals, so a typed "lae" reaches ApplyDowelLength as
            // "LAE".
            if (const std::wstring text = DowelTextOf(typed); !text.empty()) EditorDowelText() = text;
            continue;
        }
        if (answer != kPicked || picked.empty()) return;
        const std::wstring text = EditorDowelText();
        editor->RunOnWindowThread([&] {
            ApplyDowelLength(*editor, AsPositions(picked), text);
            editor->rightView.Redraw();
        });
        return;
    }
}

void NonCornerStraightAnchorage(Form_ZGangJin& editor) {
    if (editor.column == nullptr) return;
    const CZhuGouJian& column = *editor.column;
    const ColumnProjectSettings& settings = CurrentColumnSettings();
    View_Quick_Right& view = editor.rightView;
    editor.undoMasks.push_back(2);
    editor.redoMasks.clear();
    view.BeginRecord();
    for (const auto& piece : editor.currentPieces) {
        // Works through the whole column without a pick, passing over bars that are not dowels and
        // those at the corners.
        if (!piece->barSet.isDowel || piece->runs.empty()) continue;
        ZhuJinRun& run = piece->runs.front();
        if (IsCornerBarPoint(column, run.position)) continue;
        const DowelSupport support = FoundationSupportUnder(column, LocalToWorld(column, run.position));
        const sys::GradeDiameter& spec = piece->barSet.gradeDiameter;
        const int anchorage =
            EvalHiddenNonCornerAnchor(settings, spec.grade, spec.DiameterInt(), support.seismic, support.concrete);
        // The rule changes a copy, so a dowel it declines is neither altered nor recorded.
        DowelBottom dowel{piece->barSet.dowelBend, piece->barSet.dowelDepth, run.bottom};
        if (!AnchorDowelStraight(dowel, anchorage, support.depth, settings.foundationBottomCover, support.seismic))
            continue;
        // Recorded before the change, so that the undo brings the old bottom back.
        if (View_Right* shape = editor.FindElevationShape(piece.get())) view.RecordModify(shape);
        piece->barSet.dowelBend = dowel.bottomMark;
        piece->barSet.dowelDepth = dowel.anchorage;
        run.bottom = dowel.bottom;
    }
    view.EndRecord();
    view.Redraw();
}

void StubLengthCommand(sys::QuickDraw* view) {
    Form_ZGangJin* editor = EditorOf(view);
    if (editor == nullptr) return;
    // These are locals, so each use of the command starts again from 1500 and 750, unlike the
    // remembered lengths and texts of the other commands.
    std::int32_t first = 1500, second = 750;
    for (;;) {
        wchar_t prompt[50] = {};
        std::swprintf(prompt, 50, L"选择钢筋%d,%d", first, second);
        std::vector<sys::QuickDraw::IShape*> picked;
        std::wstring typed;
        const int answer = view->GetShapes(prompt, &BarPositionFilter, &picked, &typed, nullptr);
        if (answer == kTyped) {
            ReadStubLengths(typed, first, second);
            continue;
        }
        if (answer != kPicked || picked.empty()) return;
        const std::int32_t b = ColumnBottom(*editor);
        Step(*editor, picked, [&](View_Right& v, std::size_t i, std::size_t n) {
            // The last bar picked gets the first length and the others alternate backwards: three
            // bars get 1500, 750, 1500.
            ApplyStubLength(v, StaggeredStubLength(i, n, first, second), b);
        });
        return;
    }
}

void LongShortCommand(sys::QuickDraw* view) {
    Form_ZGangJin* editor = EditorOf(view);
    if (editor == nullptr) return;
    std::vector<sys::QuickDraw::IShape*> picked;
    if (view->GetShapes(L"选择钢筋", &BarPositionFilter, &picked, nullptr, nullptr) != kPicked || picked.empty()) return;
    // The schematics are the window thread's: read there.
    Step(*editor, picked, [&](View_Right& v, std::size_t, std::size_t) {
        ApplyLongShort(v, editor->column != nullptr ? editor->column->BlockId() : 0, ColumnBottom(*editor));
    });
}

void ExtendLengthCommand(sys::QuickDraw* view) { Extend(view, 0); }
void ExtendToTopCommand(sys::QuickDraw* view) { Extend(view, 1); }
void ExtendToBottomCommand(sys::QuickDraw* view) { Extend(view, 2); }

void CapCommand(sys::QuickDraw* view) {
    Form_ZGangJin* editor = EditorOf(view);
    if (editor == nullptr) return;
    std::vector<sys::QuickDraw::IShape*> picked;
    if (view->GetShapes(L"选择钢筋", &BarPositionFilter, &picked, nullptr, nullptr) != kPicked || picked.empty()) return;
    editor->RunOnWindowThread([&] {
        // The pop-up edits the module's options, which "柱封顶" shares.
        const BatchCapSettings options = editor->capDropDown.options.Settings();
        // The facts common to all picked bars are gathered once; without a column the floor ids
        // and the storey keep their initial values.
        EditorCapFacts facts;
        if (editor->column != nullptr) {
            facts.floor = editor->column->BlockId();
            GetFloorInfo(facts.floor, nullptr, &facts.storey, nullptr);
            if (sys::Database* database = OpenDatabase()) facts.floorAbove = database->NextFloorId(facts.floor);
        }
        for (const CZhuGouJian* upper : editor->upperColumns) facts.upperOutlines.push_back(upper->PlanOutline());
        if (const View_GuJin* stirrups = editor->rightView.FindStirrupView()) facts.beamDepth = stirrups->topJointHeight;
        // Step enters RunOnWindowThread a second time from within it, so that call has to run its
        // work directly when already on the window thread.
        Step(*editor, picked, [&](View_Right& v, std::size_t, std::size_t) { ApplyCap(v, options, facts, *editor); });
        // Stored after the step, because ApplyCap still needs the cover of the previous command
        // while it runs.
        LastEditorCapCover() = options.cover;
    });
}

} // namespace pellimor
