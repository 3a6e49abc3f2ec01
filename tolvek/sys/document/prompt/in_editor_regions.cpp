// The editor's regions: sets of the current floor's closed outlines, built by the document on
// the UI thread (view message 8) and traced on the calling thread.
#include <memory>

#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/document/prompt/in_editor.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/planar/region_set.h"

namespace sys {

namespace {

// The document adds the outlines (on the UI thread, inline when called there) and the set
// is built. A view that is gone adds nothing, and the set finds no region.
std::unique_ptr<RegionSet> CollectRegions(DocumentA& document, const char* const* classNames,
                                          const Bound2d* extent) {
    auto regions = std::make_unique<RegionSet>();
    RegionOutlineRequest request;
    request.regions = regions.get();
    request.classNames = classNames;
    request.box = extent;
    document.SendViewMessage(kViewRegionOutlines, reinterpret_cast<LPARAM>(&request));
    regions->Build();
    return regions;
}

} // namespace

bool InEditor::QueryRegions(RegionSet* regions, const Point2d& point, std::vector<Point2d>& outline) {
    return regions && regions->FindRegion(point, outline);
}

bool InEditor::FindRegion(const Point2d& point, std::vector<Point2d>& outline,
                          const char* const* classNames) {
    // The view record belongs to the UI thread.
    Bound2d extent;
    bool visible = false;
    OnUiThread([&] { visible = document_->VisibleBounds(&extent); });
    // Freed however the trace ends, a thrown "err" included.
    const std::unique_ptr<RegionSet> regions =
        CollectRegions(*document_, classNames, visible ? &extent : nullptr);
    return regions->FindRegion(point, outline);
}

RegionSet* InEditor::BuildRegions(const char* const* classNames) {
    return CollectRegions(*document_, classNames, nullptr).release();
}

void InEditor::FreeRegions(RegionSet* regions) {
    // The set came from BuildRegions, which handed its ownership to the caller.
    std::unique_ptr<RegionSet> owned(regions);
}

} // namespace sys
