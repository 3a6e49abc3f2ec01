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
#include <string_view>
#include <utility>
#include <vector>

#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"
#include "plugins/durvane/bars/run_path_split.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/horzbars/horizontal_bar_drawing.h"
#include "plugins/durvane/horzbars/horizontal_bar_joints.h"
#include "plugins/durvane/horzbars/horizontal_bar_labels.h"
#include "plugins/durvane/horzbars/horizontal_bar_recompute.h"
#include "plugins/durvane/rules/wall_formulas.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/vertbars/segment_row_geometry.h"
#include "plugins/durvane/wall/bar_end_setting.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/durvane/wall/rebar_edit_rules.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/pick/depth_vertex.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/sys/prompt/typed_leading_number.h"
#include "tolvek/ui/text/expression_evaluator.h"
#include "tolvek/ui/text/text_string.h"

namespace durvane {

namespace {

// One picked piece, unpacked from its code. 0x02010104 reads as entry 2, run 1, the run's first
// part, half 4. The entry is an index into horizontalBars as it stood when the layout was drawn,
// so it is good only until that list changes.
struct PickCode {
    std::uint32_t value = 0;
    std::size_t Entry() const { return (value >> 24) & 0xFF; }
    int Run() const { return static_cast<int>((value >> 16) & 0xFF); }
    bool AtStart() const { return (value & 0x100) != 0; }
    bool AtEnd() const { return (value & 0x200) != 0; }
    int Half() const { return static_cast<int>(value & 0xFF); }
};

// The view calls back with a plain entity, so the wall is found again by a cast. Only the
// horizontal bar labels are drawn for the pick, which is why nothing else of the wall can be hit.
void DrawLabelsForPick(sys::WorldDraw* draw, sys::Entity* entity) {
    if (auto* wall = dynamic_cast<CQiangGouJian*>(entity)) wall->DrawHorizontalBarLabels(draw);
}

// The codes hit, each once, in the order the view reports them.
std::vector<PickCode> Pick(CQiangGouJian& wall, const sys::Bound3d& box) {
    std::vector<PickCode> codes;
    sys::Editor* editor = sys::OpenEditor();
    // Without an editor the result is empty, and the edits then find nothing to work on.
    if (editor == nullptr) return codes;
    std::vector<sys::DepthHit> hits;
    editor->PickInView(&DrawLabelsForPick, &wall, box, hits);
    for (const sys::DepthHit& hit : hits) {
        // The object number of a hit is the code the piece was drawn with. Several hits may carry
        // the same code, and a linear search drops the repeats without disturbing their order.
        const PickCode code{static_cast<std::uint32_t>(hit.object)};
        if (std::none_of(codes.begin(), codes.end(), [&](const PickCode& c) { return c.value == code.value; }))
            codes.push_back(code);
    }
    return codes;
}

// The first code of each entry.
std::vector<PickCode> FirstPerEntry(const std::vector<PickCode>& codes) {
    std::vector<PickCode> out;
    // A later code of the same entry is dropped even if it names another run. Of 0x00000002,
    // 0x00010002 and 0x01000002 the first and the third remain.
    for (const PickCode& c : codes)
        if (std::none_of(out.begin(), out.end(), [&](const PickCode& o) { return o.Entry() == c.Entry(); }))
            out.push_back(c);
    return out;
}

// Works out a typed formula with the given variables, so that "35*d" with d = 20 comes to 700. A
// null text, DBL_MAX as the evaluator's result, or a value that is not finite gives nullopt, and
// each caller picks its own fallback.
std::optional<double> Evaluate(const wchar_t* text, std::initializer_list<std::pair<const char*, double>> vars) {
    if (text == nullptr) return std::nullopt;
    sys::ExpressionVariables variables;
    for (const auto& [name, value] : vars) sys::SetExpressionVariable(variables, name, value);
    const double v = sys::EvaluateExpression(variables, text, &sys::ExpressionBuiltinFunction);
    if (v == DBL_MAX || !std::isfinite(v)) return std::nullopt;
    return v;
}

// Cuts toward zero: 12.9 gives 12 and -12.9 gives -12. Casting a double outside the 32-bit range
// is undefined, so such values give 0. The test is negated so that NaN, which fails every
// comparison, ends there as well.
std::int32_t Truncated(double v) {
    if (!(v > -2147483648.0 && v < 2147483648.0)) return 0;
    return static_cast<std::int32_t>(v);
}

// The stock lengths typed as "9000+6000": each part between the "+" read as a decimal number,
// cut to whole millimetres, 0 for a part without one. A last length of 0 stands for the bar's
// own stock length; a length of 0 or below the lap places no joints. The top keeps a cut's end,
// a position along the wall plus a stock length, inside 32 bits: false, nothing said, when a
// length lies past it.
bool ReadStockLengths(std::wstring_view text, std::vector<std::int32_t>* stock) {
    constexpr double kLongestStock = 1.0e9;
    std::size_t from = 0;
    // The loop also runs with from equal to the size, so an empty part at the end counts. "9000+"
    // gives 9000 and 0, and an empty text gives a single 0.
    while (from <= text.size()) {
        const std::size_t plus = std::min(text.find(L'+', from), text.size());
        const double v = std::trunc(sys::ReadImeDecimal(text.substr(from, plus - from)));
        from = plus + 1;
        // Parts read before the long one are already in stock when this returns false, so the
        // caller must drop the list.
        if (std::fabs(v) > kLongestStock) return false;
        stock->push_back(static_cast<std::int32_t>(v));
    }
    return true;
}

// A copy of the bar holding only run k, with that path and those levels.
std::unique_ptr<CQiang_SPGangJin> CopyWithRun(const CQiang_SPGangJin& bar, int k, QiangBarPath path,
                                              std::vector<std::int32_t> levels) {
    // The clone comes back as a raw pointer and is owned from here on. The index k is not checked;
    // the callers compare it with the number of runs first. The result is not stored yet.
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
        // The limit is a squared distance, so two vertices match up to 10 apart: an offset of (6,
        // 8) gives 100 and passes, (8, 8) gives 128 and does not. Only the points are compared.
        if (d.x * d.x + d.y * d.y > 100.0) return false;
    }
    return true;
}

// One picked run of a join: read as stored, with the wall whose layout showed it.
struct JoinCandidate {
    CQiangGouJian* wall = nullptr;
    std::uint64_t barId = 0;
    const CQiang_SPGangJin* bar = nullptr;
    std::size_t run = 0;
    sys::Point2d first, last;
    sys::Point2d firstDirection; // of the first piece, from the first vertex
    sys::Point2d lastDirection;  // of the last piece, from the last vertex back
    // A copy, because the join overwrites the levels of the stored run and afterwards still needs
    // the old ones to find what is left over.
    std::vector<std::int32_t> levels;

