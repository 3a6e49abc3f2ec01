#include "plugins/korvath/editor/beam_edit_canvas.h"

#include <climits>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "plugins/korvath/bars/zrd_group_rebar.h"
#include "plugins/korvath/bars/zrd_group_ring.h"
#include "plugins/korvath/beam/beam_span_model.h"
#include "plugins/korvath/beam/span_query.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/editor/beam_edit_form.h"
#include "plugins/korvath/editor/editor_announcements.h"
#include "plugins/korvath/editor/editor_state.h"
#include "plugins/korvath/editor/quick_kua_shape.h"
#include "plugins/korvath/editor/quick_pillar_shape.h"
#include "plugins/korvath/editor/quick_plan_view_shape.h"
#include "plugins/korvath/editor/quick_rebar_row_shape.h"
#include "plugins/korvath/editor/quick_ring_shape.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "tolvek/sys/quick/quick_render.h"

namespace korvath {

namespace {

constexpr double kLaneStep = 700.0;
constexpr int kCodeWhite = 0xFFFFFF;
constexpr int kCodeOneColour = 0xEE799F;
constexpr int kHaunchColour = 0x51A2A2;

int RowColour(int category, int row) {
    const bool even = row > 0 && row % 2 == 0;
    switch (category) {
    case BeamEditCanvas::kTop: return even ? 0xFF4500 : 0xFF00FF;
    case BeamEditCanvas::kBottom: return even ? 0xFF4500 : 0xFF80C0;
    case BeamEditCanvas::kSide: return 0x4169E1;
    default: return 0;
    }
}

void ForceCodeColour(QuickRebarRowShape& bar) {
    if (bar.barRecord.positionCode > 4) bar.colour = kCodeWhite;
    else if (bar.barRecord.positionCode == 1) bar.colour = kCodeOneColour;
}

// The x of the first and the last drawn point of a row, its end shapes included.
int StartX(const QuickRebarRowShape& bar) {
    return bar.outline.empty() ? 0 : static_cast<int>(bar.outline.front().x);
}
int EndX(const QuickRebarRowShape& bar) {
    return bar.outline.empty() ? 0 : static_cast<int>(bar.outline.back().x);
}

// Rows of one lane: bars that lie end to end, or overlap by no more than a lap between plain
// ends.
class BarLane {
public:
    BarLane(QuickRebarRowShape* bar, int category, int grade, bool kindL) {
        entries_.push_back(bar);
        const int torsion = bar->barRecord.positionCode == 3;
        gap_ = ModuleBeamSettings().EvaluateBeamBarRule(category, grade, torsion != 0, kindL, bar->barRecord.spec);
        if (gap_ >= 0 && gap_ <= 700) gap_ = 700;
    }

    bool TryAdd(QuickRebarRowShape* bar) {
        const int a = StartX(*bar);
        const int b = EndX(*bar);
        for (QuickRebarRowShape* entry : entries_) {
            const int c = StartX(*entry);
            const int d = EndX(*entry);
            if (c + 5 < a && b - 5 < d) return false;
            if (a < c - 5 && d < b + 5) return false;
            if (std::abs(a - c) <= 15 && std::abs(b - d) <= 15) return false;
            const int overlap = std::min(b, d) - std::max(a, c);
            if (overlap > gap_ + 5) return false;
            if (std::max(a, c) >= std::min(b, d)) continue;
            if (d < b && (bar->barRecord.startShape.SegmentCount() > 0 || entry->barRecord.endShape.SegmentCount() > 0))
                return false;
            if (b < d && (bar->barRecord.endShape.SegmentCount() > 0 || entry->barRecord.startShape.SegmentCount() > 0))
                return false;
        }
        entries_.push_back(bar);
        return true;
    }

    void Place(int y, int colour) {
        std::stable_sort(entries_.begin(), entries_.end(),
                         [](auto* l, auto* r) { return StartX(*l) < StartX(*r); });
        const QuickRebarRowShape* previous = nullptr;
        bool previousLowered = false;
        for (QuickRebarRowShape* entry : entries_) {
            // Overlapping neighbours alternate between y and 60 below it.
            const bool lower = previous != nullptr && !previousLowered && StartX(*entry) < EndX(*previous) + 50;
            entry->barRecord.y = lower ? y - 60 : y;
            entry->Rebuild(true);
            if (colour != -1) entry->colour = colour;
            ForceCodeColour(*entry);
            previous = entry;
            previousLowered = lower;
        }
    }

