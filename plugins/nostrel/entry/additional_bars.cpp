#include "plugins/nostrel/entry/additional_bars.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cwctype>
#include <limits>

#include "plugins/nostrel/calc/raft_group.h"
#include "plugins/nostrel/calc/raft_number_pattern.h"
#include "plugins/nostrel/common/command_context.h"
#include "plugins/nostrel/common/floor_levels.h"
#include "plugins/nostrel/common/host_access.h"
#include "plugins/nostrel/entry/floor_rafts.h"
#include "plugins/nostrel/entry/raft_form.h"
#include "plugins/nostrel/raft/raft_bar_area.h"
#include "plugins/nostrel/raft/zrd_add_rebar_jig.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/plugin/picked_point.h"
#include "tolvek/sys/plugin/readable_direction.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace nostrel {

namespace {

constexpr std::size_t kBoxText = 254;
constexpr double kShortestBar = 100;
constexpr double kLeastOverlap = 100; // mm² of a raft under the range that counts
constexpr UINT kAddedBars = 1030;

// The count in front of the notation and the notation's spacing; false without a spacing.
bool ReadSpec(const std::wstring& text, int* count, int* spacing) {
    // Every leading digit is the count's: a run beyond what an int holds is held there.
    std::size_t k = 0;
    long long n = 0;
    for (; k < text.size() && text[k] >= L'0' && text[k] <= L'9'; ++k)
        n = std::min<long long>(n * 10 + (text[k] - L'0'), std::numeric_limits<int>::max());
    *count = static_cast<int>(n);
    sys::RebarAltSpacingSpec spec;
    if (spec.Parse(text.c_str() + k) == nullptr) return false;
    *spacing = spec.Spacing();
    return *spacing != 0;
}

} // namespace

bool BuildAdditionalBars(RaftPanelSettings& page, const std::vector<sys::Point2d>& points,
                         const std::vector<const ZrdRaft*>& rafts, const AddedBarLevels& levels,
                         ZrdAddRebar* out) {
    if (out == nullptr || points.size() < 2) return false;
    const std::wstring specText = page.addBarSpec.substr(0, kBoxText);
    std::wstring startText = page.addBarStart.substr(0, kBoxText);
    const std::wstring coverText = page.addBarCover.substr(0, kBoxText);
    const int kind = std::clamp(static_cast<int>(page.addBarKind), 0, 2);
    const bool top = kind == 0;
    std::wstring pattern = page.addBarName.substr(0, kBoxText);
    const std::wstring name = ExpandAutoNumber(pattern);
    page.addBarName = pattern;

    sys::Point2d p0 = points[0], p1 = points[1];
    sys::Point2d v = p1 - p0;
    if (v.Length() < kShortestBar) return false;
    sys::Point2d u = v.Normalized();
    if (sys::MakeReadable(u)) {
        v = -v;
        std::swap(p0, p1);
    }
    sys::Point2d n = u.Perpendicular();
    int count = 0, spacing = 0;
    if (!ReadSpec(specText, &count, &spacing)) return false;
    sys::Point2d e, f;
    if (points.size() >= 4) {
        const double w = (points[2] - p0).Dot(n);
        if (w > 0 && std::fabs(u.x) > u.y) {
            n = -n;
            u = -u;
            v = -v;
            e = p1 - n * w;
        } else {
            e = p0 + n * w;
        }
        f = e + n * (points[3] - e).Dot(n);
    } else {
        if (count == 0) return false;
        double w = static_cast<double>(count - 1) * spacing;
        if (w < 1) w = 50;
        startText.clear();
        e = p0 - n * (w / 2);
        f = p0 + n * (w / 2);
    }

    const std::vector<sys::Point2d> range = {e, e + v, f + v, f};
    sys::Bound2d box;
    for (const sys::Point2d& p : range)
        box.Extend(p);
    double z = top ? -2147483647.0 : 2147483647.0;
    const double start = z;
    for (const ZrdRaft* raft : rafts) {
        if (raft == nullptr) continue;
        std::vector<sys::Point2d> outline;
        raft->GetOutline(&outline);
        sys::Bound2d extent;
        for (const sys::Point2d& p : outline)
            extent.Extend(p);
        if (outline.size() < 3 || !extent.Intersects(box)) continue;
        double area = 0;
        if (!IntersectionArea(outline, range, &area) || std::fabs(area) < kLeastOverlap) continue;
        if (top)
            z = std::max(z, static_cast<double>(raft->topOffset));
        else
            z = std::min(z, static_cast<double>(raft->topOffset) - raft->thickness);
    }
    if (kind == 2 || z == start)
        z = 0;
    else
        z += top ? -levels.topCover : levels.bottomCover;
    z += levels.storeyHeight;
    if (std::fabs(u.x) < u.y) n = -n;

    out->barDir = sys::Point3d(u.x, u.y, 0);
    out->spreadDir = sys::Point3d(n.x, n.y, 0);
    out->firstStart = sys::Point3d(e.x, e.y, z);
    out->lastStart = sys::Point3d(f.x, f.y, z);
    const double length = v.Dot(u);
    out->firstLength = out->lastLength = length > 0 && length < 4e9 ? static_cast<std::uint32_t>(length) : 0;
    return out->SetUpRange(name.c_str(), specText.c_str(), coverText.c_str(), startText.c_str(), kind);
}

bool CreateAdditionalBars(sys::Database& database, RaftPanelSettings& page,
                          const std::vector<sys::Point2d>& points) {
    sys::Transaction* transaction = database.BeginTransaction();
    if (transaction == nullptr) return false;
    auto* floor = dynamic_cast<sys::BlockTable*>(transaction->GetObject(database.CurrentFloorId(), true));
    const std::vector<const ZrdRaft*> rafts = RaftsOnFloor(*transaction, floor);
    AddedBarLevels levels;
    levels.topCover = ProjectFoundationCover(1);
    levels.bottomCover = ProjectFoundationCover(0);
    levels.storeyHeight = FloorElevation(database.CurrentFloorId());
    ZrdAddRebar bars;
    bool added = false;
    if (BuildAdditionalBars(page, points, rafts, levels, &bars) && floor != nullptr &&
        transaction->AddObject(&bars) != 0) {
        floor->AppendEntity(&bars);
        added = true;
    }
    transaction->Commit();
    return added;
}

void PickAdditionalBarPoints(sys::Editor& editor, ZrdAddRebar::AddJig& jig) {
    sys::PromptPointResult answer;
    sys::Point2d p;
    if (!sys::AskPickedPoint(editor, L"指定钢筋起点", nullptr, answer, &p)) return;
    jig.AddPoint(p);
    for (const wchar_t* prompt : {L"指定钢筋终点", L"指定布筋范围起点", L"指定布筋范围终点"}) {
        sys::PromptPointResult next;
        if (!sys::AskPickedPoint(editor, prompt, &jig, next, &p)) return;
        jig.AddPoint(p);
    }
}

void DrawAdditionalBars() {
    if (!RaftFormVisible()) return;
    ShowCommandStatus(L"①指定钢筋X向起点和终点；②指定范围起点和终点");
    sys::Editor* editor = sys::OpenEditor();
    if (editor != nullptr) {
        ZrdAddRebar::AddJig jig;
        PickAdditionalBarPoints(*editor, jig);
        const HWND window = ModuleRaftFormWindow();
        if (jig.points.size() > 1 && window != nullptr)
            SendMessageW(window, kAddedBars, 0, reinterpret_cast<LPARAM>(&jig));
    }
    ShowCommandStatus(L"");
}

} // namespace nostrel
