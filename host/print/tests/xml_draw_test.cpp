/*
 * Checks the GB2312 XML text that XmlDraw builds up in memory, mostly by comparing exact bytes. A
 * test fills ExchangeRow values through Header and BarRow, passes them to WriteRows, between
 * WriteHeader and WriteFooter where the whole document matters, and reads Bytes. A bar row's shape
 * is a callback that describes itself to a Perform object, and ShapeOf cuts the resulting element
 * out of the text. Output gathers across calls, so a test that needs fresh text starts with a new
 * XmlDraw.
 */
#include "host/print/xml_draw.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstring>
#include <string>
#include <vector>

namespace host::print {
namespace {

// The GB2312 bytes of a UTF-8 text, through the C library rather than the platform layer
// that the writer itself uses.
std::string Gb(const std::string& utf8) {
    iconv_t cd = iconv_open("GB2312", "UTF-8");
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
    std::string in = utf8;
    // Twice the input and 8 more is ample, since a Chinese character shrinks from three bytes to
    // two. For 梁 the buffer has 14 bytes, 12 stay unused, and the resize below leaves 2.
    std::string out(in.size() * 2 + 8, '\0');
    char* inp = in.data();
    char* outp = out.data();
    std::size_t inLeft = in.size(), outLeft = out.size();
    EXPECT_NE(iconv(cd, &inp, &inLeft, &outp, &outLeft), static_cast<std::size_t>(-1));
    iconv_close(cd);
    out.resize(out.size() - outLeft);
    return out;
}

std::tm Time2024() {
    // std::tm counts years from 1900 and months from 0, so 124 and 4 give 2024 and 5. The 59
    // seconds show that the Time attribute stops at the minute.
    std::tm t{};
    t.tm_year = 124;
    t.tm_mon = 4;
    t.tm_mday = 6;
    t.tm_hour = 14;
    t.tm_min = 30;
    t.tm_sec = 59;
    return t;
}

ExchangeRow Header(const std::wstring& label) {
    ExchangeRow r;
    r.kind = ExchangeRowKind::MemberHeader;
    r.displayName = L"梁";
    r.label = label;
    return r;
}

ExchangeRow BarRow(std::function<void(sys::ZrRebarBase::Perform&)> shape) {
    ExchangeRow r;
    r.displayName = L"梁";
    r.label = L"KL1";
    r.describeShape = std::move(shape);
    return r;
}

// The <Shape ... element that one description writes.
std::string ShapeOf(std::function<void(sys::ZrRebarBase::Perform&)> shape) {
    XmlDraw w;
    w.WriteRows({BarRow(std::move(shape))});
    const std::string& b = w.Bytes();
    const auto from = b.find("<Shape");
    // Stopping at the line break before the closing Row tag keeps a shape of several lines whole.
    const auto to = b.find("\n </Row>");
    return b.substr(from, to - from);
}

TEST(XmlDrawDocument, WorkedExampleByteForByte) {
    ExchangeRow bar = BarRow([](sys::ZrRebarBase::Perform& p) { p.StraightBar(6500, 1, 1, 0); });
    const wchar_t* cells[7] = {L"C20", L"", L"6800", L"2*1", L"2", L"33.592", L""};
    // The empty cells 1 and 6 leave out their attributes, and cell 4 (Count) is written before
    // cell 3 (Part).
    for (int i = 0; i < 7; ++i) bar.cells[i] = cells[i];
    XmlDraw w;
    // A floor count of 1 writes no Floor attribute, while the 3 in the next test does.
    w.WriteHeader(L"三层", L"A区", L"1#楼梁料表", Time2024(), 1);
    w.WriteRows({Header(L"KL1"), bar});
    w.WriteFooter();
    const std::string expected = "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n"
                                 "<Document Name=\"" + Gb("三层") + "\" Project=\"" + Gb("A区") + "\" Title=\"" +
                                 Gb("1#楼梁料表") + "\" Time=\"2024,5,6,14,30\">\n"
                                 " <Start>" + Gb("梁") + "</Start>\n"
                                 " <Row Name=\"KL1\" Diam=\"C20\" Lenght=\"6800\" Count=\"2\" Part=\"2*1\" Weight=\"33.592\">\n"
                                 "  <Shape Style=\"2\" L=\"1\" R=\"1\" W=\"6500\"/>\n"
                                 " </Row>\n"
                                 "</Document>";
    EXPECT_EQ(w.Bytes(), expected);
}

TEST(XmlDrawDocument, HeadersOnlyFloorCountAndLineFeeds) {
    XmlDraw w;
    // A line feed becomes a comma and a carriage return vanishes, so "A\nB\r" turns into "A,B".
    // The empty project still gets its attribute.
    w.WriteHeader(L"A\nB\r", L"", L"<&>\"'", Time2024(), 3);
    // Headers with no bar row after them write nothing, not even Start.
    w.WriteRows({Header(L"KL1"), Header(L"KL2")});
    w.WriteFooter();
    EXPECT_EQ(w.Bytes(), "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n"
                         "<Document Name=\"A,B\" Floor=\"3\" Project=\"\" Title=\"&lt;&amp;&gt;&quot;&apos;\" "
                         "Time=\"2024,5,6,14,30\">\n</Document>");
}

TEST(XmlDrawDocument, RowNames) {
    struct Case {
        const wchar_t* label;
        const wchar_t* category;
        std::string name; // empty: no Name attribute
    };
    // A category goes in brackets after the label, but one with the "&01A" prefix loses the prefix
    // and replaces the label. An empty label gives 未知 even with a category.
    const Case cases[] = {
        {L"KZ1", L"插筋", " Name=\"" + Gb("KZ1(插筋)") + "\""},
        {L"KZ1", L"&01A箍筋", " Name=\"" + Gb("箍筋") + "\""},
        {L"", L"插筋", " Name=\"" + Gb("未知") + "\""},
        {L"KZ1", L"", " Name=\"KZ1\""},
    };
    for (const auto& c : cases) {
        ExchangeRow bar = BarRow({});
        bar.label = c.label;
        bar.categoryText = c.category;
        // Explain drops the line feed, where the document name puts a comma.
        bar.cells[6] = L"A\nB";
        XmlDraw w;
        w.WriteRows({Header(c.label), bar});
        EXPECT_NE(w.Bytes().find("<Row" + c.name + " Explain=\"AB\">"), std::string::npos) << w.Bytes();
    }
}

TEST(XmlDrawDocument, LayoutRowKeepsTheNameForTheBarRow) {
    ExchangeRow layout = BarRow({});
    layout.kind = ExchangeRowKind::Layout;
    layout.layoutWidth = 120;
    layout.layoutHeight = 80.5;
    layout.layoutBase64 = "QUJD";
    XmlDraw w;
    w.WriteRows({Header(L"KL1"), layout, BarRow({})});
    EXPECT_NE(w.Bytes().find("\n <Row>\n  <Image W=\"120\" H=\"80.500\">QUJD</Image>\n </Row>\n <Row Name=\"KL1\">"),
              std::string::npos)
        << w.Bytes();
}

TEST(XmlDrawShapes, StraightBarsAndStirrups) {
    struct Case {
        std::function<void(sys::ZrRebarBase::Perform&)> shape;
        std::string element;
    };
    // Two lengths share one 64-bit value, the first in the low 32 bits. 500 and 700 are written as
    // "500~700", two equal ones as a single "500".
    const std::uint64_t range = 500u | (std::uint64_t{700} << 32);
    const std::uint64_t same = 500u | (std::uint64_t{500} << 32);
    // Straight bar ends of equal sign give style 2 and ends of opposite sign style 7; L and R lose
    // the sign.
    const Case cases[] = {
        {[](auto& p) { p.StraightBar(6500, 1, -1, 0); }, "<Shape Style=\"7\" L=\"1\" R=\"1\" W=\"6500\"/>"},
        {[](auto& p) { p.StraightBar(6500, -1, -1, 0); }, "<Shape Style=\"2\" L=\"1\" R=\"1\" W=\"6500\"/>"},
        {[](auto& p) { p.Stirrup(500, 300, 1, 1, 0); }, "<Shape Style=\"1\" W=\"500\" H=\"300\"/>"},
        {[](auto& p) { p.Stirrup(500, 300, 0, 14, 0); }, "<Shape Style=\"1\" L=\"2\" R=\"12\" W=\"500\" H=\"300\"/>"},
        {[&](auto& p) { p.Stirrup(range, same, 15, 7, 0); },
         "<Shape Style=\"1\" L=\"10\" R=\"1\" W=\"500~700\" H=\"500\"/>"},
        {[](auto& p) {
             // Kind 1 writes its first three values in reverse order, as L1 to L3.
             const int v[5] = {1, 2, 3, 45, 5};
             p.Special(v, 1);
         },
         "<Shape Style=\"5\" L1=\"3\" L2=\"2\" L3=\"1\" A=\"45\" H=\"5\"/>"},
        {[](auto& p) {
             const int v[4] = {600, -40, 0, 0};
             p.Special(v, 3);
         },
         "<Shape Style=\"3\" R=\"600\" H=\"40\"/>"},
        // Kinds without a form, and a row that describes nothing, still close the element.
        {[](auto& p) {
             const int v[4] = {0, 0, 0, 0};
             p.Special(v, 3);
         },
         "<Shape/>"},
        {[](auto& p) {
             const int v[4] = {1, 2, 3, 4};
             p.Special(v, 9);
         },
         "<Shape/>"},
        {{}, "<Shape/>"},
    };
    for (const auto& c : cases) EXPECT_EQ(ShapeOf(c.shape), c.element);
}

sys::RebarShapeVertex Vertex(float x, std::int64_t length) {
    sys::RebarShapeVertex v{};
    v.x = x;
    v.length = length;
    return v;
}

TEST(XmlDrawShapes, PolylineStyleAndEqualRunsCompressed) {
    // Start hook 5 (3 vertices), body vertices 3 to 6 with three equal segments of 200,
    // end hook 12 (3 vertices).
    std::vector<sys::RebarShapeVertex> v = {Vertex(0, 50),  Vertex(1, 60),  Vertex(2, 100), Vertex(3, 200),
                                            Vertex(4, 200), Vertex(5, 200), Vertex(6, 70),  Vertex(7, 80),
                                            Vertex(8, 90),  Vertex(9, 0)};
    // The two hooks take 3 vertices each, which leaves 4 of the 10 for the body. Each vertex holds
    // the length of the segment that starts there, so vertices 3, 4 and 5 merge into "200*3".
    const std::string s = ShapeOf([&](auto& p) { p.Polyline(v.data(), static_cast<int>(v.size()), 5, 12); });
    EXPECT_EQ(s.substr(0, 21), "<Shape Style=\"0512\">\n");
    EXPECT_NE(s.find("<J L=\"200*3\" C=\"0\"/>"), std::string::npos) << s;
    // The closing quote in the search text keeps "200*3" from matching, so this finds only a
    // segment left unmerged.
    EXPECT_EQ(s.find("L=\"200\""), std::string::npos) << s;
    // Hook vertices stay points; the caller's array is not changed.
    EXPECT_EQ(s.find("\n   <P/>"), 0u + std::string("<Shape Style=\"0512\">").size()) << s;
    const std::uint16_t flags = v[3].flags;
    EXPECT_EQ(flags, 0);
    EXPECT_NE(s.find("</Shape>"), std::string::npos);
}

TEST(XmlDrawShapes, UnequalSegmentsAreNotCompressed) {
    // The 250 in the middle parts the two segments of 200, and equal lengths that are not
    // neighbours do not merge.
    std::vector<sys::RebarShapeVertex> v = {Vertex(0, 50),  Vertex(1, 60),  Vertex(2, 100), Vertex(3, 200),
                                            Vertex(4, 250), Vertex(5, 200), Vertex(6, 70),  Vertex(7, 80),
                                            Vertex(8, 90),  Vertex(9, 0)};
    const std::string s = ShapeOf([&](auto& p) { p.Polyline(v.data(), static_cast<int>(v.size()), 5, 12); });
    EXPECT_EQ(s.find('*'), std::string::npos) << s;
    EXPECT_NE(s.find("L=\"250\""), std::string::npos) << s;
}

TEST(XmlDrawShapes, HookVertexCounts) {
    const int expected[] = {1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 5, 3, 3, 3, 3, 4, 4, 5, 2, 2, 1};
    for (int code = 0; code <= 20; ++code) EXPECT_EQ(XmlDraw::HookVertexCount(code), expected[code]) << code;
}

TEST(XmlDrawText, NumbersAndCodePage) {
    XmlDraw w;
    w.AppendNumber(1.5);
    w.AppendLiteral("|");
    w.AppendNumber(2);
    w.AppendLiteral("|");
    // The integer is written as unsigned 32 bits, so -1 comes out as 4294967295.
    w.AppendInteger(-1);
    w.AppendLiteral("|");
    w.AppendText(L"箍\x00e9", 0);
    EXPECT_EQ(w.Bytes().substr(0, 19), "1.500|2|4294967295|");
    EXPECT_EQ(w.Bytes().substr(19, 2), Gb("箍"));
}

} // namespace
} // namespace host::print