    const QiangBarPath& Path() const { return bar->runs[run].path; }
    // A bulge belongs to the piece that starts at its vertex, so the last piece is read at the
    // last vertex but one. This needs two vertices, which JoinRebar checks before it keeps a
    // candidate.
    bool ArcAtAnEnd() const {
        const QiangBarPath& p = Path();
        return std::abs(p.front().bulge) > 0.001 || std::abs(p[p.size() - 2].bulge) > 0.001;
    }
};

// Directions count as parallel either way round, up to about 2.5 degrees apart, as the cosine must
// exceed 0.999. A vector without length is parallel to anything, so two ends at the same point
// pass the gap test in Continues.
bool Parallel(const sys::Point2d& a, const sys::Point2d& b) {
    const double la = a.Length(), lb = b.Length();
    if (la < 1e-9 || lb < 1e-9) return true;
    return std::abs(a.Dot(b) / (la * lb)) > 0.999;
}

// b carries on from a: an arc at an end, or a pair of ends facing each other along one line.
bool Continues(const JoinCandidate& a, const JoinCandidate& b) {
    if (a.ArcAtAnEnd() || b.ArcAtAnEnd()) return true;
    const std::pair<sys::Point2d, sys::Point2d> aEnds[] = {{a.first, a.firstDirection}, {a.last, a.lastDirection}};
    const std::pair<sys::Point2d, sys::Point2d> bEnds[] = {{b.first, b.firstDirection}, {b.last, b.lastDirection}};
    const std::pair<int, int> order[] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    // Each pair of ends is tried in turn. The end pieces must be parallel and the gap between the
    // two ends must lie along them, which rules out parallel bars side by side.
    for (const auto& [i, j] : order) {
        const auto& [pa, da] = aEnds[i];
        const auto& [pb, db] = bEnds[j];
        if (Parallel(da, db) && Parallel(pb.Subtract(pa), da)) return true;
    }
    // If no pair of ends fits, the gap from a's last point to b's first and the gap from b's last
    // to a's first are compared with each other.
    return Parallel(b.first.Subtract(a.last), a.first.Subtract(b.last));
}

// Running a path backwards turns its arcs over, so each bulge changes sign. It also moves by one
// vertex, as it belongs to the start of its piece: bulges b0, b1, b2 become -b1, -b0, 0.
QiangBarPath Reversed(const QiangBarPath& path) {
    QiangBarPath out(path.rbegin(), path.rend());
    for (std::size_t j = 0; j < out.size(); ++j)
        out[j].bulge = j + 1 < out.size() ? -path[path.size() - 2 - j].bulge : 0;
    return out;
}

// The hooks of the far end seen from the other end: the first one turned half round.
std::vector<QiangBarBend> TurnedHalfRound(std::vector<QiangBarBend> hooks) {
    if (!hooks.empty()) {
        // The angle is kept at 180 or below: 90 becomes 270 and then -90, while 0 becomes 180 and
        // stays. Only the first hook is turned; those after it keep their angles.
        hooks.front().angle += 180;
        if (hooks.front().angle > 180) hooks.front().angle -= 360;
    }
    return hooks;
}

// The two paths one after the other; a meeting vertex given twice is kept once unless either
// run has an arc at an end.
QiangBarPath Chained(const QiangBarPath& head, const QiangBarPath& tail, bool keepBoth) {
    QiangBarPath out = head;
    std::size_t from = 0;
    if (!keepBoth && !out.empty() && !tail.empty() && out.back().point.Subtract(tail.front().point).Length() < 0.01) {
        // The kept vertex now starts the tail's first piece, so it takes over the bulge of the
        // dropped one. Without this, that piece would get the bulge of the head's last vertex.
        // Ends 0.01 or more apart both stay, and a piece between them closes the gap.
        out.back().bulge = tail.front().bulge;
        from = 1;
    }
    out.insert(out.end(), tail.begin() + static_cast<long>(from), tail.end());
    return out;
}

// Keeps the order of a and names each level once: 0, 200, 200, 400 against 200, 400, 600 gives
// 200, 400. An empty result means that the two runs share no level and cannot be joined.
std::vector<std::int32_t> Common(const std::vector<std::int32_t>& a, const std::vector<std::int32_t>& b) {
    std::vector<std::int32_t> out;
    for (std::int32_t v : a)
        if (std::find(b.begin(), b.end(), v) != b.end() && std::find(out.begin(), out.end(), v) == out.end())
            out.push_back(v);
    return out;
}

// The levels a join leaves over: 0, 200, 400 without the common 200, 400 gives 0. Unlike Common,
// it keeps repeated levels.
std::vector<std::int32_t> Outside(const std::vector<std::int32_t>& levels, const std::vector<std::int32_t>& common) {
    std::vector<std::int32_t> out;
    for (std::int32_t v : levels)
        if (std::find(common.begin(), common.end(), v) == common.end()) out.push_back(v);
    return out;
}

} // namespace

