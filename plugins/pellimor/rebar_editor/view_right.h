// One bar position of the column rebar editor's elevation: up to five runs at one section
// position (the dowel, the bar of the floor below, the edited column's bar, the bar above and
// a raised dowel) and how edits of one run carry over to the runs it joins.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

#include "plugins/pellimor/rebar_editor/zhu_bar_run.h"
#include "plugins/pellimor/rebar_editor/zhu_bj_view_obj.h"

namespace pellimor {

// The run tag numbers its texts carry in the high 32 bits of their tags.
enum BarRunTag : std::uint32_t {
    kDowelRunTag = 1,
    kLowerRunTag = 2,
    kCurrentRunTag = 3,
    kUpperRunTag = 4,
    kRaisedDowelRunTag = 5,
};

// The editor's check items "下层" and "上层", read by the canvas's drawing threads.
struct ElevationFloorsShown {
    std::atomic<bool> lower{true};
    std::atomic<bool> upper{true};
};

class View_Right : public ZhuBjViewObj {
public:
    float x = 0;
    bool hasUpper = false, hasCurrent = false, hasDowel = false, hasLower = false, hasRaisedDowel = false;
    ZhuBarRun upper, current, dowel, lower, raisedDowel;
    bool highStub = false;
    bool longShortToggle = false;
    // The editor's stack of the views an undo goes back to (2 the elevation); not owned.
    std::vector<int>* undoTargets = nullptr;
    // The editor's floor check items; null shows both floors. Not owned.
    const ElevationFloorsShown* floorsShown = nullptr;

    View_Right() = default;
    View_Right(const View_Right&) = delete;
    View_Right& operator=(const View_Right&) = delete;
    ~View_Right() override;

    int ViewKind() const override { return 2; }
    // Without a target a copy that owns copies of the bars, as the canvas keeps for undo; into
    // a target the values, the editor's bars taking back the saved bars' states.
    IShape* Clone(IShape* target) override;
    // The runs: the dowel, the bar below when no dowel stands there and "下层" is ticked, the
    // edited bar, the bar above when "上层" is ticked, and a raised dowel; red when the shape
    // is selected or its main bar is picked in the section.
    void Draw(sys::QuickDraw::IRender* renderer, bool highlighted) override;
    // The run by the tag's high 32 bits, the field by its low 32 bits; an edit of a length
    // moves the joined runs along.
    void SetText(std::uint64_t tag, const wchar_t* text, unsigned length, sys::QuickDraw* on) override;

    // The bar above starts where the edited bar ends, which starts where the dowel or the bar
    // below ends.
    void SyncRuns();
    // As SyncRuns, but the bar below is brought up to the edited bar, and a bar that is now
    // continued loses its top mark.
    void ConnectRuns();
    // The edited bar's joint at its bottom; no joint (0) is refused between bars of different
    // diameters.
    void SetBottomJoint(int type, int overlap);
    // The edited bar, else the dowel, else the bar below; null when none.
    CZhuJin_GangJin* MainBar() const;
    // A dowel for the edited bar once it no longer continues from the bar below: up to the
    // bar's bottom, its depth the section-change dowel length for the grades of the former
    // lower bar's column. Null without an edited bar.
    std::unique_ptr<CZhuJin_GangJin> MakeDowel(const CZhuJin_GangJin* formerLower) const;
    // The run a tag number names, null when it is absent.
    ZhuBarRun* RunOf(std::uint32_t tagNumber);

private:
    void CopyValues(const View_Right& source);
    void ReleaseRuns();
};

} // namespace pellimor
