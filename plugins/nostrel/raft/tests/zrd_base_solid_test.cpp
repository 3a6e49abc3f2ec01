// The stored concrete solid: its record, what a solid read back keeps of its planes, the
// overlap that makes "ADDTONG" replace it, and its name row.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/nostrel/raft/zrd_base_solid.h"
#include "plugins/nostrel/raft/zrd_catch.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/entity/draw_prefetch.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/solid/solid2.h"
#include "tolvek/sys/stream/file_stream.h"

namespace nostrel {
namespace {

// Writes the solid into a fresh stream and copies the bytes out, since the stream's buffer goes
// when the function returns. The tests compare these bytes to see whether two solids hold the same
// recorded content.
std::vector<std::uint8_t> Saved(const ZrdBaseSolid& solid) {
    sys::FileStream s;
    solid.Write(&s);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

// Puts the bytes into a stream and reads the solid from the start. Whatever Read throws passes
// through to the caller, which the test of refused records relies on.
void Load(const std::vector<std::uint8_t>& bytes, ZrdBaseSolid& solid) {
    sys::FileStream s;
    if (!bytes.empty()) s.sys::MemoryStream::Write(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    // Writing leaves the position behind the last byte, so without going back Read would start at
    // the end of the record.
    s.Seek(0);
    solid.Read(&s);
}

std::vector<sys::Point2d> Square(double x0, double y0, double size) {
    return {{x0, y0}, {x0 + size, y0}, {x0 + size, y0 + size}, {x0, y0 + size}};
}

// Uses one square for both ends of the prism and again as the single plan polygon, so the plan and
// the faces describe the same box: two ends and four sides, six faces.
ZrdBaseSolid BoxSolid(double x0, const wchar_t* name) {
    const std::vector<sys::Point2d> square = Square(x0, 0, 1000);
    sys::Solid2 prism;
    prism.BuildPrism(square.data(), square.data(), 4, -1000, 1000, 0);
    return ZrdBaseSolid(name, prism.Faces(), {square});
}

TEST(ConcreteSolidRecord, ReadsBackWithTheNormalsAndSavesTheSameBytes) {
    const ZrdBaseSolid solid = BoxSolid(0, L"JCTong1");
    ASSERT_EQ(solid.faces.size(), 6u);
    const std::vector<std::uint8_t> bytes = Saved(solid);
    // The record starts with its version, 0 here; the test of refused records raises this byte to
    // 1 to make a newer one.
    EXPECT_EQ(bytes.at(0), 0);
    ZrdBaseSolid back;
    Load(bytes, back);
    EXPECT_TRUE(solid.IsEqual(&back));
    EXPECT_EQ(back.name, L"JCTong1");
    for (std::size_t i = 0; i < back.faces.size(); ++i) {
        EXPECT_EQ(back.faces[i].plane.normal, solid.faces[i].plane.normal);
        // The plane's d comes back as 0 wherever the solid stands, so after reading it can't serve
        // as a distance; the normal alone is restored.
        EXPECT_EQ(back.faces[i].plane.d, 0.0);
    }
    EXPECT_EQ(Saved(back), bytes);
}

TEST(ConcreteSolidRecord, ANewerOrTruncatedRecordIsRefusedAndLeavesTheSolidAsItWas) {
    std::vector<std::uint8_t> newer = Saved(BoxSolid(0, L"A"));
    newer[0] = 1;
    std::vector<std::uint8_t> truncated = Saved(BoxSolid(0, L"A"));
    // Cutting the tail lets Read get through most of the record before it fails, so a Read that
    // fills the solid as it goes would leave it half changed.
    truncated.resize(truncated.size() - 5);
    for (const auto& bytes : {newer, truncated}) {
        // The target has another name and another place than the record, so a field taken over
        // before the throw would show in the saved bytes.
        ZrdBaseSolid solid = BoxSolid(5000, L"B");
        const std::vector<std::uint8_t> before = Saved(solid);
        EXPECT_ANY_THROW(Load(bytes, solid));
        EXPECT_EQ(Saved(solid), before);
    }
}

TEST(ConcreteSolidOverlap, TouchingIsNoOverlapAnyPositiveAreaIs) {
    const ZrdBaseSolid old = BoxSolid(0, L"old");
    // The old solid covers x from 0 to 1000, and this square begins at 1000: they share an edge,
    // whose area is 0.
    EXPECT_FALSE(old.OverlapsPolygons({Square(1000, 0, 1000)}));
    // Starting at 999 leaves a common strip 1 wide and 1000 high, an area of 1000, which is enough
    // to count.
    EXPECT_TRUE(old.OverlapsPolygons({Square(999, 0, 1000)}));
    EXPECT_FALSE(old.OverlapsPolygons({Square(5000, 0, 1000)}));
}

TEST(ConcreteSolidCopy, CloneNameRowAndLayer) {
    ZrdBaseSolid solid = BoxSolid(0, L"A");
    ZrdBaseSolid copy;
    solid.Clone(&copy);
    EXPECT_TRUE(solid.IsEqual(&copy));
    ZrdCatch pit;
    try {
        // A target of another class is refused by throwing a plain text, so the handler has to
        // catch const char*, not an exception class.
        solid.Clone(&pit);
        ADD_FAILURE() << "no throw";
    } catch (const char* text) {
        EXPECT_STREQ(text, "ZrdBaseSolid err !");
    }
    sys::Variant name = sys::Variant::FromString(L"JC9");
    EXPECT_TRUE(solid.SetProperty(L"编号", &name));
    EXPECT_EQ(solid.name, L"JC9");
    sys::Variant colour = sys::Variant::FromString(L"1");
    // A row the solid doesn't know gives false, which tells the caller that the value was not
    // taken.
    EXPECT_FALSE(solid.SetProperty(L"颜色", &colour));
    // The copy still carries the name A, so the changed name is enough to make the two unequal.
    EXPECT_FALSE(solid.IsEqual(&copy));
    EXPECT_EQ(solid.Layer(), 4);
}

// The floor loops' prefetch reads of a solid only the plan polygons it holds: none, one, or
// three (of which it asks for two), each list held without spare room, in both modes and at
// both steps.
TEST(ConcreteSolidDrawing, ThePrefetchReadsNoPolygonTheSolidDoesNotHold) {
    ZrdBaseSolid solid = BoxSolid(0, L"A");
    for (const std::size_t count : {0u, 1u, 3u}) {
        solid.planPolygons.assign(count, Square(0, 0, 1000));
        // Without spare capacity a read behind the last polygon leaves the allocation, where a
        // memory checker can report it; inside spare room it could pass unnoticed.
        solid.planPolygons.shrink_to_fit();
        for (const int mode : {0, 1})
            for (const int step : {sys::kPrefetchOwnBlocks, sys::kPrefetchTheirBlocks})
                ZrdBaseSolid::PrefetchDrawing(solid, mode, step);
        drawtest::RecordingSink plan;
        solid.WorldDraw(&plan, 0);
        // One outline for each polygon shows that the list is still whole after the prefetch
        // calls.
        EXPECT_EQ(plan.CallsOf("DrawPolyline").size(), count);
    }
}

} // namespace
} // namespace nostrel

namespace nostrel {
namespace {

TEST(ConcreteSolidDrawing, PlanPolygonsFilledFacesShadedWithTheLastMarked) {
    ZrdBaseSolid solid = BoxSolid(0, L"A");
    drawtest::RecordingSink plan;
    solid.WorldDraw(&plan, 0);
    EXPECT_EQ(plan.CallsOf("DrawPolyline").size(), 1u);
    EXPECT_EQ(plan.CallsOf("FillPolygon2d").size(), 1u);
    drawtest::RecordingSink shaded;
    // The mode of the sink chooses the drawing: 1 asks for the shaded faces, while the recorder's
    // initial mode above gave the plan.
    shaded.mode = 1;
    solid.WorldDraw(&shaded, 0);
    const auto flags = shaded.CallsOf("SetFaceFlags");
    ASSERT_EQ(flags.size(), 6u);
    int vertical = 0;
    for (const auto& call : flags)
        vertical += (static_cast<int>(call.args.at(0)) & 1);
    // Bit 1 of the flags marks an upright face: the four sides of the box have it, the two ends
    // don't.
    EXPECT_EQ(vertical, 4);
    // Bit 128 belongs to the last face, so the order in which the faces are sent matters.
    EXPECT_EQ(static_cast<int>(flags.back().args.at(0)) & 128, 128);
}

} // namespace
} // namespace nostrel
