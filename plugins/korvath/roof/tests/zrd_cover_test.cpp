#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "plugins/korvath/commands/draw/tests/draw_host.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/roof/cover_rebar_entity.h"
#include "plugins/korvath/roof/roof_member_cache.h"
#include "plugins/korvath/roof/zrd_cover.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/entity/grip.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/stream/file_stream.h"

namespace korvath {
namespace {

// Cover bars over a beam along x from 0 to 3000, its left side at y -150 and its right side
// at 150 (the bar direction is the support direction turned left, +y), 1000 beyond each side,
// hooks 120.
ZrdCover OverBeam() {
    return ZrdCover(RoofCoverBarSet{}, {0, 0}, {3000, 0}, {1500, -150}, {1500, 150}, 120, 120);
}

TEST(ZrdCover, SideLengthGripRoundsToTensAndAtLeast100) {
    struct Case {
        double drag;
        int length;
    } const cases[] = {{1234, 1230}, {1235, 1240}, {60, 100}, {1239.9, 1240}};
    for (const Case& c : cases) {
        ZrdCover cover = OverBeam();
        // The left length is measured outward (towards -y) from the left side.
        cover.MoveGripTo(3, sys::Point2d(1500, -150 - c.drag));
        EXPECT_EQ(cover.barSettings.leftLength, c.length) << c.drag;
    }
    ZrdCover cover = OverBeam();
    cover.MoveGripTo(1, sys::Point2d(5000, 0));
    EXPECT_DOUBLE_EQ(cover.supportLine.front().x, 2800) << "one spacing is left";
}

TEST(ZrdCover, RecordPropertiesAndOneSided) {
    ZrdCover cover = OverBeam();
    cover.rebarIds = {4};
    sys::FileStream s;
    cover.Write(&s);
    s.Seek(0);
    ZrdCover back;
    back.Read(&s);
    EXPECT_TRUE(back.IsEqual(&cover));
    std::vector<std::uint8_t> bytes(s.Data(), s.Data() + s.Size());
    bytes.erase(bytes.begin() + 1);
    bytes[0] = 0;
    sys::FileStream old;
    old.Write(bytes.data(), static_cast<int>(bytes.size()));
    old.Seek(0);
    ZrdCover zero;
    zero.Read(&old);
    EXPECT_EQ(zero.Layer(), 2);

    sys::Variant spec = sys::Variant::FromString(L"K8@200");
    EXPECT_TRUE(cover.SetProperty(L"规格", &spec));
    EXPECT_EQ(cover.barSettings.bars.spec.DiameterMm(), 0) << "a grade letter outside A..I clears it";
    sys::Variant hook = sys::Variant::FromString(L"800");
    EXPECT_TRUE(cover.SetProperty(L"右弯钩", &hook));
    EXPECT_EQ(cover.rightHook, 800);
    sys::Variant lock = sys::Variant::FromString(L"锁定");
    EXPECT_TRUE(cover.SetProperty(L"锁定状态", &lock));
    EXPECT_FALSE(cover.SetProperty(L"右弯钩", &hook));

    ZrdCover oneSided(RoofCoverBarSet{}, {0, 0}, {3000, 0}, {1500, 0}, {1500, 3}, 0, 0);
    oneSided.barSettings.SetLength(0, 1);
    EXPECT_TRUE(oneSided.IsOneSided());
    EXPECT_EQ(oneSided.BarPoints().size(), 2u) << "from L to the right end";
    std::unique_ptr<sys::HandledObject> copy(cover.Clone(nullptr));
    EXPECT_TRUE(copy->IsEqual(&cover));
    sys::Entity other;
    EXPECT_THROW(cover.Clone(&other), const char*);
}

TEST(ZrdCover, ComputesOneEntityAlongAFlatSupport) {
    drawtest::DrawHost host;
    ZrdCover cover = OverBeam();
    host.database.Place(&cover, host.database.floor);
    ClearRoofMemberCache();
    ClearRoofFaceCache();
    cover.ComputeRebar(&host.database, nullptr, nullptr, 3);
    ASSERT_EQ(cover.rebarIds.size(), 1u);
    const auto bars = host.database.Stored<ZrdCoverRebarNew>();
    ASSERT_EQ(bars.size(), 1u);
    std::uint16_t multiplier = 0;
    EXPECT_EQ(bars[0]->GetCount(&multiplier, 0), 15) << "100, 300, ..., 2900";
    EXPECT_DOUBLE_EQ(bars[0]->bars.front().front().x, 100);
    EXPECT_DOUBLE_EQ(bars[0]->bars.front().front().y, -1150) << "the left reach across the line";
    EXPECT_DOUBLE_EQ(bars[0]->bars.front().back().y, 1150);
    EXPECT_EQ(bars[0]->leftHook, 120);
    EXPECT_NE(cover.flags & ZrdCover::kComputed, 0);
    cover.SetLocked(true);
    cover.ComputeRebar(&host.database, nullptr, nullptr, 4);
    EXPECT_EQ(cover.rebarIds.size(), 1u) << "a locked member keeps its bars";
    // A dragged side-length grip (3, at the left reach 1000 beyond the side at y -150) of the
    // locked member changes nothing, and its bars stay computed, so listed and drawn.
    sys::Grip grip(sys::Point3d(1500, -1150, 0), 3);
    sys::GripDragData drag;
    drag.offset = sys::Point3d(0, -500, 0);
    cover.MoveGrip(&grip, drag, false, true);
    EXPECT_EQ(cover.barSettings.leftLength, 1000);
    EXPECT_NE(cover.flags & ZrdCover::kComputed, 0) << "the kept bars are still the member's";
    ClearRoofMemberCache();
    ClearRoofFaceCache();
}

TEST(ZrdCover, ASupportTooShortForAStationLaysNothing) {
    drawtest::DrawHost host;
    // The flat support of the test above with a start distance of 100 (its first bar at 100)
    // and the spacing 200: a line 80 long gives 80 + 100 = 180 < 200, no station at all.
    ZrdCover cover(RoofCoverBarSet{}, {0, 0}, {80, 0}, {40, -150}, {40, 150}, 120, 120);
    host.database.Place(&cover, host.database.floor);
    ClearRoofMemberCache();
    ClearRoofFaceCache();
    cover.ComputeRebar(&host.database, nullptr, nullptr, 3);
    EXPECT_TRUE(cover.rebarIds.empty());
    EXPECT_TRUE(host.database.Stored<ZrdCoverRebarNew>().empty());
    EXPECT_EQ(cover.flags & ZrdCover::kComputed, 0) << "a member without bars is not computed";
    ASSERT_EQ(cover.supportLine.size(), 2u);
    EXPECT_DOUBLE_EQ(cover.supportLine.back().x, 80) << "the support line is kept as drawn";
    ClearRoofMemberCache();
    ClearRoofFaceCache();
}

TEST(ZrdCover, InTheDrawingExportEverythingLiesOnItsLayer) {
    // The export sink takes the layer from the key set first and drops it at a key 0: the
    // texts' field keys are not given there, so the lengths, the hooks and the outline drawn
    // after them stay on "屋面盖筋", cleared only when the member is drawn.
    ZrdCover cover = OverBeam();
    ::drawtest::RecordingSink sink;
    sink.kind = sys::kDrawKindCad;
    sink.mode = 0;
    cover.WorldDraw(&sink, 1);
    std::vector<double> keys;
    std::size_t lastDrawing = 0, lastKey = 0;
    for (std::size_t i = 0; i < sink.calls.size(); ++i) {
        const ::drawtest::Call& call = sink.calls[i];
        if (call.op == "SetTextKey") {
            keys.push_back(call.args[0]);
            lastKey = i;
        }
        if (call.op == "DrawText" || call.op == "DrawPolyline") lastDrawing = i;
    }
    ASSERT_EQ(keys.size(), 2u) << "the layer, then 0";
    EXPECT_NE(keys[0], 0.0);
    EXPECT_EQ(keys[1], 0.0);
    EXPECT_GT(lastKey, lastDrawing) << "nothing is drawn once the layer is dropped";
}

TEST(ZrdCover, PlanTextsCarryTheKeysOfTheirFields) {
    ZrdCover cover = OverBeam();
    cover.barSettings.number = L"FJ3";
    ::drawtest::RecordingSink sink;
    sink.kind = 3;
    sink.mode = 0;
    cover.WorldDraw(&sink, 0);
    struct Drawn {
        double x, y;
        std::wstring text;
        int alignment;
    };
    std::map<int, Drawn> byKey;
    int key = 0;
    std::size_t t = 0;
    for (const ::drawtest::Call& call : sink.calls) {
        if (call.op == "SetTextKey") key = static_cast<int>(call.args[0]);
        if (call.op != "DrawText") continue;
        const ::drawtest::Text& text = sink.texts[t++];
        byKey[key] = {text.position.x, text.position.y, text.text, text.alignment};
    }
    EXPECT_EQ(key, 0) << "the key is cleared after the texts";
    struct Expected {
        int key;
        double x, y;
        std::wstring text;
        int alignment;
    } const expected[] = {
        {1, 1500, -650, L"1000", 9},  // between the left end and the left side
        {2, 1500, 650, L"1000", 9},   // between the right side and the right end
        {4, 1320, 0, L"FJ3", 1},      // over the support, 180 back along it
        {5, 1560, -1165, L"120", 1},  // along the left hook
        {6, 1560, 1165, L"120", 9},   // along the right hook
    };
    for (const Expected& e : expected) {
        ASSERT_TRUE(byKey.count(e.key)) << e.key;
        const Drawn& d = byKey[e.key];
        EXPECT_NEAR(d.x, e.x, 1e-6) << e.key;
        EXPECT_NEAR(d.y, e.y, 1e-6) << e.key;
        EXPECT_EQ(d.text, e.text) << e.key;
        EXPECT_EQ(d.alignment, e.alignment) << e.key;
    }
    ASSERT_TRUE(byKey.count(3));
    EXPECT_NEAR(byKey[3].x, 1480, 1e-6) << "the specification 20 back along the support";

    ZrdCover noLeft = OverBeam();
    noLeft.barSettings.SetLength(0, 1);
    noLeft.leftHook = 0;
    ::drawtest::RecordingSink other;
    noLeft.WorldDraw(&other, 0);
    int keys = 0;
    for (const ::drawtest::Call& call : other.calls)
        if (call.op == "SetTextKey" && (call.args[0] == 1 || call.args[0] == 5)) ++keys;
    EXPECT_EQ(keys, 0) << "no left length, no left hook: their texts are not drawn";
    // Without a left length the specification stands between the edges (dimension points 0, 1).
    EXPECT_NEAR(other.texts[1].position.y, 0, 1e-6);
}

// The rows 左长度 and 右长度 take the whole part of the number at the front of the text (a word
// is 0) through the length setter, which holds it to 0..65535, what the 16-bit record keeps;
// 左弯钩 and 右弯钩 hold it to 0..1000. Nothing is refused and nothing said. The member has
// lengths of 1000 and hooks of 120.
TEST(ZrdCover, TheLengthAndHookRowsTakeTheLeadingNumberHeldToTheirLimits) {
    struct Case {
        const wchar_t* row;
        const wchar_t* typed;
        int left, rightHook;
        const wchar_t* shown;
    } const cases[] = {
        {L"左长度", L"120000", 65535, 120, L"65535"},
        {L"左长度", L"-5", 0, 120, L"0"},
        {L"左长度", L"1500x", 1500, 120, L"1500"},
        {L"左长度", L"1499.9", 1499, 120, L"1499"},
        {L"左长度", L"abc", 0, 120, L"0"},
        {L"右弯钩", L"1500", 1000, 1000, L"1000"},
        {L"右弯钩", L"-3", 1000, 0, L"0"},
        {L"右弯钩", L"250.7mm", 1000, 250, L"250"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.row) + L" " + c.typed));
        testing::HostFixture host;
        ZrdCover cover = OverBeam();
        sys::Variant value = sys::Variant::FromString(c.typed);
        EXPECT_TRUE(cover.SetProperty(c.row, &value));
        EXPECT_EQ(cover.barSettings.leftLength, c.left);
        EXPECT_EQ(cover.rightHook, c.rightHook);
        EXPECT_STREQ(value.GetString(), c.shown);
        EXPECT_TRUE(host.app.prompts.empty());
    }
}