    std::size_t Count() const { return entries_.size(); }
    // A chain takes the next bar whatever gap or overlap it leaves.
    void Append(QuickRebarRowShape* bar) { entries_.push_back(bar); }

private:
    std::vector<QuickRebarRowShape*> entries_;
    int gap_ = 700;
};

// The first two and the last two points of a row's first bar as the bent layout draws them
// (x along the beam, y across it), without its end shapes and before a lane moved it: the
// bars that go on from each other lie on one line there, wherever an earlier layout put them
// (lanes 700 apart, neighbours 60 below each other).
bool DrawnEnds(const QuickRebarRowShape& bar, sys::Point2d* first, sys::Point2d* second, sys::Point2d* beforeLast,
               sys::Point2d* last) {
    if (bar.barRecord.lines.empty()) return false;
    const BarPolyline& path = bar.barRecord.lines.front().path;
    if (path.size() < 2) return false;
    const BeamEditorState& state = EditorState();
    const sys::Point2d axis = state.direction.LengthSquared() > 0 ? state.direction.Normalized() : sys::Point2d(1, 0);
    const sys::Point2d across = axis.Perpendicular();
    const auto drawn = [&](const sys::Point3d& p) {
        const sys::Point2d d = sys::Point2d(p.x, p.y).Subtract(state.origin);
        return sys::Point2d(d.Dot(axis), d.Dot(across));
    };
    *first = drawn(path[0]);
    *second = drawn(path[1]);
    *beforeLast = drawn(path[path.size() - 2]);
    *last = drawn(path.back());
    return true;
}

// An unmerged row of a bent beam: its bars chained end to end as they are drawn, each lane
// one chain of bars that go on along one line. A chain takes the nearest bar along the line
// that starts on it, runs parallel and neither covers the last bar nor lies inside it.
std::vector<BarLane> ChainLanes(std::vector<QuickRebarRowShape*> group, int category, int grade) {
    std::vector<BarLane> lanes;
    const auto firstPoint = [](const QuickRebarRowShape* bar) {
        sys::Point2d a, b, c, d;
        return DrawnEnds(*bar, &a, &b, &c, &d) ? a : sys::Point2d();
    };
    while (!group.empty()) {
        std::stable_sort(group.begin(), group.end(), [&](const QuickRebarRowShape* l, const QuickRebarRowShape* r) {
            const sys::Point2d a = firstPoint(l);
            const sys::Point2d b = firstPoint(r);
            if (std::abs(a.y - b.y) <= 5.0) return a.x < b.x;
            return a.y < b.y;
        });
        QuickRebarRowShape* current = group.front();
        group.erase(group.begin());
        BarLane& lane = lanes.emplace_back(current, category, grade, false);
        for (;;) {
            sys::Point2d cs, c2, cp, ce;
            if (!DrawnEnds(*current, &cs, &c2, &cp, &ce)) break;
            const sys::Point2d m = ce.Subtract(cp);
            const double mLength = m.Length();
            if (mLength <= 0.0) break;
            const sys::Point2d u = m.Divide(mLength);
            std::size_t best = group.size();
            double bestAlong = 0.0;
            for (std::size_t i = 0; i < group.size(); ++i) {
                sys::Point2d s, s2, p, e;
                if (!DrawnEnds(*group[i], &s, &s2, &p, &e)) continue;
                const sys::Point2d n = s2.Subtract(s);
                const double nLength = n.Length();
                if (nLength <= 0.0 || u.Dot(n.Divide(nLength)) < 0.9997) continue;
                const sys::Point2d off = s.Subtract(cp);
                if (std::abs(off.x * u.y - off.y * u.x) > 50.0) continue;
                if (ce.x < s2.x + 5 && cs.x > s.x - 5) continue;
                if (s2.x < ce.x + 5 && s.x > cs.x - 5) continue;
                // Only a bar ahead goes on from this one.
                const double along = off.Dot(u);
                if (along <= 0.0) continue;
                if (best == group.size() || along < bestAlong) {
                    best = i;
                    bestAlong = along;
                }
            }
            if (best == group.size()) break;
            current = group[best];
            group.erase(group.begin() + static_cast<long>(best));
            lane.Append(current);
        }
    }
    return lanes;
}

// An unmerged row of a straight or profile beam: its bars drawn as the section shows them,
// one column per place across the beam, the columns as far apart (scaled to a lane step per
// bar spacing) as the bars in the widest notation of the row. A row the notation does not
// reach stays where it is.
void PlaceSectionColumns(std::vector<QuickRebarRowShape*> group, const std::vector<double>& widths, std::size_t row,
                         int colour, const BeamEditorState& state, int& cursor) {
    if (2 * row + 1 >= widths.size()) return;
    const double n = widths[2 * row];
    const double w = widths[2 * row + 1];
    if (n < 1.0) return;
    const double e = (w - 50.0) / (n > 1.0 ? n - 1.0 : 1.0);
    if (!(e > 0.0)) return;
    const double scale = kLaneStep / e;
    struct Placed {
        QuickRebarRowShape* bar;
        double along;
        double across;
    };
    std::vector<Placed> placed;
    double maxAcross = -1e300;
    for (QuickRebarRowShape* bar : group) {
        const auto& lines = bar->barRecord.lines;
        sys::Point2d p;
        if (!lines.empty() && !lines.front().drawn.empty()) p = {lines.front().drawn.front().x, lines.front().drawn.front().y};
        else if (!lines.empty() && !lines.front().path.empty()) p = {lines.front().path.front().x, lines.front().path.front().y};
        const sys::Point2d d = p.Subtract(state.origin);
        const double along = d.Dot(state.direction);
        const double across = state.direction.x * d.y - state.direction.y * d.x;
        placed.push_back({bar, along, across});
        maxAcross = std::max(maxAcross, across);
    }
    std::vector<std::pair<int, std::vector<Placed>>> columns;
    for (const Placed& p : placed) {
        auto it = std::find_if(columns.begin(), columns.end(),
                               [&](const auto& c) { return std::abs(p.across - c.first) <= 5.0; });
        if (it == columns.end()) columns.push_back({static_cast<int>(p.across), {p}});
        else it->second.push_back(p);
    }
    int lowest = cursor;
    for (auto& [key, bars] : columns) {
        const int y = static_cast<int>(scale * (key - maxAcross) + cursor - e);
        std::stable_sort(bars.begin(), bars.end(), [](const Placed& a, const Placed& b) { return a.along < b.along; });
        for (std::size_t i = 0; i < bars.size(); ++i) {
            QuickRebarRowShape* bar = bars[i].bar;
            if (bar->barRecord.positionCode < 4) bar->barRecord.y = y + (i % 2 == 1 ? 30 : 0);
            bar->Rebuild(true);
            bar->colour = colour;
            ForceCodeColour(*bar);
        }
        lowest = std::min(lowest, y);
    }
    cursor = lowest - static_cast<int>(kLaneStep);
}

} // namespace

BeamEditCanvas::~BeamEditCanvas() = default;

std::vector<QuickRingShape*> BeamEditCanvas::RingShapes() const {
    std::vector<QuickRingShape*> out;
    for (const auto& entry : shapes)
        if (entry != nullptr && (entry->flags & kRemoved) == 0)
            if (auto* rings = dynamic_cast<QuickRingShape*>(entry->shape)) out.push_back(rings);
    return out;
}

void BeamEditCanvas::OfferRingSet(const StirrupSet& set) {
    const std::vector<QuickRingShape*> shapes = RingShapes();
    // A ring the canvas already shows is not shown, nor saved, twice.
    for (const QuickRingShape* rings : shapes)
        for (const auto* list : {&rings->kind0Rings, &rings->kind1Rings})
            if (std::find(list->begin(), list->end(), set) != list->end()) return;
    for (QuickRingShape* rings : shapes)
        if (rings->AddRingSet(set)) return;
    const BeamSpanModel* span = beam != nullptr ? beam->GetSpan(set.spanIndex) : nullptr;
    auto shape = span != nullptr ? std::make_unique<QuickRingShape>(set, span->stirrupZones, span->stirrupZoneStart)
                                 : std::make_unique<QuickRingShape>(set, std::vector<StirrupZone>{}, 0);
    AddShape(shape.release());
}

void BeamEditCanvas::MakeBarShapes(const sys::Entity& entity) {
    if (std::strcmp(entity.ClassName(), "ZrdGroupRebar") == 0) {
        const auto& group = static_cast<const ZrdGroupRebar&>(entity);
        const int type = group.kind & 15;
        if (type == kTop || type == kBottom || type == kSide || type == kHaunch) {
            for (const RebarShapeEdit& record : group.records) AddShape(new QuickRebarRowShape(record, type));
            return;
        }
    }
    // The ring sets are shown per span and go back from the stirrup shapes, as do the leg
    // groups' bars once OfferKeptGroupBars handed them to the shapes; hangers, spacers,
    // diagonal and bent bars go back unchanged. Other classes are not the editor's.
    if (std::strcmp(entity.ClassName(), "ZrdGroupRing") == 0) {
        for (const StirrupSet& set : static_cast<const ZrdGroupRing&>(entity).Sets()) OfferRingSet(set);
        return;
    }
    const char* name = entity.ClassName();
    if (std::strcmp(name, "ZrdGroupRebar") != 0 && std::strcmp(name, "ZrdDiaoJin") != 0) return;
    auto* copy = dynamic_cast<sys::Entity*>(entity.Clone(nullptr));
    if (copy == nullptr) return;
    keptIsHanger.push_back(std::strcmp(entity.ClassName(), "ZrdDiaoJin") == 0);
    keptEntities.emplace_back(copy);
}

void BeamEditCanvas::SortShapesByRow(std::vector<QuickRebarRowShape*>* top, std::vector<QuickRebarRowShape*>* bottom,
                                     std::vector<QuickRebarRowShape*>* side, std::vector<QuickRebarRowShape*>* haunch,
                                     std::vector<QuickKuaShape*>* spans) const {
    for (const auto& entry : shapes) {
        if (entry == nullptr || (entry->flags & kRemoved) != 0) continue;
        if (auto* span = dynamic_cast<QuickKuaShape*>(entry->shape)) {
            if (spans != nullptr) spans->push_back(span);
            continue;
        }
        auto* bar = dynamic_cast<QuickRebarRowShape*>(entry->shape);
        if (bar == nullptr) continue;
        std::vector<QuickRebarRowShape*>* list = bar->rowKind == kTop      ? top
                                                 : bar->rowKind == kBottom ? bottom
                                                 : bar->rowKind == kSide   ? side
                                                 : bar->rowKind == kHaunch ? haunch
                                                                           : nullptr;
        if (list != nullptr) list->push_back(bar);
    }
    if (spans != nullptr)
        std::stable_sort(spans->begin(), spans->end(), [](auto* a, auto* b) { return a->serial < b->serial; });
}

std::vector<QuickPillarShape*> BeamEditCanvas::SupportShapes() const {
    std::vector<QuickPillarShape*> out;
    for (const auto& entry : shapes)
        if (entry != nullptr && (entry->flags & kRemoved) == 0)
            if (auto* support = dynamic_cast<QuickPillarShape*>(entry->shape)) out.push_back(support);
    std::stable_sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->serial < b->serial; });
    return out;
}

