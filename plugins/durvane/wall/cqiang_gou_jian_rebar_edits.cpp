// The host's rebar edits on a wall: every one works on the wall's horizontal bars, picked where
// the plan layout draws their runs (pulled out of the wall by their display offsets), and a
// locked wall takes none. The pick code of a drawn piece names the bar's entry (bits 24-31),
// the run (16-23), the run's first or last part (0x100 / 0x200) and the half of a piece (0-7).
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cwchar>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "plugins/durvane/barcommands/editor_form_logic.h"
#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/horzbars/horizontal_bar_drawing.h"
#include "plugins/durvane/horzbars/horizontal_bar_joints.h"
#include "plugins/durvane/horzbars/horizontal_bar_labels.h"
#include "plugins/durvane/horzbars/horizontal_bar_recompute.h"
#include "plugins/durvane/rules/wall_formulas.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/durvane/wall/rebar_edit_rules.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/pick/depth_vertex.h"
#include "tolvek/ui/text/expression_evaluator.h"

namespace durvane {

namespace {

struct PickCode {
    std::uint32_t value = 0;
    std::size_t Entry() const { return (value >> 24) & 0xFF; }
    int Run() const { return static_cast<int>((value >> 16) & 0xFF); }
    bool AtStart() const { return (value & 0x100) != 0; }
    bool AtEnd() const { return (value & 0x200) != 0; }
    int Half() const { return static_cast<int>(value & 0xFF); }
};

void DrawLabelsForPick(sys::WorldDraw* draw, sys::Entity* entity) {
    if (auto* wall = dynamic_cast<CQiangGouJian*>(entity)) wall->DrawHorizontalBarLabels(draw);
}

// The codes hit, each once, in the order the view reports them.
std::vector<PickCode> Pick(CQiangGouJian& wall, const sys::Bound3d& box) {
    std::vector<PickCode> codes;
    sys::Document* document = OpenDocument();
    sys::Editor* editor = document != nullptr ? document->GetEditor() : nullptr;
    if (editor == nullptr) return codes;
    std::vector<sys::DepthHit> hits;
    editor->PickInView(&DrawLabelsForPick, &wall, box, hits);
    for (const sys::DepthHit& hit : hits) {
        const PickCode code{static_cast<std::uint32_t>(hit.object)};
        if (std::none_of(codes.begin(), codes.end(), [&](const PickCode& c) { return c.value == code.value; }))
            codes.push_back(code);
    }
    return codes;
}

// The first code of each entry.
std::vector<PickCode> FirstPerEntry(const std::vector<PickCode>& codes) {
    std::vector<PickCode> out;
    for (const PickCode& c : codes)
        if (std::none_of(out.begin(), out.end(), [&](const PickCode& o) { return o.Entry() == c.Entry(); }))
            out.push_back(c);
    return out;
}

std::optional<double> Evaluate(const wchar_t* text, std::initializer_list<std::pair<const char*, double>> vars) {
    if (text == nullptr) return std::nullopt;
    sys::ExpressionVariables variables;
    for (const auto& [name, value] : vars) sys::SetExpressionVariable(variables, name, value);
    const double v = sys::EvaluateExpression(variables, text, &sys::ExpressionBuiltinFunction);
    if (v == DBL_MAX || !std::isfinite(v)) return std::nullopt;
    return v;
}

std::int32_t Truncated(double v) {
    if (!(v > -2147483648.0 && v < 2147483648.0)) return 0;
    return static_cast<std::int32_t>(v);
}

// A copy of the bar holding only run k, with that path and those levels.
std::unique_ptr<CQiang_SPGangJin> CopyWithRun(const CQiang_SPGangJin& bar, int k, QiangBarPath path,
                                              std::vector<std::int32_t> levels) {
    std::unique_ptr<CQiang_SPGangJin> copy(static_cast<CQiang_SPGangJin*>(bar.Clone(nullptr)));
    const std::uint8_t kind = bar.runs[static_cast<std::size_t>(k)].kind;
    copy->runs.clear();
    copy->runs.emplace_back(std::move(path), std::move(levels), kind);
    copy->joints = bar.joints;
    return copy;
}

bool PathsNearlyEqual(const QiangBarPath& a, const QiangBarPath& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const sys::Point2d d = a[i].point.Subtract(b[i].point);
        if (d.x * d.x + d.y * d.y > 100.0) return false;
    }
    return true;
}

} // namespace

