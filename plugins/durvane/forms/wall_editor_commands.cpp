/*
 * Runs the wall editor's canvas commands on bar groups, drawn lines and dimensions. A command
 * casts the canvas, asks for shapes, points or a typed text through the shared prompts, then
 * changes the shapes in a lambda handed to RunOnCanvasThread. There RecordModify has to come
 * before a shape is changed, between BeginRecord and EndRecord, so that undo has the earlier
 * state. Vertical and strengthening groups only point to their bars, which the form also lists,
 * while a horizontal group owns its items. The joint choice, extension length and top-closing
 * values are module-wide and outlast a command.
 */
#include "plugins/durvane/forms/wall_editor_commands.h"

#include <algorithm>
#include <climits>
#include <cwchar>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "plugins/durvane/barcommands/editor_form_logic.h"
#include "plugins/durvane/barcommands/interpolate_top_offset.h"
#include "plugins/durvane/barcommands/wall_bar_command_rules.h"
#include "plugins/durvane/bars/run_path_split.h"
#include "plugins/durvane/common/floor_below.h"
#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/common/member_queries.h"
#include "plugins/durvane/common/outline_tests.h"
#include "plugins/durvane/elevation/cqiang_gou_jian_cs_zu.h"
#include "plugins/durvane/forms/erci_bar_commands.h"
#include "plugins/durvane/forms/form_qgang_jin.h"
#include "plugins/durvane/forms/top_closing_values.h"
#include "plugins/durvane/forms/wall_joint_choice.h"
#include "plugins/durvane/horzbars/horizontal_bar_recompute.h"
#include "plugins/durvane/rules/wall_formulas.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/vertbars/wall_supports_below.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/prompt/typed_leading_number.h"
#include "tolvek/sys/quickcanvas/quick_aligned_dimension.h"

