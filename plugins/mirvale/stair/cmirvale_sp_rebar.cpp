// A stair's bars: computed assembly by assembly, each assembly's ids one group, so that every
// bar finds the frame of its assembly again.
#include <vector>

#include "plugins/mirvale/common/beam_search.h"
#include "plugins/mirvale/common/host_access.h"
#include "plugins/mirvale/common/support_plan_index.h"
#include "plugins/mirvale/stair/cmirvale_sp.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/handled_object.h"

namespace mirvale {

namespace {

constexpr int kDefaultSupport = 200;

// Stands in for a beam of width 0, so that bars resting on it still get a support width.
int OrDefault(int width) {
    return width != 0 ? width : kDefaultSupport;
}

} // namespace

// Group i of rebarIds must belong to assembly i, so the list has to be empty when the loop starts
// and each pass adds exactly one group. A locked stair returns before the clearing and keeps its
// bars.
void CMirvale_SP::ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>*,
                               sys::PartitionObj*, int stamp) {
    if (locked || transaction == nullptr) return;
    // The stairs of one run share each floor's plan index of the beams' supports.
    const ScopedSupportIndex supportIndex(stamp);
    ClearRebarThrough(transaction);
    const int w = TotalWidth();
    const std::uint64_t owner = Handle();
    const std::size_t n = assemblies.size();
    for (std::size_t i = 0; i < n; ++i) {
        const int flight = static_cast<int>(i);
        LT_ZZ& a = assemblies[i];
        const auto width = [&a](int beam) { return static_cast<int>(a.beams[static_cast<std::size_t>(beam)].width); };
        // The first beam of the next assembly carries the lower end of this flight. The last
        // flight has no next assembly, so its support is searched for among the beams of the
        // model.
        const int lowSupport = i + 1 < n ? assemblies[i + 1].beams[0].width : FindTopLandingSupport();
        const int highSupport = OrDefault(width(0));
        std::vector<std::uint64_t> ids;
        if (a.flight)
            a.flight->GenerateRebar(transaction, FlightWidth(flight), lowSupport, highSupport, a.platform.slabThickness,
                                    a.StraightAnchor(), owner, &ids);

        // Each part's frame inside the flight's, then the flight's and the stair's.
        const auto placed = [&](auto part) {
            sys::Matrix44 m;
            part(m);
            FlightTransform(flight, m);
            StairTransform(m);
            return m;
        };
        // Generated without a test of its width, unlike the other three beams. It spans the full
        // stair width between the two side beams, whose widths are passed as its supports.
        a.beams[0].GenerateRebar(transaction, placed([&](sys::Matrix44& m) { LandingBeamTransform(flight, m); }), w,
                                 OrDefault(width(3)), OrDefault(width(1)), 0, owner, &ids);
        // The platform receives the raw widths, zeros included, where the beams receive 200 in
        // place of 0.
        if (a.platform.width != 0)
            a.platform.GenerateRebar(transaction, placed([&](sys::Matrix44& m) { PlatformTransform(flight, m); }), w,
                                     width(0), width(1), width(2), width(3), owner, &ids);
        // The side beams run along the platform's depth, so their length is the platform width and
        // their supports are beams 0 and 2.
        if (width(1) > 0)
            a.beams[1].GenerateRebar(transaction,
                                     placed([&](sys::Matrix44& m) { SideBeamTransform(flight, nullptr, m); }),
                                     a.platform.width, OrDefault(width(0)), OrDefault(width(2)), 1, owner, &ids);
        if (width(2) > 0)
            a.beams[2].GenerateRebar(transaction,
                                     placed([&](sys::Matrix44& m) { EdgeBeamTransform(flight, nullptr, m); }), w,
                                     OrDefault(width(3)), OrDefault(width(1)), 2, owner, &ids);
        if (width(3) > 0)
            a.beams[3].GenerateRebar(transaction,
                                     placed([&](sys::Matrix44& m) { OtherSideBeamTransform(flight, nullptr, m); }),
                                     a.platform.width, OrDefault(width(0)), OrDefault(width(2)), 3, owner, &ids);
        // Added even when nothing was generated, because skipping an empty group would shift the
        // groups of all later assemblies.
        rebarIds.push_back(std::move(ids));
    }
}

int CMirvale_SP::FindTopLandingSupport() const {
    if (assemblies.empty()) return kDefaultSupport;
    // 10 mm inside the side where the last flight's x begins, 10 mm before its start.
    sys::Matrix44 m;
    FlightTransform(static_cast<int>(assemblies.size()) - 1, m);
    StairTransform(m);
    // The probe goes through the flight's and the stair's frames, so it follows the turn of an odd
    // last flight as well as the stair's mirror and angle.
    const sys::Point2d probe = m.TransformPoint2d({10.0, -10.0});
    sys::Application* app = Host();
    sys::Document* document = app != nullptr ? app->GetDocument() : nullptr;
    sys::Database* database = document != nullptr ? document->GetDatabase() : nullptr;
    if (database == nullptr) return kDefaultSupport;
    const int level = AbsoluteBottom();
    const std::uint64_t floor = database->CurrentFloorId();
    int span = 0;
    sys::HandledObject* beam = FindBeamSpanAtLevel(floor, probe, level, &span);
    // The floor below is tried only when the current floor has no such beam and its id is not 0.
    // The level searched for stays the same.
    if (beam == nullptr && floor != 0) beam = FindBeamSpanAtLevel(database->PreviousFloorId(floor), probe, level, &span);
    if (beam == nullptr) return kDefaultSupport;
    beam_query::SpanWidth query;
    query.span = span;
    // Set beforehand, so a beam that does not fill in the query leaves the default as the answer.
    query.width = kDefaultSupport;
    beam->GetProperty(beam_query::kSpanWidth, &query);
    // A width the beam cannot mean is no width.
    if (!(query.width > -1e9 && query.width < 1e9)) return kDefaultSupport;
    return static_cast<int>(query.width);
}

} // namespace mirvale
