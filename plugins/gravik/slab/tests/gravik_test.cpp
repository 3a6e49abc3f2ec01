// The slab member: its stored record in the current version and the older ones the reader
// still takes, a newer one refused; copy and comparison; the host's queries; the property
// rows and their edits; the grips.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/gravik/common/display_switches.h"
#include "plugins/gravik/common/tests/slab_host.h"
#include "plugins/gravik/chairs/zma_deng.h"
#include "plugins/gravik/slab/gravik.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/grip_array.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/stream/file_stream.h"

namespace gravik {
namespace {

using testing::SlabHost;

// The bytes of a slab's record, the version first. Tests patch or shorten them before loading, or
// compare two records byte for byte.
std::vector<std::uint8_t> Saved(const Gravik& slab) {
    sys::FileStream s;
    slab.Write(&s);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

void Load(const std::vector<std::uint8_t>& bytes, Gravik& slab) {
    sys::FileStream s;
    // The qualified call picks the base class's Write, which puts the bytes in as they are, with
    // no field encoding. Writing leaves the position at the end, hence the Seek before reading.
    s.sys::MemoryStream::Write(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    s.Seek(0);
    slab.Read(&s);
}

// An older record built field by field.
class Record {
public:
    // Each method writes one field and returns the record, so a chain of calls reads in the order
    // of the stored bytes.
    Record& Byte(int v) { return s_.WriteByte(v), *this; }
    Record& VarU(std::uint32_t v) { return s_.WriteVarUInt(v), *this; }
    Record& Text(const wchar_t* t) { return s_.WriteWString(t), *this; }
    Record& I32(std::int32_t v) { return s_.WriteInt32(v), *this; }
    Record& F(float v) { return s_.WriteFloat(v), *this; }
    Record& Point(double x, double y) { return s_.WriteDouble(x), s_.WriteDouble(y), *this; }
    // Number "B7", offset -50, thickness 120, the unit square of 1000 without bulges.
    Record& Head(int version) {
        // The order is version, number, top offset, thickness, vertex count, bulge flag, points.
        // The flag is 0, so no bulges follow the points and the next field comes straight after
        // them.
        Byte(version).Text(L"B7").I32(-50).VarU(120).VarU(4).Byte(0);
        return Point(0, 0).Point(1000, 0).Point(1000, 1000).Point(0, 1000);
    }
    std::vector<std::uint8_t> Bytes() const { return std::vector<std::uint8_t>(s_.Data(), s_.Data() + s_.Size()); }

private:
    sys::FileStream s_;
};

// Corners run from the origin along +x and then up. Edge k goes from vertex k to the next, so a
// bulge set on vertex 2 bends the top side.
std::vector<sys::PolyVertex> Square(double size) {
    return {sys::PolyVertex(0, 0), sys::PolyVertex(size, 0), sys::PolyVertex(size, size), sys::PolyVertex(0, size)};
}

class SlabRecord : public ::testing::Test {
protected:
    // Loading a record can also set the module-wide display switches, so they are put back to
    // their defaults to keep one test from colouring the next.
    void TearDown() override { ModuleDisplaySwitches() = DisplaySwitches{}; }
};

TEST_F(SlabRecord, TheCurrentVersionComesBackWhole) {
    Gravik slab;
    std::vector<sys::PolyVertex> outline = Square(2000);
    outline[1].bulge = 0.25f;
    slab.SetOutline(outline);
    slab.SetNumber(L"B12");
    slab.SetThickness(130);
    slab.SetTopOffset(-50);
    slab.Openings().push_back({sys::PolyVertex(sys::Point2d(500, 500), 150.0f)});
    slab.Openings().push_back({sys::PolyVertex(900, 900), sys::PolyVertex(1100, 900), sys::PolyVertex(1000, 1100)});
    slab.SetLayer(3);
    slab.SetLocked(true);
    const std::vector<std::uint8_t> bytes = Saved(slab);
    // 10 is the version that Write puts out.
    EXPECT_EQ(bytes[0], 10);
    Gravik back;
    Load(bytes, back);
    EXPECT_TRUE(back.IsEqual(&slab));
    // IsEqual doesn't compare the lock, as the clone test shows, so the lock needs a check of its
    // own.
    EXPECT_TRUE(back.IsLocked());
    EXPECT_EQ(back.Layer(), 3);
    EXPECT_EQ(back.Outline()[1].bulge, 0.25f);
    ASSERT_EQ(back.Openings().size(), 2u);
    EXPECT_EQ(back.Openings()[0][0].bulge, 150.0f) << "a circle's radius";
    // Saving the loaded slab again must give the same bytes, which also covers stored fields that
    // IsEqual passes over.
    EXPECT_EQ(Saved(back), bytes);
}

TEST_F(SlabRecord, AStraightOutlineWritesNoBulgesButOpeningsAlwaysDo) {
    Gravik slab;
    const std::size_t plain = Saved(slab).size();
    std::vector<sys::PolyVertex> outline = slab.Outline();
    outline[0].bulge = 0.5f;
    slab.SetOutline(outline);
    // One curved edge is enough for a bulge to be written for all four vertices: 4 floats, 16
    // bytes more.
    EXPECT_EQ(Saved(slab).size(), plain + 4 * sizeof(float));
    Gravik withOpening;
    withOpening.Openings().push_back({sys::PolyVertex(1, 1), sys::PolyVertex(2, 1), sys::PolyVertex(2, 2)});
    // The opening adds one byte for its vertex count and, per vertex, two doubles and a float: 1 +
    // 3 * 20 = 61 bytes. The count of openings takes one byte for 0 as well as for 1.
    EXPECT_EQ(Saved(withOpening).size(), plain + 1 + 3 * (16 + 4));
}

TEST_F(SlabRecord, TheLabelOffsetTravelsAsFloats) {
    Gravik slab;
    // Index -1 is the label's grip, so the drag moves the label and not a vertex.
    sys::Grip label(sys::Point3d(), -1);
    sys::GripDragData drag;
    drag.offset = sys::Point3d(0.3, 0, 0);
    slab.MoveGrip(&label, drag, false, true);
    Gravik back;
    Load(Saved(slab), back);
    // 0.3 has no exact binary form, and its float and double roundings differ. The exact
    // comparison with 0.3f holds only if the value has passed through a float.
    EXPECT_EQ(back.LabelOffset().x, static_cast<double>(0.3f));
}

TEST_F(SlabRecord, VersionSixDropsItsTwoTexts) {
    Record r;
    // After the head come the lowered byte, the two label offset floats, four single bytes and the
    // two texts. There are no openings and no layer in this version.
    r.Head(6).Byte(1).F(10).F(20).Byte(0).Byte(0).Byte(0).Byte(1).Text(L"x").Text(L"yy");
    Gravik slab;
    // A layer set beforehand shows whether the reader touches it.
    slab.SetLayer(4);
    Load(r.Bytes(), slab);
    EXPECT_EQ(slab.Number(), L"B7");
    EXPECT_EQ(slab.TopOffset(), -50);
    EXPECT_EQ(slab.Thickness(), 120);
    EXPECT_TRUE(slab.Lowered());
    EXPECT_EQ(slab.LabelOffset().x, 10.0);
    EXPECT_TRUE(slab.Openings().empty());
    EXPECT_EQ(slab.Layer(), 4) << "older than 7 leaves the layer";
    EXPECT_FALSE(ModuleDisplaySwitches().ShowBarLayoutLines);
    EXPECT_TRUE(ModuleDisplaySwitches().ShowSlabGrid);
    // The middle of the 1000 wide square. The stored label offset of 10 isn't part of this point.
    EXPECT_EQ(slab.LabelPoint().x, 500.0) << "recomputed from the outline";
}

TEST_F(SlabRecord, VersionEightSetsLayerOneAndNineReadsIt) {
    for (int version : {8, 9}) {
        Record r;
        r.Head(version).Byte(0).F(0).F(0).Byte(0).Byte(0).Byte(1).Byte(0);
        // One opening of one vertex, so a circle about (300,300) with radius 100. Openings carry a
        // bulge even though the outline's flag is 0.
        r.VarU(1).VarU(1).Point(300, 300).F(100);
        // Version 9 adds the layer as its last byte. Neither version holds a lock byte, and the
        // slab comes out unlocked.
        if (version == 9) r.Byte(7);
        Gravik slab;
        // The slab starts on layer 4, so both 1 and 7 can only have been put there by the reader.
        slab.SetLayer(4);
        Load(r.Bytes(), slab);
        EXPECT_EQ(slab.Layer(), version == 8 ? 1 : 7) << version;
        ASSERT_EQ(slab.Openings().size(), 1u);
        EXPECT_EQ(slab.Openings()[0][0].bulge, 100.0f);
        EXPECT_FALSE(slab.IsLocked());
    }
}

TEST_F(SlabRecord, OnlyALockByteOfOneLocks) {
    std::vector<std::uint8_t> bytes = Saved(Gravik());
    // The lock is the last byte of the record; a value other than 1 is read as unlocked, not as an
    // error.
    bytes.back() = 2;
    Gravik slab;
    Load(bytes, slab);
    EXPECT_FALSE(slab.IsLocked());
}

TEST_F(SlabRecord, ANewerRecordIsRefusedAndTheSlabKeptAsItWas) {
    std::vector<std::uint8_t> bytes = Saved(Gravik());
    // One past the version that Write puts out. The refusal is a thrown const char*, which the
    // caller has to catch.
    bytes[0] = 11;
    Gravik slab;
    slab.SetNumber(L"keep");
    EXPECT_THROW(Load(bytes, slab), const char*);
    EXPECT_EQ(slab.Number(), L"keep");
}

TEST_F(SlabRecord, ARecordThatBreaksOffLeavesTheSlab) {
    Gravik stored;
    stored.SetNumber(L"B3");
    std::vector<std::uint8_t> bytes = Saved(stored);
    // The break comes near the end of the record, after the number. The old number survives only
    // if the reader hands nothing to the slab until the whole record has been read.
    bytes.resize(bytes.size() - 6);
    Gravik slab;
    slab.SetNumber(L"keep");
    EXPECT_THROW(Load(bytes, slab), const char*);
    EXPECT_EQ(slab.Number(), L"keep");
    EXPECT_EQ(slab.Outline().size(), 4u);
}

TEST(SlabCopy, CloneCopiesAllButTheLockAndRefusesOtherClasses) {
    // The temporary vector lives until the end of this declaration, long enough for the
    // constructor to take its points.
    Gravik slab(std::vector<sys::Point2d>{{0, 0}, {10, 0}, {0, 10}}.data(), 3, true);
    slab.SetNumber(L"B1");
    slab.SetLocked(true);
    std::unique_ptr<sys::HandledObject> copy(slab.Clone(nullptr));
    EXPECT_TRUE(copy->IsEqual(&slab));
    EXPECT_FALSE(static_cast<Gravik*>(copy.get())->IsLocked());
    // Cloning a slab onto itself hands back the same object.
    EXPECT_EQ(slab.Clone(&slab), &slab);
    ZMaDeng chairs;
    // A target of another class is refused with a thrown const char*.
    EXPECT_THROW(slab.Clone(&chairs), const char*);
    // Adding an opening to the copy must leave the original alone; the two then differ, which
    // shows that the openings aren't shared.
    static_cast<Gravik*>(copy.get())->Openings().push_back({sys::PolyVertex(1, 1)});
    EXPECT_FALSE(copy->IsEqual(&slab));
    EXPECT_FALSE(slab.IsEqual(nullptr));
}

TEST(SlabQueries, TheHostAsksItsOutlineLevelsAndThickness) {
    SlabHost host;
    host.Floor().bottomElevation = 6000;
    Gravik slab;
    slab.SetBlockHandle(SlabHost::kFloor);
    slab.SetThickness(120);
    slab.SetTopOffset(-50);
    slab.Openings().push_back({sys::PolyVertex(1, 1), sys::PolyVertex(2, 1), sys::PolyVertex(2, 2)});
    std::int32_t levels[2] = {};
    // The key decides what the pointer is taken for: two levels for 1, a list of outlines for 4,
    // one whole number for 5, a byte for 1002. The caller has to pass storage of the matching
    // type; an unknown key such as 6 returns false.
    ASSERT_TRUE(slab.GetProperty(1, levels));
    // The floor's top is its bottom elevation of 6000 plus a height of 3000; the offset of -50
    // gives 8950, and the thickness of 120 taken off gives 8830.
    EXPECT_EQ(levels[0], 8950);
    EXPECT_EQ(levels[1], 8830);
    std::vector<std::vector<sys::PolyVertex>> outlines;
    ASSERT_TRUE(slab.GetProperty(4, &outlines));
    ASSERT_EQ(outlines.size(), 1u) << "only the outline, not the openings";
    EXPECT_EQ(outlines[0].size(), 4u);
    std::int32_t thickness = 0;
    ASSERT_TRUE(slab.GetProperty(5, &thickness));
    EXPECT_EQ(thickness, 120);
    std::uint8_t grade = 0;
    ASSERT_TRUE(slab.GetProperty(1002, &grade));
    EXPECT_EQ(grade, 30);
    EXPECT_FALSE(slab.GetProperty(6, &thickness));
}

class Rows final : public sys::EntityPropertyList {
public:
    struct Row {
        std::wstring category, name, value;
    };
    std::vector<Row> rows;
    void Add(const wchar_t* category, const wchar_t* name, const sys::Variant* value, const wchar_t*,
             const wchar_t*) override {
        // GetString gives null for a value that isn't text; the row then shows the whole number,
        // as it does for the thickness.
        const wchar_t* text = value->GetString();
        rows.push_back({category, name, text != nullptr ? text : std::to_wstring(value->ToInt())});
    }
};

TEST(SlabProperties, ThreeRowsAndTheirEdits) {
    SlabHost host;
    // With the floor's height of 3000 its top lies at 3600, the 3.600 shown in the elevation row.
    host.Floor().bottomElevation = 600;
    Gravik slab;
    slab.SetNumber(L"B2");
    slab.SetThickness(120);
    Rows list;
    slab.GetProperties(&list);
    ASSERT_EQ(list.rows.size(), 3u);
    EXPECT_EQ(list.rows[0].name, L"顶标高(m)");
    EXPECT_EQ(list.rows[0].value, L"随层(3.600)");
    EXPECT_EQ(list.rows[1].value, L"B2");
    EXPECT_EQ(list.rows[2].category, L"板");
    EXPECT_EQ(list.rows[2].value, L"120");

    // 板厚 typed into the row: the value's whole number, refused outside 50..2000 (the slab keeps
    // 120), nothing said.
    struct Case {
        const wchar_t* typed;
        bool applied;
        std::int32_t thickness;
    };
    for (const Case c : {Case{L"49", false, 120}, Case{L"2001", false, 120}, Case{L"99999", false, 120},
                         Case{L"abc", false, 120}, Case{L"", false, 120}, Case{L"50", true, 50},
                         Case{L"2000", true, 2000}, Case{L"150.9", true, 150}, Case{L"180mm", true, 180}}) {
        // Back to 120 before each case, so a refused edit can be told from a value left by the
        // case before. Both limits belong to the range, and 150.9 is cut to 150, not rounded.
        slab.SetThickness(120);
        host.app.prompts.clear();
        sys::Variant v = sys::Variant::FromString(c.typed);
        EXPECT_EQ(slab.SetProperty(L"板厚", &v), c.applied) << c.typed;
        EXPECT_EQ(slab.Thickness(), c.thickness) << c.typed;
        EXPECT_TRUE(host.app.prompts.empty()) << c.typed;
    }

    // The text is in metres and the slab stores millimetres: -0.05 becomes -50. The edit also
    // rewrites the variant in the row's own form, with the absolute level 3600 - 50 = 3550 in the
    // bracket.
    sys::Variant elevation = sys::Variant::FromString(L"-0.05");
    EXPECT_TRUE(slab.SetProperty(L"顶标高(m)", &elevation));
    EXPECT_EQ(slab.TopOffset(), -50);
    EXPECT_STREQ(elevation.GetString(), L"-0.050(3.550)");
    // The part before the bracket still matches the current offset, so the bracket decides: 3500 -
    // 3600 = -100.
    sys::Variant absolute = sys::Variant::FromString(L"-0.050(3.500)");
    slab.SetProperty(L"顶标高(m)", &absolute);
    EXPECT_EQ(slab.TopOffset(), -100) << "only the bracketed value was edited";

    // Every text is taken as ParseElevation reads it, nothing said: a text without a number is
    // 0, the floor's top (随层); "-0.1x" reads the current -100, so without a bracket nothing
    // changes; a bracket without a number is the level 0. Only a top past what an int holds,
    // the floor's 3600 added, leaves the offset. Each case starts from -100 (the floor top at
    // 3600).
    for (const auto& [typed, offset] :
         {std::pair{L"abc", 0}, std::pair{L"", 0}, std::pair{L"-0.1x", -100}, std::pair{L"-0.100(abc)", -3600},
          std::pair{L"9999999999", -100}, std::pair{L"随层", 0}, std::pair{L"300", 300}, std::pair{L"0.3", 300},
          std::pair{L"3.55m", 3550}, std::pair{L"-2(1.600)", -2000}, std::pair{L"12", 12}, std::pair{L"9", 9000}}) {
        host.app.prompts.clear();
        slab.SetTopOffset(-100);
        // A small number counts as metres and a larger one as millimetres: 9 gives 9000, while 12
        // stays 12 and 300 stays 300. For "-2(1.600)" both readings agree, since 1600 - 3600 is
        // -2000.
        sys::Variant v = sys::Variant::FromString(typed);
        // The edit reports success even where the offset stays as it was, as with 9999999999.
        EXPECT_TRUE(slab.SetProperty(L"顶标高(m)", &v)) << typed;
        EXPECT_EQ(slab.TopOffset(), offset) << typed;
        EXPECT_TRUE(host.app.prompts.empty()) << typed;
    }

    sys::Variant number = sys::Variant::FromString(L"B9");
    EXPECT_TRUE(slab.SetProperty(L"编号", &number));
    EXPECT_EQ(slab.Number(), L"B9");
}

// Collects the grips a slab offers, in order. A grip passed to AddReadyGrip belongs to this list
// from then on and is deleted with it; AddGrip builds its own from the point and index.
class Grips final : public sys::GripArray {
public:
    std::vector<std::unique_ptr<sys::Grip>> grips;
    sys::GripRecord* AddGrip(const sys::Point3d& p, int index) override {
        grips.push_back(std::make_unique<sys::Grip>(p, index));
        return nullptr;
    }
    sys::GripRecord* AddReadyGrip(sys::Grip* grip, int, int) override {
        grips.emplace_back(grip);
        return nullptr;
    }
};

TEST(SlabGrips, LabelVerticesThenArcs) {
    Gravik slab;
    std::vector<sys::PolyVertex> outline = Square(1000);
    outline[2].bulge = 0.5f;
    slab.SetOutline(outline);
    Grips g;
    slab.GetGrips(&g);
    // The label, four vertices and one arc; a straight edge offers no grip of its own.
    ASSERT_EQ(g.grips.size(), 6u);
    EXPECT_EQ(g.grips[0]->Index(), -1);
    EXPECT_EQ(g.grips[3]->Index(), 2);
    // An arc's index is the vertex count plus its edge: 4 + 2 = 6. MoveGrip needs this to tell
    // arcs from vertices.
    EXPECT_EQ(g.grips[5]->Index(), 6) << "the arc of edge 2 after the four vertices";
    sys::Point3d mid;
    g.grips[5]->Position(mid);
    EXPECT_NEAR(mid.x, 500.0, 1e-9);
    // The arc's height is bulge * chord / 2 = 0.5 * 1000 / 2 = 250, added to the edge's y of 1000.
    EXPECT_NEAR(mid.y, 1250.0, 1e-9) << "a positive bulge bends to the right of 2→3";

    sys::GripDragData drag;
    // 250 further out makes the height 500, half the chord: a semicircle, whose bulge is 1.
    drag.offset = sys::Point3d(0, 250, 0);
    slab.MoveGrip(g.grips[5].get(), drag, false, true);
    EXPECT_NEAR(slab.Outline()[2].bulge, 1.0f, 1e-6);
}

TEST(SlabGrips, AVertexMovedOntoItsNeighboursLineIsDroppedAndArcsStraightened) {
    Gravik slab;
    std::vector<sys::PolyVertex> outline = {sys::PolyVertex(0, 0), sys::PolyVertex(500, 100),
                                            sys::PolyVertex(1000, 0), sys::PolyVertex(1000, 1000),
                                            sys::PolyVertex(0, 1000)};
    outline[3].bulge = 0.3f;
    slab.SetOutline(outline);
    sys::Grip vertex(sys::Point3d(500, 100, 0), 1);
    sys::GripDragData drag;
    // The vertex lands at (500,1), one unit off the line between its neighbours. It is still
    // dropped, so the test for lying on the line has a tolerance.
    drag.offset = sys::Point3d(0, -99, 0);
    slab.MoveGrip(&vertex, drag, false, true);
    ASSERT_EQ(slab.Outline().size(), 4u);
    // The arc on the far edge, which the drag didn't touch, is straightened as well.
    for (const sys::PolyVertex& v : slab.Outline()) EXPECT_EQ(v.bulge, 0.0f);
    EXPECT_EQ(slab.LabelPoint().x, 500.0);
}

TEST(SlabGrips, AddGripInsertsOnTheNearestEdge) {
    Gravik slab;
    slab.SetOutline(Square(1000));
    // The point lies on the right side, between vertices 1 and 2. The returned grip belongs to the
    // caller, hence the unique_ptr.
    std::unique_ptr<sys::Grip> grip(slab.AddGrip(sys::Point3d(1000, 400, 0)));
    ASSERT_EQ(slab.Outline().size(), 5u);
    // The new vertex takes index 2, and the former vertices 2 and 3 move up by one.
    EXPECT_EQ(grip->Index(), 2) << "before vertex 2, on the edge 1→2";
    EXPECT_EQ(slab.Outline()[2].point, sys::Point2d(1000, 400));
    EXPECT_EQ(slab.SupportedEdits(), 128);
}

TEST(SlabAttributes, TheNumberLosesItsFirstPlus) {
    Gravik slab;
    // The text has two pluses, so that the test can tell removing the first from removing both.
    SetSlabAttributes(slab, L"B1+#+", 110, -30);
    EXPECT_EQ(slab.Number(), L"B1#+");
    EXPECT_EQ(slab.Thickness(), 110);
    EXPECT_EQ(slab.TopOffset(), -30);
}

} // namespace
} // namespace gravik