// Turns the entry of a pick code into its bar. The result is null for an entry past the list, an
// id that no longer opens or an object of another class, and the callers test for it.
CQiang_SPGangJin* CQiangGouJian::OpenHorizontalBarForEdit(sys::Transaction* transaction, std::size_t entry) {
    if (transaction == nullptr || entry >= horizontalBars.size()) return nullptr;
    sys::HandledObject* object = transaction->GetObject(horizontalBars[entry].barId, true);
    return object != nullptr && object->IsKindOf(&CQiang_SPGangJin::ClassDesc) ? static_cast<CQiang_SPGangJin*>(object)
                                                                               : nullptr;
}

// Stores the bar on the database's current floor and enters it in the wall. A bar that gets no id
// is neither entered nor listed. The transaction must not be null, and the caller still owns its
// object. The new entry has no label positions, so the labels are placed again after it.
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

// Drops the entry and erases the bar. The entries behind it move up, so the entry numbers of
// earlier pick codes no longer fit after this call.
void CQiangGouJian::RemoveHorizontalBar(sys::Transaction* transaction, std::uint64_t barId) {
    horizontalBars.erase(std::remove_if(horizontalBars.begin(), horizontalBars.end(),
                                        [&](const HorizontalBarEntry& e) { return e.barId == barId; }),
                         horizontalBars.end());
    if (sys::HandledObject* bar = transaction->GetObject(barId, true)) bar->SetErased();
}

// The offsets and text positions of all entries are emptied before any is placed anew. The edits
// that add or remove bars end with this call, since the old places were laid out for another set
// of bars.
void CQiangGouJian::ReplaceHorizontalBarLabels() {
    for (HorizontalBarEntry& entry : horizontalBars) {
        entry.displayOffsets.clear();
        entry.textPositions.clear();
    }
    PlaceHorizontalBarLabels(*this, true, false);
    PlaceHorizontalBarLabels(*this, false, true);
}

