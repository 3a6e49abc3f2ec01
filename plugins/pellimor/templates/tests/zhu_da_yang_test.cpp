// The column detail's record: its defaults with and without an open project, a write and
// read back of every field, the older versions' layouts, the elevation texts and their
// reading, the list text and the placement of the steel sections with the outline.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/templates/zhu_da_yang.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace pellimor {
namespace {

using sys::Point2d;

std::vector<std::uint8_t> ZhuDaYangBytes(const sys::MemoryStream& stream) {
    return std::vector<std::uint8_t>(stream.Data(), stream.Data() + stream.Size());
}

void ReadBack(const std::vector<std::uint8_t>& bytes, ZhuDaYang& into) {
    sys::MemoryStream reading(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    into.Read(reading);
}

// The drawing's own record after a column record, from a plain detail.
std::vector<std::uint8_t> DrawingRecord(const std::wstring& name) {
    DaYang drawing;
    drawing.name = name;
    const sys::PolyVertex v[] = {{0, 0}, {400, 0}, {400, 600}, {0, 600}};
    drawing.AddItem(std::make_unique<BianKuang_Base>(v, 4));
    sys::MemoryStream stream;
    drawing.Write(stream);
    return ZhuDaYangBytes(stream);
}

void Append(std::vector<std::uint8_t>& out, std::initializer_list<int> bytes) {
    for (int b : bytes)
        out.push_back(static_cast<std::uint8_t>(b));
}
void AppendU16(std::vector<std::uint8_t>& out, int v) {
    Append(out, {v & 0xFF, (v >> 8) & 0xFF});
}
void AppendS32(std::vector<std::uint8_t>& out, std::int32_t v) {
    const auto u = static_cast<std::uint32_t>(v);
    Append(out, {int(u & 0xFF), int((u >> 8) & 0xFF), int((u >> 16) & 0xFF), int((u >> 24) & 0xFF)});
}
void AppendF32(std::vector<std::uint8_t>& out, float f) {
    std::uint32_t u = 0;
    std::memcpy(&u, &f, 4);
    AppendS32(out, static_cast<std::int32_t>(u));
}

TEST(ColumnDetailRecord, ANewDetailSpansTheCurrentFloorWhenAProjectIsOpen) {
    {
        const ZhuDaYang plain;
        EXPECT_EQ(plain.name, L"GBZ1");
        wchar_t text[sys::RebarAltDenseSpacingSpec::kFormatCapacity] = {};
        plain.stirrupSpec.Format(text, true);
        EXPECT_EQ(std::wstring(text), L"C8@200");
        EXPECT_EQ(plain.bottomElevation, 0);
        EXPECT_EQ(plain.topElevation, 3000);
        EXPECT_EQ(plain.coreStirrup.word, 0);
    }
    testing::OpenProject project(L"/tmp/");
    testing::ProjectFloor floor;
    floor.bottomElevation = 3600;
    floor.storeyHeight = 3600;
    project.document.database.Store(0x701, &floor);
    project.document.database.buildings[0]->floors.push_back(0x701);
    project.document.database.currentFloor = 0x701;
    const ZhuDaYang onFloor;
    EXPECT_EQ(onFloor.bottomElevation, 3600);
    EXPECT_EQ(onFloor.topElevation, 7200);
}

TEST(ColumnDetailRecord, EveryFieldReadsBackAndTheVersionWrittenIs7) {
    ZhuDaYang detail;
    detail.name = L"KZ3";
    detail.coreStirrup = sys::RebarAltSpacingSpec::FromText(L"C10/8@100");
    detail.bottomElevation = ZhuDaYang::kFoundation;
    detail.topElevation = 7200;
    detail.columnType = 3;
    detail.stirrupSuffix = 2;
    detail.steelSections = {{{10, 20}, {30, 20}, {30, 60}}, {{-5.5, 1}}};
    const sys::PolyVertex v[] = {{0, 0}, {400, 0}, {400, 600}, {0, 600}};
    detail.AddItem(std::make_unique<BianKuang_Base>(v, 4));
    sys::MemoryStream stream;
    detail.Write(stream);
    const std::vector<std::uint8_t> bytes = ZhuDaYangBytes(stream);
    ASSERT_GT(bytes.size(), 1u);
    EXPECT_EQ(bytes[0], 7);

    ZhuDaYang back;
    ReadBack(bytes, back);
    EXPECT_EQ(back.name, L"KZ3");
    EXPECT_EQ(back.coreStirrup.diameterByte, detail.coreStirrup.diameterByte);
    EXPECT_EQ(back.coreStirrup.secondDiameterByte, detail.coreStirrup.secondDiameterByte);
    EXPECT_EQ(back.coreStirrup.word, detail.coreStirrup.word);
    EXPECT_EQ(back.bottomElevation, ZhuDaYang::kFoundation);
    EXPECT_EQ(back.topElevation, 7200);
    EXPECT_EQ(back.columnType, 3);
    EXPECT_EQ(back.stirrupSuffix, 2);
    EXPECT_EQ(back.steelSections, detail.steelSections);
    EXPECT_EQ(back.ItemCount(), 1u);

    const std::unique_ptr<ZhuDaYang> copy = detail.Clone();
    EXPECT_EQ(copy->steelSections, detail.steelSections);
    EXPECT_EQ(copy->stirrupSuffix, 2);
    EXPECT_NE(copy->FirstOutline(), detail.FirstOutline()) << "the items are cloned";
}

TEST(ColumnDetailRecord, OlderVersionsReadTheirOwnLayouts) {
    // Version 2: the core stirrup in 3 bytes, the old foundation value, nothing after the
    // elevations.
    std::vector<std::uint8_t> v2;
    Append(v2, {2, 10});
    AppendU16(v2, (3 << 12) | 100);
    AppendS32(v2, -2147483647);
    AppendS32(v2, 3600);
    const std::vector<std::uint8_t> drawing = DrawingRecord(L"KZ2");
    v2.insert(v2.end(), drawing.begin(), drawing.end());
    ZhuDaYang two;
    two.columnType = 4;
    ReadBack(v2, two);
    EXPECT_EQ(two.coreStirrup.diameterByte, 10);
    EXPECT_EQ(two.coreStirrup.secondDiameterByte, 0);
    EXPECT_EQ(two.coreStirrup.Spacing(), 100);
    EXPECT_EQ(two.coreStirrup.Spec().grade, 3);
    EXPECT_EQ(two.bottomElevation, ZhuDaYang::kFoundation);
    EXPECT_EQ(two.BottomText(), L"基础");
    EXPECT_EQ(two.columnType, 0) << "a version without a type reads none";
    EXPECT_EQ(two.name, L"KZ2");

    // Version 4: one steel section without a count, an invalid core stirrup cleared.
    std::vector<std::uint8_t> v4;
    Append(v4, {4, 0, 0});
    AppendU16(v4, 100); // a spacing but no grade or diameter
    AppendS32(v4, 0);
    AppendS32(v4, 3000);
    AppendU16(v4, 2);
    for (float f : {1.0f, 2.0f, 3.0f, 4.0f})
        AppendF32(v4, f);
    v4.insert(v4.end(), drawing.begin(), drawing.end());
    ZhuDaYang four;
    ReadBack(v4, four);
    EXPECT_EQ(four.coreStirrup.word, 0);
    ASSERT_EQ(four.steelSections.size(), 1u);
    EXPECT_EQ(four.steelSections[0], (std::vector<Point2d>{{1, 2}, {3, 4}}));

    // A newer version and a record cut short.
    ZhuDaYang newer;
    newer.name = L"kept";
    EXPECT_ANY_THROW(ReadBack({8, 0, 0, 0, 0}, newer));
    EXPECT_EQ(newer.name, L"kept");
    std::vector<std::uint8_t> cut(v4.begin(), v4.begin() + 14);
    ZhuDaYang shortened;
    EXPECT_ANY_THROW(ReadBack(cut, shortened));
}

TEST(ColumnDetailRecord, ElevationTextsAndTheirReading) {
    ZhuDaYang detail;
    struct Case {
        const wchar_t* typed;
        std::int32_t bottom, top;
    };
    const Case cases[] = {
        {L"2.010", 2010, 2010}, {L"基础", ZhuDaYang::kFoundation, ZhuDaYang::kTop}, {L"0", 0, 0},
        {L"0.000", 0, 0},       {L"", ZhuDaYang::kFoundation, ZhuDaYang::kTop},     {L"-0.05", -50, -50},
        // To the ends of the int32 millimetres a level is read as typed: 2147483.647 m is
        // 2147483647 mm even as a bottom, -2147483.647 m is -2147483647 mm even as a top.
        {L"2147483.647", 2147483647, 2147483647}, {L"-2147483.647", -2147483647, -2147483647},
        {L"-2147483.648", ZhuDaYang::kFoundation, ZhuDaYang::kFoundation},
        // Past them it would wrap: refused, the detail keeps 1000 and 5000.
        {L"2147483.648", 1000, 5000}, {L"-2147483.649", 1000, 5000}, {L"1e300", 1000, 5000},
        {L"-1e300", 1000, 5000},
    };
    for (const Case& c : cases) {
        detail.bottomElevation = 1000;
        detail.topElevation = 5000;
        detail.SetBottomFromText(c.typed);
        detail.SetTopFromText(c.typed);
        EXPECT_EQ(detail.bottomElevation, c.bottom) << c.typed;
        EXPECT_EQ(detail.topElevation, c.top) << c.typed;
    }
    detail.bottomElevation = 2010;
    detail.topElevation = ZhuDaYang::kTop;
    EXPECT_EQ(detail.BottomText(), L"2.010");
    EXPECT_EQ(detail.TopText(), L"顶");
    detail.name = L"KZ1";
    detail.bottomElevation = ZhuDaYang::kFoundation;
    detail.topElevation = 7200;
    EXPECT_EQ(DetailListText(detail), L"KZ1 基础～7.200");
    const std::wstring types[] = {L"无", L"构造柱(二次)", L"构造柱(一次)", L"框架柱", L"暗柱", L""};
    for (int t = 0; t < 6; ++t) {
        detail.columnType = static_cast<std::uint8_t>(t);
        EXPECT_EQ(detail.ColumnTypeText(), types[t]) << t;
    }
}

TEST(ColumnDetailRecord, TheSteelSectionsMoveWithTheOutlinesAnchor) {
    ZhuDaYang detail;
    const sys::PolyVertex v[] = {{100, 50}, {500, 50}, {500, 650}, {100, 650}};
    detail.AddItem(std::make_unique<BianKuang_Base>(v, 4));
    detail.steelSections = {{{200, 150}, {300, 150}}};
    detail.PlaceByOutline();
    EXPECT_EQ(detail.FirstOutline()->Vertex(0).vertex.point, Point2d(0, 0));
    EXPECT_EQ(detail.steelSections[0], (std::vector<Point2d>{{100, 100}, {200, 100}}));
}

} // namespace
} // namespace pellimor