CQiang_SPGangJin* CQiangGouJian::OpenHorizontalBarForEdit(sys::Transaction* transaction, std::size_t entry) {
    if (transaction == nullptr || entry >= horizontalBars.size()) return nullptr;
    sys::HandledObject* object = transaction->GetObject(horizontalBars[entry].barId, true);
    return object != nullptr && object->IsKindOf(&CQiang_SPGangJin::ClassDesc) ? static_cast<CQiang_SPGangJin*>(object)
                                                                               : nullptr;
}

void CQiangGouJian::StoreNewHorizontalBar(sys::Transaction* transaction, CQiang_SPGangJin& bar) {
    sys::Database* database = OpenDatabase();
    const std::uint64_t floorId = database != nullptr ? database->CurrentFloorId() : 0;
    auto* floor = floorId != 0 ? dynamic_cast<sys::BlockTable*>(transaction->GetObject(floorId, true)) : nullptr;
    const std::uint64_t id = transaction->AddObject(&bar);
    if (id == 0) return;
    HorizontalBarEntry entry;
    entry.barId = id;
    horizontalBars.push_back(entry);
    if (floor != nullptr) floor->AppendEntity(&bar);
}

void CQiangGouJian::RemoveHorizontalBar(sys::Transaction* transaction, std::uint64_t barId) {
    horizontalBars.erase(std::remove_if(horizontalBars.begin(), horizontalBars.end(),
                                        [&](const HorizontalBarEntry& e) { return e.barId == barId; }),
                         horizontalBars.end());
    if (sys::HandledObject* bar = transaction->GetObject(barId, true)) bar->SetErased();
}

void CQiangGouJian::ReplaceHorizontalBarLabels() {
    for (HorizontalBarEntry& entry : horizontalBars) {
        entry.displayOffsets.clear();
        entry.textPositions.clear();
    }
    PlaceHorizontalBarLabels(*this, true, false);
    PlaceHorizontalBarLabels(*this, false, true);
}

void CQiangGouJian::ExtendRebar(sys::Transaction* transaction, const sys::Bound3d& box, const wchar_t* length) {
    if (IsLocked() || transaction == nullptr) return;
    std::set<std::pair<std::uint64_t, std::size_t>> done;
    for (const PickCode& code : Pick(*this, box)) {
        CQiang_SPGangJin* bar = OpenHorizontalBarForEdit(transaction, code.Entry());
        if (bar == nullptr || bar->runs.empty()) continue;
        const QiangBarPath& first = bar->runs.front().path;
        const std::size_t n = first.size();
        if (n < 2) continue;
        std::size_t end = 0, toward = 1;
        const int half = code.Half();
        if (code.AtStart()) {
            end = 0;
            toward = 1;
        } else if (code.AtEnd()) {
            end = n - 1;
            toward = n - 2;
        } else if (half >= 2 && half % 2 == 1) {
            end = static_cast<std::size_t>(half / 2);
            toward = end - 1;
        } else if (half >= 2) {
            end = static_cast<std::size_t>(half / 2) - 1;
            toward = end + 1;
        } else {
            continue;
        }
        if (end >= n || toward >= n || !done.insert({horizontalBars[code.Entry()].barId, end}).second) continue;
        const double l = Evaluate(length, {{"d", bar->spec.Spec().diameter}}).value_or(0.0);
        const sys::Point2d u = first[end].point.Subtract(first[toward].point).Normalized();
        const sys::Point2d shift = u.Multiply(l);
        std::vector<QiangBarRun*> moved;
        if (bar->runs.size() == 1) {
            moved.push_back(&bar->runs.front());
        } else if (FirstLastLengthsDiffer(*bar, nullptr, nullptr)) {
            for (QiangBarRun& run : bar->runs) moved.push_back(&run);
        }
        for (QiangBarRun* run : moved) {
            if (end >= run->path.size()) continue;
            QiangBarVertex& v = run->path[end];
            v.point = v.point.Add(shift);
            v.bulge = 0;
            v.mark = 0;
        }
    }
}