// Moves the picked end vertex outward along its piece by the typed length, which may use d. A
// negative length shortens the bar, and a text without a value moves it by 0. Any inner vertex can
// be picked too, through the half of a piece.
void CQiangGouJian::ExtendRebar(sys::Transaction* transaction, const sys::Bound3d& box, const wchar_t* length) {
    if (IsLocked() || transaction == nullptr) return;
    // Holds bar and vertex together. A box can hit several pieces that lead to the same vertex,
    // and each vertex is to move once per edit.
    std::set<std::pair<std::uint64_t, std::size_t>> done;
    for (const PickCode& code : Pick(*this, box)) {
        CQiang_SPGangJin* bar = OpenHorizontalBarForEdit(transaction, code.Entry());
        if (bar == nullptr || bar->runs.empty()) continue;
        const QiangBarPath& first = bar->runs.front().path;
        const std::size_t n = first.size();
        if (n < 2) continue;
        std::size_t end = 0, toward = 1;
        // The first and last parts of a run name its end vertices directly. Otherwise piece p has
        // the halves 2p + 2 at its start and 2p + 3 at its end: half 4 is vertex 1 seen from
        // vertex 2, half 5 is vertex 2 seen from vertex 1. Values 0 and 1 name no vertex.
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
        // The insertion is tested last, so an end that is out of range does not enter the set.
        if (end >= n || toward >= n || !done.insert({horizontalBars[code.Entry()].barId, end}).second) continue;
        const double l = Evaluate(length, {{"d", bar->spec.Spec().diameter}}).value_or(0.0);
        const sys::Point2d u = first[end].point.Subtract(first[toward].point).Normalized();
        const sys::Point2d shift = u.Multiply(l);
        // A bar with one run simply moves. With several runs, all of them move when
        // FirstLastLengthsDiffer answers true, and none moves otherwise. The shift is worked out
        // on the first run and is the same for each.
        std::vector<QiangBarRun*> moved;
        if (bar->runs.size() == 1) {
            moved.push_back(&bar->runs.front());
        } else if (FirstLastLengthsDiffer(*bar, nullptr, nullptr)) {
            for (QiangBarRun& run : bar->runs) moved.push_back(&run);
        }
        for (QiangBarRun* run : moved) {
            // The runs of a bar can have different numbers of vertices, so one that lacks this
            // vertex is left as it is.
            if (end >= run->path.size()) continue;
            QiangBarVertex& v = run->path[end];
            v.point = v.point.Add(shift);
            v.bulge = 0;
            v.mark = 0;
        }
    }
}