namespace durvane {

namespace {

// Gives null for a null canvas or one of another type; the commands test for that first and then
// do nothing.
CQiangGouJian_CS_Zu* Canvas(sys::QuickDraw* quick) { return dynamic_cast<CQiangGouJian_CS_Zu*>(quick); }

// Looked up anew on each call, so prompts installed later are used from the next command on.
// Without installed ones, one static object serves all commands.
ErciCommandPrompts& WallEditorCommandsPrompts() {
    static ErciCommandPrompts canvasPrompts;
    ErciCommandPrompts* installed = InstalledErciPrompts();
    return installed != nullptr ? *installed : canvasPrompts;
}

// A null shape, or one outside the wall editor's own shape family, gives -1, which lies outside
// the ranges the filters below test.
int KindOf(sys::QuickDraw::IShape* shape) {
    auto* group = dynamic_cast<QiangGj_LiSp_Shape*>(shape);
    return group != nullptr ? group->Kind() : -1;
}

// The first item of the group whose level lies strictly within 10 mm of y.
std::ptrdiff_t ItemNear(const Qiang_SpJin_Zu_Shape& group, double y) {
    // The first match wins, not the nearest: with items at 1000 and 1008 and y at 1009, the item
    // at 1000 is taken because it is 9 mm away. At exactly 10 mm an item no longer counts.
    for (std::size_t k = 0; k < group.items.size(); ++k)
        if (group.items[k] != nullptr && std::fabs(ItemLevel(*group.items[k]) - y) < 10) return static_cast<std::ptrdiff_t>(k);
    return -1;
}

// Reads only the bar's first point. A null bar, one without points or one of another type gives 0,
// the same as a bar that really stands at level 0.
double FootLevel(const WallBar* bar) {
    if (const auto* li = dynamic_cast<const CQiang_LiJin*>(bar); li != nullptr && !li->points.empty())
        return li->points[0].bottom.z;
    if (const auto* zq = dynamic_cast<const CQiang_ZQJin*>(bar); zq != nullptr && !zq->points.empty())
        return zq->points[0].bottom.z;
    return 0.0;
}

// Compares only the main bars of the two first items, which stand for their groups. They must be
// of the same type, alike by CanMergeWith and equal in foot level once the fraction is cut off:
// 99.2 and 99.9 merge, 99.9 and 100.0 do not. The items of j go behind those of i, and j stays on
// the canvas as an empty group, which the first test turns away in any later pair.
template <class Group> bool MergeInto(Group& i, Group& j) {
    if (i.items.empty() || j.items.empty()) return false;
    const WallBar* a = i.items.front().MainBar();
    const WallBar* b = j.items.front().MainBar();
    if (a == nullptr || b == nullptr) return false;
    bool alike = false;
    if (const auto* li = dynamic_cast<const CQiang_LiJin*>(a)) alike = li->CanMergeWith(b) != 0;
    else if (const auto* zq = dynamic_cast<const CQiang_ZQJin*>(a)) alike = zq->CanMergeWith(b);
    if (!alike || std::trunc(FootLevel(a)) != std::trunc(FootLevel(b))) return false;
    i.items.insert(i.items.end(), j.items.begin(), j.items.end());
    j.items.clear();
    return true;
}

} // namespace

// The filters rest on the kind numbers: 0 is a vertical group, 1 a horizontal one, 2 a
// strengthening one, and 3 the line that only IsGroupOrLine lets through. A new kind has to be
// fitted into these ranges by hand.
bool IsBarGroup(sys::QuickDraw::IShape* shape) {
    const int kind = KindOf(shape);
    return kind >= 0 && kind < 3;
}
bool IsHorizontalGroup(sys::QuickDraw::IShape* shape) { return KindOf(shape) == 1; }
bool IsVerticalOrHorizontalGroup(sys::QuickDraw::IShape* shape) {
    const int kind = KindOf(shape);
    return kind == 0 || kind == 1;
}
bool IsVerticalOrStrengtheningGroup(sys::QuickDraw::IShape* shape) {
    const int kind = KindOf(shape);
    return kind == 0 || kind == 2;
}
bool IsGroupOrLine(sys::QuickDraw::IShape* shape) {
    const int kind = KindOf(shape);
    return kind >= 0 && kind < 4;
}

// An item without a bar, a run or a level reads as level 0, so a search near 0 can find it.
// Callers that go on to use the bar therefore test it again.
std::int32_t ItemLevel(const SpJinGroupItem& item) {
    if (item.bar == nullptr || item.bar->runs.empty() || item.bar->runs.front().levels.empty()) return 0;
    return item.bar->runs.front().levels.front();
}

// Shows the copy at the cursor's height only: the sideways movement is ignored, because a copied
// bar keeps its plan path. With baseLevel 1000 and the cursor at 1250.7 the preview is shifted by
// 250.
void CFuZhiSP_Jig::Draw(sys::QuickDraw::IRender* renderer, const sys::Point2d& cursorWorld, const POINT&) {
    if (renderer == nullptr || group == nullptr || item >= group->items.size() || group->items[item] == nullptr) return;
    Qiang_SpJin_Zu_Shape preview(group->canvas);
    // The preview group owns what it holds and dies at the end of the call, so it gets a clone;
    // the real item stays with its own group.
    preview.items.push_back(group->items[item]->Clone());
    renderer->PushMatrix();
    renderer->Translate(0, static_cast<std::int32_t>(cursorWorld.y - baseLevel));
    preview.Draw(renderer, false);
    renderer->PopMatrix();
}

// Kind 0 takes joints away, any other kind sets that joint. A vertical group is changed as a whole
// wherever the box touches it, while in a horizontal group only the joints inside the box change.
void JointCommand(int kind, sys::QuickDraw* quick) {
    CQiangGouJian_CS_Zu* canvas = Canvas(quick);
    if (canvas == nullptr || canvas->form == nullptr || canvas->form->wall == nullptr) return;
    std::vector<sys::QuickDraw::IShape*> picked;
    sys::Bound2d box;
    WallEditorCommandsPrompts().GetShapes(*canvas, kind != 0 ? L"选择要修改的接头" : L"选择要去除的接头", nullptr, &picked, nullptr, &box);
    if (picked.empty()) return;
    const CQiangGouJian& wall = *canvas->form->wall;
    // The lambda captures locals such as picked and box by reference, so it has to be finished
    // before this function returns. The other commands here rely on the same.
    canvas->RunOnCanvasThread([&] {
        // The lap text as the 接头 drop-down left it; the drop-down writes it on this thread.
        const std::wstring formula = ModuleJointChoice().lengthText;
        // The length depends on steel grade and diameter, so it is worked out for each group from
        // its own bar and not once for the whole pick.
        auto lengthFor = [&](const sys::GradeDiameter& spec) {
            return JointLength(spec.grade, spec.DiameterInt(), wall.ConcreteGrade(), kind, wall.BlockId(),
                               formula.c_str());
        };
        canvas->BeginRecord();
        ++canvas->form->editCount;
        for (sys::QuickDraw::IShape* shape : picked) {
            canvas->RecordModify(shape);
            if (auto* vertical = dynamic_cast<Qiang_LiJin_Zu_Shape*>(shape)) {
                if (vertical->items.empty()) continue;
                auto* main = dynamic_cast<CQiang_LiJin*>(vertical->items.front().MainBar());
                if (main == nullptr) continue;
                const std::int32_t c = lengthFor(main->spec);
                // The first item's main bar answers for the whole group: if it already has this
                // kind and length, no bar of the group is touched. Kind 7 is left alone whatever
                // kind is asked for.
                if ((main->jointKind == kind && main->jointLength == c) || main->jointKind == 7) continue;
                for (LiJinGroupItem& item : vertical->items)
                    for (WallBar* part : {item.upper.bar, item.lower.bar})
                        if (auto* bar = dynamic_cast<CQiang_LiJin*>(part)) {
                            bar->jointKind = static_cast<std::uint8_t>(kind);
                            // The field holds 16 bits. Without the clamp a length of 70000 would
                            // wrap to 4464; with it 65535 is stored, and a negative length becomes
                            // 0.
                            bar->jointLength = static_cast<std::uint16_t>(std::clamp(c, 0, 0xFFFF));
                        }
            } else if (auto* horizontal = dynamic_cast<Qiang_SpJin_Zu_Shape*>(shape)) {
                if (horizontal->items.empty() || horizontal->items.front()->bar == nullptr) continue;
                SpJinGroupItem& first = *horizontal->items.front();
                sys::GradeDiameter spec;
                first.bar->GetGradeDiameter(&spec);
                const std::int32_t c = lengthFor(spec);
                const std::vector<double> positions = canvas->JointPositions(first);
                for (std::size_t n = 0; n < positions.size(); ++n) {
                    // Both borders are excluded, so a joint lying exactly on the edge of the box
                    // keeps its kind.
                    if (!(positions[n] > box.min.x && positions[n] < box.max.x)) continue;
                    // The n-th joint of the edge in the first item's bar, at its index in every bar.
                    int index = -1, seen = 0;
                    // Positions count only the joints on the edge shown, while SetJoint wants the
                    // index among all joints of the bar. With joints on segments 0, 0, 1, 1 and
                    // edge 1, the position n = 1 passes index 2 with seen at 0 and stops at index
                    // 3.
                    for (std::size_t i = 0; i < first.bar->joints.size(); ++i)
                        if (first.bar->joints[i].segment == first.edge && seen++ == static_cast<int>(n)) {
                            index = static_cast<int>(i);
                            break;
                        }
                    if (index < 0) continue;
                    // The index was found in the first item's bar and is used for all, which
                    // presumes that the bars of one group carry their joints in the same order.
                    for (const std::unique_ptr<SpJinGroupItem>& item : horizontal->items)
                        if (item != nullptr && item->bar != nullptr) item->bar->SetJoint(kind, c, index);
                }
            }
        }
        canvas->EndRecord();
        canvas->Redraw();
    });
}

void CmdRemoveJoints(sys::QuickDraw* quick) { JointCommand(0, quick); }
// The added 1 keeps a typeIndex of 0 from reading as kind 0, which would remove the joints.
void CmdJointOfChosenKind(sys::QuickDraw* quick) { JointCommand(ModuleJointChoice().typeIndex + 1, quick); }

// Keeps the longer of the two distances from q and drops the other. From (0, 0) the point (30,
// 100) becomes (0, 100) and (100, 30) becomes (100, 0); on a tie, such as (50, 50), the line turns
// out horizontal.
sys::Point2d SnapLinePoint(const sys::Point2d& q, const sys::Point2d& p) {
    return std::fabs(p.x - q.x) < std::fabs(p.y - q.y) ? sys::Point2d(q.x, p.y) : sys::Point2d(p.x, q.y);
}

void Draw_Line::Draw(sys::QuickDraw::IRender* renderer, const sys::Point2d& cursorWorld, const POINT&) {
    if (renderer == nullptr || points.empty()) return;
    renderer->SetColor(0xFFFFFF);
    // A negative GetKeyState means the key is down. CmdDrawLines applies the same snap to the
    // clicked point, so the line drawn matches the one shown here.
    const sys::Point2d to = GetKeyState(VK_SHIFT) < 0 ? SnapLinePoint(points.back(), cursorWorld) : cursorWorld;
    renderer->DrawLine(points.back(), to);
}

namespace {

// An item moves as a whole as soon as one of its parts stands inside, so upper and lower bar stay
// together. Only x counts, and the borders are outside: for a box from 100 to 500, parts at 100
// and 90 stay, while a part at 101 takes the item along. Both lists keep the order of the items.
template <class Group> void SplitByPosition(Group& from, Group& into, const sys::Bound2d& box) {
    auto inside = [&](const LiJinGroupItem& item) {
        return (item.hasLower && item.lower.position > box.min.x && item.lower.position < box.max.x) ||
               (item.hasUpper && item.upper.position > box.min.x && item.upper.position < box.max.x);
    };
    std::vector<LiJinGroupItem> kept;
    for (LiJinGroupItem& item : from.items) (inside(item) ? into.items : kept).push_back(item);
    from.items = std::move(kept);
}

} // namespace

// Each picked group hands the items inside the box to a new group of the same type. Vertical and
// strengthening items are judged by their x position, horizontal ones by their level.
void CmdSplitGroups(sys::QuickDraw* quick) {
    CQiangGouJian_CS_Zu* canvas = Canvas(quick);
    if (canvas == nullptr) return;
    std::vector<sys::QuickDraw::IShape*> picked;
    sys::Bound2d box;
    WallEditorCommandsPrompts().GetShapes(*canvas, L"选择钢筋", IsBarGroup, &picked, nullptr, &box);
    if (picked.empty()) return;
    canvas->RunOnCanvasThread([&] {
        canvas->BeginRecord();
        for (sys::QuickDraw::IShape* shape : picked) {
            // Recorded while the group still has all its items; after the split the undo copy
            // would lack those that moved.
            canvas->RecordModify(shape);
            if (auto* vertical = dynamic_cast<Qiang_LiJin_Zu_Shape*>(shape)) {
                auto* split = new Qiang_LiJin_Zu_Shape(canvas);
                SplitByPosition(*vertical, *split, box);
                canvas->AddShape(split);
            } else if (auto* strengthening = dynamic_cast<Qiang_ZQJin_Zu_Shape*>(shape)) {
                auto* split = new Qiang_ZQJin_Zu_Shape(canvas);
                SplitByPosition(*strengthening, *split, box);
                canvas->AddShape(split);
            } else if (auto* horizontal = dynamic_cast<Qiang_SpJin_Zu_Shape*>(shape)) {
                auto* split = new Qiang_SpJin_Zu_Shape(canvas);
                std::vector<std::unique_ptr<SpJinGroupItem>> kept;
                for (std::unique_ptr<SpJinGroupItem>& item : horizontal->items) {
                    const double level = item != nullptr ? ItemLevel(*item) : 0;
                    // A null item is never inside and so stays with the old group.
                    const bool inside = item != nullptr && level > box.min.y && level < box.max.y;
                    (inside ? split->items : kept).push_back(std::move(item));
                }
                // The loop has moved every pointer out, leaving only nulls in the old list, so the
                // list has to be replaced and not merely added to.
                horizontal->items = std::move(kept);
                canvas->AddShape(split);
            }
        }
        canvas->EndRecord();
        canvas->Redraw();
    });
}

// Draws a chain of separate lines until the prompt gives anything but a point. Clicks at A, B and
// C give the lines AB and BC, each in an undo record of its own, so undo takes them back one at a
// time.
void CmdDrawLines(sys::QuickDraw* quick) {
    CQiangGouJian_CS_Zu* canvas = Canvas(quick);
    if (canvas == nullptr) return;
    ErciCommandPrompts& ask = WallEditorCommandsPrompts();
    Draw_Line jig;
    for (;;) {
        sys::Point2d point;
        if (AskErciPoint(ask, *canvas, jig.points.empty() ? L"指定第一点" : L"指定下一点", &jig, &point) != 1) return;
        if (!jig.points.empty() && GetKeyState(VK_SHIFT) < 0) point = SnapLinePoint(jig.points.back(), point);
        jig.points.push_back(point);
        if (jig.points.size() < 2) continue;
        canvas->RunOnCanvasThread([&] {
            canvas->BeginRecord();
            auto* line = new Line_TuY(canvas);
            line->start = sys::Point3d(jig.points[0].x, jig.points[0].y, 0);
            line->end = sys::Point3d(jig.points[1].x, jig.points[1].y, 0);
            canvas->AddShape(line);
            canvas->EndRecord();
            canvas->Redraw();
        });
        // The end of this line becomes the start of the next, so between prompts the jig holds
        // exactly one point and a single click completes another line.
        jig.points = {jig.points[1]};
    }
}

namespace {

// The borders belong to the box here, unlike in the split and joint commands, so a bar end lying
// exactly on the border is found.
bool Holds(const sys::Bound2d& box, double x, double y) {
    return x >= box.min.x && x <= box.max.x && y >= box.min.y && y <= box.max.y;
}

// Evaluated with the bar's own diameter, since the text may depend on it. The sign is kept for the
// callers, which read a negative value as a turn to the other side. A text that cannot be
// evaluated gives 0.
std::int32_t HookOf(const WallBar& bar, const std::wstring& text) {
    sys::GradeDiameter spec;
    bar.GetGradeDiameter(&spec);
    return EvalHookText(spec.DiameterInt(), text).value_or(0);
}

// Works in two passes: the first finds which part and which end the box points at, the second sets
// that same end on every item of the group, including items outside the box.
void HookVerticalGroup(Qiang_LiJin_Zu_Shape& group, const sys::Bound2d& box, const std::wstring& text) {
    // The first bar end the box holds names the part and the end.
    bool upperPart = false, top = false, found = false;
    for (const LiJinGroupItem& item : group.items) {
        const std::pair<bool, const LiJinGroupItem::Part*> parts[] = {{true, &item.upper}, {false, &item.lower}};
        for (const auto& [upper, part] : parts) {
            if (!(upper ? item.hasUpper : item.hasLower)) continue;
            const auto* bar = dynamic_cast<const CQiang_LiJin*>(part->bar);
            if (bar == nullptr || bar->points.empty()) continue;
            // The top is tested before the foot and the upper part before the lower, so a box
            // around a whole bar hooks its top.
            if (Holds(box, part->position, bar->TopElevation(0))) {
                upperPart = upper, top = true, found = true;
            } else if (Holds(box, part->position, bar->points[0].bottom.z)) {
                upperPart = upper, top = false, found = true;
            }
            // Both loops end at the first hit; a later item would otherwise overwrite the part and
            // end already chosen.
            if (found) break;
        }
        if (found) break;
    }
    if (!found) return;
    for (LiJinGroupItem& item : group.items) {
        if (!(upperPart ? item.hasUpper : item.hasLower)) continue;
        auto* bar = dynamic_cast<CQiang_LiJin*>(upperPart ? item.upper.bar : item.lower.bar);
        if (bar == nullptr || bar->points.empty()) continue;
        const std::int32_t h = HookOf(*bar, text);
        QiangBarPoint& point = bar->points[0];
        if (top) {
            // A negative value turns the leg to the other side and is stored by its size: -200
            // flips the side and stores 200, and giving -200 once more flips it back.
            if (h < 0) point.topLegSide = !point.topLegSide;
            bar->topLeg = h < 0 ? -h : h;
            // A 0 at the top of an upper part is stored as kStraightEnd, which keeps a top made
            // straight on purpose apart from a leg of 0. Lower parts and feet keep the plain 0.
            if (upperPart && bar->topLeg == 0) bar->topLeg = CQiang_LiJin::kStraightEnd;
        } else {
            if (h < 0) point.bottomLegSide = !point.bottomLegSide;
            bar->bottomLeg = h < 0 ? -h : h;
        }
    }
}

// Only two ends can be chosen here, the top of an upper part and the foot of a lower part. As with
// vertical groups, the end found first is then set on the whole group.
void HookStrengtheningGroup(Qiang_ZQJin_Zu_Shape& group, const sys::Bound2d& box, const std::wstring& text) {
    bool top = false, found = false;
    for (const LiJinGroupItem& item : group.items) {
        if (const auto* up = dynamic_cast<const CQiang_ZQJin*>(item.upper.bar);
            item.hasUpper && up != nullptr && !up->points.empty() && Holds(box, item.upper.position, up->TopElevation(0))) {
            top = found = true;
        } else if (const auto* low = dynamic_cast<const CQiang_ZQJin*>(item.lower.bar);
                   item.hasLower && low != nullptr && !low->points.empty() &&
                   Holds(box, item.lower.position, low->points[0].bottom.z)) {
            found = true;
        }
        if (found) break;
    }
    if (!found) return;
    for (LiJinGroupItem& item : group.items) {
        // An item without the chosen part gives null and is passed over by the next test.
        auto* bar = dynamic_cast<CQiang_ZQJin*>(top ? (item.hasUpper ? item.upper.bar : nullptr)
                                                    : (item.hasLower ? item.lower.bar : nullptr));
        if (bar == nullptr || bar->points.empty()) continue;
        const std::int32_t h = HookOf(*bar, text);
        QiangZQJinPoint& point = bar->points[0];
        if (top) {
            bar->topLeg = h < 0 ? -h : h;
            // The side is a direction vector here and not a flag, so turning the leg negates both
            // components: (0, 1) becomes (0, -1).
            if (h < 0) point.side = sys::Point2d(-point.side.x, -point.side.y);
        } else {
            bar->bottomLeg = h < 0 ? -h : h;
            if (h < 0) point.direction = sys::Point2d(-point.direction.x, -point.direction.y);
        }
    }
}

} // namespace

void ApplyHooks(CQiangGouJian_CS_Zu& canvas, const std::vector<sys::QuickDraw::IShape*>& shapes,
                const sys::Bound2d& box, const std::wstring& hookText) {
    // Tries the text once with diameter 1 before anything is recorded, so a text that cannot be
    // evaluated leaves neither an undo record nor a counted edit.
    if (canvas.form == nullptr || !EvalHookText(1, hookText)) return;
    canvas.RunOnCanvasThread([&] {
        canvas.BeginRecord();
        ++canvas.form->editCount;
        // Every shape is recorded before the first one is changed.
        for (sys::QuickDraw::IShape* shape : shapes) canvas.RecordModify(shape);
        for (sys::QuickDraw::IShape* shape : shapes) {
            if (auto* vertical = dynamic_cast<Qiang_LiJin_Zu_Shape*>(shape)) HookVerticalGroup(*vertical, box, hookText);
            else if (auto* zq = dynamic_cast<Qiang_ZQJin_Zu_Shape*>(shape)) HookStrengtheningGroup(*zq, box, hookText);
        }
        canvas.EndRecord();
    });
}

// Asks again after each pick until the prompt answers 0, so several groups can be hooked in turn,
// each pick with its own undo record. Answer 2 is a typed text: it becomes the hook for the
// following picks, and an empty one keeps the last.
void CmdWallHooks(sys::QuickDraw* quick) {
    CQiangGouJian_CS_Zu* canvas = Canvas(quick);
    if (canvas == nullptr || canvas->form == nullptr) return;
    ErciCommandPrompts& ask = WallEditorCommandsPrompts();
    std::wstring hook = L"200";
    for (;;) {
        std::vector<sys::QuickDraw::IShape*> picked;
        std::wstring typed;
        sys::Bound2d box;
        // Prompts are whole strings: a long hook text shows whole.
        const std::wstring prompt = L"选择钢筋,弯钩<" + hook + L">";
        const int answer = ask.GetShapes(*canvas, prompt.c_str(), IsVerticalOrStrengtheningGroup, &picked, &typed, &box);
        if (answer == 0) break;
        if (answer == 2) {
            if (!typed.empty()) hook = typed;
            continue;
        }
        if (!picked.empty()) ApplyHooks(*canvas, picked, box, hook);
    }
    // ApplyHooks does not redraw, so the canvas is redrawn once here when the prompting ends.
    canvas->RunOnCanvasThread([&] { canvas->Redraw(); });
}

// Sets the top of the picked vertical bars to the wall's top less the cover and gives them the
// chosen hook. Other shapes in the pick are passed over, since the prompt has no filter.
void CmdWallTopClosing(sys::QuickDraw* quick) {
    CQiangGouJian_CS_Zu* canvas = Canvas(quick);
    if (canvas == nullptr || canvas->form == nullptr || canvas->form->wall == nullptr) return;
    std::vector<sys::QuickDraw::IShape*> picked;
    WallEditorCommandsPrompts().GetShapes(*canvas, L"选择钢筋", nullptr, &picked, nullptr, nullptr);
    if (picked.empty()) return;
    canvas->RunOnCanvasThread([&] {
        Form_QGangJin& form = *canvas->form;
        const CQiangGouJian& wall = *form.wall;
        const auto s = static_cast<std::size_t>(form.currentSegment);
        // The top is interpolated between both ends of the current segment, so a segment without
        // an end point stops the command before a record is opened.
        if (s + 1 >= wall.path.size()) return;
        canvas->BeginRecord();
        ++form.editCount;
        int H = 0;
        if (!GetFloorInfo(wall.BlockId(), nullptr, &H, nullptr)) H = 0;
        const FengDingValues& values = ModuleFengDingValues();
        WallEditorValues& editor = ModuleWallEditorValues();
        OutlineList roofs;
        bool roofsRead = false;
        // The roof outlines are collected on the first call and kept for the remaining bars. Walls
        // that do not follow the roof never call this, so they cost no search.
        auto underRoof = [&](const sys::Point2d& p) {
            if (!roofsRead) {
                EntityList members;
                CollectAllRoofOutlines(wall.BlockId(), roofs, members);
                roofsRead = true;
            }
            for (const auto& outline : roofs)
                if (LocatePointInPolygon(p, outline) > 0) return true;
            return false;
        };
        for (sys::QuickDraw::IShape* shape : picked) {
            canvas->RecordModify(shape);
            auto* group = dynamic_cast<Qiang_LiJin_Zu_Shape*>(shape);
            if (group == nullptr) continue;
            for (LiJinGroupItem& item : group->items) {
                auto* bar = dynamic_cast<CQiang_LiJin*>(item.MainBar());
                // Dowels and bars that end below a wall item are not closed at this top and keep
                // their level and hook.
                if (bar == nullptr || bar->points.empty() || bar->IsDowel() || bar->EndsBelowWallItem()) continue;
                if (values.onlyUnconnected && bar->UpperBar(0) != nullptr) continue;
                QiangBarPoint& record = bar->points[0];
                const sys::Point2d p(record.top.x, record.top.y);
                // The cast drops the fraction of the interpolated offset, so -99.6 becomes -99
                // before the cover is taken off.
                const auto T = static_cast<std::int32_t>(InterpolateTopOffset(wall.path[s], wall.path[s + 1], p));
                // Under a roof the bar's own top is the base. A topLeg other than 0 means that the
                // cover was already taken off, so the last one is added back first: closed at -50
                // with cover 50, a new cover of 30 gives -50 + 50 - 30 = -30. Without that step
                // each closing would lower the bar further.
                if (wall.topFollowsRoof != 0 && underRoof(p))
                    record.top.z = bar->topLeg != 0 ? record.top.z + editor.lastTopCover - values.topCover
                                                    : record.top.z - values.topCover;
                else
                    record.top.z = static_cast<double>(T) - values.topCover;
                const std::int32_t hook = EvalHookLength(bar->spec.DiameterInt(), values.hookLength);
                if (hook < 0) record.topLegSide = !record.topLegSide;
                // A hook of 0 becomes kStraightEnd, so that topLeg is no longer 0 and the roof
                // case above can tell a closed bar from one not closed yet.
                bar->topLeg = hook == 0 ? CQiang_LiJin::kStraightEnd : (hook < 0 ? -hook : hook);
                const std::int32_t magnitude = bar->topLeg;
                // Only legs from 50 to 2999 count against the threshold; a leg outside that range,
                // such as 30 or 3000, counts as 0.
                const std::int32_t counted = magnitude >= 50 && magnitude <= 2999 ? magnitude : 0;
                const std::int32_t threshold = ModuleWallSettings().ReverseThreadHookAbove;
                // Kinds 2 and 6 are swapped in both directions, so closing again with another hook
                // corrects the kind. With a threshold of 200 a leg of 240 turns 2 into 6, and a
                // later leg of 150 turns it back. Other kinds stay.
                if (bar->jointKind == 2 && counted >= threshold) bar->jointKind = 6;
                else if (bar->jointKind == 6 && counted < threshold) bar->jointKind = 2;
                // Nothing left of the storey's bar: its dowel takes the closed top.
                if (item.hasUpper && item.hasLower && bar == item.upper.bar && record.bottom.z - H >= record.top.z) {
                    auto* lower = dynamic_cast<CQiang_LiJin*>(item.lower.bar);
                    if (lower != nullptr && !lower->points.empty()) {
                        // The two levels differ by H: with H 3000 a bar foot at 1000 compares as
                        // -2000, and a closed top at -2050 lies below it, so nothing is left of
                        // the bar. The dowel then ends at -2050 + 3000 = 950 and takes over the
                        // leg.
                        lower->points[0].top.z = record.top.z + H;
                        lower->topLeg = bar->topLeg;
                    }
                    // The undo copy of the group still names it: held, and listed again by
                    // the undo that shows it, so that the write-back stores what is shown.
                    form.deletedGroupBars.Take(form, bar, true);
                    item.upper.bar = nullptr;
                    item.hasUpper = false;
                }
            }
        }
        // Written only after the loop: every bar of this pick has to be corrected by the previous
        // cover, and the next closing by this one.
        editor.lastTopCover = values.topCover;
        canvas->EndRecord();
        canvas->Redraw();
    });
}

// Lengthens edge e by L at its start or its end. A straight edge grows along its own direction; an
// arc grows along its circle, so centre and radius stay. An index without an edge does nothing.
void ExtendRunEnd(QiangBarPath& path, std::size_t e, bool atStart, double L) {
    if (e + 1 >= path.size()) return;
    QiangBarVertex& p = path[e];
    QiangBarVertex& q = path[e + 1];
    const float bulge = p.bulge;
    sys::Arc2d arc;
    // A nearly flat bulge, or one that gives no usable arc, is treated as straight, which also
    // keeps the division by the radius below away from 0.
    if (std::fabs(bulge) <= 0.001f || !sys::Arc2d::FromBulge(p.point, q.point, bulge, arc) || arc.Radius() <= 0.0) {
        // For an edge from (0, 0) to (1000, 0) and L = 200 the start moves to (-200, 0), or the
        // end to (1200, 0). A negative L shortens the edge.
        const sys::Point2d u = q.point.Subtract(p.point).Normalized();
        if (atStart) p.point = p.point.Subtract(u.Multiply(L));
        else q.point = q.point.Add(u.Multiply(L));
        return;
    }
    const sys::Point2d c = arc.Center();
    const double r = arc.Radius();
    // Arc length over radius gives the angle in radians: 100 mm on a radius of 1000 turns the end
    // by 0.1.
    const double turn = L / r;
    // A bulge is the tangent of a quarter of the swept angle, so a bulge of 1 gives 4 * atan(1), a
    // half circle.
    const double sweep = std::fabs(4.0 * std::atan(static_cast<double>(bulge)));
    const double sign = bulge > 0 ? 1.0 : -1.0;
    auto moved = [&](const sys::Point2d& x, double by) {
        const double a = std::atan2(x.y - c.y, x.x - c.x) + by;
        return sys::Point2d(c.x + r * std::cos(a), c.y + r * std::sin(a));
    };
    // Counter-clockwise the start goes back and the end on; clockwise the other way round.
    if (atStart) p.point = moved(p.point, -sign * turn);
    else q.point = moved(q.point, sign * turn);
    // The bulge has to follow the longer sweep, or the same bulge over the new chord would
    // describe another circle. A half circle of radius 1000 extended by 100 goes from 1 to
    // tan((3.1416 + 0.1) / 4), about 1.051. The sign keeps the direction of the arc.
    p.bulge = static_cast<float>(sign * std::fabs(std::tan((sweep + turn) / 4.0)));
}

// Asks for the bars and, on answer 2, takes the typed number as the new length and asks again. The
// length is module-wide, so the next use of the command offers it. The pick's box then decides
// which end of each bar grows.
void CmdExtendBars(sys::QuickDraw* quick) {
    CQiangGouJian_CS_Zu* canvas = Canvas(quick);
    if (canvas == nullptr || canvas->form == nullptr) return;
    ErciCommandPrompts& ask = WallEditorCommandsPrompts();
    WallEditorValues& values = ModuleWallEditorValues();
    std::vector<sys::QuickDraw::IShape*> picked;
    sys::Bound2d box;
    for (;;) {
        std::wstring typed;
        picked.clear();
        const std::wstring prompt = L"选择要延伸的钢筋,长度<" + std::to_wstring(values.extendLength) + L">";
        const int answer = ask.GetShapes(*canvas, prompt.c_str(), IsVerticalOrHorizontalGroup, &picked, &typed, &box);
        if (answer == 0) return;
        if (answer == 2) {
            // The leading sign and digits of the text, 0 when it has none.
            if (!typed.empty()) values.extendLength = sys::ReadImeLeadingInt32(typed);
            continue;
        }
        break;
    }
    canvas->RunOnCanvasThread([&] {
        canvas->BeginRecord();
        ++canvas->form->editCount;
        const double L = values.extendLength;
        const auto y0 = static_cast<std::int32_t>(box.min.y), y1 = static_cast<std::int32_t>(box.max.y);
        // The middle of the box stands for the place pointed at when the nearer end of a
        // horizontal edge is chosen below.
        const auto cx = static_cast<std::int32_t>((box.min.x + box.max.x) / 2);
        for (sys::QuickDraw::IShape* shape : picked) {
            canvas->RecordModify(shape);
            if (auto* horizontal = dynamic_cast<Qiang_SpJin_Zu_Shape*>(shape)) {
                for (const std::unique_ptr<SpJinGroupItem>& item : horizontal->items) {
                    if (item == nullptr || item->bar == nullptr || item->bar->runs.empty()) continue;
                    const std::int32_t z = ItemLevel(*item);
                    // The box may cross only some bars of the group, and only those whose level
                    // lies strictly between its borders are extended.
                    if (!(z > y0 && z < y1)) continue;
                    QiangBarPath& path = item->bar->runs.front().path;
                    const auto e = static_cast<std::size_t>(std::max(0, item->edge));
                    if (e + 1 >= path.size()) continue;
                    // The canvas shows an edge by its distance from the origin, so the plan points
                    // of its ends are turned into distances before they are compared with cx.
                    const double a = path[e].point.Subtract(canvas->origin).Length();
                    const double b = path[e + 1].point.Subtract(canvas->origin).Length();
                    // With ends at 0 and 4000 and cx at 300 the start is nearer, 300 against 3700,
                    // and moves. The start can move only on the path's first edge and the end only
                    // on its last, because a vertex between two edges belongs to both.
                    if (std::fabs(cx - b) > std::fabs(cx - a) && e == 0) ExtendRunEnd(path, e, true, L);
                    else if (e + 2 == path.size()) ExtendRunEnd(path, e, false, L);
                }
            } else if (auto* vertical = dynamic_cast<Qiang_LiJin_Zu_Shape*>(shape)) {
                for (LiJinGroupItem& item : vertical->items) {
                    // True when the level lies strictly between the bar's foot and top, that is,
                    // when that border of the box cuts the bar.
                    auto spans = [](const CQiang_LiJin* bar, double y) {
                        return bar != nullptr && !bar->points.empty() && bar->points[0].bottom.z < y &&
                               y < bar->TopElevation(0);
                    };
                    auto* lower = item.hasLower ? dynamic_cast<CQiang_LiJin*>(item.lower.bar) : nullptr;
                    auto* upper = item.hasUpper ? dynamic_cast<CQiang_LiJin*>(item.upper.bar) : nullptr;
                    if (spans(lower, y0) || spans(lower, y1)) {
                        QiangBarPoint& record = lower->points[0];
                        // Decides whether the lower bar grows down or up. With a foot at -1000 and
                        // dowelDepth 1000, a box top at -200 gives 1000 > 800, so the depth grows
                        // and the foot sinks. A box top at 300 gives 1000 > 1300, which is false,
                        // so the stub grows and the top rises. The matching length field and level
                        // change together to stay in step.
                        if (lower->dowelDepth > y1 - record.bottom.z) {
                            lower->dowelDepth += static_cast<std::int32_t>(L);
                            record.bottom.z -= L;
                        } else {
                            lower->dowelStub += static_cast<std::int32_t>(L);
                            record.top.z += L;
                        }
                    } else if (spans(upper, y0)) {
                        // Reached only when neither border cuts the lower bar; the upper bar can
                        // only grow at its top.
                        upper->points[0].top.z += L;
                    }
                    item.JoinParts();
                }
            }
        }
        canvas->EndRecord();
        canvas->Redraw();
    });
}

namespace {

// The steel grade and diameter the dowel length is taken with, and where the bar stands.
struct DowelBar {
    sys::GradeDiameter spec;
    // Points into the bar's own point list, so writing through it moves the bar. It is valid only
    // while that list is not resized, and null means that the bar has no point to move.
    sys::Point3d* foot = nullptr;
};

// Brings both bar types to one form, so that CmdDowels can treat vertical and strengthening groups
// in the same loop.
DowelBar DowelOf(WallBar* bar) {
    DowelBar out;
    if (bar == nullptr) return out;
    bar->GetGradeDiameter(&out.spec);
    if (auto* li = dynamic_cast<CQiang_LiJin*>(bar); li != nullptr && !li->points.empty())
        out.foot = &li->points[0].bottom;
    else if (auto* zq = dynamic_cast<CQiang_ZQJin*>(bar); zq != nullptr && !zq->points.empty())
        out.foot = &zq->points[0].bottom;
    return out;
}

// The grades of the member that carries the wall under the plan point in the floor below
// (foundation, column, beam, then wall); false when none does.
bool GradesBelow(const CQiangGouJian& wall, const sys::Point2d& point, SupportBelow& found) {
    // The two floors may have different plan origins, so the point is carried over into the lower
    // floor's coordinates before anything is searched there.
    sys::Matrix44 toBelow;
    const std::uint64_t floor = FindFloorBelow(wall.BlockId(), &toBelow);
    if (floor == 0) return false;
    const sys::Point2d p = toBelow.TransformPoint2d(point);
    // The chain stops at the first member found, so the grades in found are those of that member
    // and not of a later one.
    return FindFoundationBelow(wall, floor, p, found) != nullptr || FindColumnBelow(wall, floor, p, found) != nullptr ||
           FindBeamBelow(wall, floor, p, found) != nullptr || FindWallBelow(wall, floor, p, found) != nullptr;
}

} // namespace

// Sets the depth of the lower parts in the picked groups from a typed length text. The text is
// kept as typed and evaluated for each bar, since the result can depend on its steel grade and
// diameter and on the member below.
void CmdDowels(sys::QuickDraw* quick) {
    CQiangGouJian_CS_Zu* canvas = Canvas(quick);
    if (canvas == nullptr || canvas->form == nullptr || canvas->form->wall == nullptr) return;
    ErciCommandPrompts& ask = WallEditorCommandsPrompts();
    std::wstring length = L"1000";
    std::vector<sys::QuickDraw::IShape*> picked;
    for (;;) {
        std::wstring typed;
        picked.clear();
        // Prompts are whole strings: a long length text shows whole.
        const std::wstring prompt = L"选择钢筋,插筋长度<" + length + L">";
        const int answer = ask.GetShapes(*canvas, prompt.c_str(), IsVerticalOrStrengtheningGroup, &picked, &typed, nullptr);
        if (answer == 0) return;
        if (answer == 2) {
            // The search for "lae" below is case-sensitive, so LAE and LaE are brought to lower
            // case first. Characters outside A to Z are left as they are.
            for (wchar_t& c : typed)
                if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
            if (!typed.empty()) length = typed;
            continue;
        }
        break;
    }
    if (picked.empty()) return;
    // A text that gives a negative length for a usual bar is refused as a whole.
    if (EvalLaeFormula(4, 30, 3, 20, length) < 0) return;
    // Only a text with lae depends on the grades of the supporting member; for a plain number such
    // as 1000 the search in the floor below is left out.
    const bool fromSupport = length.find(L"lae") != std::wstring::npos;
    canvas->RunOnCanvasThread([&] {
        Form_QGangJin& form = *canvas->form;
        const CQiangGouJian& wall = *form.wall;
        canvas->BeginRecord();
        ++form.editCount;
        for (sys::QuickDraw::IShape* shape : picked) {
            canvas->RecordModify(shape);
            auto* vertical = dynamic_cast<Qiang_LiJin_Zu_Shape*>(shape);
            auto* strengthening = dynamic_cast<Qiang_ZQJin_Zu_Shape*>(shape);
            std::vector<LiJinGroupItem>* items = vertical != nullptr        ? &vertical->items
                                                 : strengthening != nullptr ? &strengthening->items
                                                                            : nullptr;
            if (items == nullptr) continue;
            for (LiJinGroupItem& item : *items) {
                if (!item.hasLower || item.lower.bar == nullptr) continue;
                const DowelBar lower = DowelOf(item.lower.bar);
                if (lower.foot == nullptr) continue;
                const int steel = lower.spec.grade, d = lower.spec.DiameterInt();
                // Worked out first with seismic grade 4 and concrete grade 30; this value stays
                // when the text has no lae or no supporting member is found.
                std::int32_t depth = EvalLaeFormula(4, 30, steel, d, length);
                SupportBelow support;
                if (fromSupport && GradesBelow(wall, sys::Point2d(lower.foot->x, lower.foot->y), support))
                    depth = EvalLaeFormula(support.seismicGrade, support.concreteGrade, steel, d, length);
                // Only a vertical bar gets its dowelDepth set here; for a strengthening bar the
                // foot level alone carries the new length.
                if (vertical != nullptr)
                    if (auto* li = dynamic_cast<CQiang_LiJin*>(item.lower.bar)) li->dowelDepth = depth;
                // The depth is measured down from the wall's bottom: with bottomOffset -100 and a
                // depth of 1000 the foot goes to -1100. The top is not moved, so the bar itself
                // becomes longer or shorter.
                lower.foot->z = static_cast<double>(wall.bottomOffset) - depth;
            }
        }
        canvas->EndRecord();
        canvas->Redraw();
    });
}

void DimensionCommand(sys::QuickDraw* quick) {
    CQiangGouJian_CS_Zu* canvas = Canvas(quick);
    if (canvas == nullptr) return;
    sys::Point2d first, second, third;
    // Returns before anything is recorded when the three points are not all given.
    if (!AskAlignedDimension(WallEditorCommandsPrompts(), *canvas, &first, &second, &third)) return;
    canvas->RunOnCanvasThread([&] {
        // A dimension changes no bar: recorded for undo, not counted as an edit.
        canvas->BeginRecord();
        canvas->AddShape(new sys::QuickAlignedDimension(first, second, third));
        canvas->EndRecord();
        canvas->Redraw();
    });
}

// Each picked group takes in the later picked groups that are like it. Of three alike, the first
// ends up with all items, and the pair of the second and third is then passed over because both
// are empty.
void CmdMergeGroups(sys::QuickDraw* quick) {
    CQiangGouJian_CS_Zu* canvas = Canvas(quick);
    if (canvas == nullptr || canvas->form == nullptr) return;
    std::vector<sys::QuickDraw::IShape*> picked;
    WallEditorCommandsPrompts().GetShapes(*canvas, L"选择钢筋", IsBarGroup, &picked, nullptr, nullptr);
    if (picked.empty()) return;
    canvas->RunOnCanvasThread([&] {
        canvas->BeginRecord();
        ++canvas->form->editCount;
        // All groups are recorded before the first merge. A group may be emptied by an earlier one
        // before its own turn comes, and recording it then would keep an empty undo copy.
        for (sys::QuickDraw::IShape* shape : picked) canvas->RecordModify(shape);
        for (std::size_t i = 0; i < picked.size(); ++i) {
            for (std::size_t j = i + 1; j < picked.size(); ++j) {
                // Equal kinds are also what makes the static_casts below valid, since only the
                // left shape's type is tested.
                if (KindOf(picked[i]) != KindOf(picked[j])) continue;
                if (auto* a = dynamic_cast<Qiang_LiJin_Zu_Shape*>(picked[i]))
                    MergeInto(*a, *static_cast<Qiang_LiJin_Zu_Shape*>(picked[j]));
                else if (auto* z = dynamic_cast<Qiang_ZQJin_Zu_Shape*>(picked[i]))
                    MergeInto(*z, *static_cast<Qiang_ZQJin_Zu_Shape*>(picked[j]));
                else if (auto* h = dynamic_cast<Qiang_SpJin_Zu_Shape*>(picked[i])) {
                    auto& other = *static_cast<Qiang_SpJin_Zu_Shape*>(picked[j]);
                    if (h->items.empty() || other.items.empty() || h->items.front()->bar == nullptr ||
                        other.items.front()->bar == nullptr)
                        continue;
                    if (!h->items.front()->bar->CanJoinWith(*other.items.front()->bar, true)) continue;
                    // Moving leaves null pointers in the other list, which is why it is cleared
                    // right after.
                    for (std::unique_ptr<SpJinGroupItem>& item : other.items) h->items.push_back(std::move(item));
                    other.items.clear();
                }
            }
        }
        canvas->EndRecord();
        canvas->Redraw();
    });
}

// Copies one horizontal bar to new levels until the prompt is ended. The record is opened before
// the loop and closed after it, so a single undo takes back all copies of one run.
void CmdCopyHorizontalBars(sys::QuickDraw* quick) {
    CQiangGouJian_CS_Zu* canvas = Canvas(quick);
    if (canvas == nullptr || canvas->form == nullptr) return;
    ErciCommandPrompts& ask = WallEditorCommandsPrompts();
    sys::QuickDraw::IShape* picked = nullptr;
    sys::Point2d at;
    if (ask.GetShape(*canvas, L"选择钢筋", IsHorizontalGroup, &picked, &at, nullptr) != 1) return;
    auto* group = dynamic_cast<Qiang_SpJin_Zu_Shape*>(picked);
    if (group == nullptr) return;
    // The pick names only a group; its height selects the bar to copy, and a click farther than
    // the tolerance from every bar ends the command before a record is opened.
    const std::ptrdiff_t k = ItemNear(*group, at.y);
    if (k < 0) return;
    const std::int32_t base = ItemLevel(*group->items[static_cast<std::size_t>(k)]);
    canvas->RunOnCanvasThread([&] {
        canvas->BeginRecord();
        canvas->RecordModify(group);
    });
    CFuZhiSP_Jig jig;
    jig.group = group;
    // The index stays right during the whole loop because copies are only added at the end of the
    // list.
    jig.item = static_cast<std::size_t>(k);
    jig.baseLevel = base;
    std::int32_t offset = 0;
    for (;;) {
        sys::Point2d point;
        std::wstring typed;
        // A typed text that is no point is the offset from the last copy.
        const int answer = AskErciPoint(ask, *canvas, L"指定位置", &jig, &point, &typed);
        if (answer == 0) break;
        const double y = point.y;
        offset = answer == 2 ? NextCopyOffset(offset, &typed, nullptr, base)
                             : NextCopyOffset(offset, nullptr, &y, base);
        canvas->RunOnCanvasThread([&] {
            std::vector<double> levels;
            for (const std::unique_ptr<SpJinGroupItem>& item : group->items)
                if (item != nullptr) levels.push_back(ItemLevel(*item));
            // The offset is kept across the prompts and is counted from the original bar: with a
            // base of 1000, an offset of 200 gives level 1200 and an offset of 400 gives 1400.
            const double level = static_cast<double>(base) + offset;
            // Leaves only the lambda: a level that is already taken adds nothing and counts no
            // edit, and the prompt comes up again.
            if (!CopyLevelFree(levels, level)) return;
            ++canvas->form->editCount;
            // The clone is always taken from the original item, whose level is the base, so adding
            // the whole offset lands on the level tested above.
            std::unique_ptr<SpJinGroupItem> copy = group->items[static_cast<std::size_t>(k)]->Clone();
            if (copy->bar != nullptr && !copy->bar->runs.empty() && !copy->bar->runs.front().levels.empty())
                copy->bar->runs.front().levels.front() += offset;
            group->items.push_back(std::move(copy));
            canvas->Redraw();
        });
    }
    canvas->RunOnCanvasThread([&] {
        canvas->EndRecord();
        canvas->Redraw();
    });
}

// Breaks one horizontal bar at the clicked x into two bars, each in a new group. The other items
// stay in the old group.
void CmdBreakHorizontalBar(sys::QuickDraw* quick) {
    CQiangGouJian_CS_Zu* canvas = Canvas(quick);
    if (canvas == nullptr || canvas->form == nullptr) return;
    ErciCommandPrompts& ask = WallEditorCommandsPrompts();
    sys::Point2d point;
    if (AskErciPoint(ask, *canvas, L"选择钢筋", nullptr, &point) != 1) return;
    canvas->RunOnCanvasThread([&] {
        auto* group = dynamic_cast<Qiang_SpJin_Zu_Shape*>(ask.ShapeAt(*canvas, point, IsHorizontalGroup));
        if (group == nullptr) return;
        const std::ptrdiff_t k = ItemNear(*group, point.y);
        if (k < 0) return;
        SpJinGroupItem& item = *group->items[static_cast<std::size_t>(k)];
        if (item.bar == nullptr || item.bar->runs.empty()) return;
        const QiangBarPath& path = item.bar->runs.front().path;
        const auto c = static_cast<std::size_t>(std::max(0, item.edge));
        if (c + 1 >= path.size()) return;
        // Unit direction of the edge in the sense in which the canvas shows it, so that a growing
        // canvas x always runs along it, whichever way the path was drawn.
        const sys::Point2d d = canvas->IsLeftToRight() ? path[c + 1].point.Subtract(path[c].point).Normalized()
                                                       : path[c].point.Subtract(path[c + 1].point).Normalized();
        // Turns the clicked x into a plan point: with the origin at (5000, 2000), direction (1, 0)
        // and x = 1200 the break lies at (6200, 2000). The y of the click only chose the bar.
        const sys::Point2d at(canvas->origin.x + d.x * point.x, canvas->origin.y + d.y * point.x);
        // A run that cannot be split there keeps its bar whole and the group its item.
        auto parts = SplitRunPath(path, c, at);
        if (!parts) return;
        std::unique_ptr<SpJinGroupItem> first = item.Clone();
        first->bar->runs.front().path = std::move(parts->first);
        std::unique_ptr<SpJinGroupItem> second = item.Clone();
        // The second path begins at the break, so the edge shown is now its first; the first part
        // keeps its old index because the vertices before the edge stay with it.
        second->edge = 0;
        second->bar->runs.front().path = std::move(parts->second);
        // Each part gets joints of its own, laid from the stock length of its spec against
        // the bar's wall; the whole bar's joints would fall outside the shorter parts.
        for (SpJinGroupItem* part : {first.get(), second.get()})
            RecomputeHorizontalBar(*part->bar, part->bar->OwnerId(), nullptr, false, false);
        // The edit is counted and the record opened only now, so that the early returns above
        // leave neither an open record nor a counted edit.
        ++canvas->form->editCount;
        canvas->BeginRecord();
        canvas->RecordModify(group);
        // Destroys the broken item, after which item and path refer to nothing; both parts
        // therefore had to be cloned and finished before this.
        group->items.erase(group->items.begin() + k);
        auto* firstGroup = new Qiang_SpJin_Zu_Shape(canvas);
        firstGroup->items.push_back(std::move(first));
        auto* secondGroup = new Qiang_SpJin_Zu_Shape(canvas);
        secondGroup->items.push_back(std::move(second));
        canvas->AddShape(firstGroup);
        canvas->AddShape(secondGroup);
        canvas->EndRecord();
        canvas->Redraw();
    });
}

// The bars of deleted vertical and strengthening groups leave the form's lists but are held by
// the form (DeletedGroupBars), since the group's undo copy still names them.
void CmdDeleteSelected(sys::QuickDraw* quick) {
    CQiangGouJian_CS_Zu* canvas = Canvas(quick);
    if (canvas == nullptr || canvas->form == nullptr) return;
    std::vector<sys::QuickDraw::IShape*> taken;
    // Works on what is already selected and asks nothing; the filter lets through bar groups and
    // drawn lines, so a selected dimension is not deleted.
    WallEditorCommandsPrompts().GetSelection(*canvas, IsGroupOrLine, &taken);
    if (taken.empty()) return;
    canvas->RunOnCanvasThread([&] {
        ++canvas->form->editCount;
        canvas->BeginRecord();
        for (sys::QuickDraw::IShape* shape : taken) {
            if (auto* horizontal = dynamic_cast<Qiang_SpJin_Zu_Shape*>(shape)) {
                canvas->RecordModify(shape);
                // Clearing destroys the items, which the group owns, and leaves the empty group on
                // the canvas. Vertical and strengthening bars go through DeleteGroup instead,
                // because they are also listed by the form.
                horizontal->items.clear();
            } else if (auto* vertical = dynamic_cast<Qiang_LiJin_Zu_Shape*>(shape)) {
                canvas->RecordModify(shape);
                canvas->form->deletedGroupBars.DeleteGroup(*canvas->form, *vertical);
            } else if (auto* strengthening = dynamic_cast<Qiang_ZQJin_Zu_Shape*>(shape)) {
                canvas->RecordModify(shape);
                canvas->form->deletedGroupBars.DeleteGroup(*canvas->form, *strengthening);
            } else if (KindOf(shape) == 3) {
                canvas->RecordModify(shape);
                // A line is taken off the canvas as a shape, since it has no items to empty; it is
                // recorded first, as the groups are.
                canvas->RemoveShape(shape);
            }
        }
        canvas->EndRecord();
        canvas->Redraw();
    });
}

} // namespace durvane
