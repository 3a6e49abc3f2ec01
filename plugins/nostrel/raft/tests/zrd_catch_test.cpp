// The sump pit: its outline layers by slope offset and angle, its record (the current version
// and what older and newer ones read), copying and comparison, and the queries that need a
// model.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <utility>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/nostrel/raft/raft_model_store.h"
#include "plugins/nostrel/raft/zrd_catch.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/stream/file_stream.h"

namespace nostrel {
namespace {

std::vector<std::uint8_t> ZrdCatchSaved(const ZrdCatch& pit) {
    sys::FileStream s;
    pit.Write(&s);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

// Reads a pit from raw bytes as if from a file. The empty check avoids handing over the data
// pointer of an empty vector, which may be null, and exceptions from Read reach the caller.
void ZrdCatchLoad(const std::vector<std::uint8_t>& bytes, ZrdCatch& pit) {
    sys::FileStream s;
    if (!bytes.empty()) s.sys::MemoryStream::Write(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    s.Seek(0);
    pit.Read(&s);
}

// Edge i runs from vertex i to vertex i + 1: 0 is the bottom, 1 the right, 2 the top and 3 the
// left edge, which closes the outline. The casts match the widths of the fields, so an angle above
// 255 or a depth above 65535 would wrap.
ZrdCatch RectanglePit(int angle, const wchar_t* offset, int depth) {
    ZrdCatch pit;
    pit.AppendVertices({{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}});
    pit.slopeAngle = static_cast<std::uint8_t>(angle);
    pit.slopeOffset = offset;
    pit.depth = static_cast<std::uint16_t>(depth);
    return pit;
}

// The distance of each layer-1 and layer-2 vertex outside the opening's corner, which for a
// rectangle is the same in x and y.
void ExpectRectangleLayers(const ZrdCatch& pit, double foot, double top) {
    std::vector<ZrdCatch::Layer> layers;
    pit.BuildLayers(&layers, nullptr);
    ASSERT_EQ(layers.size(), 3u);
    const std::vector<sys::Point2d> corners = {{0, 0}, {2000, 0}, {2000, 1000}, {0, 1000}};
    // The signs point away from the opening at each corner, in the order of the corners above;
    // corner 2, at the top right, moves by plus in both x and y.
    const int sx[] = {-1, 1, 1, -1};
    const int sy[] = {-1, -1, 1, 1};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(layers[0][i].x, corners[i].x, 1e-9);
        EXPECT_NEAR(layers[1][i].x, corners[i].x + sx[i] * foot, 1e-6) << i;
        EXPECT_NEAR(layers[1][i].y, corners[i].y + sy[i] * foot, 1e-6) << i;
        // The top of the slope is measured from the opening, not from layer 1, so the offset and
        // the run add up: 500 and 1000 give 1500.
        EXPECT_NEAR(layers[2][i].x, corners[i].x + sx[i] * (foot + top), 1e-6) << i;
        EXPECT_NEAR(layers[2][i].y, corners[i].y + sy[i] * (foot + top), 1e-6) << i;
    }
}

TEST(CatchLayers, TheSlopeRunsOutsideTheOffsetByTheAngle) {
    struct Case {
        int angle;
        double run;
    };
    // The run is the depth divided by the tangent of the angle, as a whole number: 1000 / tan 20°
    // = 2747.5 gives 2747, and 1000 / tan 60° = 577.4 gives 577. An upright slope of 90° has no
    // run, so layers 1 and 2 coincide.
    for (Case c : {Case{45, 1000}, Case{20, 2747}, Case{60, 577}, Case{90, 0}}) {
        SCOPED_TRACE(c.angle);
        ExpectRectangleLayers(RectanglePit(c.angle, L"500", 1000), 500, c.run);
    }
}

TEST(CatchLayers, TheOffsetIsAnExpressionOfTheDepth) {
    const ZrdCatch pit = RectanglePit(45, L"h/2", 1200);
    // Index -1 asks for the offset of the pit itself instead of an edge's. In the expression h is
    // the depth passed in, so h/2 with 1200 gives 600.
    EXPECT_EQ(pit.EdgeOffset(-1, pit.depth), 600);
    ExpectRectangleLayers(pit, 600, 1200);
}

TEST(CatchLayers, AnEdgesOwnOffsetAndAngleReplaceThePitsAndATextThatDoesNotEvaluateIsZero) {
    ZrdCatch pit = RectanglePit(45, L"500", 1000);
    // The text of an edge counts together with this flag; edge 0 has no flag and keeps the pit's
    // 500.
    pit.vertices[1].vertexFlags = CatchVertex::kOwnOffset;
    pit.vertices[1].edgeOffset = L"300";
    pit.vertices[2].vertexFlags = CatchVertex::kOwnOffset;
    pit.vertices[2].edgeOffset = L"abc";
    // Flag and degrees share one field, so they are combined here and EdgeAngle has to take the
    // flag off again to answer 60.
    pit.vertices[3].edgeAngle = CatchVertex::kOwnAngle | 60;
    EXPECT_EQ(pit.EdgeOffset(0, 1000), 500);
    EXPECT_EQ(pit.EdgeOffset(1, 1000), 300);
    // A text that can't be evaluated counts as 0 and does not fall back to the pit's 500.
    EXPECT_EQ(pit.EdgeOffset(2, 1000), 0);
    EXPECT_EQ(pit.EdgeAngle(3), 60);
    EXPECT_EQ(pit.SlopeRun(3, 1000), 577);
    EXPECT_EQ(pit.SlopeRun(0, 1000), 1000);
    std::vector<ZrdCatch::Layer> layers;
    pit.BuildLayers(&layers, nullptr);
    // Vertex 2 joins the right edge (own offset 300) and the top edge (offset 0).
    EXPECT_NEAR(layers[1][2].x, 2300, 1e-6);
    // The top edge has offset 0, so the corner stays at y = 1000 while the right edge pushes it
    // out to x = 2300.
    EXPECT_NEAR(layers[1][2].y, 1000, 1e-6);
    wchar_t text[201];
    // The text comes back as it was entered, even though its value is 0, so a wrong entry can
    // still be shown to the user.
    pit.EdgeOffsetText(2, text);
    EXPECT_EQ(std::wstring(text), L"abc");
}

// Gives the recorded fields recognisable values, including one edge with its own offset and one
// with its own angle. The record, copy and comparison tests share it, so a field added to the
// record should get a value here too.
ZrdCatch FullPit() {
    ZrdCatch pit = RectanglePit(45, L"h/2", 1500);
    // The top byte is set on purpose: it does not survive the record, which the round trip below
    // checks.
    pit.SetColor(sys::Color(0xC2123456u));
    pit.number = L"J1";
    pit.flags = ZrdBase::kLocked | ZrdBase::kSpacingByProjection;
    pit.slabThickness = 600;
    pit.bottomCover = 40;
    pit.hook = L"15d";
    pit.vertices[2].vertexFlags = CatchVertex::kOwnOffset;
    pit.vertices[2].edgeOffset = L"300";
    pit.vertices[3].edgeAngle = CatchVertex::kOwnAngle | 60;
    RebarLayerSpec bottom;
    bottom.code = 3;
    bottom.spec = sys::RebarAltSpacingSpec::FromText(L"C16@200");
    RebarLayerSpec mouth;
    mouth.code = 64;
    mouth.spec = sys::RebarAltSpacingSpec::FromText(L"C12/10@150");
    pit.rebarLayers = {bottom, mouth};
    return pit;
}

TEST(CatchRecord, TheCurrentVersionReadsBackAndSavesTheSameBytes) {
    const ZrdCatch pit = FullPit();
    const std::vector<std::uint8_t> bytes = ZrdCatchSaved(pit);
    // The first byte is the version, and 5 is the newest one that Read accepts.
    EXPECT_EQ(bytes.at(0), 5);
    ZrdCatch back;
    ZrdCatchLoad(bytes, back);
    EXPECT_EQ(back.number, L"J1");
    EXPECT_EQ(back.hook, L"15d");
    EXPECT_EQ(back.slabThickness, 600);
    EXPECT_EQ(back.bottomCover, 40);
    ASSERT_EQ(back.vertices.size(), 4u);
    EXPECT_EQ(back.vertices[2].edgeOffset, L"300");
    EXPECT_EQ(back.vertices[3].edgeAngle, CatchVertex::kOwnAngle | 60);
    ASSERT_EQ(back.rebarLayers.size(), 2u);
    EXPECT_TRUE(back.rebarLayers[1].Equals(pit.rebarLayers[1]));
    // The colour word keeps its low 24 bits.
    EXPECT_EQ(back.GetColor().Value(), 0x123456u);
    // Saving what was read must give the same bytes, which also covers recorded fields that have
    // no check of their own above.
    EXPECT_EQ(ZrdCatchSaved(back), bytes);
}

// A record of an older version, written field by field.
std::vector<std::uint8_t> OldRecord(int version, std::uint8_t layerCode) {
    sys::FileStream s;
    // The order and width of these writes are the old format itself. They must stay as they are
    // when the current record changes, because old files keep this layout.
    s.WriteByte(static_cast<std::uint8_t>(version));
    s.WriteByte(0);
    s.WriteByte(45);
    s.WriteUInt16(1200);
    s.WriteWString(L"500");
    s.WriteWString(L"J2");
    s.WriteVarUInt(1);
    s.WriteByte(layerCode);
    s.WriteByte(16);
    s.WriteByte(0);
    s.WriteUInt16(0x3000 | 200);
    // Three vertices follow the count, each with two doubles and two single bytes; both bytes are
    // 0, so no edge carries settings of its own and no edge text follows.
    s.WriteVarUInt(3);
    const double points[3][2] = {{0, 0}, {1000, 0}, {0, 1000}};
    for (const auto& p : points) {
        s.WriteDouble(p[0]);
        s.WriteDouble(p[1]);
        s.WriteByte(0);
        s.WriteByte(0);
    }
    // Newer versions add fields at the end, so a reader can stop where its record's version stops.
    // Version 4 adds no field; it changes how the layer code is read.
    if (version >= 1) s.WriteUInt16(700);
    if (version >= 2) s.WriteByte(35);
    if (version >= 3) s.WriteWString(L"la");
    if (version >= 5) s.WriteUInt32(0x00ABCDEF);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

TEST(CatchRecord, ReadingKeepsTheAttachedFacesAndEmptiesThem) {
    ZrdCatch saved = FullPit();
    saved.flags |= ZrdBase::kModelOutdated;
    const std::vector<std::uint8_t> bytes = ZrdCatchSaved(saved);
    ZrdCatch pit;
    // One face is put in beforehand, so that the emptying can be seen.
    RaftModelFaces faces(1);
    pit.model = &faces;
    ZrdCatchLoad(bytes, pit);
    // Reading fills the pit anew but must leave this pointer alone, since the list belongs to the
    // caller. The faces in it were made for the earlier content, so they are dropped.
    EXPECT_EQ(pit.model, &faces);
    EXPECT_TRUE(faces.empty());
}

TEST(CatchRecord, AVersionZeroRecordKeepsTheDefaultsOfWhatItLacks) {
    ZrdCatch pit;
    // The colour is noted before loading because a version 0 record has none, and the pit must
    // keep the one it was created with.
    const std::uint32_t colour = pit.GetColor().Value();
    ZrdCatchLoad(OldRecord(0, 2), pit);
    EXPECT_EQ(pit.depth, 1200);
    EXPECT_EQ(pit.number, L"J2");
    EXPECT_EQ(pit.slabThickness, 0);
    EXPECT_EQ(pit.bottomCover, 0);
    // The default hook is the text 0, not an empty text.
    EXPECT_EQ(pit.hook, L"0");
    EXPECT_EQ(pit.GetColor().Value(), colour);
    EXPECT_EQ(pit.vertices.size(), 3u);
}

TEST(CatchRecord, OlderLayerCodesAreMappedAndVersionFiveSetsTheColour) {
    struct Case {
        int version;
        std::uint8_t stored;
        std::uint8_t code;
    };
    // Up to version 3 the stored codes use another numbering and are translated: 70 becomes 16,
    // 200 becomes 48 and 20 becomes 8. From version 4 on the code is taken as stored, so the same
    // 70 stays 70.
    for (Case c : {Case{3, 70, 16}, Case{3, 200, 48}, Case{3, 20, 8}, Case{4, 70, 70}, Case{5, 64, 64}}) {
        ZrdCatch pit;
        const std::uint32_t colour = pit.GetColor().Value();
        ZrdCatchLoad(OldRecord(c.version, c.stored), pit);
        ASSERT_EQ(pit.rebarLayers.size(), 1u);
        EXPECT_EQ(pit.rebarLayers[0].code, c.code) << c.version << " " << int(c.stored);
        EXPECT_EQ(pit.GetColor().Value(), c.version >= 5 ? 0x00ABCDEFu : colour);
        if (c.version >= 3) { EXPECT_EQ(pit.hook, L"la"); }
    }
}

TEST(CatchRecord, ANewerOrTruncatedRecordIsRefusedAndLeavesThePitAsItWas) {
    std::vector<std::uint8_t> newer = OldRecord(5, 3);
    newer[0] = 6;
    std::vector<std::uint8_t> truncated = OldRecord(5, 3);
    // The record ends with the four bytes of the colour; taking three away makes the read fail at
    // the last field, when everything else has already been read.
    truncated.resize(truncated.size() - 3);
    for (const auto& bytes : {newer, truncated}) {
        // A fully set pit stands in the target's place, so any field that Read overwrites before
        // it throws changes the bytes compared below.
        ZrdCatch pit = FullPit();
        const std::vector<std::uint8_t> before = ZrdCatchSaved(pit);
        EXPECT_ANY_THROW(ZrdCatchLoad(bytes, pit));
        EXPECT_EQ(ZrdCatchSaved(pit), before);
    }
    try {
        ZrdCatch pit;
        ZrdCatchLoad(newer, pit);
    } catch (const char* text) {
        EXPECT_STREQ(text, "err");
    }
}

TEST(CatchCopy, CloneCopiesTheFieldsDropsTheLayersAndRefusesAnotherClass) {
    ZrdCatch pit = FullPit();
    // The source now holds computed layers while the target gets a made-up one. After the copy the
    // target must have none, so that they are computed again from its new vertices.
    pit.EnsureLayers();
    ZrdCatch target;
    target.outlineLayers = {{{1, 1}}};
    pit.Clone(&target);
    // The source has layers and the target has none, yet they are equal: computed layers take no
    // part in the comparison.
    EXPECT_TRUE(pit.IsEqual(&target));
    EXPECT_TRUE(target.outlineLayers.empty());
    ZrdRaft raft;
    try {
        pit.Clone(&raft);
        ADD_FAILURE() << "no throw";
    } catch (const char* text) {
        EXPECT_STREQ(text, "ZrdCatch err !");
    }
}

TEST(CatchCopy, EachListedFieldTakesPartInTheComparison) {
    const ZrdCatch base = FullPit();
    // Each entry changes one thing in a fresh pit, so a field left out of IsEqual makes exactly
    // its own entry fail. The shift of 1e-9 shows that points are compared more closely than that.
    void (*edits[])(ZrdCatch&) = {
        [](ZrdCatch& p) { p.vertices[0].edgeAngle = CatchVertex::kOwnAngle | 30; },
        [](ZrdCatch& p) { p.vertices[2].edgeOffset = L"301"; },
        [](ZrdCatch& p) { p.vertices[1].point.x += 1e-9; },
        [](ZrdCatch& p) { p.rebarLayers[0].code = 1; },
        [](ZrdCatch& p) { p.depth = 1000; },
        [](ZrdCatch& p) { p.hook = L"la"; },
        [](ZrdCatch& p) { p.bottomCover = 0; },
        [](ZrdCatch& p) { p.slabThickness = 0; },
        [](ZrdCatch& p) { p.slopeOffset = L"500"; },
        [](ZrdCatch& p) { p.slopeAngle = 30; },
        [](ZrdCatch& p) { p.number = L"J9"; },
        [](ZrdCatch& p) { p.flags = 0; },
    };
    for (std::size_t i = 0; i < std::size(edits); ++i) {
        ZrdCatch other = FullPit();
        edits[i](other);
        EXPECT_FALSE(base.IsEqual(&other)) << i;
    }
}

TEST(CatchQueries, WithoutAModelTheHeightQueriesAnswerNothing) {
    const ZrdCatch pit = FullPit();
    // The sevens are markers: a query that answers false must also leave the caller's output
    // untouched.
    std::int32_t levels[2] = {7, 7};
    EXPECT_FALSE(pit.GetProperty(1, levels));
    EXPECT_EQ(levels[0], 7);
    sys::Bound3d box;
    EXPECT_FALSE(pit.GetProperty(3, &box));
    sys::Bound2d plan;
    // The plan extent comes from the vertices alone, so unlike the two height queries it can be
    // answered without a model.
    EXPECT_TRUE(pit.GetProperty(2, &plan));
    EXPECT_DOUBLE_EQ(plan.max.x, 2000);
    EXPECT_EQ(pit.MemberKind(), 2);
}

// A failed model tells which pit and where: its name, the stage, then every vertex, cut to
// whole millimetres.
TEST(CatchQueries, AModelErrorNamesThePitAndListsItsVertices) {
    ZrdCatch pit;
    pit.number = L"JSK1";
    // The fractions and the negative x show that coordinates are cut toward zero: 1000.9 gives
    // 1000, and -1000.7 gives -1000, where rounding down would give -1001.
    pit.AppendVertices({{1000.9, 2000}, {3000, 2000}, {3000, 3500.5}, {-1000.7, 3500}});
    std::wstring text = L"前:";
    const ZrdBase& member = pit;
    member.AppendModelError(&text, 1);
    // The message is added behind the text already there, so the errors of several members can be
    // gathered in one string.
    EXPECT_EQ(text, L"前:集水坑【JSK1】合并模型错误\n构件坐标位置\n(1000，2000)\n(3000，2000)\n(3000，3500)\n"
                    L"(-1000，3500)\n");
    // A null text must be accepted and simply gives no message.
    member.AppendModelError(nullptr, 0);
}

} // namespace
} // namespace nostrel

namespace nostrel {
namespace {

TEST(CatchNumbering, PitsInARowAreNumberedFromLeftToRight) {
    std::vector<std::unique_ptr<ZrdCatch>> pits;
    // The pits are created out of order, and the selection keeps that order, so numbers given by
    // list position would fail the checks.
    for (double x : {6000.0, 0.0, 3000.0}) {
        auto pit = std::make_unique<ZrdCatch>();
        pit->AppendVertices({{x, 0}, {x + 1000, 0}, {x + 1000, 1000}, {x, 1000}});
        pits.push_back(std::move(pit));
    }
    std::vector<sys::ZrRebarOwner*> selection = {pits[0].get(), pits[1].get(), pits[2].get()};
    // The plus sign asks for running numbers beginning with J1. The pit that is called lies
    // furthest right and gets J3, so the call starts from the leftmost pit and not from its own.
    pits[0]->SetNumber(selection, L"J1+");
    EXPECT_EQ(pits[1]->number, L"J1");
    EXPECT_EQ(pits[2]->number, L"J2");
    EXPECT_EQ(pits[0]->number, L"J3");
}

} // namespace
} // namespace nostrel

namespace nostrel {
namespace {

RebarLayerSpec PitLayer(int code, const wchar_t* text) {
    RebarLayerSpec layer;
    layer.code = static_cast<std::uint8_t>(code);
    layer.spec = sys::RebarAltSpacingSpec::FromText(text);
    return layer;
}

// Starts from 0, so a parameter that the pit leaves unanswered can be told from one it answers.
std::uint32_t PitParam(const ZrdCatch& pit, int param) {
    std::uint32_t out = 0;
    pit.GetRebarParam(&out, param);
    return out;
}

// Takes the first four bytes of the spec, the form in which GetRebarParam hands it out, so both
// sides can be compared as numbers. The copy with memcpy avoids reading the object through a
// pointer of another type.
std::uint32_t SpecOf(const wchar_t* text) {
    const sys::RebarAltSpacingSpec spec = sys::RebarAltSpacingSpec::FromText(text);
    std::uint32_t out = 0;
    std::memcpy(&out, &spec, sizeof out);
    return out;
}

// A rectangle of 1000 by 600, turned about its first corner, which stays at (5000, 3000). At 90
// degrees the second corner, 1000 along x, lands at (5000, 4000).
ZrdCatch SquarePit(double angleDegrees) {
    ZrdCatch pit;
    const double a = angleDegrees * 3.14159265358979 / 180;
    const double c = std::cos(a), s = std::sin(a);
    for (auto [x, y] : {std::pair{0.0, 0.0}, {1000.0, 0.0}, {1000.0, 600.0}, {0.0, 600.0}}) {
        CatchVertex v;
        v.point = sys::Point2d(5000 + x * c - y * s, 3000 + x * s + y * c);
        pit.vertices.push_back(v);
    }
    return pit;
}

TEST(PitBarParams, EachFamilyFindsItsLayerOrFallsBackToTheNamedOne) {
    struct Case {
        std::vector<RebarLayerSpec> layers;
        int param;
        const wchar_t* expected; // nullptr: left untouched
    };
    // The codes are bits that can be combined: 3 is 1 and 2 together, 48 is 16 and 32. A layer for
    // one direction goes before a combined one, wherever it stands in the list. Without a layer of
    // its own a family takes another's: 12 falls back to 6, 13 to 7, and 8 to 24.
    const std::vector<Case> cases = {
        {{PitLayer(3, L"C12@150")}, 6, L"C12@150"},
        {{PitLayer(3, L"C12@150")}, 7, L"C12@150"},
        {{PitLayer(1, L"C12@150"), PitLayer(2, L"C14@200")}, 6, L"C12@150"},
        {{PitLayer(1, L"C12@150"), PitLayer(2, L"C14@200")}, 7, L"C14@200"},
        {{PitLayer(3, L"C10@100"), PitLayer(1, L"C12@150")}, 6, L"C12@150"}, // X only wins
        {{PitLayer(3, L"C12@150")}, 12, L"C12@150"},                           // no S: as 6
        {{PitLayer(1, L"C12@150"), PitLayer(2, L"C14@200")}, 13, L"C14@200"},  // no S: as 7
        {{PitLayer(3, L"C12@150"), PitLayer(4, L"C8@200")}, 12, L"C8@200"},
        {{PitLayer(3, L"C12@150"), PitLayer(4, L"C8@200")}, 13, L"C8@200"},
        {{PitLayer(48, L"C16@200")}, 24, L"C16@200"},
        {{PitLayer(16, L"C16@200"), PitLayer(32, L"C18@150")}, 23, L"C18@150"},
        {{PitLayer(48, L"C16@200")}, 8, L"C16@200"}, // no K: as 24
        {{PitLayer(48, L"C16@200"), PitLayer(64, L"C20@100")}, 9, L"C20@100"},
        {{PitLayer(3, L"C12@150")}, 24, nullptr}, // no pit-mouth layer and no raft
        {{PitLayer(3, L"C12@150")}, 16, nullptr}, // a pier's family
    };
    for (const Case& c : cases) {
        ZrdCatch pit;
        pit.rebarLayers = c.layers;
        EXPECT_EQ(PitParam(pit, c.param), c.expected != nullptr ? SpecOf(c.expected) : 0u)
            << "param " << c.param << " case " << (&c - cases.data());
    }
}

TEST(PitBarParams, TheFirstDirectionRunsAlongTheBottomEdgeAndTurnsWhenSteep) {
    sys::Point2d d;
    SquarePit(0).MainDirection(&d, true);
    // The sign of the direction is left open, since a bar runs the same way in both senses; hence
    // the absolute value.
    EXPECT_NEAR(std::fabs(d.x), 1, 1e-9);
    SquarePit(0).MainDirection(&d, false);
    EXPECT_NEAR(std::fabs(d.y), 1, 1e-9);
    SquarePit(90).MainDirection(&d, true);
    // The pit turned by a quarter still answers with the x direction, which is why it can match
    // the unturned one in the next test.
    EXPECT_NEAR(std::fabs(d.x), 1, 1e-9);
}

TEST(PitBarParams, PitsMatchWhenTheirSpecsAndDirectionsAgree) {
    // The slanted pit has the same spec but lies at 30 degrees, and the other pit lies alike but
    // has a different spec, so each of the two fails for one reason.
    ZrdCatch a = SquarePit(0), turned = SquarePit(90), slanted = SquarePit(30), other = SquarePit(0);
    for (ZrdCatch* p : {&a, &turned, &slanted}) p->rebarLayers = {PitLayer(3, L"C12@150")};
    other.rebarLayers = {PitLayer(3, L"C14@150")};
    EXPECT_TRUE(a.MatchesRebarParam(&a, 6));
    EXPECT_TRUE(a.MatchesRebarParam(&turned, 6));
    EXPECT_FALSE(a.MatchesRebarParam(&slanted, 6));
    EXPECT_FALSE(a.MatchesRebarParam(&other, 6));
    ZrdCatch projected = SquarePit(0);
    projected.rebarLayers = a.rebarLayers;
    projected.flags |= 0x02;
    EXPECT_TRUE(a.MatchesRebarParam(&projected, 6));
    // The flag makes no difference to parameter 6 but does to 12, so the two pits may share the
    // one and not the other.
    EXPECT_FALSE(a.MatchesRebarParam(&projected, 12));
}

TEST(PitBarParams, TheCavityWallsCarryTheMouthBarsAndTheOuterFacesTheBottomBars) {
    const ZrdCatch pit = SquarePit(0); // 5000..6000 by 3000..3600
    // An upright face across the pit's full width in y, at the given x; the tests move it onto the
    // opening's edge or 500 outside it.
    const auto wall = [](double x) {
        return std::vector<sys::Point3d>{{x, 3000, -1000}, {x, 3600, -1000}, {x, 3600, 0}, {x, 3000, 0}};
    };
    struct Case {
        double x;
        double nx;
        int param;
        bool carries;
    };
    // Faces at 5000 and 6000 lie on the opening's edges and look into the cavity, so they carry 8
    // and 9. Those at 4500 and 6500 lie outside and look away from the pit, so they carry 12 and
    // 13. Position and normal have to fit together.
    for (Case c : {Case{5000, 1, 8, true}, Case{5000, 1, 9, true}, Case{5000, 1, 12, false},
                   Case{6000, -1, 8, true}, Case{4500, -1, 12, true}, Case{4500, -1, 13, true},
                   Case{4500, -1, 8, false}, Case{6500, 1, 12, true}, Case{6500, 1, 9, false}})
        EXPECT_EQ(pit.FaceSideTest(wall(c.x), {c.nx, 0, 0}, c.param), c.carries)
            << "x " << c.x << " normal " << c.nx << " param " << c.param;
    // The underside of the pit's slab.
    const std::vector<sys::Point3d> under = {{4500, 2500, -1200}, {6500, 2500, -1200}, {6500, 4100, -1200}};
    EXPECT_FALSE(pit.FaceSideTest(under, {0, 0, -1}, 6)) << "a face with no plan normal meets no edge";
}

TEST(PitBarParams, TheHookTextKnowsTheDiameterAndTheFloorsAnchorage) {
    // The hook length depends on the floor and the document, so the host has to exist before
    // HookLength is called.
    korvath::testing::HostFixture host;
    host.floor.concreteGrades[1] = 40; // the foundation family's grade
    host.floor.seismicGrade = 3;
    host.document.laFactor = 35;
    host.document.laeFactor = 41;
    const sys::GradeDiameter c20(3, 20), c28(3, 28);
    struct Case {
        const wchar_t* hook;
        sys::GradeDiameter bar;
        int expected;
    };
    // The factors are multiples of the diameter: la is 35 × 20 = 700, lae+d is 41 × 20 + 20 = 840,
    // and lae for the 28 bar is 41 × 28 = 1148. A number directly before d multiplies, so 15d
    // equals 15*d, and a text that can't be evaluated gives 0.
    const std::vector<Case> cases = {
        {L"15d", c20, 300},      {L"15*d", c20, 300},      {L"la", c20, 700}, {L"lae+d", c20, 840},
        {L"0", c20, 0},          {L"bad(", c20, 0},        {L"lae", c28, 1148},
    };
    for (const Case& c : cases) {
        ZrdCatch pit;
        pit.hook = c.hook;
        EXPECT_EQ(pit.HookLength(c.bar), c.expected) << "hook " << std::wstring(c.hook).size();
    }
    // The seismic query is asked with the foundation grade, the steel, the floor's seismic
    // grade and the large-bar switch.
    ZrdCatch pit;
    pit.hook = L"lae";
    // Called for its side effect: the document double keeps the arguments of the last query, and
    // the bar of 28 turns the large-bar switch on.
    pit.HookLength(c28);
    EXPECT_EQ(host.document.lastAnchorageArgs, (std::vector<int>{40, 3, 3, 1}));
}

TEST(PitBarParams, TheFormsTextOfTwoSpecs) {
    struct Case {
        std::vector<RebarLayerSpec> layers;
        int group;
        const wchar_t* expected;
    };
    // Group 1 looks at codes 1 and 2, group 2 at 64 and 128. One combined layer gives a single
    // spec, a missing direction is written as 0 to keep the other in its place, and a group
    // without layers gives an empty text.
    const std::vector<Case> cases = {
        {{PitLayer(3, L"C12@150")}, 1, L"C12@150"},
        {{PitLayer(1, L"C12@150"), PitLayer(2, L"C14@200")}, 1, L"C12@150 C14@200"},
        {{PitLayer(3, L"C10@100"), PitLayer(2, L"C14@200")}, 1, L"C10@100 C14@200"}, // Y only wins
        {{PitLayer(1, L"C12@150")}, 1, L"C12@150 0"},
        {{PitLayer(48, L"C16@200")}, 1, L""},
        {{PitLayer(64, L"C16@200")}, 2, L"C16@200 0"},
        {{PitLayer(64, L"C16@200"), PitLayer(128, L"C14@200")}, 2, L"C16@200 C14@200"},
        {{PitLayer(3, L"C12@150")}, 2, L""},
    };
    for (const Case& c : cases) {
        ZrdCatch pit;
        pit.rebarLayers = c.layers;
        EXPECT_EQ(pit.FormatSpecPair(c.group), c.expected) << "case " << (&c - cases.data());
    }
}

} // namespace
} // namespace nostrel