// With a text the bar stays whole and gains a joint record. Without one, the picked run is cut at
// the point, and two new bars take its place. Each picked bar is handled once, by the first of its
// codes.
void CQiangGouJian::BreakRebar(sys::Transaction* transaction, const sys::Point3d& point, const wchar_t* text) {
    if (IsLocked() || transaction == nullptr) return;
    const std::vector<PickCode> codes = FirstPerEntry(Pick(*this, sys::Bound3d(point)));
    // The entries are taken by bar id: splitting a bar changes the list.
    std::vector<std::pair<std::uint64_t, PickCode>> picked;
    for (const PickCode& code : codes)
        if (code.Entry() < horizontalBars.size()) picked.emplace_back(horizontalBars[code.Entry()].barId, code);
    for (const auto& [pickedId, code] : picked) {
        // A named copy: clang before 16 does not let a lambda capture a structured binding.
        const std::uint64_t barId = pickedId;
        const auto entry = std::find_if(horizontalBars.begin(), horizontalBars.end(),
                                        [&](const HorizontalBarEntry& e) { return e.barId == barId; });
        if (entry == horizontalBars.end()) continue;
        CQiang_SPGangJin* bar =
            OpenHorizontalBarForEdit(transaction, static_cast<std::size_t>(entry - horizontalBars.begin()));
        const int k = code.Run();
        if (bar == nullptr || static_cast<std::size_t>(k) >= bar->runs.size()) continue;
        sys::Point2d at(point.x, point.y);
        // The point was picked on the drawn run, which lies off the wall, so the run's offset is
        // taken away again. With an offset of (0, 300), a pick at (1000, 300) becomes (1000, 0),
        // the place on the real path.
        if (static_cast<std::size_t>(k) < entry->displayOffsets.size())
            at = at.Subtract(entry->displayOffsets[static_cast<std::size_t>(k)]);
        const QiangBarPath& path = bar->runs[static_cast<std::size_t>(k)].path;
        if (path.size() < 2) continue;
        const int half = code.Half();
        if (text != nullptr) {
            // The joint is entered for segment 0, so only the run's first or last part and halves
            // 2 and 3, which belong to piece 0, are accepted.
            if (!(code.AtStart() || code.AtEnd()) && half != 2 && half != 3) continue;
            const sys::GradeDiameter spec = bar->spec.Spec();
            // The typed length may use the bar's diameter as d and the value looked up for its
            // grade, diameter and concrete as Lae. The sign is dropped from the number; the text's
            // first character goes to BreakJointPosition separately. A text without a value gives
            // 0.
            const double lae = QueryLaeForSpec(BlockId(), spec.grade, spec.diameter, ConcreteGrade());
            const std::int32_t g =
                std::abs(Truncated(Evaluate(text, {{"d", spec.diameter}, {"Lae", lae}}).value_or(0.0)));
            const sys::Point2d step = path[1].point.Subtract(path[0].point);
            // The first piece runs backwards when it gains less than 1 in both x and y: a step of
            // (-3000, 0) does, a step of (0, 3000) does not.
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
        // Halves 2 and 3 give piece 0, halves 4 and 5 give piece 1. Smaller values are held at 0
        // so that the index cannot turn negative.
        const std::size_t piece = code.AtStart() || code.AtEnd() ? 0 : static_cast<std::size_t>(std::max(half / 2 - 1, 0));
        if (piece + 1 >= path.size()) continue;
        auto parts = SplitRunPath(path, piece, at);
        // A run that cannot be split at this point leaves the bar untouched, as nothing has been
        // changed so far.
        if (!parts) continue;
        // Both new bars take all levels of the run, because the cut goes through its whole height.
        const std::vector<std::int32_t> levels = bar->runs[static_cast<std::size_t>(k)].levels;
        std::unique_ptr<CQiang_SPGangJin> first = CopyWithRun(*bar, k, std::move(parts->first), levels);
        std::unique_ptr<CQiang_SPGangJin> second = CopyWithRun(*bar, k, std::move(parts->second), levels);
        for (CQiang_SPGangJin* made : {first.get(), second.get()})
            RecomputeHorizontalBar(*made, Handle(), nullptr, false, false);
        std::unique_ptr<CQiang_SPGangJin> rest;
        // The other runs of the bar are not cut. They go on in a copy without run k, since the
        // whole old bar is erased below. A bar with one run leaves no such rest.
        if (bar->runs.size() > 1) {
            rest.reset(static_cast<CQiang_SPGangJin*>(bar->Clone(nullptr)));
            rest->runs.erase(rest->runs.begin() + k);
        }
        // The old bar is removed only now, after all copies have been taken from it.
        RemoveHorizontalBar(transaction, barId);
        StoreNewHorizontalBar(transaction, *first);
        StoreNewHorizontalBar(transaction, *second);
        if (rest != nullptr) StoreNewHorizontalBar(transaction, *rest);
    }
    ReplaceHorizontalBarLabels();
}

// Joins picked runs of this wall with runs of the other, which may be this wall itself. It
// collects the runs under both points, pairs those that fit, and lets the first bar of a pair take
// the joined path while the second is erased. Both walls must be unlocked and have the same hook
// style.
void CQiangGouJian::JoinRebar(sys::Transaction* transaction, const sys::Point3d& pick, sys::ZrRebarOwner* other,
                              const sys::Point3d& otherPick) {
    auto* otherWall = dynamic_cast<CQiangGouJian*>(other);
    if (transaction == nullptr || otherWall == nullptr || IsLocked() || otherWall->IsLocked() ||
        hookStyle != otherWall->hookStyle)
        return;
    // The other owner can be a second object for this same wall. It is then replaced by this one,
    // so that both ends work on one list of entries. A different wall is opened through the
    // transaction before its entries are changed.
    if (otherWall != this && otherWall->Handle() == Handle()) otherWall = this;
    if (otherWall != this) {
        auto* writable = dynamic_cast<CQiangGouJian*>(transaction->GetObject(otherWall->Handle(), true));
        if (writable == nullptr) return;
        otherWall = writable;
    }
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return;
    std::vector<JoinCandidate> candidates;
    for (const auto& [wall, point] : {std::pair{this, pick}, std::pair{otherWall, otherPick}}) {
        for (const PickCode& code : Pick(*wall, sys::Bound3d(point))) {
            if (code.Entry() >= wall->horizontalBars.size()) continue;
            JoinCandidate c;
            c.wall = wall;
            c.barId = wall->horizontalBars[code.Entry()].barId;
            c.run = static_cast<std::size_t>(code.Run());
            // Both points, or several pieces under one point, can hit the same run. It counts
            // once, or it could be paired with itself.
            if (std::any_of(candidates.begin(), candidates.end(),
                            [&](const JoinCandidate& o) { return o.barId == c.barId && o.run == c.run; }))
                continue;
            sys::HandledObject* object = database->GetObject(c.barId);
            if (object == nullptr || !object->IsKindOf(&CQiang_SPGangJin::ClassDesc)) continue;
            c.bar = static_cast<const CQiang_SPGangJin*>(object);
            // Everything below reads the second and the last but one vertex, so a run with fewer
            // than two is left out here.
            if (c.run >= c.bar->runs.size() || c.Path().size() < 2) continue;
            const QiangBarPath& p = c.Path();
            c.first = p.front().point;
            c.last = p.back().point;
            c.firstDirection = p[1].point.Subtract(c.first).Normalized();
            c.lastDirection = p[p.size() - 2].point.Subtract(c.last).Normalized();
            c.levels = c.bar->runs[c.run].levels;
            candidates.push_back(std::move(c));
        }
    }
    if (candidates.size() == 2 && candidates[0].barId == candidates[1].barId) return;

    struct Pair {
        std::size_t a, b;
        std::vector<std::int32_t> common;
    };
    std::vector<Pair> pairs;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const JoinCandidate& a = candidates[i];
        for (std::size_t j = i + 1; j < candidates.size(); ++j) {
            const JoinCandidate& b = candidates[j];
            // A pair needs the same diameter and spec word, ends that continue each other and at
            // least one common level. Each run takes the first later one that fits, and the break
            // ends its search.
            if (a.bar->spec.diameterByte != b.bar->spec.diameterByte || a.bar->spec.word != b.bar->spec.word ||
                !Continues(a, b))
                continue;
            std::vector<std::int32_t> common = Common(a.levels, b.levels);
            if (common.empty()) continue;
            pairs.push_back({i, j, std::move(common)});
            break;
        }
    }

    std::set<std::uint64_t> taken;
    for (const Pair& pair : pairs) {
        const JoinCandidate& a = candidates[pair.a];
        const JoinCandidate& b = candidates[pair.b];
        if (a.barId == b.barId) continue;
        // A bar an earlier pair took (or erased) is read no more.
        if (taken.count(a.barId) != 0 || taken.count(b.barId) != 0) continue;
        taken.insert(a.barId);
        taken.insert(b.barId);
        // Copies of both bars as they are now. They supply the hooks for the joined bar and later
        // carry the levels that the join leaves over, with the old path.
        const std::unique_ptr<CQiang_SPGangJin> before(static_cast<CQiang_SPGangJin*>(a.bar->Clone(nullptr)));
        const std::unique_ptr<CQiang_SPGangJin> otherBefore(static_cast<CQiang_SPGangJin*>(b.bar->Clone(nullptr)));
        // Squared distances between the ends: first to first, first to last, last to first, last
        // to last. The position is the case below. With a from 0 to 1000 and b from 1000 to 2000
        // they are 1000000, 4000000, 0 and 1000000, so way is 2. Within 1 of the nearest, the
        // earlier case wins.
        const double d[] = {a.first.Subtract(b.first).LengthSquared(), a.first.Subtract(b.last).LengthSquared(),
                            a.last.Subtract(b.first).LengthSquared(), a.last.Subtract(b.last).LengthSquared()};
        const double nearest = *std::min_element(std::begin(d), std::end(d));
        int way = 0;
        while (way < 3 && d[way] > nearest + 1) ++way;
        const QiangBarPath& pa = a.Path();
        const QiangBarPath& pb = b.Path();
        const bool keepBoth = a.ArcAtAnEnd() || b.ArcAtAnEnd();
        QiangBarPath joined;
        std::vector<QiangBarBend> startHooks = before->startBends, endHooks = before->endBends;
        // The joined path always keeps a's direction, so b is reversed when like ends meet. The
        // end of a that stays free keeps its hooks, and the other end takes those of b's free end,
        // turned when b is reversed. The hooks at the meeting point are dropped.
        switch (way) {
        case 0:
            joined = Chained(Reversed(pb), pa, keepBoth);
            startHooks = TurnedHalfRound(otherBefore->endBends);
            break;
        case 1:
            joined = Chained(pb, pa, keepBoth);
            startHooks = otherBefore->startBends;
            break;
        case 2:
            joined = Chained(pa, pb, keepBoth);
            endHooks = otherBefore->endBends;
            break;
        default:
            joined = Chained(pa, Reversed(pb), keepBoth);
            endHooks = TurnedHalfRound(otherBefore->startBends);
            break;
        }
        CQiangGouJian* wallA = a.wall;
        CQiangGouJian* wallB = b.wall;
        auto* barA = static_cast<CQiang_SPGangJin*>(transaction->GetObject(a.barId, true));
        if (barA == nullptr) continue;
        const std::size_t ka = a.run, kb = b.run;
        barA->runs[ka].path = std::move(joined);
        // The joined run exists only where both bars had a level. With 0, 200, 400 and 200, 400,
        // 600 it keeps 200 and 400; the copy of a goes on at 0 and the copy of b at 600.
        barA->runs[ka].levels = pair.common;
        barA->startBends = std::move(startHooks);
        barA->endBends = std::move(endHooks);
        if (std::vector<std::int32_t> rest = Outside(a.levels, pair.common); !rest.empty()) {
            before->runs[ka].levels = std::move(rest);
            wallA->StoreNewHorizontalBar(transaction, *before);
        }
        wallA->ReplaceHorizontalBarLabels();
        wallB->RemoveHorizontalBar(transaction, b.barId);
        if (std::vector<std::int32_t> rest = Outside(b.levels, pair.common); !rest.empty()) {
            otherBefore->runs[kb].levels = std::move(rest);
            wallB->StoreNewHorizontalBar(transaction, *otherBefore);
        }
        wallB->ReplaceHorizontalBarLabels();
    }
}

