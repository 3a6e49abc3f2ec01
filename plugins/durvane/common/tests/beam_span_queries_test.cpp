// The walk over the spans of a beam that stand over a point, as the wall's support lookups,
// the foundation top and the secondary wall's top limit take it.
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/beam_span_queries.h"
#include "tolvek/sys/entity/entity.h"

namespace durvane {
namespace {

// Checks the walk that hands a visitor the spans of a beam whose plan box holds a given point,
// each with its height where the beam tells one. A test beam answers the walk's property queries
// from a list indexed by span number. The visitor copies what it is handed into plain records, and
// these are compared as whole vectors, so a missing, repeated or misplaced span fails as surely as
// a wrong height.
struct BeamSpanAnswers {
    std::optional<sys::Bound2d> box;
    std::optional<BeamSpanHeightQuery> height;
};

// A beam answering its span count (key 11), the boxes (key 13) and the heights (key 114) it is
// given; a span without one answers false for it.
class SpannedBeam final : public sys::Entity {
public:
    explicit SpannedBeam(std::vector<BeamSpanAnswers> spans) : spans_(std::move(spans)) {}
    const sys::ClassDescriptor* GetClassDesc() const override { return &descriptor_; }
    bool GetProperty(int key, void* out) const override {
        if (key == 11) {
            *static_cast<std::int32_t*>(out) = static_cast<std::int32_t>(spans_.size());
            return true;
        }
        if (key == 13) {
            auto* query = static_cast<BeamSpanBoxQuery*>(out);
            // The lookup is by at(), which throws for a number outside the list, so a walk running
            // past the count told under key 11 fails the test instead of reading beyond the
            // vector.
            const BeamSpanAnswers& s = spans_.at(static_cast<std::size_t>(query->span));
            // False is returned before anything is written, so the caller's box keeps what it held
            // and only the return value says there is none.
            if (!s.box) return false;
            *query->box = *s.box;
            return true;
        }
        if (key == 114) {
            auto* query = static_cast<BeamSpanHeightQuery*>(out);
            const BeamSpanAnswers& s = spans_.at(static_cast<std::size_t>(query->span));
            if (!s.height) return false;
            // Only the two results are filled in; the span number the caller asked with stays as
            // it was.
            query->height = s.height->height;
            query->top = s.height->top;
            return true;
        }
        return false;
    }
    void Write(sys::WriteStream*) const override {}

private:
    sys::ClassDescriptor descriptor_{"ZrdFoucs", &sys::Entity::ClassDesc, nullptr};
    std::vector<BeamSpanAnswers> spans_;
};

sys::Bound2d BeamSpanTestBox(double x0, double y0, double x1, double y1) {
    sys::Bound2d box;
    box.Extend(sys::Point2d(x0, y0));
    box.Extend(sys::Point2d(x1, y1));
    return box;
}

BeamSpanHeightQuery BeamSpanTestHeight(std::int32_t height, std::int32_t top) {
    BeamSpanHeightQuery h;
    h.height = height;
    h.top = top;
    return h;
}

struct BeamSpanVisit {
    std::int32_t span;
    bool heightTold;
    std::int32_t height;
    std::int32_t top;
    bool operator==(const BeamSpanVisit&) const = default;
};

TEST(BeamSpanOver, TheSpansWhoseBoxHoldsThePointInOrderUntilTold) {
    // Span 0 and span 2 overlap over x 800..1000; span 1 tells no box, span 2 no height, span 3
    // lies apart.
    const SpannedBeam beam({
        {BeamSpanTestBox(0, 0, 1000, 300), BeamSpanTestHeight(500, -100)},
        {std::nullopt, BeamSpanTestHeight(600, 0)},
        {BeamSpanTestBox(800, 0, 2000, 300), std::nullopt},
        {BeamSpanTestBox(3000, 0, 4000, 300), BeamSpanTestHeight(700, -50)},
    });
    struct Case {
        const char* what;
        sys::Point2d p;
        bool stopAtFirst;
        std::vector<BeamSpanVisit> visits;
    };
    // A span without a height is expected with height and top 0, so the 500 and -100 of span 0
    // must not carry over into the visit to span 2. At x 900 both 0..1000 and 800..2000 hold the
    // point.
    const Case cases[] = {
        {"over the overlap: spans 0 and 2, the boxless span 1 passed over", {900, 100}, false,
         {{0, true, 500, -100}, {2, false, 0, 0}}},
        {"the walk stops where told", {900, 100}, true, {{0, true, 500, -100}}},
        {"on the common corner the boxes hold the point", {1000, 300}, false,
         {{0, true, 500, -100}, {2, false, 0, 0}}},
        {"over span 3 alone", {3500, 150}, false, {{3, true, 700, -50}}},
        {"between the spans", {2500, 150}, false, {}},
    };
    for (const Case& c : cases) {
        std::vector<BeamSpanVisit> seen;
        ForEachBeamSpanOver(beam, c.p, [&](const BeamSpanOver& over) {
            EXPECT_TRUE(over.box.Contains(c.p)) << c.what;
            seen.push_back({over.span, over.heightTold, over.height.height, over.height.top});
            // Returning false ends the walk, so with stopAtFirst set span 2 must not be visited
            // although its box holds the point too.
            return !c.stopAtFirst;
        });
        EXPECT_EQ(seen, c.visits) << c.what;
    }
}

// The beam does answer its count, with 0. Asking it for the box or height of any span would throw
// from the empty list, so the count has to be respected before the first query.
TEST(BeamSpanOver, ABeamThatTellsNoSpansIsNotWalked) {
    const SpannedBeam beam({});
    int visits = 0;
    ForEachBeamSpanOver(beam, sys::Point2d(0, 0), [&](const BeamSpanOver&) {
        ++visits;
        return true;
    });
    EXPECT_EQ(visits, 0);
}

} // namespace
} // namespace durvane
