// "Partition.data": round trips through a database with two buildings, older versions,
// hostile files (cut at every byte, counts beyond the data), and saves under disk faults.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "file_test_folder.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/partition/floor_partitions.h"
#include "tolvek/sys/partition/partition_edges.h"
#include "tolvek/sys/partition/partition_file.h"
#include "tolvek/sys/partition/partition_task.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace {

using filetest::Bytes;
using sys::InDatabase;
using sys::PartitionTask;
using sys::Point2d;

// Corners run counter-clockwise from (x0, y0) when x0 < x1 and y0 < y1. The first corner is not
// repeated at the end, which is how PartitionTaskPath holds a closed polygon.
std::vector<Point2d> FileRect(double x0, double y0, double x1, double y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// Every floor handle of every building, default building first.
std::vector<std::uint64_t> AllFloors(InDatabase& db) {
    // The tests pick floors by their place in this list. Once Populate has run it holds 8 handles:
    // 0 to 3 are the default building's, 4 to 7 the added one's, so floors[5] is the second floor
    // of the added building. The list is a snapshot: a building added later is not in it.
    std::vector<std::uint64_t> floors;
    for (std::int32_t b = 0; b < db.BuildingCount(); ++b) {
        sys::BuildingTable* building = db.GetBuilding(b);
        for (std::int32_t f = 0; f < building->FloorCount(); ++f)
            floors.push_back(building->FloorIdAt(f));
    }
    return floors;
}

// Returns the floor's own task, not a copy, so paths and settings changed through the reference
// are what the next save writes. The check is an EXPECT because gtest's ASSERT macros only work in
// functions that return void.
PartitionTask& TaskOf(InDatabase& db, std::uint64_t floor) {
    PartitionTask* task = sys::FloorPartitions(db, floor);
    EXPECT_NE(task, nullptr);
    return *task;
}

// Counts the paths of every floor in every building, including paths with too few points to
// enclose anything. A result of 0 after a refused read therefore shows that neither old partitions
// nor part of the file remained on some floor.
std::size_t PathCount(InDatabase& db) {
    std::size_t n = 0;
    for (std::uint64_t f : AllFloors(db))
        n += TaskOf(db, f).Paths().size();
    return n;
}

// Raw records for hand-made files.
struct Writer {
    // The setters append in call order and return the writer, so a chain reads like the file:
    // heading, floor count, then per floor its handle, strip flag, strip width, path count and
    // paths. Nothing is checked or added on the way, which lets a test state a count that the data
    // does not hold.
    sys::MemoryStream s;
    // Writes the bare characters, with neither a length nor a terminating zero, as the
    // 13-character heading needs.
    Writer& Text(const char* t) {
        s.Write(t, static_cast<std::uint32_t>(std::strlen(t)));
        return *this;
    }
    Writer& U8(int v) {
        s.WriteByte(v);
        return *this;
    }
    Writer& U16(int v) {
        s.WriteInt16(v);
        return *this;
    }
    // Takes the count unsigned and passes the same 32 bits on as signed, so that 0x80000000 and
    // 0xFFFFFFFF can be put into a file.
    Writer& U32(std::uint32_t v) {
        s.WriteInt32(static_cast<std::int32_t>(v));
        return *this;
    }
    Writer& U64(std::uint64_t v) {
        s.WriteInt64(static_cast<std::int64_t>(v));
        return *this;
    }
    Writer& Name(const wchar_t* t) {
        s.WriteWString(t, CP_UTF8);
        return *this;
    }
    // The count comes first, then x and y as doubles, 16 bytes a point. An empty list writes just
    // a count of 0. For a count that does not match its points, the tests call U32 instead.
    Writer& Points(const std::vector<Point2d>& points) {
        U32(static_cast<std::uint32_t>(points.size()));
        for (const Point2d& p : points) {
            s.WriteDouble(p.x);
            s.WriteDouble(p.y);
        }
        return *this;
    }
    // Copies the bytes out, so the result outlives the temporary Writer that a chain is built on.
    Bytes Get() const { return Bytes(s.Data(), s.Data() + s.Size()); }
};

class PartitionFileTest : public filetest::FileTestFolder {
protected:
    void SetUp() override {
        // The base goes first: it creates the folder that Path() builds on, and it clears the
        // warnings, questions and kept-file marks of the test before.
        FileTestFolder::SetUp();
        file_ = W(Path("Partition.data"));
    }

    // Two buildings: partitions on the default building's first and third floors and on
    // the added building's second floor.
    void Populate(InDatabase& db) {
        // The building has to be added before AllFloors is called, or floors[5] below would not
        // exist.
        db.AddBuilding(L"二号楼", &db.DefaultBuilding());
        const std::vector<std::uint64_t> floors = AllFloors(db);
        ASSERT_EQ(floors.size(), 8u);
        PartitionTask& a = TaskOf(db, floors[0]);
        a.AddPath(FileRect(0, 0, 6000, 6000), L"一区");
        // A null name leaves the path unnamed. It is expected back as an empty string, beside the
        // named path of the same floor.
        a.AddPath(FileRect(6000, 0, 12000, 6000), nullptr);
        a.SetPostCastStrip(true);
        // Differs from the default of 800, so a read that ignored the stored width would show.
        a.SetStripWidth(1200);
        // Negative, fractional and large coordinates in a shape that is not a rectangle, to show
        // that points are stored as they are rather than as a box.
        TaskOf(db, floors[2]).AddPath({{0, 0}, {100.25, -3.5}, {1e6, 7e5}, {-0.125, 42}}, L"Zone B");
        TaskOf(db, floors[5]).AddPath(FileRect(-500, -500, 500, 500), L"后浇带");
    }

    std::wstring file_;
};

TEST_F(PartitionFileTest, RoundTripGivesTheSamePartitionsAndTheSameBytes) {
    InDatabase db(nullptr);
    Populate(db);
    ASSERT_TRUE(sys::WritePartitions(db, file_.c_str()));
    const Bytes first = FileBytes(Path("Partition.data"));
    ASSERT_GE(first.size(), 13u);
    EXPECT_EQ(std::string(first.begin(), first.begin() + 13), "Partition-003");
    // Offset 13 is the first byte after the 13 characters of the heading. It holds the floor
    // count's lowest byte, so the count is stored low byte first, and floors without partitions
    // are not counted.
    EXPECT_EQ(first[13], 3u); // three floors with partitions

    // Read over changed partitions: the file's win, the floors without any lose theirs.
    const std::vector<std::uint64_t> floors = AllFloors(db);
    // The database now differs from the file in both directions: floor 1 has a path that the file
    // lacks, and floor 0 lacks two that the file has. A read that merged instead of replacing
    // would fail one of the checks below.
    TaskOf(db, floors[1]).AddPath(FileRect(0, 0, 1, 1), nullptr);
    TaskOf(db, floors[0]).ClearPaths();
    ASSERT_TRUE(sys::ReadPartitions(db, file_.c_str()));
    EXPECT_TRUE(TaskOf(db, floors[1]).Paths().empty());
    const PartitionTask& a = TaskOf(db, floors[0]);
    ASSERT_EQ(a.Paths().size(), 2u);
    EXPECT_EQ(a.Paths()[0].name, L"一区");
    EXPECT_EQ(a.Paths()[0].points, FileRect(0, 0, 6000, 6000));
    EXPECT_EQ(a.Paths()[1].name, L"");
    EXPECT_TRUE(a.PostCastStrip());
    EXPECT_EQ(a.StripWidth(), 1200);
    EXPECT_EQ(TaskOf(db, floors[2]).Paths()[0].points[1], Point2d(100.25, -3.5));
    EXPECT_EQ(TaskOf(db, floors[5]).Paths()[0].name, L"后浇带");
    // 2 paths on floors[0], 1 on floors[2] and 1 on floors[5]; a path left on any other floor
    // would raise the sum.
    EXPECT_EQ(PathCount(db), 4u);

    // Writing what was just read must give the same bytes, so anything that the read lost or
    // reordered shows up here, even where no check above looks at it.
    ASSERT_TRUE(sys::WritePartitions(db, file_.c_str()));
    EXPECT_EQ(FileBytes(Path("Partition.data")), first);
    EXPECT_TRUE(filetest::Warnings().empty());
}

TEST_F(PartitionFileTest, OlderVersionsReadWithTheStripOffAndUnnamedPaths) {
    InDatabase db(nullptr);
    const std::uint64_t floor = AllFloors(db)[1];
    // A version 001 floor record is the handle, the path count and the points. It has no strip
    // flag, no width and no names.
    PutFile(Path("Partition.data"),
            Writer().Text("Partition-001").U32(1).U64(floor).U32(1).Points(FileRect(0, 0, 10, 10)).Get());
    // Turned on beforehand so that the check below proves that the read resets the strip, and does
    // not merely leave a floor's default alone.
    TaskOf(db, floor).SetPostCastStrip(true);
    ASSERT_TRUE(sys::ReadPartitions(db, file_.c_str()));
    const PartitionTask& t = TaskOf(db, floor);
    EXPECT_FALSE(t.PostCastStrip());
    EXPECT_EQ(t.StripWidth(), 800);
    ASSERT_EQ(t.Paths().size(), 1u);
    EXPECT_EQ(t.Paths()[0].name, L"");

    // Version 002 adds the strip flag and width between the handle and the path count; paths still
    // have no name. Taking these three bytes for part of the path count would throw off all that
    // follows.
    PutFile(Path("Partition.data"), Writer()
                                        .Text("Partition-002")
                                        .U32(1)
                                        .U64(floor)
                                        .U8(1)
                                        .U16(2000)
                                        .U32(2)
                                        .Points(FileRect(0, 0, 10, 10))
                                        .Points(FileRect(10, 0, 20, 10))
                                        .Get());
    ASSERT_TRUE(sys::ReadPartitions(db, file_.c_str()));
    EXPECT_TRUE(TaskOf(db, floor).PostCastStrip());
    EXPECT_EQ(TaskOf(db, floor).StripWidth(), 2000);
    EXPECT_EQ(TaskOf(db, floor).Paths().size(), 2u);
}

TEST_F(PartitionFileTest, FloorsTheDatabaseDoesNotHoldAreDroppedAndEveryPathOfAFloorIsKept) {
    InDatabase db(nullptr);
    const std::uint64_t floor = AllFloors(db)[0];
    const std::vector<Point2d> two = {{0, 0}, {10, 0}};
    // Three records, of which only the middle one names a floor. The first has a path of its own,
    // so the reader must get past all of its data, not just the handle, to find the second record
    // where it starts.
    PutFile(Path("Partition.data"), Writer()
                                        .Text("Partition-003")
                                        .U32(3)
                                        .U64(0x7777777777)
                                        .U8(1)
                                        .U16(900)
                                        .U32(1)
                                        .Name(L"x")
                                        .Points(FileRect(0, 0, 5, 5))
                                        .U64(floor)
                                        .U8(0)
                                        .U16(800)
                                        .U32(3)
                                        .Name(L"")
                                        .Points({})
                                        .Name(L"two")
                                        .Points(two)
                                        .Name(L"ok")
                                        .Points(FileRect(0, 0, 5, 5))
                                        .U64(1) // the default building, not a floor
                                        .U8(1)
                                        .U16(300)
                                        .U32(0)
                                        .Get());
    ASSERT_TRUE(sys::ReadPartitions(db, file_.c_str()));
    const PartitionTask& t = TaskOf(db, floor);
    // The empty and the two-point paths stay in their places: the square is still the
    // floor's third partition, as the file numbers it.
    ASSERT_EQ(t.Paths().size(), 3u);
    EXPECT_TRUE(t.Paths()[0].points.empty());
    EXPECT_EQ(t.Paths()[1].name, L"two");
    EXPECT_EQ(t.Paths()[1].points, two);
    EXPECT_EQ(t.Paths()[2].name, L"ok");
    // Lies in the 5 by 5 square, which is third in the list. Partitions are numbered from 1 and
    // the unusable paths keep their numbers, so the answer is 3; dropping those paths on reading
    // would make it 1.
    const Point2d inside(2, 2);
    EXPECT_EQ(t.IndexOfPoint(&inside), 3);
    // Only the real floor's three paths: the path named "x" of the unknown handle has not landed
    // on another floor.
    EXPECT_EQ(PathCount(db), 3u);
    EXPECT_TRUE(filetest::Warnings().empty());
}

TEST_F(PartitionFileTest, AMissingOrEmptyFileLeavesNoPartitionsSilently) {
    InDatabase db(nullptr);
    Populate(db);
    // Populate changed only the database, so there is no file in the fresh folder yet. The read
    // counts as a success and still clears the floors.
    EXPECT_TRUE(sys::ReadPartitions(db, file_.c_str()));
    EXPECT_EQ(PathCount(db), 0u);
    PutFile(Path("Partition.data"), {});
    EXPECT_TRUE(sys::ReadPartitions(db, file_.c_str()));
    // Without the mark, a later save may write here without asking the user.
    EXPECT_FALSE(sys::IsKeptFile(file_.c_str()));
    EXPECT_TRUE(filetest::Warnings().empty());
}

// Another kind of file, or one of a newer version, is damage: told with the reason and kept.
TEST_F(PartitionFileTest, AnotherMagicOrANewerVersionIsToldAndKept) {
    InDatabase db(nullptr);
    Populate(db);
    struct Case {
        const char* magic;
        const wchar_t* reason;
    };
    // The first heading differs in one letter of the name, the second only in its version number,
    // and each must be told with its own reason.
    for (const Case& c : {Case{"Partitioz-003", L"文件头不对"}, Case{"Partition-004", L"需要新版程序打开"}}) {
        SCOPED_TRACE(c.magic);
        // Drops the mark left by the previous round, so that the mark checked below can only come
        // from this read.
        sys::ForgetKeptFiles();
        filetest::Warnings().clear();
        // The read of the round before emptied every floor, so a path is put back for this one to
        // remove.
        TaskOf(db, AllFloors(db)[7]).AddPath(FileRect(0, 0, 1, 1), nullptr);
        PutFile(Path("Partition.data"), Writer().Text(c.magic).U32(0).Get());
        EXPECT_FALSE(sys::ReadPartitions(db, file_.c_str()));
        EXPECT_EQ(PathCount(db), 0u);
        EXPECT_TRUE(sys::IsKeptFile(file_.c_str()));
        ASSERT_EQ(filetest::Warnings().size(), 1u);
        EXPECT_NE(filetest::Warnings()[0].find(std::wstring(L"Partition.data无法读取：") + c.reason),
                  std::wstring::npos)
            << filetest::Warnings()[0];
    }
}

// A kept file stays through an edit of the partitions: a save with nothing drawn leaves it
// and asks nothing, one with a partition drawn asks, and only a Yes replaces it, its bytes
// kept beside it first.
TEST_F(PartitionFileTest, AKeptFileIsReplacedOnlyWhenTheUserSaysSo) {
    InDatabase db(nullptr);
    Populate(db);
    // The heading promises three floors and the file ends there, so the read must fail.
    const Bytes damaged = Writer().Text("Partition-003").U32(3).Get();
    PutFile(Path("Partition.data"), damaged);
    EXPECT_FALSE(sys::ReadPartitions(db, file_.c_str()));
    // False means that the caller must not write. The failed read left no partitions, so there is
    // nothing to save and no reason to ask.
    EXPECT_FALSE(sys::MayWritePartitions(db, file_.c_str()));
    EXPECT_TRUE(filetest::Questions().empty());

    TaskOf(db, AllFloors(db)[0]).AddPath(FileRect(0, 0, 5, 5), L"一区");
    EXPECT_FALSE(sys::MayWritePartitions(db, file_.c_str()));
    EXPECT_EQ(filetest::Questions().size(), 1u);
    EXPECT_EQ(FileBytes(Path("Partition.data")), damaged);
    // Answered No: the partitions as they are now are what the next save compares with.
    EXPECT_FALSE(sys::MayWritePartitions(db, file_.c_str()));
    // Still one question in all: the partitions have not changed since the No, so the second call
    // refused without asking again.
    EXPECT_EQ(filetest::Questions().size(), 1u);

    // Another change to the partitions is what makes the next call ask again; without it the Yes
    // set below would never be used.
    TaskOf(db, AllFloors(db)[1]).AddPath(FileRect(0, 0, 5, 5), L"二区");
    app_.answer = IDYES;
    EXPECT_TRUE(sys::MayWritePartitions(db, file_.c_str()));
    EXPECT_EQ(filetest::Questions().size(), 2u);
    EXPECT_EQ(FileBytes(Path("Partition.data.damaged")), damaged);
    // The Yes lifts the mark once the old bytes are stored under the .damaged name, and the save
    // that follows goes through.
    EXPECT_FALSE(sys::IsKeptFile(file_.c_str()));
    // WriteChangedPartitions writes only while this is true, so it has to start out set.
    bool changed = true;
    EXPECT_TRUE(sys::WriteChangedPartitions(db, file_.c_str(), changed));
    EXPECT_NE(FileBytes(Path("Partition.data")), damaged);
}

// Counts that the data cannot hold: the file is refused whole, with a warning.
TEST_F(PartitionFileTest, CountsBeyondTheDataLeaveEveryFloorWithoutPartitions) {
    InDatabase db(nullptr);
    const std::uint64_t floor = AllFloors(db)[0];
    // In order: a floor count, a path count and two point counts far too large, then two floors
    // announced with one present, and four points announced with none. 0x80000000 is negative as a
    // signed 32-bit number, and multiplied by 16 bytes a point it wraps to 0 in 32 bits, so a size
    // check done in 32 bits would let it pass. 0xFFFFFFFF is -1 when signed.
    const Bytes files[] = {
        Writer().Text("Partition-003").U32(0x80000000u).U64(floor).U8(0).U16(800).U32(0).Get(),
        Writer()
            .Text("Partition-003")
            .U32(1)
            .U64(floor)
            .U8(0)
            .U16(800)
            .U32(0x80000000u)
            .Name(L"")
            .U32(0)
            .Get(),
        Writer()
            .Text("Partition-003")
            .U32(1)
            .U64(floor)
            .U8(0)
            .U16(800)
            .U32(1)
            .Name(L"")
            .U32(0x80000000u)
            .Get(),
        Writer()
            .Text("Partition-003")
            .U32(1)
            .U64(floor)
            .U8(0)
            .U16(800)
            .U32(1)
            .Name(L"")
            .U32(0xFFFFFFFFu)
            .Get(),
        Writer()
            .Text("Partition-003")
            .U32(2)
            .U64(floor)
            .U8(0)
            .U16(800)
            .U32(1)
            .Name(L"")
            .Points(FileRect(0, 0, 1, 1))
            .Get(),
        Writer().Text("Partition-003").U32(1).U64(floor).U8(0).U16(800).U32(1).Name(L"").U32(4).Get(),
    };
    for (const Bytes& bytes : files) {
        // Another file's partitions are there before the read.
        TaskOf(db, AllFloors(db)[1]).AddPath(FileRect(0, 0, 1, 1), nullptr);
        // Warnings and marks are reset per file, so that the single warning expected below belongs
        // to this read.
        filetest::Warnings().clear();
        sys::ForgetKeptFiles();
        PutFile(Path("Partition.data"), bytes);
        EXPECT_FALSE(sys::ReadPartitions(db, file_.c_str()));
        // This also covers the fifth file, whose first floor is complete: a floor read before the
        // damage is reached must not be kept.
        EXPECT_EQ(PathCount(db), 0u);
        EXPECT_EQ(filetest::Warnings().size(), 1u);
    }
}

TEST_F(PartitionFileTest, AFileCutAtAnyByteIsRefusedWhole) {
    InDatabase db(nullptr);
    Populate(db);
    ASSERT_TRUE(sys::WritePartitions(db, file_.c_str()));
    const Bytes whole = FileBytes(Path("Partition.data"));
    // Stops one byte short of the whole file, since the full length is the one that reads well. A
    // cut of 14, for example, leaves the heading and one byte of the floor count.
    for (std::size_t cut = 0; cut < whole.size(); ++cut) {
        PutFile(Path("Partition.data"),
                Bytes(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut)));
        filetest::Warnings().clear();
        sys::ForgetKeptFiles();
        // An empty file is a missing one; any other cut is told: cut short, or where a count
        // was read whole, more records than bytes.
        EXPECT_EQ(sys::ReadPartitions(db, file_.c_str()), cut == 0) << cut;
        // The first round clears what Populate drew. From then on the floors are empty before each
        // read, so a count above 0 would mean that a cut file had left some of its floors behind.
        EXPECT_EQ(PathCount(db), 0u) << cut;
        // An ASSERT, because the check below takes the first warning and must not run on an empty
        // list.
        ASSERT_EQ(filetest::Warnings().size(), cut == 0 ? 0u : 1u) << cut;
        if (cut != 0)
            EXPECT_TRUE(filetest::Warnings()[0].find(L"文件不完整") != std::wstring::npos ||
                        filetest::Warnings()[0].find(L"记录数超出文件长度") != std::wstring::npos)
                << cut;
    }
}

