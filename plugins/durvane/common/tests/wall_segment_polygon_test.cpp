// A wall segment's outline as the wall answers it, and nothing where it refuses.
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/wall_property_keys.h"
#include "plugins/durvane/common/wall_segment_polygon.h"
#include "tolvek/sys/entity/entity.h"

namespace durvane {
namespace {

// Segment 0 answers its band (key 21), segment 1 its corners (key 24); every other question
// is refused after a stray vertex was written into the list.
class SegmentAnsweringWall final : public sys::Entity {
public:
    const sys::ClassDescriptor* GetClassDesc() const override { return &descriptor_; }
    bool GetProperty(int key, void* out) const override {
        auto* query = static_cast<WallSegmentListQuery*>(out);
        if (key == kWallSegmentBand && query->segment == 0) {
            *query->vertices = {sys::PolyVertex(0, -100), sys::PolyVertex(3000, -100), sys::PolyVertex(3000, 100),
                                sys::PolyVertex(0, 100)};
            return true;
        }
        if (key == kWallSegmentCorners && query->segment == 1) {
            *query->vertices = {sys::PolyVertex(3000, 0), sys::PolyVertex(3000, 2000), sys::PolyVertex(2800, 2000)};
            return true;
        }
        query->vertices->push_back(sys::PolyVertex(9, 9));
        return false;
    }
    void Write(sys::WriteStream*) const override {}

private:
    sys::ClassDescriptor descriptor_{"CQiangGouJian", &sys::Entity::ClassDesc, nullptr};
};

TEST(WallSegmentPolygon, TheAnswerOfTheKeyForTheSegmentOrNothing) {
    const SegmentAnsweringWall wall;
    struct Case {
        int segment;
        int key;
        std::size_t vertices;
    } const cases[] = {
        {0, kWallSegmentBand, 4},
        {1, kWallSegmentCorners, 3},
        {1, kWallSegmentBand, 0}, // refused: the stray vertex is not handed on
        {0, kWallSegmentCorners, 0},
        {2, kWallSegmentBand, 0},
    };
    for (const Case& c : cases) {
        const std::vector<sys::PolyVertex> outline = WallSegmentPolygon(wall, c.segment, c.key);
        EXPECT_EQ(outline.size(), c.vertices) << c.segment << " " << c.key;
    }
    EXPECT_EQ(WallSegmentPolygon(wall, 0, kWallSegmentBand)[2].point, sys::Point2d(3000, 100));
}

} // namespace
} // namespace durvane