// Divides the levels of one picked run between the old bar and a new one with the same path. It
// works only when the box hits exactly one bar, and the text decides how many levels stay.
void CQiangGouJian::ExplodeRebar(sys::Transaction* transaction, const sys::Bound3d& box, const wchar_t* text) {
    if (IsLocked() || transaction == nullptr) return;
    const std::vector<PickCode> codes = FirstPerEntry(Pick(*this, box));
    if (codes.size() != 1) return;
    CQiang_SPGangJin* bar = OpenHorizontalBarForEdit(transaction, codes[0].Entry());
    const int k = codes[0].Run();
    if (bar == nullptr || static_cast<std::size_t>(k) >= bar->runs.size()) return;
    QiangBarRun& run = bar->runs[static_cast<std::size_t>(k)];
    const int kept = ExplodeKeptCount(run.levels.size(), text);
    // Without a count to keep, the edit ends before anything has changed.
    if (kept <= 0) return;
    std::vector<std::int32_t> left;
    // The old run keeps the levels returned, and left receives the others for the new bar.
    run.levels = ExplodeLevels(run.levels, kept, left);
    std::unique_ptr<CQiang_SPGangJin> split = CopyWithRun(*bar, k, run.path, std::move(left));
    StoreNewHorizontalBar(transaction, *split);
    ReplaceHorizontalBarLabels();
}