TEST_F(PartitionFileTest, DegeneratePathsAreKeptAndPassedOverByTheEdgeSearch) {
    // Point counts 0 and 2 in a well-formed file: both paths are kept in their places. An
    // edge search passes over them, and a point search finds nothing off their points.
    InDatabase db(nullptr);
    const std::uint64_t floor = AllFloors(db)[0];
    // One path without points and one with two, below the three that kMinPathPoints asks for.
    PutFile(Path("Partition.data"), Writer()
                                        .Text("Partition-003")
                                        .U32(1)
                                        .U64(floor)
                                        .U8(1)
                                        .U16(800)
                                        .U32(2)
                                        .Name(L"")
                                        .Points({})
                                        .Name(L"")
                                        .Points({{0, 0}, {100, 100}})
                                        .Get());
    ASSERT_TRUE(sys::ReadPartitions(db, file_.c_str()));
    const PartitionTask& t = TaskOf(db, floor);
    EXPECT_EQ(t.Paths().size(), 2u);
    // p and q both lie on the line from (0, 0) to (100, 100), so an answer of 0 for that edge
    // shows that the two-point path was passed over and not just missed. The point away lies off
    // that line.
    const Point2d p(50, 50), q(60, 60), away(50, 0);
    const sys::PolyVertex v(p);
    EXPECT_EQ(t.IndexOfPoint(&away), 0);
    EXPECT_EQ(t.IndexOfEdge(&v, &q), 0);
}

