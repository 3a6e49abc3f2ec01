/*
 * Turns bar lines and texts picked from an imported drawing into top bar groups on the floor.
 * PlaceTopBarsBatch runs the passes: PickTopBarDrawing gathers lines with their texts,
 * CollectTopBarSlabs reads the slabs of the current layer, and for each line LineEndType,
 * FindCrossedSlabEdges and ReadTopBarTexts supply end type, range, notation and lengths. The
 * finished groups are held back until EraseCoveredTopBars has cleared their places, then added in
 * the same transaction. The slab index found for a line end also leads to that slab's thickness.
 */
#include "plugins/gravik/commands/top_bars_batch.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>

#include "plugins/gravik/bars/outline_simplification.h"
#include "plugins/gravik/bars/plan_geometry.h"
#include "plugins/gravik/bars/slab_bar_supports.h"
#include "plugins/gravik/bars/zsteel_classes.h"
#include "plugins/gravik/commands/manual_top_bars.h"
#include "plugins/gravik/commands/pick_bar_lines.h"
#include "plugins/gravik/commands/slab_picks.h"
#include "plugins/gravik/commands/slab_rebar_choices.h"
#include "plugins/gravik/common/host_access.h"
#include "plugins/gravik/common/slab_texts.h"
#include "plugins/gravik/placement/notation_resolution.h"
#include "plugins/gravik/settings/slab_floor_settings.h"
#include "plugins/gravik/settings/slab_project_settings.h"
#include "plugins/gravik/settings/slab_rebar_page_data.h"
#include "plugins/gravik/slab/gravik.h"
#include "plugins/gravik/slab/slab_geometry.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/polygon.h"
#include "tolvek/sys/geometry/segment2d.h"
#include "tolvek/sys/plugin/rebar_alt_spacing_spec.h"
#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace gravik {

namespace {

constexpr int kTopBarsBatchPicked = 1;
// A text further from its line than this is not written for it.
constexpr double kTextReach = 650;

bool OnTopBarLayer(const std::wstring& layer) {
    const std::vector<std::wstring>& layers = ModuleSlabRebarChoices().topBarLayers;
    return std::find(layers.begin(), layers.end(), layer) != layers.end();
}

bool IsTopBarItem(sys::CadEntity* item) {
    return item != nullptr && (item->HasTag("poly") || item->HasTag("text")) && OnTopBarLayer(item->LayerName());
}

bool Crosses(const SlabEdge& edge, const sys::Point2d& a, const sys::Point2d& b, sys::Point2d* at = nullptr) {
    sys::Point2d x;
    // A result other than 1 counts as no crossing, and *at then keeps its old value.
    if (sys::Segment2d(edge.first, edge.second).Intersect(sys::Segment2d(a, b), x) != 1) return false;
    if (at != nullptr) *at = x;
    return true;
}

bool StrictlyInside(const std::vector<sys::Point2d>& rectangle, const sys::Point2d& p) {
    return sys::PointInPolygon2d(rectangle, p) == 1;
}

// The representative bar 5 in from both ends.
bool InnerBar(const sys::Point2d& s, const sys::Point2d& e, sys::Point2d& a, sys::Point2d& b) {
    // A group laid again in the same place has its bar ends on the rectangle's border, where a
    // strict inside test would fail. Moved in by 5, a bar from (0,0) to (1000,0) is tested at
    // (5,0) and (995,0).
    const sys::Point2d u = (e - s).Normalized();
    a = s + u * 5;
    b = e - u * 5;
    return true;
}

std::int32_t SupportWidthAcross(const sys::Point2d& from, const sys::Point2d& to, std::int32_t valueWhenNone) {
    // Fits SupportWidth to the callback that ResolveTopBarEnds takes; type and value are needed
    // for the call but go no further.
    int type = 0, value = 0;
    return SupportWidth(from, to, valueWhenNone, type, value, false);
}

// Types 21 and 22 hook like a middle support.
void SetEndHooksByType(ZSteel& group, TopBarEndType type) {
    const SlabProjectSettings& project = ModuleSlabProjectSettings();
    const int t = type == 21 || type == 22 ? 2 : type;
    // An end that lies in a slab takes MidSlabHook, the other SupportHook. Type 1 has its start in
    // a slab, so left is MidSlabHook and right SupportHook; type 0 gives SupportHook twice.
    group.leftEnd = t == 1 || t == 2 ? project.MidSlabHook : project.SupportHook;
    group.rightEnd = t == 3 || t == 2 ? project.MidSlabHook : project.SupportHook;
}

bool AnyContains(const std::vector<SupportOutline>& outlines, const sys::Point2d& p) {
    return std::any_of(outlines.begin(), outlines.end(), [&p](const SupportOutline& o) { return o.Contains(p); });
}

} // namespace

