/*
 * Finds closed regions between supports and makes slabs of them. A single pick asks the editor for
 * the region around that point and hands its simplified outline to CreateSlab. For a range, the
 * supports' centre lines give a grid of trial points; each point outside supports and covered bays
 * is looked up in a region set built once, and the outlines found become slabs in one transaction.
 * The range corners reach this step through the panel's window when one is set, otherwise
 * directly.
 */
#include "plugins/gravik/commands/slab_placement.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <string>
#include <vector>

#include "platform/dialogs/message_box.h"
#include "platform/windows.h"
#include "plugins/gravik/commands/rect_jig.h"
#include "plugins/gravik/commands/slab_creation.h"
#include "plugins/gravik/commands/slab_number.h"
#include "plugins/gravik/common/host_access.h"
#include "plugins/gravik/slab/gravik.h"
#include "plugins/gravik/slab/slab_geometry.h"
#include "plugins/gravik/slab/support_outline.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/geometry/polygon.h"
#include "tolvek/sys/plugin/picked_point.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace gravik {

const char* const kSlabRegionFilter[] = {"ZrdFoucs",   "CQiangGouJian",  "CZhuGouJian",
                                         "CGGQiangGj", "ErCiCGGQiangGj", "ZrdMBFouces", nullptr};

namespace {

constexpr double kNarrowestRange = 1000.0;
constexpr double kOneLine = 400.0;

// Atomic because the panel sets it while the command thread may be reading it.
std::atomic<void*> g_rangeWindow{nullptr};

std::vector<sys::PolyVertex> Vertices(const std::vector<sys::Point2d>& points) {
    std::vector<sys::PolyVertex> vertices;
    for (const sys::Point2d& p : points) vertices.emplace_back(p);
    return vertices;
}

// Sorts a class name into the support kinds and leaves kind unset when it returns false.
// CGGQiangGj and ErCiCGGQiangGj bound regions through the filter but have no kind here, so they
// add no lines or shapes to a range.
bool KindOf(const char* name, SupportKind& kind) {
    const std::string n = name != nullptr ? name : "";
    if (n == "ZrdFoucs" || n == "ZrdMBFouces") kind = SupportKind::kBeam;
    else if (n == "CQiangGouJian") kind = SupportKind::kWall;
    else if (n == "CZhuGouJian") kind = SupportKind::kColumn;
    else return false;
    return true;
}

// The positions between neighbouring lines, lines closer than 400 taken as one.
std::vector<double> Middles(std::vector<double> lines) {
    std::sort(lines.begin(), lines.end());
    std::vector<double> middles;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        while (lines[i] - lines[i - 1] < kOneLine && i + 1 < lines.size()) ++i;
        middles.push_back((lines[i - 1] + lines[i]) / 2);
    }
    return middles;
}

} // namespace

void SetSlabRangeWindow(void* window) {
    g_rangeWindow.store(window);
}

void PlaceSlabAtPoint() {
    sys::Editor* editor = OpenEditor();
    if (editor == nullptr) return;
    for (;;) {
        Host()->ShowPrompt(L"?指定板内一点");
        sys::PromptPointResult pick;
        sys::Point2d inside;
        if (!sys::AskPickedPointPlain(*editor, L"指定板内一点", pick, &inside)) return;
        std::vector<sys::Point2d> region;
        try {
            // No region at the point is not an error: the prompt simply comes again. Only an
            // exception shows the message and ends the command.
            if (!editor->FindRegion(inside, region, kSlabRegionFilter)) continue;
        } catch (...) {
            MessageBoxW(Host()->GetMainWindow(), L"板支座可能存在间隙，请调整支座或用其他方法布置", L"错误", MB_OK);
            return;
        }
        // Two points or fewer enclose no area.
        if (region.size() <= 2) continue;
        std::vector<sys::Point2d> simplified;
        if (!SimplifyPolygon(region, simplified)) continue;
        std::vector<sys::PolyVertex> outline = Vertices(simplified);
        CreateSlab(outline, true);
    }
}

void PickSlabRange() {
    sys::Editor* editor = OpenEditor();
    if (editor == nullptr) return;
    Host()->ShowPrompt(L"!指定要布置板的范围");
    sys::Point2d corners[2];
    sys::PromptPointResult first;
    if (!sys::AskPickedPointPlain(*editor, L"指定范围起点:", first, &corners[0])) return;
    RectJig jig(corners[0]);
    sys::PromptPointResult second;
    if (!sys::AskPickedPoint(*editor, L"指定范围终点:", &jig, second, &corners[1])) return;
    // Both extents are compared without sign, so the corners may be picked in any order. An extent
    // of exactly 1000 is still refused.
    if (std::fabs(corners[1].x - corners[0].x) <= kNarrowestRange ||
        std::fabs(corners[1].y - corners[0].y) <= kNarrowestRange)
        return;
    if (void* window = g_rangeWindow.load()) {
        // Has to be sent, not posted: the corners lie on this function's stack, and SendMessageW
        // returns only after the window has handled them.
        SendMessageW(static_cast<HWND>(window), WM_USER, 1, reinterpret_cast<LPARAM>(corners));
    } else {
        PlaceSlabsInRange(corners[0], corners[1]);
    }
}