// Gathers the levels of equal picked bars in the first of them and removes the others. It works by
// the box alone: a call that brings ids does nothing.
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
            // Both entries must open as two different bars and agree in spec, hooks, joints, dowel
            // state and name. The paths may differ slightly, within the tolerance of
            // PathsNearlyEqual.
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
            // The id is only noted here. Removing the bar at once would shift the entries that the
            // remaining codes point to, so the removals wait until all pairs are compared. j
            // stays, as the next code has moved into its place.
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
    // The text is read before any bar is opened, so a length past the limit leaves all of them
    // unchanged.
    if (length != nullptr && !ReadStockLengths(length, &stock)) return;
    for (const PickCode& code : FirstPerEntry(Pick(*this, box))) {
        CQiang_SPGangJin* bar = OpenHorizontalBarForEdit(transaction, code.Entry());
        if (bar == nullptr || bar->runs.empty()) continue;
        // Each bar fills the typed list from its own spec's stock length.
        std::vector<std::int32_t> lengths = stock;
        const std::int32_t own = JointRules::For(bar->spec.Spec(), *this).stockLength;
        // A null text gives an empty list, which then holds only the bar's own stock length.
        // "9000+" arrives as 9000 and 0 and becomes 9000 and 12000 for a bar whose stock length is
        // 12000.
        if (lengths.empty()) lengths.push_back(own);
        if (lengths.back() == 0) lengths.back() = own;
        RecomputeHorizontalBar(*bar, Handle(), &lengths, false, reverse);
    }
}

void CQiangGouJian::SetRebarEnd(sys::Transaction* transaction, const sys::Bound3d& box, const wchar_t* text) {
    if (IsLocked() || transaction == nullptr) return;
    // The codes are not reduced to one per entry, so a box over both ends of a bar sets both.
    // Pieces that are neither the first nor the last part of a run are passed over.
    for (const PickCode& code : Pick(*this, box)) {
        const bool atStart = code.AtStart();
        if (!atStart && !code.AtEnd()) continue;
        CQiang_SPGangJin* bar = OpenHorizontalBarForEdit(transaction, code.Entry());
        if (bar == nullptr) continue;
        // The form holds pointers to the hooks and the joint of the chosen end, so the setting is
        // written straight into the bar.
        BarEndForm end = atStart ? BarEndForm{&bar->startBends, &bar->startJoint} : BarEndForm{&bar->endBends, &bar->endJoint};
        const EndSettingResult result = ApplyEndSetting(text, bar->spec.Spec().diameter, !atStart, end);
        // Only a numeric setting at the far end goes on to the joints, which are then adjusted to
        // the new end hooks.
        if (result == EndSettingResult::kNumeric && !atStart)
            AdjustLastJointForEndHook(bar->joints, bar->endBends, ModuleWallSettings().ReverseThreadHookAbove);
    }
}