bool AnglesParallel(double a, double b) {
    const auto fold = [](double x) {
        constexpr double kTurn = 2 * std::numbers::pi;
        x = std::fmod(x, kTurn);
        // fmod keeps the sign of x, so -0.05 is raised to about 6.233 here and the next line
        // brings it back to -0.05.
        if (x < 0) x += kTurn;
        if (x > 5.49778) return x - kTurn;
        // The cut lies at seven eighths of π, not at π, so that an angle just short of a half turn
        // lands beside 0: 3.10 becomes about -0.04, which differs from 0.02 by 0.06 and counts as
        // parallel.
        if (x > 2.74889) return x - std::numbers::pi;
        return x;
    };
    return std::fabs(fold(b) - fold(a)) < 0.1;
}

void AssignTextsToLines(std::vector<SupportLineRecord>& records, std::vector<TopBarText> texts) {
    for (SupportLineRecord& record : records) {
        // Counting down lets the erase below shift just those entries already looked at. A text
        // that is taken is gone for the later records, so the order of the lines decides between
        // two in reach. A record receives its texts in reverse pick order, which matters to
        // ReadTopBarTexts, where a later spec replaces an earlier one.
        for (std::size_t i = texts.size(); i-- > 0;) {
            const TopBarText& t = texts[i];
            if (DistanceToSegmentLine(t.centre, record.start, record.end, 200) >= kTextReach) continue;
            if (!AnglesParallel(t.rotation, record.angle)) continue;
            record.texts.push_back(t);
            texts.erase(texts.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

bool PickTopBarDrawing(sys::Editor& editor, std::vector<SupportLineRecord>& records) {
    sys::ShowHostPrompt(L"?选取盖筋线、配筋与尺寸标注");
    sys::PromptCadEntitysResult picked;
    editor.GetCadEntities(picked, L"选取盖筋线、配筋与尺寸标注", &IsTopBarItem);
    if (picked.Status() != kTopBarsBatchPicked) return false;
    const sys::Matrix44& matrix = picked.Matrix();
    std::vector<TopBarText> texts;
    for (int i = 0; i < picked.Count(); ++i) {
        sys::CadEntity* item = picked.At(i);
        if (item == nullptr || !OnTopBarLayer(item->LayerName())) continue;
        if (item->HasTag("poly")) {
            SupportLineRecord record;
            // The selection's matrix is applied to lines and texts alike, since distances between
            // them mean nothing in different coordinates. A polyline that gives no bar line is
            // left out.
            if (!BarLineFromPolyline(*static_cast<const sys::CadPolyline*>(item), &matrix, record.start, record.end))
                continue;
            const sys::Point2d d = record.end - record.start;
            record.angle = std::atan2(d.y, d.x);
            records.push_back(std::move(record));
        } else if (item->HasTag("text")) {
            const auto* text = static_cast<const sys::CadText*>(item);
            TopBarText t{text->Text(), matrix.TransformPoint2d(text->Position()), {}, text->Rotation()};
            sys::Bound2d box;
            editor.MeasureDrawable(box, item);
            // A text the view cannot measure stands at its insertion point.
            t.centre = box.IsEmpty() ? t.position : matrix.TransformPoint2d(box.Center());
            texts.push_back(std::move(t));
        }
    }
    // Texts are handed out after the loop because a text may come before its line in the
    // selection.
    AssignTextsToLines(records, std::move(texts));
    return true;
}

TopBarSlabs CollectTopBarSlabs(sys::Database& db, sys::BlockTable& floor, std::int64_t layer) {
    TopBarSlabs slabs;
    const SlabProjectSettings& project = ModuleSlabProjectSettings();
    for (std::int32_t i = 0; i < floor.EntityCount(); ++i) {
        const sys::HandledObject* object = db.GetObject(floor.EntityAt(i));
        if (object == nullptr || object->IsErased() || std::strcmp(object->ClassName(), "Gravik") != 0) continue;
        const auto* slab = static_cast<const Gravik*>(object);
        if (slab->Layer() != layer) continue;
        std::vector<sys::PolyVertex> outline = slab->Outline();
        // The outline is a copy, so dropping corners here does not change the slab itself.
        SimplifyOutline(outline, project.IgnoreColumnCorner, slab->LabelPoint());
        const int n = static_cast<int>(outline.size());
        // Skipping before anything is pushed keeps edges, outlines and thicknesses at the same
        // index.
        if (n < 3) continue;
        std::vector<SlabEdge> edges;
        // The first edge is the closing one: for four corners the pairs are 3-0, 0-1, 1-2 and 2-3.
        for (int k = 0; k < n; ++k) {
            SlabEdge e{outline[static_cast<std::size_t>(WrapIndex(k - 1, n))].point,
                       outline[static_cast<std::size_t>(k)].point};
            OrderRangeEnds(e.first, e.second);
            edges.push_back(e);
        }
        slabs.edges.push_back(std::move(edges));
        slabs.outlines.push_back(MakeSupportOutline(outline, SupportKind::kSlab));
        // A thickness of 0 or less is replaced by 100, so the stored values are positive.
        slabs.thicknesses.push_back(slab->Thickness() > 0 ? slab->Thickness() : 100);
    }
    return slabs;
}

int ClassifyLineEnd(const std::vector<SupportOutline>& outlines, const sys::Point2d& p, int& slab, bool isStart) {
    for (std::size_t i = 0; i < outlines.size(); ++i) {
        // Where outlines overlap, the lowest index wins. Without a hit slab is not written, so the
        // caller must set it beforehand, as LineEndType does with -1.
        if (!outlines[i].Contains(p)) continue;
        slab = static_cast<int>(i);
        return isStart ? 1 : 3;
    }
    return 0;
}

TopBarEndType LineEndType(const std::vector<SupportOutline>& outlines, const sys::Point2d& h, const sys::Point2d& m,
                          int& startSlab, int& endSlab) {
    startSlab = endSlab = -1;
    const int a = ClassifyLineEnd(outlines, h, startSlab, true);
    const int b = ClassifyLineEnd(outlines, m, endSlab, false);
    // The type says which ends lie in a slab: 2 for both, 1 for the start, 3 for the end, 0 for
    // neither.
    TopBarEndType type = a != 0 && b != 0 ? 2 : a != 0 ? 1 : b != 0 ? 3 : 0;
    if (type == 2) {
        const sys::Point2d u = (m - h).Normalized();
        // Both ends lie in slabs; a probe 100 beyond each tells whether there is still slab past
        // it. With slab from x = 0 to 4000 and a line from 60 to 2060, the start probe at -40
        // finds none and the type is 21. When both probes miss, the second test decides and 22
        // remains.
        if (!AnyContains(outlines, h - u * 100)) type = 21;
        if (!AnyContains(outlines, m + u * 100)) type = 22;
    }
    return type;
}

void FindCrossedSlabEdges(std::size_t k, const std::vector<SupportLineRecord>& records,
                          const std::vector<std::vector<SlabEdge>>& edges, std::optional<SlabEdge>& range,
                          std::vector<sys::Point2d>& crossings, TopBarEndType type) {
    range.reset();
    crossings.clear();
    const SupportLineRecord& q = records[k];
    std::vector<sys::Point2d> s;
    // The last crossed edge and its slab are kept for the search for neighbours below.
    SlabEdge last;
    std::size_t lastSlab = 0;
    for (std::size_t i = 0; i < edges.size(); ++i)
        for (const SlabEdge& e : edges[i]) {
            sys::Point2d x;
            if (!Crosses(e, q.start, q.end, &x)) continue;
            last = e;
            lastSlab = i;
            s.push_back(e.first);
            s.push_back(e.second);
            crossings.push_back(x);
        }
    // Points come in pairs, so fewer than two means that no edge was crossed. Range and crossings
    // both leave empty, and the caller skips the line.
    if (s.size() < 2) {
        crossings.clear();
        return;
    }
    // The first crossed edge gives the direction and origin of the support for the projection and
    // sorting below.
    const sys::Point2d d = (s[1] - s[0]).Normalized();
    const sys::Point2d b = s[0];
    // A lone edge at an end support: the corners of the neighbouring slabs along the same support,
    // found through the next line drawn across it.
    if (type == 0 || (s.size() == 2 && (type == 1 || type == 3))) {
        for (std::size_t r = 0; r < records.size(); ++r) {
            // The first other line that crosses the same edge is used, and the break at the end of
            // the loop body stops the search there.
            if (r == k || !Crosses(last, records[r].start, records[r].end)) continue;
            for (std::size_t i = 0; i < edges.size(); ++i) {
                // The slab of the crossed edge has its corners in s already.
                if (i == lastSlab) continue;
                for (const SlabEdge& e : edges[i]) {
                    if (!Crosses(e, records[r].start, records[r].end)) continue;
                    s.push_back(e.first);
                    s.push_back(e.second);
                    // A slab adds at most one edge, the first that the other line crosses.
                    break;
                }
            }
            break;
        }
    }
    if (s.size() == 2) {
        range = SlabEdge{s[0], s[1]};
    } else {
        // Corners of different slabs need not lie on one line. They are brought onto the first
        // edge's line, extended 50000 both ways, so that neighbours in the sorted list bound a
        // stretch of the support.
        for (sys::Point2d& p : s) ProjectOntoSegment(p, b - d * 50000, b + d * 50000, 1);
        std::stable_sort(s.begin(), s.end(),
                         [&d](const sys::Point2d& x, const sys::Point2d& y) { return x.Dot(d) < y.Dot(d); });
        // Takes the first stretch the line crosses. With a lone edge from 0 to 6000 and a
        // neighbour's edge from 1000 to 4000, the sorted corners are 0, 1000, 4000, 6000, and a
        // line crossing at 5000 gets 4000 to 6000. If no stretch is crossed, range stays empty
        // although crossings is filled.
        for (std::size_t i = 1; i < s.size(); ++i)
            if (Crosses({s[i - 1], s[i]}, q.start, q.end)) {
                range = SlabEdge{s[i - 1], s[i]};
                break;
            }
    }
    // Crossings were collected in slab order; sorting by the distance along the line puts the one
    // nearest the start first.
    const sys::Point2d along = (q.end - q.start).Normalized();
    std::stable_sort(crossings.begin(), crossings.end(),
                     [&along](const sys::Point2d& x, const sys::Point2d& y) { return x.Dot(along) < y.Dot(along); });
}

void ReadTopBarTexts(const SupportLineRecord& record, const sys::Point2d& h, std::wstring& notation,
                     std::vector<LengthMark>& marks) {
    const auto specText = [](const sys::RebarAltSpacingSpec& spec) {
        wchar_t buffer[sys::RebarAltSpacingSpec::kFormatCapacity] = {};
        spec.Format(buffer, true);
        return std::wstring(buffer);
    };
    // A text is tried as a dimension first, then as a spec, then as a table label, and the first
    // reading that fits ends its turn. Notation keeps the caller's value when no text supplies
    // one.
    for (const TopBarText& t : record.texts) {
        if (const std::optional<std::int32_t> value = DimensionTextValue(t.text)) {
            // A mark pairs the number with its distance from the line's start, taken from the
            // text's insertion point and not from its centre.
            marks.push_back({(t.position - h).Length(), *value});
            continue;
        }
        sys::RebarAltSpacingSpec spec;
        if (spec.Parse(t.text.c_str()) != nullptr) {
            // The spec is written out again from its parsed form, so differently typed notations
            // reach the group in one form.
            notation = specText(spec);
            continue;
        }
        if (!ModuleSlabRebarOptions().applyLayers) continue;
        // The floor id stays 0 when no database is open.
        std::uint64_t floor = 0;
        if (sys::Database* db = OpenDatabase()) floor = db->CurrentFloorId();
        for (const auto& [label, row] : ModuleSlabFloorSettings()[floor].BottomBars.rows) {
            if (label != t.text) continue;
            int first = 0, second = 0;
            sys::RebarAltSpacingSpec rowSpec;
            if (ParseSpacingSpecWithLengths(row.c_str(), rowSpec, first, second) != nullptr) {
                notation = specText(rowSpec);
                // Lengths from a table row have no place in the drawing. They get the distances 0
                // and 1000, which puts the first nearer the start than the second; a length of 0
                // adds no mark.
                if (first != 0) marks.push_back({0, first});
                if (second != 0) marks.push_back({1000, second});
            }
            // The first row with this label ends the search, even if its spec could not be parsed.
            break;
        }
    }
}

std::vector<sys::Point2d> LayoutRectangle(const ZSteel& group) {
    // The end of the last bar comes before its start so that the corners run round the rectangle;
    // the other order would make the sides cross and spoil the inside test.
    return {group.firstStart, group.firstEnd, group.lastEnd, group.lastStart};
}

void EraseCoveredTopBars(sys::BlockTable& floor, sys::Transaction& transaction, sys::Database& db,
                         const std::vector<std::vector<sys::Point2d>>& rectangles, std::int64_t layer) {
    // Ids are gathered first and erased after the walk, so the floor's list is not worked on while
    // it is being read.
    std::vector<std::uint64_t> covered;
    for (std::int32_t i = 0; i < floor.EntityCount(); ++i) {
        const std::uint64_t id = floor.EntityAt(i);
        const sys::HandledObject* object = db.GetObject(id);
        if (object == nullptr || object->IsErased() || std::strcmp(object->ClassName(), "ZGJSteel") != 0) continue;
        if (static_cast<const sys::Entity*>(object)->Layer() != layer) continue;
        std::vector<sys::Point2d> bar;
        if (!object->GetProperty(7, &bar) || bar.size() < 2) continue;
        sys::Point2d a, b;
        InnerBar(bar[0], bar[1], a, b);
        for (const std::vector<sys::Point2d>& r : rectangles)
            if (StrictlyInside(r, a) && StrictlyInside(r, b)) {
                covered.push_back(id);
                // One covering rectangle is enough, and stopping here keeps an id from being
                // listed twice.
                break;
            }
    }
    for (const std::uint64_t id : covered)
        if (sys::HandledObject* copy = transaction.GetObject(id, true)) copy->SetErased();
}

void ContinueTopBar(const ZSteel& first) {
    sys::Database* database = OpenDatabase();
    sys::Editor* editor = OpenEditor();
    if (editor == nullptr || database == nullptr) return;
    // The starts of the first and last bar span the line of the support, on which the further
    // groups are laid.
    const sys::Point2d p = first.firstStart, q = first.lastStart;
    const double length = (first.firstEnd - first.firstStart).Length();
    wchar_t buffer[sys::RebarAltSpacingSpec::kFormatCapacity] = {};
    first.spec.Format(buffer, true);
    for (;;) {
        sys::Point2d r, s;
        if (!PickBarRange(r, s)) return;
        // Both picked points are pulled onto that line, so a range picked slightly off it still
        // lines up with the first group.
        ProjectOntoSegment(r, p, q, 1);
        ProjectOntoSegment(s, p, q, 1);
        const sys::Point2d middle = (r + s) * 0.5;
        // The shown bar starts at the middle of the range and runs in the first group's direction
        // for the same length. For a range from x = 0 to 3000 it starts at 1500.
        ZGJSteel group(3, buffer, middle, middle + first.direction * length, r, s, 0.5f);
        group.number = first.number;
        group.leftThickness = first.leftThickness;
        group.rightThickness = first.rightThickness;
        group.leftEnd = first.leftEnd;
        group.rightEnd = first.rightEnd;
        // The new group takes over just the first support mark, and none if the first group has
        // none.
        if (!first.supportMarks.empty()) group.supportMarks.push_back(first.supportMarks.front());
        sys::Transaction* transaction = database->BeginTransaction();
        if (transaction == nullptr) return;
        // The group joins the floor's list only when AddObject gave a nonzero result; the
        // transaction is committed in either case.
        if (sys::BlockTable* floor = FloorObject(0); floor != nullptr && transaction->AddObject(&group) != 0)
            floor->AppendEntity(&group);
        transaction->Commit();
    }
}

void PlaceTopBarsBatch() {
    sys::Document* document = OpenDocument();
    sys::Database* database = OpenDatabase();
    sys::Editor* editor = document != nullptr ? document->GetEditor() : nullptr;
    if (editor == nullptr || database == nullptr) return;
    // Read once before the loop, so all passes of one call use the same end rules.
    const TopBarEndSettings rules = ProjectTopBarEndSettings();
    for (;;) {
        // Asked again on a later pass if the list is still empty, since the pick filter accepts
        // nothing without layers.
        if (ModuleSlabRebarChoices().topBarLayers.empty()) PickBarLayers();
        std::vector<SupportLineRecord> records;
        if (!PickTopBarDrawing(*editor, records) || records.empty()) return;

        sys::Transaction* transaction = database->BeginTransaction();
        if (transaction == nullptr) return;
        sys::BlockTable* floor = FloorObject(0);
        if (floor == nullptr) {
            // Nothing has been changed yet; the commit just closes the transaction before leaving.
            transaction->Commit();
            return;
        }
        const std::int64_t layer = document->CurrentLayer();
        const TopBarSlabs slabs = CollectTopBarSlabs(*database, *floor, layer);
        const TopBarBox box = ReadTopBarBox(ModuleSlabRebarPageData().SupportTop, rules.unmarkedLength);
        const bool measure = ModuleSlabRebarChoices().measureMode;

        std::vector<std::unique_ptr<ZGJSteel>> groups;
        for (std::size_t k = 0; k < records.size(); ++k) {
            // These are copies: the drawn ends in records must stay as they are, because
            // FindCrossedSlabEdges looks through all the records again for the following lines.
            sys::Point2d h = records[k].start, m = records[k].end;
            int startSlab = -1, endSlab = -1;
            const TopBarEndType type = LineEndType(slabs.outlines, h, m, startSlab, endSlab);
            std::optional<SlabEdge> range;
            std::vector<sys::Point2d> crossings;
            FindCrossedSlabEdges(k, records, slabs.edges, range, crossings, type);
            if (crossings.empty()) continue;
            // The notation of the settings page is the starting value; a spec or table label found
            // beside the line replaces it.
            std::wstring notation = box.notation;
            std::vector<LengthMark> marks;
            ReadTopBarTexts(records[k], h, notation, marks);
            std::int32_t left = 0, right = 0;
            ResolveTopBarEnds(h, m, type, crossings, marks, rules, &SupportWidthAcross, left, right);
            // The module options are overwritten for each line that gets this far, so after the
            // pass they hold the ends of the last one.
            ModuleSlabRebarOptions().topBarLeft = left;
            ModuleSlabRebarOptions().topBarRight = right;
            if (measure) {
                sys::Point2d a, b;
                // A cancelled pick leaves the range found from the slabs in force, while a picked
                // one also serves a line for which none was found.
                if (PickBarRange(a, b)) range = SlabEdge{a, b};
            }
            // Crossings without a stretch of support between slab corners give no group.
            if (!range) continue;
            auto group = std::make_unique<ZGJSteel>(3, notation.c_str(), h, m, range->first, range->second, 0.5f);
            SetEndHooksByType(*group, type);
            // An index of -1 means that the end lies in no slab; the group then keeps the
            // thickness it was built with.
            if (startSlab >= 0) group->leftThickness = slabs.thicknesses[static_cast<std::size_t>(startSlab)];
            if (endSlab >= 0) group->rightThickness = slabs.thicknesses[static_cast<std::size_t>(endSlab)];
            group->supportMarks.push_back(SupportMark{left, right});
            groups.push_back(std::move(group));
        }

        std::vector<std::vector<sys::Point2d>> rectangles;
        // One rectangle per group, at the same index, which the duplicate test below relies on.
        for (const auto& g : groups) rectangles.push_back(LayoutRectangle(*g));
        // This must come before the new groups are added: once on the floor, they would lie inside
        // their own rectangles and be erased with the old ones.
        EraseCoveredTopBars(*floor, *transaction, *database, rectangles, layer);
        for (std::size_t k = 0; k < groups.size(); ++k) {
            sys::Point2d a, b;
            InnerBar(groups[k]->barStart, groups[k]->barEnd, a, b);
            bool duplicate = false;
            // A group is compared just with those before it, so of two on the same place the
            // earlier stays. Groups that were themselves skipped still count here.
            for (std::size_t j = 0; j < k && !duplicate; ++j)
                duplicate = StrictlyInside(rectangles[j], a) && StrictlyInside(rectangles[j], b);
            if (duplicate) continue;
            // The number follows the place in groups, not the count of groups added: if the second
            // of three is a duplicate, the others become 1# and 3#.
            groups[k]->number = std::to_wstring(k + 1) + L"#";
            if (transaction->AddObject(groups[k].get()) != 0) floor->AppendEntity(groups[k].get());
        }
        transaction->Commit();

        // The pass is committed by now, so ContinueTopBar can open transactions of its own. The
        // front group has none before it and so is not dropped as a duplicate. In this mode the
        // command ends here instead of asking for another selection.
        if (ModuleSlabRebarOptions().continuous && measure) {
            // A pass that made no group has nothing to continue from.
            if (!groups.empty()) ContinueTopBar(*groups.front());
            return;
        }
    }
}

} // namespace gravik