std::vector<BeamEditCanvas::RowTip> BeamEditCanvas::RowTips() const {
    std::vector<QuickRebarRowShape*> top, bottom, side, haunch;
    SortShapesByRow(&top, &bottom, &side, &haunch, nullptr);
    std::vector<RowTip> tips;
    const auto add = [&](const std::vector<QuickRebarRowShape*>& bars, const wchar_t* title) {
        double y = -2147483647.0;
        for (QuickRebarRowShape* bar : bars) bar->ExtendMaxY(y);
        if (y > -2147483647.0) tips.push_back({y, title});
    };
    add(top, L"面筋");
    add(side, L"腰筋");
    add(bottom, L"底筋");
    add(haunch, L"加腋筋");
    double y = -2147483647.0;
    for (QuickRingShape* rings : RingShapes()) rings->ExtendMaxY(y);
    if (y > -2147483647.0) tips.push_back({y, L"箍筋"});
    return tips;
}

void BeamEditCanvas::MarkPartitions(const std::vector<sys::PartitionEdge>& edges, double left, double right) {
    partitionMarkers.clear();
    const BeamEditorState& state = EditorState();
    const sys::Point2d u = state.direction;
    const sys::Point2d n(-u.y, u.x);
    const auto local = [&](const sys::Point2d& p) {
        const sys::Point2d q = p.Subtract(state.origin);
        return sys::Point2d(q.Dot(u), q.Dot(n));
    };
    for (const sys::PartitionEdge& edge : edges) {
        const sys::Point2d a = local(edge.start);
        const sys::Point2d b = local(edge.end);
        if ((a.y > 0.0 && b.y > 0.0) || (a.y < 0.0 && b.y < 0.0) || a.y == b.y) continue;
        const double x = a.x + (b.x - a.x) * a.y / (a.y - b.y);
        if (x < left - 1.0 || x > right + 1.0) continue;
        const double tip = state.bandTop + 50.0;
        partitionMarkers.push_back({sys::Point2d(x, tip), sys::Point2d(x - 100.0, tip + 200.0),
                                    sys::Point2d(x + 100.0, tip + 200.0)});
    }
}