TEST_F(PartitionFileTest, NonFiniteCoordinatesLoadAndAnswerWithoutHarm) {
    InDatabase db(nullptr);
    const std::uint64_t floor = AllFloors(db)[0];
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // A path with NaN in every point, then one with infinite corners, then an ordinary square, so
    // that the searches have to get through the first two to reach the third.
    PutFile(Path("Partition.data"), Writer()
                                        .Text("Partition-003")
                                        .U32(1)
                                        .U64(floor)
                                        .U8(1)
                                        .U16(800)
                                        .U32(3)
                                        .Name(L"")
                                        .Points({{nan, 0}, {10, nan}, {nan, nan}})
                                        .Name(L"")
                                        .Points({{-inf, -inf}, {inf, -inf}, {inf, inf}, {-inf, inf}})
                                        .Name(L"")
                                        .Points(FileRect(0, 0, 6000, 6000))
                                        .Get());
    ASSERT_TRUE(sys::ReadPartitions(db, file_.c_str()));
    const PartitionTask& t = TaskOf(db, floor);
    ASSERT_EQ(t.Paths().size(), 3u);
    // A point inside the square, one left of it and one with a NaN x. The results are not
    // compared: what is tested is that each call returns.
    for (const Point2d& p : {Point2d(100, 100), Point2d(-100, 100), Point2d(nan, 1)}) {
        t.IndexOfPoint(&p);
        // 0 gives a straight edge and 0.5 an arc, so both kinds of edge search meet these paths.
        for (const float bulge : {0.0f, 0.5f}) {
            const sys::PolyVertex v(p, bulge);
            // From (100, 100) the edge ends at (7100, 110), beyond the square's right side at
            // 6000; from (-100, 100) it crosses the square from side to side. A NaN x stays NaN.
            const Point2d q(p.x + 7000, p.y + 10);
            t.IndexOfEdge(&v, &q);
        }
    }
    std::vector<sys::PartitionEdge> edges;
    sys::CollectPartitionEdges(t, edges);
}

