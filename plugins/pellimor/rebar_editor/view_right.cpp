/*
 * Keeps the joined runs of one bar position consistent while they are drawn, edited and undone.
 * SetText finds the run from the tag, reads the value, records the position and applies the
 * number, after which SyncRuns passes length changes on to the neighbouring bars. Undo rests on
 * Clone, which gives a snapshot bars of its own and, on restoring, writes their state back into
 * the editor's bars. ConnectRuns and SetBottomJoint change bars without recording anything, so a
 * caller wanting undo must open a record first.
 */
#include "plugins/pellimor/rebar_editor/view_right.h"

#include <memory>
#include <optional>
#include <string>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/rules/column_formulas.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "plugins/pellimor/rebar_editor/form_zgang_jin.h"
#include "tolvek/sys/quick/quick_draw.h"
#include "tolvek/sys/quick/quick_render.h"

namespace pellimor {

namespace {

// The bar as it now stands: grown to the bar it continues into where bars grow from small to large.
int Diameter(const ZhuBarRun& run) {
    if (run.bar == nullptr) return 0;
    // EffectiveGradeDiameter is asked about run 0, so a bar without runs answers with its nominal
    // diameter.
    if (run.bar->runs.empty()) return run.bar->barSet.gradeDiameter.DiameterInt();
    return run.bar->EffectiveGradeDiameter(0).DiameterInt();
}

// This and SegmentTop read the first run unchecked; call HasSegment first.
double SegmentBottom(const ZhuBarRun& run) { return run.bar->runs.front().bottom; }
double SegmentTop(const ZhuBarRun& run) { return run.bar->runs.front().top; }
bool HasSegment(bool present, const ZhuBarRun& run) {
    return present && run.bar != nullptr && !run.bar->runs.empty();
}

} // namespace

View_Right::~View_Right() { ReleaseRuns(); }

void View_Right::ReleaseRuns() {
    for (ZhuBarRun* run : {&raisedDowel, &lower, &dowel, &current, &upper}) run->Release();
}

void View_Right::CopyValues(const View_Right& source) {
    x = source.x;
    hasUpper = source.hasUpper;
    hasCurrent = source.hasCurrent;
    hasDowel = source.hasDowel;
    hasLower = source.hasLower;
    hasRaisedDowel = source.hasRaisedDowel;
    upper = source.upper;
    current = source.current;
    dowel = source.dowel;
    lower = source.lower;
    raisedDowel = source.raisedDowel;
    highStub = source.highStub;
    longShortToggle = source.longShortToggle;
    undoTargets = source.undoTargets;
    floorsShown = source.floorsShown;
}

sys::QuickDraw::IShape* View_Right::Clone(IShape* target) {
    if (target == nullptr) {
        auto* copy = new View_Right;
        copy->CopyValues(*this);
        // The snapshot needs bars of its own, or later edits of the live bars would alter the
        // saved state.
        for (ZhuBarRun* run : {&copy->upper, &copy->current, &copy->dowel, &copy->lower, &copy->raisedDowel})
            run->TakePrivateCopy();
        return copy;
    }
    auto* live = dynamic_cast<View_Right*>(target);
    if (live == nullptr) return nullptr;
    // The old runs must be released before the assignment below overwrites them.
    live->ReleaseRuns();
    live->CopyValues(*this);
    // The editor's bars take the saved states back, so that the editor's lists, the section's
    // dots and the other views keep pointing at the bars this position shows.
    ZhuBarRun* saved[] = {&upper, &current, &dowel, &lower, &raisedDowel};
    // Same order as saved, since the loop pairs the two arrays by index.
    ZhuBarRun* restored[] = {&live->upper, &live->current, &live->dowel, &live->lower, &live->raisedDowel};
    for (int i = 0; i < 5; ++i) {
        const ZhuBarRun& s = *saved[i];
        ZhuBarRun& r = *restored[i];
        // A saved private copy is written back into the bar it was taken from, and the live run
        // points at that bar again. Without such a pair the live run takes a copy of its own.
        if (s.bar != nullptr && s.sourceBar != nullptr && s.bar != s.sourceBar) {
            s.bar->Clone(s.sourceBar);
            r.bar = s.sourceBar;
        } else {
            r.TakePrivateCopy();
        }
    }
    return live;
}

std::unique_ptr<CZhuJin_GangJin> View_Right::MakeDowel(const CZhuJin_GangJin* formerLower) const {
    const CZhuJin_GangJin* bar = current.bar;
    if (bar == nullptr || bar->runs.empty()) return nullptr;
    auto dowel = std::make_unique<CZhuJin_GangJin>();
    bar->CloneRun(dowel.get(), 0);
    if (dowel->runs.empty()) return nullptr;
    S_X_ZhuJin& set = dowel->barSet;
    // The grades come from the former lower bar's column when it is known, else from the edited
    // bar's own; the floor id below is the edited bar's in both cases. With neither column the
    // depth is 0.
    const CZhuGouJian* grades = formerLower != nullptr && formerLower->Owner() != nullptr ? formerLower->Owner()
                                                                                          : bar->Owner();
    const CZhuGouJian* own = bar->Owner();
    set.dowelDepth = grades == nullptr ? 0
                                       : EvalSectionChangeDowel(CurrentColumnSettings(), set.gradeDiameter.grade,
                                                                set.gradeDiameter.DiameterInt(), false,
                                                                own != nullptr ? own->BlockId() : 0,
                                                                grades->SeismicGrade(), grades->ConcreteGrade());
    ZhuJinRun& r = dowel->runs.front();
    // The dowel hangs below the bar's foot: a bottom of 0, a joint height of 500 and a depth of
    // 700 give a top of 0 and a bottom of -1200. dowelDepth must be set before this.
    r.top = bar->runs.front().bottom;
    r.bottom = r.top - set.jointHeight - set.dowelDepth;
    set.isDowel = true;
    set.dowelBend = kTopStraight;
    return dowel;
}

void View_Right::Draw(sys::QuickDraw::IRender* renderer, bool highlighted) {
    if (renderer == nullptr) return;
    // The cast gives null when the marked shape is a stirrup view or nothing is marked, and then
    // only the highlight flag can turn the position red.
    const auto* marked = dynamic_cast<const View_Right*>(CrossViewHighlight());
    const bool red = highlighted || marked == this;
    // A bar going on into a leaning column above (or coming from one below) stands beside its
    // column by that column's lean.
    auto lean = [](const ZhuBarRun& run) {
        const CZhuGouJian* column = run.Column();
        return column != nullptr && column->tiltOffset > 0.01 ? static_cast<int>(column->tiltOffset) : 0;
    };
    // The upper run shifts right by the edited column's lean and the lower run left by the lower
    // column's: at x 1300, leans of 80 and 120 put them at 1380 and 1180. Without the edited bar
    // neither shifts.
    const int d = hasCurrent && hasUpper ? lean(current) : 0;
    const int e = hasCurrent && hasLower ? lean(lower) : 0;
    const bool lowerShown = floorsShown == nullptr || floorsShown->lower.load();
    const bool upperShown = floorsShown == nullptr || floorsShown->upper.load();
    // A dowel hides the lower run and is drawn whatever the floor check items say.
    if (hasDowel) dowel.Draw(renderer, red, x, false, kDowelRunTag);
    if (!hasDowel && hasLower && lowerShown) lower.Draw(renderer, red, x - e, false, kLowerRunTag);
    if (hasCurrent) current.Draw(renderer, red, x, true, kCurrentRunTag);
    if (hasUpper && upperShown) upper.Draw(renderer, red, x + d, true, kUpperRunTag);
    if (hasRaisedDowel) raisedDowel.Draw(renderer, red, x, true, kRaisedDowelRunTag);
}

// A tag whose run is absent gives null although the member exists, which makes SetText ignore the
// text.
ZhuBarRun* View_Right::RunOf(std::uint32_t tagNumber) {
    switch (tagNumber) {
    case kDowelRunTag: return hasDowel ? &dowel : nullptr;
    case kLowerRunTag: return hasLower ? &lower : nullptr;
    case kCurrentRunTag: return hasCurrent ? &current : nullptr;
    case kUpperRunTag: return hasUpper ? &upper : nullptr;
    case kRaisedDowelRunTag: return hasRaisedDowel ? &raisedDowel : nullptr;
    default: return nullptr;
    }
}

void View_Right::SetText(std::uint64_t tag, const wchar_t* text, unsigned length, sys::QuickDraw* on) {
    const std::wstring typed(text != nullptr ? std::wstring(text, length) : std::wstring());
    // The tag 0x300000004 splits into field 4 and run 3, the edited bar.
    const auto code = static_cast<int>(tag & 0xFFFFFFFFu);
    ZhuBarRun* run = RunOf(static_cast<std::uint32_t>(tag >> 32));
    // Read before the record is begun: a text refused changes nothing, so it makes no undo
    // step and leaves the editor unmodified.
    const std::optional<std::int32_t> value = run != nullptr ? run->ReadText(code, typed) : std::nullopt;
    if (!value) return;
    if (on != nullptr) {
        if (undoTargets != nullptr) undoTargets->push_back(2);
        on->BeginRecord();
        // Recorded before the number is applied, so the snapshot holds the old value. Without a
        // canvas the edit is applied with no undo step.
        on->RecordModify(this);
    }
    run->ApplyNumber(code, *value);
    if (code < 6) SyncRuns();
    if (on != nullptr) on->EndRecord();
}

void View_Right::SyncRuns() {
    // The edited bar is the link between the others; without it a dowel and an upper bar are not
    // aligned with each other.
    if (!HasSegment(hasCurrent, current)) return;
    if (HasSegment(hasDowel, dowel)) current.bar->runs.front().bottom = SegmentTop(dowel);
    // Written after the dowel's, so the lower bar's top decides when both are present.
    if (HasSegment(hasLower, lower)) current.bar->runs.front().bottom = SegmentTop(lower);
    if (HasSegment(hasUpper, upper)) upper.bar->runs.front().bottom = SegmentTop(current);
}

void View_Right::ConnectRuns() {
    if (!HasSegment(hasCurrent, current)) return;
    if (HasSegment(hasDowel, dowel)) current.bar->runs.front().bottom = SegmentTop(dowel);
    // The dowel has already set the edited bar's bottom, so a dowel top of 500 reaches the lower
    // bar's top too.
    if (HasSegment(hasLower, lower)) {
        lower.bar->runs.front().top = SegmentBottom(current);
        lower.bar->barSet.topHook = kTopContinues;
    }
    if (HasSegment(hasUpper, upper)) {
        upper.bar->runs.front().bottom = SegmentTop(current);
        // The continuing mark is what CollectBarPositions looks for when it joins runs again.
        current.bar->barSet.topHook = kTopContinues;
    }
}

void View_Right::SetBottomJoint(int type, int overlap) {
    if (hasCurrent && current.bar != nullptr && current.bar->JointType() == type &&
        current.bar->barSet.jointLength == overlap)
        return;
    const int c = hasCurrent ? Diameter(current) : 0;
    // With neither dowel nor lower bar this is 0, so type 0 is refused for an edited bar of any
    // other diameter. A 20 bar on a 22 one likewise keeps its former joint.
    const int d = hasDowel ? Diameter(dowel) : hasLower ? Diameter(lower) : 0;
    if (hasCurrent && current.bar != nullptr && (type != 0 || c == d)) {
        current.bar->barSet.jointType = static_cast<std::uint8_t>(type);
        // The length is held in 16 bits and clamped first: -5 becomes 0 and 70000 becomes 65535
        // instead of wrapping.
        current.bar->barSet.jointLength = static_cast<std::uint16_t>(overlap < 0 ? 0 : overlap > 0xFFFF ? 0xFFFF : overlap);
    }
}

// The upper run and the raised dowel never count, so a position holding just those gives null.
CZhuJin_GangJin* View_Right::MainBar() const {
    if (hasCurrent && current.bar != nullptr) return current.bar;
    if (hasDowel && dowel.bar != nullptr) return dowel.bar;
    if (hasLower && lower.bar != nullptr) return lower.bar;
    return nullptr;
}

} // namespace pellimor
