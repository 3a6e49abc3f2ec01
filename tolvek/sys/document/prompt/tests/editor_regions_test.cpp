// The editor's regions of a floor: a room of wall lines with points inside and outside, a
// hole, the class list that picks which entities bound the regions, entities the walk skips,
// the visible part of a plain and a turned view, a kept set for many queries, a trace that
// fails, and the same calls from a command thread.
#include <algorithm>
#include <atomic>
#include <cmath>
#include <new>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "tolvek/sys/db/in_transaction.h"
#include "tolvek/sys/document/entity_outlines.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/document/prompt/in_editor.h"
#include "tolvek/sys/document/tests/prompt_fixture.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace {

using namespace prompttest;
using Corners = std::vector<std::pair<double, double>>;

// An entity whose one closed outline (property 4) is the list of points it keeps; two
// points make a wall line. The class is given by the subclass.
class OutlineEntity : public sys::Entity {
public:
    void Write(sys::WriteStream* stream) const override {
        stream->WriteByte(0);
        stream->WriteUInt32(ColorLayerWord());
        stream->WriteUInt32(static_cast<std::uint32_t>(points.size()));
        for (const Point2d& p : points) {
            stream->WriteDouble(p.x);
            stream->WriteDouble(p.y);
        }
    }
    void Read(sys::ReadStream* stream) override {
        stream->ReadByte();
        SetColorLayerWord(stream->ReadUInt32());
        points.resize(std::min<std::uint32_t>(stream->ReadUInt32(), 1000));
        for (Point2d& p : points) {
            p.x = stream->ReadDouble();
            p.y = stream->ReadDouble();
        }
    }
    bool GetProperty(int key, void* out) const override {
        if (key != sys::kPropertyOutlines || !out) return sys::Entity::GetProperty(key, out);
        auto& outlines = *static_cast<sys::EntityOutlines*>(out);
        outlines.emplace_back();
        for (const Point2d& p : points)
            outlines.back().emplace_back(p.x, p.y, 0.0);
        return true;
    }

    std::vector<Point2d> points;
};

class Wall : public OutlineEntity {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create() { return new (std::nothrow) Wall(); }
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
};
const sys::ClassDescriptor Wall::ClassDesc = {"RegionTestWall", &sys::Entity::ClassDesc, &Wall::Create};

class Beam final : public OutlineEntity {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create() { return new (std::nothrow) Beam(); }
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
};
const sys::ClassDescriptor Beam::ClassDesc = {"RegionTestBeam", &sys::Entity::ClassDesc, &Beam::Create};

// A kind of wall.
class ShearWall final : public Wall {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create() { return new (std::nothrow) ShearWall(); }
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
};
const sys::ClassDescriptor ShearWall::ClassDesc = {"RegionTestShearWall", &Wall::ClassDesc,
                                                   &ShearWall::Create};

enum class Kind { kWall, kBeam, kShearWall };

struct Piece {
    Kind kind;
    std::vector<Point2d> points;
};

std::vector<Piece> Room(double x0, double y0, double x1, double y1) {
    return {{Kind::kWall, {{x0, y0}, {x1, y0}}},
            {Kind::kWall, {{x1, y0}, {x1, y1}}},
            {Kind::kWall, {{x1, y1}, {x0, y1}}},
            {Kind::kWall, {{x0, y1}, {x0, y0}}}};
}

Corners Rect(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x0, y1}, {x1, y0}, {x1, y1}};
}

// The corners as a set: where the trace starts is no concern of its callers.
Corners Sorted(const std::vector<Point2d>& outline) {
    Corners corners;
    for (const Point2d& p : outline)
        corners.emplace_back(p.x, p.y);
    std::sort(corners.begin(), corners.end());
    return corners;
}

// A room 600 x 400 with its lower left corner at the origin, inside the fixture's view (x
// from -640 to 640, y from -480 to 480).
const std::vector<Piece> kRoom = Room(0, 0, 600, 400);
const Corners kRoomCorners = Rect(0, 0, 600, 400);
const Corners kLeftHalf = Rect(0, 0, 300, 400);
const Corners kRightHalf = Rect(300, 0, 600, 400);
const Piece kDivider = {Kind::kWall, {{300, 0}, {300, 400}}};