// Adds a vertex to the wall's path at the point and rebuilds the segments. The answer is null in
// every case, so it does not tell whether a vertex was added. A point on no segment changes
// nothing.
sys::Grip* CQiangGouJian::AddGrip(const sys::Point3d& point) {
    const int segment = QiangSegmentAtPoint(sys::Point2d(point.x, point.y), *this);
    if (segment < 0 || static_cast<std::size_t>(segment) + 1 >= path.size()) return nullptr;
    const WallPathVertex& next = path[static_cast<std::size_t>(segment) + 1];
    WallPathVertex added;
    added.point = sys::Point2d(point.x, point.y);
    // The new vertex takes the offsets of the one behind it. They are read before the insertion,
    // which can move the elements and leave next dangling.
    added.topOffset = next.topOffset;
    added.bottomOffset = next.bottomOffset;
    // The vertex goes between the two ends of its segment: on segment 0 of a path with two
    // vertices it becomes vertex 1 of three.
    path.insert(path.begin() + segment + 1, added);
    RebuildSegments(true, true);
    return nullptr;
}

// Numbers the walls in reading order along rows or columns, counting on from the pattern. Members
// that are not walls, or that give no plan box, are left out and use up no number.
void CQiangGouJian::SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) {
    if (pattern == nullptr) return;
    struct Placed {
        CQiangGouJian* wall;
        sys::Bound2d box;
    };
    std::vector<Placed> walls;
    for (sys::ZrRebarOwner* m : members) {
        auto* wall = m != nullptr && m->IsKindOf(&CQiangGouJian::ClassDesc) ? static_cast<CQiangGouJian*>(m) : nullptr;
        if (wall == nullptr) continue;
        Placed p{wall, {}};
        if (!wall->GetProperty(kWallPlanBox, &p.box)) continue;
        walls.push_back(p);
    }
    if (walls.empty()) return;
    // Rows (or columns, when the first two walls lie further apart in y than in x): walls whose
    // ranges across hold each other's middle share a row, ordered along it; rows from the
    // lowest. Built as groups, so that the order stays well defined when ranges chain.
    bool columns = false;
    if (walls.size() >= 2 && !walls[0].wall->path.empty() && !walls[1].wall->path.empty()) {
        // The direction is taken from the starts of the first two walls in the order given, before
        // any sorting. Equal distances in x and y count as rows.
        const sys::Point2d d = walls[1].wall->path.front().point.Subtract(walls[0].wall->path.front().point);
        columns = std::abs(d.y) > std::abs(d.x);
    }
    // For rows, across is the range in y and along is the left edge in x; for columns the two axes
    // change places. The rest of the method is the same for both.
    auto across = [&](const sys::Bound2d& b) { return columns ? std::pair{b.min.x, b.max.x} : std::pair{b.min.y, b.max.y}; };
    auto along = [&](const sys::Bound2d& b) { return columns ? b.min.y : b.min.x; };
    // Sorting by the lower edge lets the grouping look at the last row only. Walls with equal
    // edges keep the order in which they were given.
    std::stable_sort(walls.begin(), walls.end(),
                     [&](const Placed& a, const Placed& b) { return across(a.box).first < across(b.box).first; });
    std::vector<std::vector<Placed>> rows;
    for (const Placed& p : walls) {
        bool joined = false;
        if (!rows.empty()) {
            // A wall is compared with the first wall of the row, not with its latest. With a first
            // wall from 0 to 200, one from 150 to 250 has its middle at 200 and joins; one from
            // 180 to 320 has it at 250, does not reach back to 100, and starts a new row.
            const auto [a0, a1] = across(rows.back().front().box);
            const auto [b0, b1] = across(p.box);
            const double am = (a0 + a1) / 2, bm = (b0 + b1) / 2;
            joined = (a0 <= bm && bm <= a1) || (b0 <= am && am <= b1);
        }
        if (joined) rows.back().push_back(p);
        else rows.push_back({p});
    }
    // One counter serves all rows, so the numbers run on from the end of one row to the start of
    // the next.
    ui::String counter(pattern);
    for (std::vector<Placed>& row : rows) {
        std::stable_sort(row.begin(), row.end(), [&](const Placed& a, const Placed& b) { return along(a.box) < along(b.box); });
        for (const Placed& p : row) {
            ui::String name;
            counter.IncrementNumber(&name);
            p.wall->number = name.c_str();
        }
    }
}

} // namespace durvane