void CQiangGouJian::BreakRebar(sys::Transaction* transaction, const sys::Point3d& point, const wchar_t* text) {
    if (IsLocked() || transaction == nullptr) return;
    const std::vector<PickCode> codes = FirstPerEntry(Pick(*this, sys::Bound3d(point)));
    // The entries are taken by bar id: splitting a bar changes the list.
    std::vector<std::pair<std::uint64_t, PickCode>> picked;
    for (const PickCode& code : codes)
        if (code.Entry() < horizontalBars.size()) picked.emplace_back(horizontalBars[code.Entry()].barId, code);
    for (const auto& [barId, code] : picked) {
        const auto entry = std::find_if(horizontalBars.begin(), horizontalBars.end(),
                                        [&](const HorizontalBarEntry& e) { return e.barId == barId; });
        if (entry == horizontalBars.end()) continue;
        CQiang_SPGangJin* bar =
            OpenHorizontalBarForEdit(transaction, static_cast<std::size_t>(entry - horizontalBars.begin()));
        const int k = code.Run();
        if (bar == nullptr || static_cast<std::size_t>(k) >= bar->runs.size()) continue;
        sys::Point2d at(point.x, point.y);
        if (static_cast<std::size_t>(k) < entry->displayOffsets.size())
            at = at.Subtract(entry->displayOffsets[static_cast<std::size_t>(k)]);
        const QiangBarPath& path = bar->runs[static_cast<std::size_t>(k)].path;
        if (path.size() < 2) continue;
        const int half = code.Half();
        if (text != nullptr) {
            if (!(code.AtStart() || code.AtEnd()) && half != 2 && half != 3) continue;
            const sys::GradeDiameter spec = bar->spec.Spec();
            const double lae = QueryLaeForSpec(BlockId(), spec.grade, spec.diameter, ConcreteGrade());
            const std::int32_t g =
                std::abs(Truncated(Evaluate(text, {{"d", spec.diameter}, {"Lae", lae}}).value_or(0.0)));
            const sys::Point2d step = path[1].point.Subtract(path[0].point);
            const bool backwards = step.x < 1.0 && step.y < 1.0;
            const double d = at.Subtract(path[0].point).Length();
            QiangBarJoint joint;
            joint.segment = 0;
            joint.position = BreakJointPosition(text[0], d, g, backwards);
            joint.lapLength = g;
            joint.kind = 3;
            bar->joints.push_back(joint);
            continue;
        }
        const std::size_t piece = code.AtStart() || code.AtEnd() ? 0 : static_cast<std::size_t>(std::max(half / 2 - 1, 0));
        if (piece + 1 >= path.size()) continue;
        auto parts = SplitRunPath(path, piece, at);
        if (!parts) continue;
        const std::vector<std::int32_t> levels = bar->runs[static_cast<std::size_t>(k)].levels;
        std::unique_ptr<CQiang_SPGangJin> first = CopyWithRun(*bar, k, std::move(parts->first), levels);
        std::unique_ptr<CQiang_SPGangJin> second = CopyWithRun(*bar, k, std::move(parts->second), levels);
        for (CQiang_SPGangJin* made : {first.get(), second.get()})
            RecomputeHorizontalBar(*made, Handle(), nullptr, false, false);
        std::unique_ptr<CQiang_SPGangJin> rest;
        if (bar->runs.size() > 1) {
            rest.reset(static_cast<CQiang_SPGangJin*>(bar->Clone(nullptr)));
            rest->runs.erase(rest->runs.begin() + k);
        }
        RemoveHorizontalBar(transaction, barId);
        StoreNewHorizontalBar(transaction, *first);
        StoreNewHorizontalBar(transaction, *second);
        if (rest != nullptr) StoreNewHorizontalBar(transaction, *rest);
    }
    ReplaceHorizontalBarLabels();
}