int PlaceSlabsInRange(const sys::Point2d& a, const sys::Point2d& b) {
    sys::Document* document = OpenDocument();
    sys::Database* db = OpenDatabase();
    sys::Editor* editor = OpenEditor();
    if (document == nullptr || db == nullptr || editor == nullptr) return 0;
    sys::HandledObject* floorObject = db->GetObject(db->CurrentFloorId());
    if (floorObject == nullptr || !floorObject->IsKindOfName("InBlockTable")) return 0;
    auto* floor = static_cast<sys::BlockTable*>(floorObject);
    // Built once for all trial points and released by FreeRegions near the end, so any new return
    // in between would have to release it too.
    sys::RegionSet* regions = editor->BuildRegions(kSlabRegionFilter);
    sys::Transaction* transaction = db->BeginTransaction();
    const sys::Bound2d box(a, b);
    const std::int64_t layer = document->CurrentLayer();

    std::vector<SupportOutline> shapes;
    std::vector<double> xLines, yLines;
    std::vector<std::vector<sys::Point2d>> covered;
    for (std::int32_t i = 0; i < floor->EntityCount(); ++i) {
        sys::HandledObject* object = db->GetObject(floor->EntityAt(i));
        if (object == nullptr) continue;
        std::vector<std::vector<sys::PolyVertex>> outlines;
        if (!object->GetProperty(4, &outlines)) continue;
        if (object->IsKindOfName("Gravik")) {
            const auto* slab = static_cast<const Gravik*>(object);
            // A slab marks its bay as taken only when it is on the current layer and its label
            // point lies in the range. Its first outline is the ring that trial points are tested
            // against.
            if (slab->Layer() == layer && box.Contains(slab->LabelPoint()) && !outlines.empty()) {
                std::vector<sys::Point2d> ring;
                for (const sys::PolyVertex& v : outlines[0]) ring.push_back(v.point);
                covered.push_back(std::move(ring));
            }
            continue;
        }
        SupportKind kind;
        if (!KindOf(object->ClassName(), kind)) continue;
        for (const std::vector<sys::PolyVertex>& outline : outlines) {
            SupportOutline s = MakeSupportOutline(outline, kind);
            s.owner = object->Handle();
            const sys::Bound2d bounds = s.Bounds();
            // Tested for each outline, so an object with several outlines takes part only with
            // those that reach into the range.
            if (!box.Intersects(bounds)) continue;
            // A support along x gives a horizontal line at its centre's y, one along y a vertical
            // line at its centre's x. One in another direction gives no line, but still keeps
            // trial points out of its outline.
            if (s.RunsAlong(sys::Point2d(1, 0))) yLines.push_back(bounds.Center().y);
            else if (s.RunsAlong(sys::Point2d(0, 1))) xLines.push_back(bounds.Center().x);
            shapes.push_back(std::move(s));
        }
    }
    std::vector<std::vector<sys::Point2d>> found;
    if (shapes.size() > 2) {
        // Vertical lines at 0, 4000 and 9000 with horizontal ones at 0 and 6000 give the trial
        // points (2000, 3000) and (6500, 3000). Both lists of middles ascend, so bays are found
        // from left to right and, within a column, from bottom to top, which is also the order of
        // their numbers.
        for (const double mx : Middles(xLines)) {
            for (const double my : Middles(yLines)) {
                const sys::Point2d p(mx, my);
                const bool inCovered = std::any_of(covered.begin(), covered.end(), [&](const auto& ring) {
                    return sys::PointInPolygon2d(ring, p) != 0;
                });
                const bool inShape =
                    std::any_of(shapes.begin(), shapes.end(), [&](const SupportOutline& s) { return s.Contains(p); });
                if (inCovered || inShape) continue;
                std::vector<sys::Point2d> region, simplified;
                try {
                    if (!editor->QueryRegions(regions, p, region)) continue;
                } catch (...) {
                    // Unlike the single pick, a failed lookup gives up only this point and the
                    // rest of the range is still filled.
                    continue;
                }
                if (region.size() <= 2) continue;
                std::vector<sys::Point2d> ring = region;
                if (!SimplifyPolygon(ring, simplified)) continue;
                found.push_back(std::move(simplified));
                // Marks the bay as taken at once. A large bay can hold several trial points, and
                // each further one would otherwise add the same slab again. The full region is
                // kept for this test, not the simplified one.
                covered.push_back(std::move(region));
            }
        }
    }
    int made = 0;
    for (std::vector<sys::Point2d>& points : found) {
        // Outlines with a negative area are turned round, so that all slabs are built from points
        // running the same way.
        if (sys::PolygonArea(points.data(), static_cast<int>(points.size())) < 0)
            std::reverse(points.begin(), points.end());
        Gravik slab(points.data(), static_cast<int>(points.size()), false);
        // The pattern returned goes to AdvanceSlabNumber below, which stores the following one
        // before the next slab is set up.
        const std::wstring pattern = ApplyLayoutSettings(slab, points);
        if (transaction != nullptr && transaction->AddObject(&slab) != 0) {
            floor->AppendEntity(&slab);
            ++made;
        }
        AdvanceSlabNumber(pattern);
    }
    editor->FreeRegions(regions);
    if (transaction != nullptr) transaction->Commit();
    return made;
}

} // namespace gravik