void BeamEditCanvas::DrawUnder(IRender* renderer, bool forExtents) {
    if (renderer == nullptr) return;
    renderer->SetColor(0xFFFFFF);
    for (const PartitionMarker& m : partitionMarkers) {
        renderer->DrawLine(m[0], m[1]);
        renderer->DrawLine(m[0], m[2]);
        renderer->DrawLine(m[2], m[1]);
    }
    if (forExtents) return;
    const BeamEditorState& state = EditorState();
    renderer->SetColor(0xCFCFCF);
    for (const RowTip& tip : RowTips()) {
        const sys::Point2d at(state.labelX, tip.y);
        renderer->DrawText(tip.title.c_str(), static_cast<int>(tip.title.size()), at, 200.0, 0.0, 6, 0.7);
    }
    if (state.mode == 1) return;
    // The view's bottom edge, in world units; drawn off screen (into an image), the rows' top
    // as the layout drawing takes it.
    const double bottom = QuickDraw::renderer != nullptr ? ScreenToWorld(0, INT_MAX).y : state.rowsTop;
    if (state.guides.partitionLines != 0 && !partitionMarkers.empty()) {
        renderer->SetColor(0xFFFFFF);
        for (const PartitionMarker& m : partitionMarkers) DrawExtensionLine(renderer, m[0].x, bottom);
    }
    // The spans' and supports' ends, and the spans' guide lines, carried down past the rows.
    for (const auto& entry : shapes) {
        if (entry == nullptr || (entry->flags & kRemoved) != 0) continue;
        QuickEditShape* shape = AsEditShape(entry->shape);
        if (shape == nullptr || (shape->Kind() != QuickEditShape::kSpan && shape->Kind() != QuickEditShape::kSupport))
            continue;
        if (const auto* beamShape = dynamic_cast<const QuickBeamShape*>(shape)) beamShape->DrawExtensions(renderer, bottom, 3);
    }
}

