// The shaped node's detail drawing: its defaults, bar-count mode and its record.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "plugins/pellimor/node/zao_xing_da_yang.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace pellimor {
namespace {

std::wstring Notation(const sys::RebarAltDenseSpacingSpec& spec) {
    wchar_t text[sys::RebarAltDenseSpacingSpec::kFormatCapacity] = {};
    spec.Format(text, true);
    return text;
}

std::unique_ptr<BianKuang_Base> Rectangle(double x0, double y0, double x1, double y1) {
    const sys::PolyVertex v[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    return std::make_unique<BianKuang_Base>(v, 4);
}

TEST(NodeDetail, NewDrawingReadsBackWithItsDefaults) {
    ZaoXingDaYang drawing;
    sys::MemoryStream stream;
    drawing.Write(stream);
    stream.Seek(0);
    ZaoXingDaYang back;
    back.pathOffset = 7;
    back.name = L"other";
    back.Read(stream);
    EXPECT_EQ(stream.Tell(), stream.Size());
    EXPECT_EQ(back.name, L"ZX1");
    EXPECT_EQ(Notation(back.stirrupSpec), L"C8@200");
    EXPECT_EQ(back.pathOffset, 20);
    EXPECT_EQ(back.ItemCount(), 0u);
}

TEST(NodeDetail, OffsetAndItemsRoundTrip) {
    ZaoXingDaYang drawing;
    drawing.pathOffset = 40;
    drawing.name = L"单侧牛腿";
    ASSERT_TRUE(drawing.AddItem(Rectangle(-300, -500, 0, 0)));
    sys::MemoryStream stream;
    drawing.Write(stream);
    stream.Seek(0);
    EXPECT_EQ(stream.ReadByte(), 3);
    stream.Seek(0);
    ZaoXingDaYang back;
    back.Read(stream);
    EXPECT_EQ(back.pathOffset, 40);
    EXPECT_EQ(back.name, L"单侧牛腿");
    ASSERT_EQ(back.outlines.size(), 1u);
}

TEST(NodeDetail, OlderRecordKeepsTheOffsetAndNewerIsRefusedUntouched) {
    ZaoXingDaYang source;
    source.name = L"old";
    sys::MemoryStream v2;
    v2.WriteByte(2);
    source.DaYang::Write(v2);
    v2.Seek(0);
    ZaoXingDaYang back;
    back.Read(v2);
    EXPECT_EQ(back.pathOffset, 20);
    EXPECT_EQ(back.name, L"old");

    sys::MemoryStream v4;
    v4.WriteByte(4);
    v4.WriteVarInt(99);
    source.DaYang::Write(v4);
    v4.Seek(0);
    ZaoXingDaYang refused;
    refused.name = L"kept";
    EXPECT_THROW(refused.Read(v4), const char*);
    EXPECT_EQ(refused.pathOffset, 20);
    EXPECT_EQ(refused.name, L"kept");
}

TEST(NodeDetail, CloneReplacesTheTargetsItems) {
    ZaoXingDaYang source;
    source.pathOffset = 35;
    source.name = L"A";
    ASSERT_TRUE(source.AddItem(Rectangle(0, 0, 300, 400)));
    ZaoXingDaYang target;
    ASSERT_TRUE(target.AddItem(Rectangle(0, 0, 10, 10)));
    ASSERT_TRUE(target.AddItem(Rectangle(0, 0, 20, 20)));
    source.Clone(target);
    EXPECT_EQ(target.outlines.size(), 1u);
    EXPECT_EQ(target.pathOffset, 35);
    EXPECT_EQ(target.name, L"A");
    std::unique_ptr<ZaoXingDaYang> fresh = source.Clone();
    EXPECT_EQ(fresh->outlines.size(), 1u);
    EXPECT_EQ(fresh->pathOffset, 35);
}

TEST(NodeDetail, BarCountModeByNormalSpacing) {
    struct Case {
        int spacing;
        int normal;
        bool counts;
    } const cases[] = {
        {200, 2, true}, {200, 19, true}, {200, 20, false}, {200, 0, false}, {5, 0, true}, {1, 0, false}, {200, 1, false},
    };
    for (const Case& c : cases) {
        ZaoXingDaYang drawing;
        drawing.stirrupSpec.SetSpacings(c.spacing, c.normal);
        EXPECT_EQ(drawing.UsesBarCounts(), c.counts) << c.spacing << "/" << c.normal;
    }
    ZaoXingDaYang plain;
    EXPECT_FALSE(plain.UsesBarCounts());
}

} // namespace
} // namespace pellimor