// The room split by a line of x = 300 of the given kind.
std::vector<Piece> SplitRoom(Kind divider) {
    std::vector<Piece> pieces = kRoom;
    pieces.push_back({divider, kDivider.points});
    return pieces;
}

constexpr const char* kWallsOnly[] = {"RegionTestWall", nullptr};
constexpr const char* kBeamsOnly[] = {"RegionTestBeam", nullptr};
constexpr const char* kBeamsAndWalls[] = {"RegionTestBeam", "RegionTestWall", nullptr};
constexpr const char* kNoClass[] = {nullptr};

class RegionTest : public PromptTest {
protected:
    sys::Editor& Ed() { return *document_->GetEditor(); }

    // On layer 0, shown on every view layer, unless a layer is given.
    std::uint64_t Add(const Piece& piece, int layer = 0) {
        Wall wall;
        Beam beam;
        ShearWall shearWall;
        OutlineEntity* entity = piece.kind == Kind::kWall   ? static_cast<OutlineEntity*>(&wall)
                                : piece.kind == Kind::kBeam ? static_cast<OutlineEntity*>(&beam)
                                                            : static_cast<OutlineEntity*>(&shearWall);
        entity->points = piece.points;
        // A floor gives what it lists the database's current layer.
        sys::InDatabase* database = document_->GetInDatabase();
        const std::int64_t current = database->CurrentLayer();
        database->SetCurrentLayer(layer);
        const std::uint64_t handle = AddObject(*entity);
        database->SetCurrentLayer(current);
        return handle;
    }
    void AddAll(const std::vector<Piece>& pieces) {
        for (const Piece& piece : pieces)
            Add(piece);
    }
};

// ---- FindRegion over small floors

struct FindCase {
    const char* name;
    std::vector<Piece> floor;
    const char* const* classNames;
    Point2d point;
    bool found;
    Corners corners;
};

class FindRegionOnAFloor : public RegionTest, public testing::WithParamInterface<FindCase> {};

TEST_P(FindRegionOnAFloor, Answers) {
    const FindCase& c = GetParam();
    AddAll(c.floor);
    std::vector<Point2d> outline;
    EXPECT_EQ(Ed().FindRegion(c.point, outline, c.classNames), c.found);
    EXPECT_EQ(Sorted(outline), c.corners);
}

std::vector<Piece> RoomWithColumn() {
    std::vector<Piece> pieces = kRoom;
    pieces.push_back({Kind::kWall, {{250, 150}, {350, 150}, {350, 250}, {250, 250}}});
    return pieces;
}

INSTANTIATE_TEST_SUITE_P(
    Regions, FindRegionOnAFloor,
    testing::Values(
        FindCase{"InsideAClosedRoom", kRoom, nullptr, {150, 200}, true, kRoomCorners},
        // The ray meets the room's left wall; the walk around the room does not hold the point.
        FindCase{"LeftOfTheRoom", kRoom, nullptr, {-300, 200}, false, {}},
        FindCase{"RightOfEverything", kRoom, nullptr, {620, 200}, false, {}},
        FindCase{"OnAWall", kRoom, nullptr, {0, 200}, false, {}},
        FindCase{"EmptyFloor", {}, nullptr, {150, 200}, false, {}},
        FindCase{"InsideAHole", RoomWithColumn(), nullptr, {300, 200}, true, Rect(250, 150, 350, 250)},
        // Above the column the ray meets the room's right wall: the room, without its hole.
        FindCase{"AroundAHole", RoomWithColumn(), nullptr, {300, 330}, true, kRoomCorners},
        // The ray meets the column first, and the column's outline does not hold the point.
        FindCase{"HoleToTheRight", RoomWithColumn(), nullptr, {100, 200}, false, {}},
        FindCase{"EveryClassBoundsRegions", SplitRoom(Kind::kBeam), nullptr, {150, 200}, true, kLeftHalf},
        FindCase{"OnlyWallsBoundRegions", SplitRoom(Kind::kBeam), kWallsOnly, {150, 200}, true, kRoomCorners},
        FindCase{"ALoneBeamBoundsNothing", SplitRoom(Kind::kBeam), kBeamsOnly, {150, 200}, false, {}},
        FindCase{"BeamsAndWalls", SplitRoom(Kind::kBeam), kBeamsAndWalls, {150, 200}, true, kLeftHalf},
        FindCase{"AKindOfWallIsAWall", SplitRoom(Kind::kShearWall), kWallsOnly, {450, 200}, true, kRightHalf},
        FindCase{"AnEmptyClassListTakesNothing", kRoom, kNoClass, {150, 200}, false, {}}),
    [](const testing::TestParamInfo<FindCase>& info) { return std::string(info.param.name); });

