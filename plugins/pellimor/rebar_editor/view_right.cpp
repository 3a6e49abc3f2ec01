#include "plugins/pellimor/rebar_editor/view_right.h"

#include <string>

#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "tolvek/sys/quick/quick_draw.h"

namespace pellimor {

namespace {

int Diameter(const ZhuBarRun& run) {
    return run.bar != nullptr ? run.bar->barSet.gradeDiameter.DiameterInt() : 0;
}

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
}

sys::QuickDraw::IShape* View_Right::Clone(IShape* target) {
    if (target == nullptr) {
        auto* copy = new View_Right;
        copy->CopyValues(*this);
        for (ZhuBarRun* run : {&copy->upper, &copy->current, &copy->dowel, &copy->lower, &copy->raisedDowel})
            run->TakePrivateCopy();
        return copy;
    }
    auto* live = dynamic_cast<View_Right*>(target);
    if (live == nullptr) return nullptr;
    live->ReleaseRuns();
    live->CopyValues(*this);
    for (ZhuBarRun* run : {&live->upper, &live->current, &live->dowel, &live->lower, &live->raisedDowel})
        run->TakePrivateCopy();
    return live;
}

void View_Right::Draw(sys::QuickDraw::IRender* renderer, bool highlighted) {
    (void)renderer;
    (void)highlighted;
}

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
    if (on != nullptr) {
        if (undoTargets != nullptr) undoTargets->push_back(2);
        on->BeginRecord();
        on->RecordModify(this);
    }
    const auto code = static_cast<int>(tag & 0xFFFFFFFFu);
    if (ZhuBarRun* run = RunOf(static_cast<std::uint32_t>(tag >> 32))) run->ApplyText(code, typed);
    if (code < 6) SyncRuns();
    if (on != nullptr) on->EndRecord();
}

void View_Right::SyncRuns() {
    if (!HasSegment(hasCurrent, current)) return;
    if (HasSegment(hasDowel, dowel)) current.bar->runs.front().bottom = SegmentTop(dowel);
    if (HasSegment(hasLower, lower)) current.bar->runs.front().bottom = SegmentTop(lower);
    if (HasSegment(hasUpper, upper)) upper.bar->runs.front().bottom = SegmentTop(current);
}

void View_Right::ConnectRuns() {
    if (!HasSegment(hasCurrent, current)) return;
    if (HasSegment(hasDowel, dowel)) current.bar->runs.front().bottom = SegmentTop(dowel);
    if (HasSegment(hasLower, lower)) {
        lower.bar->runs.front().top = SegmentBottom(current);
        lower.bar->barSet.topHook = kTopContinues;
    }
    if (HasSegment(hasUpper, upper)) {
        upper.bar->runs.front().bottom = SegmentTop(current);
        current.bar->barSet.topHook = kTopContinues;
    }
}

void View_Right::SetBottomJoint(int type, int overlap) {
    if (hasCurrent && current.bar != nullptr && current.bar->JointType() == type &&
        current.bar->barSet.jointLength == overlap)
        return;
    const int c = hasCurrent ? Diameter(current) : 0;
    const int d = hasDowel ? Diameter(dowel) : hasLower ? Diameter(lower) : 0;
    if (hasCurrent && current.bar != nullptr && (type != 0 || c == d)) {
        current.bar->barSet.jointType = static_cast<std::uint8_t>(type);
        current.bar->barSet.jointLength = static_cast<std::uint16_t>(overlap < 0 ? 0 : overlap > 0xFFFF ? 0xFFFF : overlap);
    }
}

CZhuJin_GangJin* View_Right::MainBar() const {
    if (hasCurrent && current.bar != nullptr) return current.bar;
    if (hasDowel && dowel.bar != nullptr) return dowel.bar;
    if (hasLower && lower.bar != nullptr) return lower.bar;
    return nullptr;
}

} // namespace pellimor