// Runs the test below once for each entry of kSaveFaults, with the folder and Populate of the
// plain fixture.
class PartitionSaveFault : public PartitionFileTest,
                           public testing::WithParamInterface<filetest::FaultCase> {};

TEST_P(PartitionSaveFault, FailsKeepsTheOldFileAndKeepsTheChangeMarked) {
    InDatabase db(nullptr);
    // Saved before any fault is set, so that there is a good old file to lose. Populate then adds
    // partitions on other floors, which makes the new contents differ from the old bytes.
    TaskOf(db, AllFloors(db)[3]).AddPath(FileRect(0, 0, 1, 1), L"旧");
    ASSERT_TRUE(sys::WritePartitions(db, file_.c_str()));
    const Bytes old = FileBytes(Path("Partition.data"));
    Populate(db);

    bool changed = true;
    // Stays in force over both saves below, the direct one and the one that depends on the change
    // mark.
    PlatformSetFileFault(GetParam().ops, GetParam().error, GetParam().budget);
    EXPECT_FALSE(sys::WritePartitions(db, file_.c_str()));
    EXPECT_FALSE(sys::WriteChangedPartitions(db, file_.c_str(), changed));
    PlatformSetFileFault(0, 0, 0);
    EXPECT_TRUE(changed);
    EXPECT_EQ(FileBytes(Path("Partition.data")), old);
    // The file must be alone in the folder: a failed save may not leave a partly written file
    // beside it.
    EXPECT_EQ(Listing(), std::vector<std::string>{"Partition.data"});

    // The next save writes the change and only then clears the mark.
    EXPECT_TRUE(sys::WriteChangedPartitions(db, file_.c_str(), changed));
    EXPECT_FALSE(changed);
    EXPECT_NE(FileBytes(Path("Partition.data")), old);
    // Nothing to do once clean, even when the disk would fail.
    PlatformSetFileFault(PLATFORM_FAULT_CREATE, ERROR_ACCESS_DENIED, 0);
    // Creating a file would fail now, so a result of true shows that a clear mark makes the call
    // return without trying to write.
    EXPECT_TRUE(sys::WriteChangedPartitions(db, file_.c_str(), changed));
}

INSTANTIATE_TEST_SUITE_P(Faults, PartitionSaveFault, testing::ValuesIn(filetest::kSaveFaults),
                         [](const testing::TestParamInfo<filetest::FaultCase>& info) {
                             // gtest appends this to the test's name, so a failing case shows up
                             // as DiskFullAtOnce or RenameFails instead of a number. It accepts
                             // only letters, digits and underscores there, and each name must be
                             // unique.
                             return std::string(info.param.name);
                         });

} // namespace