// ---- entities the walk leaves out

enum class Change { kNone, kHide, kErase };

struct SkipCase {
    const char* name;
    int dividerLayer;
    int layerFilter;
    Change change;
    bool counts; // the divider bounds regions: the region around (150, 200) is the left half
};

class DividerOfTheRoom : public RegionTest, public testing::WithParamInterface<SkipCase> {};

TEST_P(DividerOfTheRoom, BoundsRegionsUnlessLeftOut) {
    const SkipCase& c = GetParam();
    AddAll(kRoom);
    const std::uint64_t divider = Add(kDivider, c.dividerLayer);
    ASSERT_NE(divider, 0u);
    if (c.change == Change::kHide) {
        Entry(divider)->flags |= sys::kEntryHidden;
    } else if (c.change == Change::kErase) {
        sys::Transaction* t = Doc().GetInDatabase()->BeginTransaction();
        t->GetObject(divider, true)->SetErased();
        t->Commit();
    }
    Doc().GetInDatabase()->SetCurrentLayer(c.layerFilter);
    std::vector<Point2d> outline;
    EXPECT_TRUE(Ed().FindRegion({150, 200}, outline, nullptr));
    EXPECT_EQ(Sorted(outline), c.counts ? kLeftHalf : kRoomCorners);
}

INSTANTIATE_TEST_SUITE_P(Regions, DividerOfTheRoom,
                         testing::Values(SkipCase{"Shown", 0, 0, Change::kNone, true},
                                         SkipCase{"Hidden", 0, 0, Change::kHide, false},
                                         SkipCase{"Erased", 0, 0, Change::kErase, false},
                                         SkipCase{"OnAnotherLayerThanTheFilter", 4, 3, Change::kNone, false},
                                         SkipCase{"OnTheFiltersLayer", 3, 3, Change::kNone, true},
                                         SkipCase{"OnALayerShownEverywhere", 20, 3, Change::kNone, true},
                                         SkipCase{"AnyLayerWithoutAFilter", 4, 0, Change::kNone, true}),
                         [](const testing::TestParamInfo<SkipCase>& info) {
                             return std::string(info.param.name);
                         });

// ---- the visible part of the view

TEST_F(RegionTest, FindRegionTakesOnlyWhatTheViewShowsAndBuildRegionsTakesAll) {
    AddAll(Room(5000, 0, 6000, 800)); // far to the right of the view
    std::vector<Point2d> outline;
    EXPECT_FALSE(Ed().FindRegion({5500, 400}, outline, nullptr));
    EXPECT_TRUE(outline.empty());

    sys::RegionSet* regions = Ed().BuildRegions(nullptr);
    ASSERT_NE(regions, nullptr);
    EXPECT_TRUE(Ed().QueryRegions(regions, {5500, 400}, outline));
    EXPECT_EQ(Sorted(outline), Rect(5000, 0, 6000, 800));
    Ed().FreeRegions(regions);
}

TEST_F(RegionTest, FindRegionSeesAllOfATurnedView) {
    // Turned by 45 degrees, the window's top-left and bottom-right corners lie near one of
    // the model's axes, and the box of those two alone misses this room in full view.
    Doc().View()->planRotation = std::numbers::pi / 4;
    AddAll(Room(150, 150, 300, 300));
    std::vector<Point2d> outline;
    EXPECT_TRUE(Ed().FindRegion({225, 225}, outline, nullptr));
    EXPECT_EQ(Sorted(outline), Rect(150, 150, 300, 300));
}