void CQiangGouJian::ExplodeRebar(sys::Transaction* transaction, const sys::Bound3d& box, const wchar_t* text) {
    if (IsLocked() || transaction == nullptr) return;
    const std::vector<PickCode> codes = FirstPerEntry(Pick(*this, box));
    if (codes.size() != 1) return;
    CQiang_SPGangJin* bar = OpenHorizontalBarForEdit(transaction, codes[0].Entry());
    const int k = codes[0].Run();
    if (bar == nullptr || static_cast<std::size_t>(k) >= bar->runs.size()) return;
    QiangBarRun& run = bar->runs[static_cast<std::size_t>(k)];
    const int kept = ExplodeKeptCount(run.levels.size(), text);
    if (kept <= 0) return;
    std::vector<std::int32_t> left;
    run.levels = ExplodeLevels(run.levels, kept, left);
    std::unique_ptr<CQiang_SPGangJin> split = CopyWithRun(*bar, k, run.path, std::move(left));
    StoreNewHorizontalBar(transaction, *split);
    ReplaceHorizontalBarLabels();
}

void CQiangGouJian::MergeRebar(sys::Transaction* transaction, const std::uint64_t*, int count, const sys::Bound3d& box,
                               const wchar_t*) {
    if (IsLocked() || transaction == nullptr || count > 0) return;
    std::vector<PickCode> codes = FirstPerEntry(Pick(*this, box));
    if (codes.size() < 2) return;
    std::vector<std::uint64_t> merged;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        for (std::size_t j = i + 1; j < codes.size();) {
            CQiang_SPGangJin* a = OpenHorizontalBarForEdit(transaction, codes[i].Entry());
            CQiang_SPGangJin* b = OpenHorizontalBarForEdit(transaction, codes[j].Entry());
            const auto ka = static_cast<std::size_t>(codes[i].Run());
            const auto kb = static_cast<std::size_t>(codes[j].Run());
            const bool same = a != nullptr && b != nullptr && a != b && ka < a->runs.size() && kb < b->runs.size() &&
                              a->spec.diameterByte == b->spec.diameterByte && a->spec.word == b->spec.word && a->startBends == b->startBends &&
                              a->endBends == b->endBends && a->joints == b->joints && a->isDowel == b->isDowel &&
                              a->name == b->name && PathsNearlyEqual(a->runs[ka].path, b->runs[kb].path);
            if (!same) {
                ++j;
                continue;
            }
            std::vector<std::int32_t>& levels = a->runs[ka].levels;
            levels.insert(levels.end(), b->runs[kb].levels.begin(), b->runs[kb].levels.end());
            merged.push_back(horizontalBars[codes[j].Entry()].barId);
            codes.erase(codes.begin() + static_cast<long>(j));
        }
    }
    for (std::uint64_t id : merged) RemoveHorizontalBar(transaction, id);
    ReplaceHorizontalBarLabels();
}

void CQiangGouJian::CombineRebar(sys::Transaction* transaction, bool reverse, const sys::Bound3d& box,
                                 const wchar_t* length) {
    if (IsLocked() || transaction == nullptr) return;
    std::vector<std::int32_t> stock;
    if (length != nullptr) {
        const std::wstring text(length);
        std::size_t from = 0;
        while (from <= text.size()) {
            const std::size_t plus = std::min(text.find(L'+', from), text.size());
            const std::wstring part = text.substr(from, plus - from);
            wchar_t* end = nullptr;
            const double v = std::wcstod(part.c_str(), &end);
            if (!part.empty()) stock.push_back(end == part.c_str() ? 0 : Truncated(v));
            from = plus + 1;
        }
    }
    for (const PickCode& code : FirstPerEntry(Pick(*this, box))) {
        CQiang_SPGangJin* bar = OpenHorizontalBarForEdit(transaction, code.Entry());
        if (bar == nullptr || bar->runs.empty()) continue;
        const std::int32_t own = JointRules::For(bar->spec.Spec(), *this).stockLength;
        if (stock.empty()) stock.push_back(own);
        if (stock.back() == 0) stock.back() = own;
        RecomputeHorizontalBar(*bar, Handle(), &stock, false, reverse);
    }
}

} // namespace durvane