void BeamEditCanvas::DrawOver(IRender* renderer, bool forExtents) {
    const auto& outlines = EditorState().highlightLines;
    if (renderer == nullptr || forExtents || outlines.empty()) return;
    renderer->SetColor(0xCFCFCF);
    for (const auto& outline : outlines) {
        if (outline.size() < 2) continue;
        renderer->DrawPolyline(outline.data(), static_cast<int>(outline.size()), 45.0, false);
    }
}

void BeamEditCanvas::OnSelectionChanged(int count) {
    EditorState().highlightLines.clear();
    if (count > 0) return;
    ClearPlanMarks(2);
    const std::optional<EditorAnnouncement> cleared = EditorAnnouncementFor(100, true);
    if (showStatus != nullptr && cleared) showStatus(statusUser, cleared->helpText, cleared->prompt);
    Redraw();
}

void BeamEditCanvas::OnShapePicked(IShape* shape, const sys::Point2d&) {
    QuickEditShape* item = AsEditShape(shape);
    if (item == nullptr) return;
    // A picked row highlights its plan views; a picked plan view highlights itself alone and
    // marks its row as picked in plan.
    if (auto* row = dynamic_cast<QuickRebarRowShape*>(item)) MarkPlanShapes(row, 1);
    else {
        ClearPlanMarks(2);
        if (auto* view = dynamic_cast<QuickPlanViewShape*>(item)) {
            view->viewState |= 1;
            if (QuickRebarRowShape* owner = view->OwnerRow()) owner->pickedInPlan = true;
        }
    }
    item->OnSelected(this);
    std::wstring title;
    std::wstring prompt;
    item->Describe(title, prompt);
    if (!ModuleBeamSettings().AnnounceOperations()) prompt.clear();
    if (showStatus != nullptr) showStatus(statusUser, title, prompt);
}