// ---- a kept set

TEST_F(RegionTest, BuiltRegionsAnswerManyQueries) {
    AddAll(SplitRoom(Kind::kBeam));
    sys::RegionSet* regions = Ed().BuildRegions(nullptr);
    ASSERT_NE(regions, nullptr);
    // Entities added after the build are not in the set.
    Add({Kind::kWall, {{0, 200}, {600, 200}}});
    const struct {
        Point2d point;
        bool found;
        Corners corners;
    } queries[] = {
        {{150, 100}, true, kLeftHalf},
        {{450, 300}, true, kRightHalf},
        {{620, 200}, false, {}},
        {{150, 300}, true, kLeftHalf},
    };
    for (const auto& q : queries) {
        std::vector<Point2d> outline;
        EXPECT_EQ(Ed().QueryRegions(regions, q.point, outline), q.found) << q.point.x << "," << q.point.y;
        EXPECT_EQ(Sorted(outline), q.corners) << q.point.x << "," << q.point.y;
    }
    Ed().FreeRegions(regions);
}

TEST_F(RegionTest, EmptyFloorBuildsAnEmptySet) {
    sys::RegionSet* regions = Ed().BuildRegions(kWallsOnly);
    ASSERT_NE(regions, nullptr);
    std::vector<Point2d> outline;
    EXPECT_FALSE(Ed().QueryRegions(regions, {0, 0}, outline));
    Ed().FreeRegions(regions);
}

TEST_F(RegionTest, NullSetsAreHarmless) {
    Ed().FreeRegions(nullptr);
    std::vector<Point2d> outline;
    EXPECT_FALSE(Ed().QueryRegions(nullptr, {0, 0}, outline));
    EXPECT_TRUE(outline.empty());
}

TEST_F(RegionTest, TraceIntoALoopThrowsAndTheSetIsFreed) {
    // Two rooms joined by one wall line: the walk around both from the left crosses that line
    // there and back. The set FindRegion made is freed on the way out (the leak check of the
    // test run would report it otherwise).
    AddAll(Room(-600, -200, -200, 200));
    AddAll(Room(200, -200, 600, 200));
    Add({Kind::kWall, {{-200, 0}, {200, 0}}});
    std::vector<Point2d> outline;
    try {
        Ed().FindRegion({-630, 0}, outline, nullptr);
        FAIL() << "the trace must fail";
    } catch (const char* text) {
        EXPECT_STREQ(text, "err");
    }
    // Inside either room the trace works.
    EXPECT_TRUE(Ed().FindRegion({400, 0}, outline, nullptr));
}

// ---- from a command thread

std::atomic<bool> g_regions_done{false};
std::atomic<bool> g_onUiThread{true};
bool g_kept = false;
bool g_once = false;
std::vector<Point2d> g_keptOutline;
std::vector<Point2d> g_onceOutline;

void CmdRegions() {
    sys::Editor& editor = *doctest::DocumentTest::CurrentDocument()->GetEditor();
    g_onUiThread = doctest::DocumentTest::CurrentDocument()->GetInEditor()->IsUiThread();
    sys::RegionSet* regions = editor.BuildRegions(kWallsOnly);
    g_kept = editor.QueryRegions(regions, {450, 200}, g_keptOutline);
    editor.FreeRegions(regions);
    g_once = editor.FindRegion({150, 200}, g_onceOutline, nullptr);
    g_regions_done = true;
}

TEST_F(RegionTest, ACommandThreadHasTheViewBuildItsSets) {
    g_regions_done = false;
    g_keptOutline.clear();
    g_onceOutline.clear();
    Register("REGIONTEST", &CmdRegions);
    AddAll(SplitRoom(Kind::kBeam));
    Doc().RunCommandByName("REGIONTEST");
    ASSERT_TRUE(WaitForCommand(g_regions_done));
    EXPECT_FALSE(g_onUiThread.load());
    EXPECT_TRUE(g_kept);
    EXPECT_EQ(Sorted(g_keptOutline), kRoomCorners);
    EXPECT_TRUE(g_once);
    EXPECT_EQ(Sorted(g_onceOutline), kLeftHalf);
}

} // namespace
