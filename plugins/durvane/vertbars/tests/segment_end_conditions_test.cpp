// What each end of a wall segment meets: a free end, the same wall's corner or straight run,
// another wall, frame and hidden columns by the shape of their outline.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/vertbars/segment_end_conditions.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"

namespace durvane {
namespace {

using testing::WallHost;

// Puts a 200 thick wall on a test floor, sometimes with a column or a second wall beside it, and
// checks what ComputeSegmentRebar reports for the two ends of one segment. Wall builds the path
// and its segments, ColumnStub plays a column of a chosen outline, and Compute looks the stored
// wall up by id and returns both ends together. Compute is told nothing of the neighbours, so they
// have to be on the floor before it runs.
std::unique_ptr<CQiangGouJian> Wall(std::initializer_list<sys::Point2d> points) {
    auto wall = std::make_unique<CQiangGouJian>();
    wall->thickness = 200;
    for (const sys::Point2d& p : points)
        wall->path.emplace_back(sys::PolyVertex(p), 0, 0);
    wall->RebuildSegments(false, false);
    return wall;
}

// A column answering its type (23), its vertices (24, 25), whether it is a frame column (26)
// and its outline (28).
class ColumnStub final : public sys::Entity {
public:
    // Carries the column's class name with Entity as parent, so code that tells members apart by
    // their class descriptor takes the stub for a column.
    static inline const sys::ClassDescriptor ClassDesc{"CZhuGouJian", &sys::Entity::ClassDesc, nullptr};
    ColumnStub(std::vector<sys::Point2d> outline, int type, int frame)
        : outline_(std::move(outline)), type_(type), frame_(frame) {}
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    // The key alone fixes what out must point to: a 32-bit integer for 23, 24 and 26, an array of
    // doubles for 25, a list of loops for 4 and 28. An unknown key returns false and leaves out
    // untouched.
    bool GetProperty(int key, void* out) const override {
        switch (key) {
        // Key 4 gives the same outline as key 28, but as vertices with bulge 0, so that each edge
        // is straight. The loop is appended, not assigned.
        case 4: {
            std::vector<sys::PolyVertex> o;
            for (const sys::Point2d& p : outline_)
                o.emplace_back(p, 0.0f);
            static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out)->push_back(o);
            return true;
        }
        case 23:
            *static_cast<std::int32_t*>(out) = type_;
            return true;
        case 24:
            *static_cast<std::int32_t*>(out) = static_cast<std::int32_t>(outline_.size());
            return true;
        // Writes three doubles per vertex and cannot check the room, so the caller sizes the array
        // from key 24 first: six vertices need 18 doubles.
        case 25: {
            auto* v = static_cast<double*>(out);
            for (std::size_t k = 0; k < outline_.size(); ++k) {
                v[3 * k] = outline_[k].x;
                v[3 * k + 1] = outline_[k].y;
                v[3 * k + 2] = 0.0;
            }
            return true;
        }
        case 26:
            *static_cast<std::int32_t*>(out) = frame_;
            return true;
        case 28:
            static_cast<std::vector<std::vector<sys::Point2d>>*>(out)->push_back(outline_);
            return true;
        default:
            return false;
        }
    }
    void Write(sys::WriteStream*) const override {}

private:
    std::vector<sys::Point2d> outline_;
    int type_;
    int frame_;
};

struct Ends {
    WallEndInfo start, end;
};

Ends Compute(WallHost& host, std::uint64_t id, int segment) {
    // The cast holds only for the id of a wall, and the reference points into the host's database,
    // so the host must outlive its use.
    const auto& wall = *static_cast<CQiangGouJian*>(host.database.GetObject(id));
    Ends ends;
    ComputeSegmentRebar(ends.start, ends.end, wall.thickness, segment, wall);
    return ends;
}

TEST(SegmentEnds, ALoneWallIsFreeAtBothEnds) {
    WallHost host;
    const std::uint64_t id = host.database.Put(Wall({{0, 0}, {3000, 0}}), WallHost::kFloor);
    const Ends ends = Compute(host, id, 0);
    EXPECT_EQ(ends.start.kind, -1);
    EXPECT_EQ(ends.end.kind, -1);
    EXPECT_EQ(ends.start.endGap, 25);
    EXPECT_EQ(ends.end.endGap, 25);
    EXPECT_TRUE(ends.start.outline.empty());
}

TEST(SegmentEnds, AnLCornerStraightRunsAndSharpFolds) {
    struct Case {
        std::initializer_list<sys::Point2d> path;
        int kind;
    };
    // All three paths bend at their middle vertex: a right angle gives 2, no turn gives 6. The
    // last path turns back by about 170 degrees, from (3000, 0) towards (0, 500), and counts as a
    // free end.
    for (const Case& c : {Case{{{0, 0}, {3000, 0}, {3000, 3000}}, 2}, Case{{{0, 0}, {1500, 0}, {3000, 0}}, 6},
                          Case{{{0, 0}, {3000, 0}, {0, 500}}, -1}}) {
        WallHost host;
        const std::uint64_t id = host.database.Put(Wall(c.path), WallHost::kFloor);
        const Ends first = Compute(host, id, 0);
        const Ends second = Compute(host, id, 1);
        EXPECT_EQ(first.end.kind, c.kind);
        // Segments 0 and 1 share the middle vertex, so the end of one and the start of the other
        // must be judged alike.
        EXPECT_EQ(second.start.kind, c.kind);
        EXPECT_EQ(first.start.kind, -1);
        if (c.kind == 2) {
            EXPECT_FALSE(first.end.outline.empty());
            EXPECT_EQ(first.end.endGap, 25) << "end cover 50 - 25";
        } else {
            EXPECT_TRUE(first.end.outline.empty());
        }
    }
}

TEST(SegmentEnds, ColumnsAtTheEndByTheirOutline) {
    struct Case {
        std::vector<sys::Point2d> outline;
        int type, frame, kind;
    };
    // An L: its edge at x = 3000 matches the wall's end face, y -100..100, and one arm rises to y
    // = 400.
    const std::vector<sys::Point2d> six{{3000, -100}, {3000, 100}, {3200, 100},
                                        {3200, 400},  {3400, 400}, {3400, -100}};
    // The same foot with arms on both sides, up to y = 400 and down to y = -300, which makes a T.
    const std::vector<sys::Point2d> eight{{3000, -100}, {3000, 100},  {3200, 100},  {3200, 400},
                                          {3400, 400},  {3400, -300}, {3200, -300}, {3200, -100}};
    const std::vector<sys::Point2d> rectangle{{3000, -100}, {3000, 100}, {3400, 100}, {3400, -100}};
    // 600 across against the wall's 200. This outline is tried twice and gives 1 as a type 3 frame
    // column but 0 as type 4, so the shape alone does not settle the kind.
    const std::vector<sys::Point2d> wide{{3000, -300}, {3000, 300}, {3400, 300}, {3400, -300}};
    for (const Case& c : {Case{six, 4, 0, 4}, Case{eight, 4, 0, 5}, Case{rectangle, 4, 0, 0},
                          Case{wide, 3, 1, 1}, Case{wide, 4, 0, 0}}) {
        WallHost host;
        const std::uint64_t id = host.database.Put(Wall({{0, 0}, {3000, 0}}), WallHost::kFloor);
        host.database.Put(std::make_unique<ColumnStub>(c.outline, c.type, c.frame), WallHost::kFloor);
        const Ends ends = Compute(host, id, 0);
        EXPECT_EQ(ends.end.kind, c.kind) << c.outline.size() << " vertices, type " << c.type;
        EXPECT_EQ(ends.end.outline.size(), c.outline.size());
        EXPECT_EQ(ends.start.kind, -1);
    }
}

TEST(SegmentEnds, AnotherWallButtingOnOrAcross) {
    WallHost host;
    const std::uint64_t id = host.database.Put(Wall({{0, 0}, {3000, 0}}), WallHost::kFloor);
    // A wall of three segments whose last one runs across the end: more segments than ours.
    host.database.Put(Wall({{3100, -2000}, {3100, -1500}, {3100, -1000}, {3100, 1000}}), WallHost::kFloor);
    // The last segment of the other wall fills x 3000..3200 and so touches our end face. It has
    // index 2 there, an index our own wall of one segment lacks, so the two walls' indices must
    // not be mixed.
    const Ends ends = Compute(host, id, 0);
    EXPECT_EQ(ends.end.kind, 0);
    EXPECT_EQ(ends.end.endGap, 25);

    // A second host keeps the crossing wall above out of this check.
    WallHost inLine;
    const std::uint64_t own = inLine.database.Put(Wall({{0, 0}, {3000, 0}}), WallHost::kFloor);
    inLine.database.Put(Wall({{3000, 0}, {6000, 0}}), WallHost::kFloor);
    EXPECT_EQ(Compute(inLine, own, 0).end.kind, -1) << "a wall running on in line leaves the end free";
}

} // namespace
} // namespace durvane