TEST(ZrdCover, TextEditsOfTheDrawnTexts) {
    struct Case {
        int field;
        const wchar_t* text;
        int left, right, leftHook, rightHook;
        const wchar_t* spec;
        const wchar_t* number;
        const wchar_t* said = L"";
    } const cases[] = {
        {1, L"1500", 1500, 1000, 120, 120, L"C8@200", L"FJ1+"},
        // The number's whole part, held to its limits without a word.
        {2, L"-5", 1000, 0, 120, 120, L"C8@200", L"FJ1+"},
        {2, L"100000", 1000, 65535, 120, 120, L"C8@200", L"FJ1+"},
        {2, L"1200.9,", 1000, 1200, 120, 120, L"C8@200", L"FJ1+"},
        {2, L"0", 1000, 0, 120, 120, L"C8@200", L"FJ1+"},
        {3, L"C10@150", 1000, 1000, 120, 120, L"C10@150", L"FJ1+"},
        {3, L"nonsense", 1000, 1000, 120, 120, L"C8@200", L"FJ1+"},
        {4, L" G2 ", 1000, 1000, 120, 120, L"C8@200", L" G2 "},
        {5, L"2000", 1000, 1000, 1000, 120, L"C8@200", L"FJ1+"},
        {5, L"250", 1000, 1000, 250, 120, L"C8@200", L"FJ1+"},
        {6, L"-3", 1000, 1000, 120, 0, L"C8@200", L"FJ1+"},
        {6, L"abc", 1000, 1000, 120, 0, L"C8@200", L"FJ1+"},
        {7, L"500", 1000, 1000, 120, 120, L"C8@200", L"FJ1+"},
    };
    for (const Case& c : cases) {
        testing::HostFixture host;
        ZrdCover cover = OverBeam();
        cover.SetTextField(c.field, c.text, 0);
        EXPECT_EQ(cover.barSettings.leftLength, c.left) << c.field;
        EXPECT_EQ(cover.barSettings.rightLength, c.right) << c.field;
        EXPECT_EQ(cover.leftHook, c.leftHook) << c.field;
        EXPECT_EQ(cover.rightHook, c.rightHook) << c.field;
        EXPECT_EQ(cover.barSettings.FormatBars(), c.spec) << c.field;
        EXPECT_EQ(cover.barSettings.number, c.number) << c.field;
        const std::vector<std::wstring> said = *c.said ? std::vector<std::wstring>{c.said} : std::vector<std::wstring>{};
        EXPECT_EQ(host.app.prompts, said) << c.field << " " << ::testing::PrintToString(c.text);
    }
    ZrdCover locked = OverBeam();
    locked.SetLocked(true);
    for (int field = 1; field <= 6; ++field)
        locked.SetTextField(field, L"300", 0);
    EXPECT_EQ(locked.barSettings.leftLength, 1000) << "a locked member takes no text edits";
    EXPECT_EQ(locked.leftHook, 120);
    EXPECT_EQ(locked.barSettings.number, L"FJ1+");
}

} // namespace
} // namespace korvath