void BeamEditCanvas::ArrangeRows(bool relayout) {
    if (beam == nullptr) return;
    // Rows that are not merged show their bars one by one first; that layout starts afresh.
    if (!relayout && !beam->AllMergeOn()) {
        RebuildRows();
        return;
    }
    if (relayout) beam->SetHandEdited(false);
    const bool keep = beam->IsHandEdited();
    std::vector<QuickRebarRowShape*> top, bottom, side, haunch;
    SortShapesByRow(&top, &bottom, &side, &haunch, nullptr);
    BeamEditorState& state = EditorState();
    int spacing = 200;
    if (state.mode == 2) spacing = 200 + static_cast<int>(std::abs(state.profileTop - state.profileBottom));
    int cursor = static_cast<int>(state.bandBottom) - 100;
    const int grade = beam->ConcreteGrade();
    const bool kindL = beam->Kind() == 12;

    const auto arrangeRow = [&](std::vector<QuickRebarRowShape*>& bars, int category) {
        if (bars.empty()) return false;
        if (keep) {
            for (QuickRebarRowShape* bar : bars) {
                bar->Rebuild(true);
                bar->colour = RowColour(category, bar->barRecord.Kind());
                ForceCodeColour(*bar);
            }
            return true;
        }
        // Added and free-drawn bars are white; a free-drawn bar holds its own points and is
        // drawn afresh, hooks and all, before its drawn length counts.
        for (QuickRebarRowShape* bar : bars) {
            if (bar->barRecord.positionCode > 4) bar->colour = kCodeWhite;
            if (bar->barRecord.positionCode == QuickRebarRowShape::kOwnPointsRole) bar->Rebuild(true);
        }
        // Groups by row number in order of first appearance; the drawing mirrors the section,
        // so bottom rows run from the highest number down.
        std::vector<std::vector<QuickRebarRowShape*>> groups;
        for (QuickRebarRowShape* bar : bars) {
            auto it = std::find_if(groups.begin(), groups.end(),
                                   [&](const auto& g) { return g.front()->barRecord.Kind() == bar->barRecord.Kind(); });
            if (it == groups.end()) groups.push_back({bar});
            else it->push_back(bar);
        }
        std::stable_sort(groups.begin(), groups.end(), [&](const auto& a, const auto& b) {
            return category == kBottom ? a.front()->barRecord.Kind() > b.front()->barRecord.Kind()
                                       : a.front()->barRecord.Kind() < b.front()->barRecord.Kind();
        });
        const bool lanes = category == kSide || beam->IsMergeOn(category);
        std::vector<double> widths;
        if (!lanes && state.mode != 1) beam->CollectRowExtents(CurrentEditorContext(), category, &widths);
        for (std::size_t k = 0; k < groups.size(); ++k) {
            auto& group = groups[k];
            for (QuickRebarRowShape* bar : group) bar->barLength = EndX(*bar) - StartX(*bar);
            const int colour = RowColour(category, group.front()->barRecord.Kind());
            if (!lanes) {
                if (state.mode == 1) {
                    for (BarLane& lane : ChainLanes(group, category, grade)) {
                        lane.Place(cursor, colour);
                        cursor -= static_cast<int>(kLaneStep);
                    }
                    cursor -= static_cast<int>(kLaneStep);
                } else {
                    const std::size_t row = category == kBottom ? groups.size() - 1 - k : k;
                    PlaceSectionColumns(group, widths, row, colour, state, cursor);
                }
                continue;
            }
            std::stable_sort(group.begin(), group.end(), [&](auto* a, auto* b) {
                return category == kBottom ? a->barLength < b->barLength : a->barLength > b->barLength;
            });
            std::vector<BarLane> lanes;
            for (QuickRebarRowShape* bar : group) {
                bool taken = false;
                for (BarLane& lane : lanes)
                    if ((taken = lane.TryAdd(bar))) break;
                if (!taken) lanes.emplace_back(bar, category, grade, kindL);
            }
            for (BarLane& lane : lanes) {
                lane.Place(cursor, colour);
                cursor -= static_cast<int>(kLaneStep);
            }
        }
        return true;
    };
    if (arrangeRow(top, kTop)) cursor -= spacing;
    if (arrangeRow(side, kSide)) cursor -= spacing;
    if (arrangeRow(bottom, kBottom)) cursor -= spacing;
    if (!haunch.empty()) {
        if (keep) {
            for (QuickRebarRowShape* bar : haunch) {
                bar->colour = kHaunchColour;
                bar->Rebuild(true);
            }
        } else {
            // A haunch bar climbs along the haunch: the rows below keep clear of its rise.
            int maxRise = 0;
            std::vector<BarLane> lanes;
            for (QuickRebarRowShape* bar : haunch) {
                if (!bar->barRecord.lines.empty() && !bar->barRecord.lines.front().drawn.empty()) {
                    const BarPolyline& drawn = bar->barRecord.lines.front().drawn;
                    maxRise = std::max(maxRise, static_cast<int>(std::abs(drawn.front().z - drawn.back().z)));
                }
                bool taken = false;
                for (BarLane& lane : lanes)
                    if ((taken = lane.TryAdd(bar))) break;
                if (!taken) lanes.emplace_back(bar, kBottom, grade, kindL);
            }
            std::stable_sort(lanes.begin(), lanes.end(), [](const BarLane& a, const BarLane& b) { return a.Count() > b.Count(); });
            for (BarLane& lane : lanes) {
                lane.Place(cursor, kHaunchColour);
                cursor -= static_cast<int>(kLaneStep);
            }
            cursor -= maxRise;
        }
    }
    // The stirrups of every span on one level below the rows; kept, at the y its span stored
    // when that lies below the band, as a laid or dragged drawing does (a span that stored
    // none, or a drawing offset of an older save, would stand in the beam: it is laid with the
    // others).
    std::vector<QuickKuaShape*> spans;
    SortShapesByRow(nullptr, nullptr, nullptr, nullptr, &spans);
    if (keep) {
        // Kept rows stay where they were stored, whatever the cursor says.
        double lowest = cursor;
        for (const auto* rows : {&top, &side, &bottom, &haunch})
            for (const QuickRebarRowShape* bar : *rows)
                for (const auto& piece : bar->pieces)
                    for (const sys::Point2d& p : piece) lowest = std::min(lowest, p.y);
        cursor = std::min(cursor, static_cast<int>(std::floor(lowest)) - static_cast<int>(kLaneStep));
    }
    const int laid = cursor;
    for (QuickRingShape* rings : RingShapes())
        for (QuickKuaShape* span : spans)
            if (span->serial == rings->spanIndex) {
                StirrupSpec notation;
                if (BeamSpanModel* model = beam != nullptr ? beam->GetSpan(rings->spanIndex) : nullptr)
                    if (QueryBeamSpan(*model, kSpanStirrups, beam, &notation)) rings->FillMissingLegs(notation);
                int stored = 0;
                beam->GetSpanSketchY(rings->spanIndex, &stored);
                cursor = keep && stored < state.bandBottom ? stored : laid;
                rings->Rebuild(cursor, *span, state.mode);
                break;
            }
    state.rowsTop = cursor - 400.0;
    Redraw();
}

} // namespace korvath
