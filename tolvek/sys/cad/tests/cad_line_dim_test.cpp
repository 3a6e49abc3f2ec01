// Dimensions: their drawing and their exploded export records.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "tolvek/sys/cad/tests/cad_test_support.h"

namespace {

using cadtest::Bytes;
using cadtest::RecordBuilder;
using sys::Point2d;

// Checks dimensions by importing them, exploding them into export records and reading those
// records back. Dim builds an import record and runs it through FromImport; Explode passes Collect
// to the dimension, and Collect parses each record it receives into g_sent. The callback is a free
// function, so that global is the way results get back, and Explode empties it before each run.
// Tests then address the records by position: three lines, two ticks, the text. Computed
// coordinates are compared within kTol, values merely passed through exactly.
constexpr double kTol = 1e-9;

// A record the explode sent, read back.
struct Sent {
    int code = 0;
    std::int32_t color = 0;
    std::string layer;
    std::vector<Point2d> points; // line: start, end; polyline: its vertices
    double width = 0;
    std::string text;
    int alignment = 0;
    double height = 0, rotation = 0, widthFactor = 0;
};

std::vector<Sent> g_sent;

// Each record starts with version, colour and layer; the code decides how the rest is read. The
// fields must be taken in exactly the written order, since nothing in the record marks them.
void Collect(std::int32_t code, const void* data, std::int32_t size) {
    const auto* p = static_cast<const std::uint8_t*>(data);
    const Bytes bytes(p, p + size);
    cadtest::ExportReader r(bytes);
    Sent s;
    s.code = code;
    EXPECT_EQ(r.U8(), 1) << "version";
    s.color = r.I32();
    s.layer = r.Counted();
    if (code == 1) {
        s.points.push_back(r.Point());
        s.points.push_back(r.Point());
    } else if (code == 2) {
        EXPECT_EQ(r.U8(), 0) << "open";
        s.width = r.F64();
        // The exported vertex count has 16 bits, while the import records carry a 32-bit one.
        const int n = r.I16();
        for (int i = 0; i < n; ++i) {
            s.points.push_back(r.Point());
            EXPECT_EQ(r.F64(), 0.0) << "straight";
        }
    } else if (code == 3) {
        s.text = r.Counted();
        s.alignment = r.U8();
        s.points.push_back(r.Point());
        s.height = r.F64();
        s.rotation = r.F64();
        s.widthFactor = r.F64();
    }
    // Bytes left over mean that the writer and this parser disagree about the layout.
    EXPECT_TRUE(r.AtEnd());
    g_sent.push_back(s);
}

// The angle pointer selects the kind: with one, a further double is appended and the reader is
// told to expect it; without one the dimension is aligned. Colour 0x0000FF, layer "DIM" and text
// height 250 are fixed here and come back in the expectations.
std::unique_ptr<sys::CadLineDim> Dim(Point2d a, Point2d b, Point2d line, double scale,
                                     const std::string& text, std::int32_t textColor = 0,
                                     const double* angle = nullptr) {
    RecordBuilder r;
    r.ImportHead(0x0000FF, "DIM").F64s({a.x, a.y, b.x, b.y, line.x, line.y, scale});
    r.Short(text).F64(250).I32(textColor);
    if (angle) r.F64(*angle);
    auto dim = sys::CadLineDim::FromImport(r.bytes.data(), static_cast<std::int32_t>(r.bytes.size()),
                                           angle != nullptr);
    EXPECT_NE(dim, nullptr);
    return dim;
}

std::vector<Sent> Explode(const sys::CadLineDim& dim) {
    g_sent.clear();
    dim.Explode(&Collect);
    // Returned as a copy, so a later explode does not change a result a test still holds.
    return g_sent;
}

void ExpectPoint(const Point2d& got, const Point2d& want, const char* what) {
    EXPECT_NEAR(got.x, want.x, kTol) << what;
    EXPECT_NEAR(got.y, want.y, kTol) << what;
}

TEST(CadLineDim, ScaleTwoMeasuring1500ExplodesIntoThreeLinesTwoTicksAndTheText3000) {
    // Either order of the measured points gives the same records: the text reads forward.
    for (bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "reversed" : "in order");
        const Point2d a(0, 0), b(1500, 0);
        // The points are 1500 apart, and the scale 2 multiplies the shown value to 3000 without
        // affecting the drawn geometry.
        auto dim = reversed ? Dim(b, a, {750, 500}, 2, "") : Dim(a, b, {750, 500}, 2, "");
        const std::vector<Sent> sent = Explode(*dim);
        // Fatal, because the checks below index up to sent[5].
        ASSERT_EQ(sent.size(), 6u);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(sent[i].code, 1);
            EXPECT_EQ(sent[i].color, 0x0000FF);
            EXPECT_EQ(sent[i].layer, "DIM");
        }
        // Gap 0, extension 100: the extension lines pass the dimension line by 100, which
        // itself passes them by 100.
        ExpectPoint(sent[0].points[0], {0, 0}, "first extension start");
        ExpectPoint(sent[0].points[1], {0, 600}, "first extension end");
        ExpectPoint(sent[1].points[0], {1500, 0}, "second extension start");
        ExpectPoint(sent[1].points[1], {1500, 600}, "second extension end");
        ExpectPoint(sent[2].points[0], {-100, 500}, "dimension line start");
        ExpectPoint(sent[2].points[1], {1600, 500}, "dimension line end");
        // Ticks of 100 at 45 degrees centred on the ends, width 5.
        const double h = 50 * std::sqrt(0.5);
        // Half a tick, 50, projects to about 35.36 on each axis, so the first tick runs from
        // (35.36, 535.36) to (-35.36, 464.64).
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(sent[3 + i].code, 2);
            EXPECT_EQ(sent[3 + i].width, 5.0);
            ASSERT_EQ(sent[3 + i].points.size(), 2u);
            const double x = i == 0 ? 0 : 1500;
            ExpectPoint(sent[3 + i].points[0], {x + h, 500 + h}, "tick");
            ExpectPoint(sent[3 + i].points[1], {x - h, 500 - h}, "tick");
        }
        const Sent& text = sent[5];
        EXPECT_EQ(text.code, 3);
        EXPECT_EQ(text.text, "3000");
        EXPECT_EQ(text.color, 0x0000FF) << "text colour 0: the dimension's";
        ExpectPoint(text.points[0], {750, 510}, "text at the middle, moved by the offset 10");
        EXPECT_EQ(text.height, 250);
        EXPECT_NEAR(text.rotation, 0, kTol);
        EXPECT_EQ(text.alignment, 1);
        // The import record has no width factor; 0.7 is supplied by the explode.
        EXPECT_EQ(text.widthFactor, 0.7);
    }
}

TEST(CadLineDim, TheTemplateTakesTheValueAndIsCutTo49Characters) {
    struct Case {
        std::string text;
        std::int32_t color;
        std::string expected;
        std::int32_t expectedColor;
    } const cases[] = {
        {"L=<>", 0, "L=250", 0x0000FF},
        {"<>/<>", 0x00FF00, "250/250", 0x00FF00},
        {"<", 0, "<", 0x0000FF},
        {std::string(60, 'x') + "<>", 0, std::string(49, 'x'), 0x0000FF},
        {"{\\C1;A<>}", 0, "A250", 0x0000FF},
    };
    // The points are 250 apart at scale 1. Every "<>" is replaced, while a lone '<' stays. In the
    // case of 60 letters the cut at 49 falls before the placeholder, so the value does not show at
    // all. Formatting groups are stripped too, which turns "{\C1;A<>}" into "A250".
    for (const Case& c : cases) {
        auto dim = Dim({0, 0}, {250, 0}, {0, -300}, 1, c.text, c.color);
        const std::vector<Sent> sent = Explode(*dim);
        ASSERT_EQ(sent.size(), 6u);
        EXPECT_EQ(sent[5].text, c.expected) << c.text;
        EXPECT_EQ(sent[5].color, c.expectedColor) << c.text;
        EXPECT_EQ(sent[0].color, 0x0000FF) << "the lines keep the dimension's colour";
    }
}

TEST(CadLineDim, ARotatedDimensionMeasuresAlongItsAngle) {
    const double angle = 0;
    // Along angle 0 only the horizontal distance counts: 1000 times the scale 3 gives 3000. The
    // straight distance between the points would be about 1077.
    auto dim = Dim({0, 0}, {1000, 400}, {0, 800}, 3, "", 0, &angle);
    const std::vector<Sent> sent = Explode(*dim);
    ASSERT_EQ(sent.size(), 6u);
    ExpectPoint(sent[0].points[0], {0, 0}, "first extension start");
    ExpectPoint(sent[0].points[1], {0, 900}, "first extension passes the line");
    ExpectPoint(sent[1].points[0], {1000, 400}, "second extension start");
    // Both extension lines end at 900, 100 past the dimension line at 800, although they start at
    // different heights.
    ExpectPoint(sent[1].points[1], {1000, 900}, "second extension passes the line");
    ExpectPoint(sent[2].points[0], {-100, 800}, "dimension line start");
    ExpectPoint(sent[2].points[1], {1100, 800}, "dimension line end");
    EXPECT_EQ(sent[5].text, "3000");
    ExpectPoint(sent[5].points[0], {500, 810}, "text");

    // A line pointing down reads upwards: the text turns to +90 degrees.
    const double down = -std::acos(0.0);
    // The second point lies 1000 against the direction of the angle, yet the text shows the
    // distance without a sign.
    auto vertical = Dim({0, 0}, {0, 1000}, {-200, 0}, 1, "", 0, &down);
    const std::vector<Sent> v = Explode(*vertical);
    ASSERT_EQ(v.size(), 6u);
    EXPECT_NEAR(v[5].rotation, std::acos(0.0), kTol);
    EXPECT_EQ(v[5].text, "1000");
}

TEST(CadLineDim, DamagedGeometryStillExplodesSafely) {
    for (double big : {1e300, -1e300, std::nan(""), std::numeric_limits<double>::infinity()}) {
        auto dim = Dim({0, 0}, {big, 0}, {0, big}, 1e10, "<>");
        const std::vector<Sent> sent = Explode(*dim);
        ASSERT_EQ(sent.size(), 6u) << big;
        // Written out in full, 1e300 times the scale 1e10 would take more than 300 digits, so the
        // limit must hold for the value as well as for the template.
        EXPECT_LE(sent[5].text.size(), 49u) << big;
    }
    // All three points coincide, so they give no direction; the six records must still come out,
    // with a measured value of 0.
    auto zero = Dim({5, 5}, {5, 5}, {5, 5}, 1, "");
    const std::vector<Sent> sent = Explode(*zero);
    ASSERT_EQ(sent.size(), 6u);
    EXPECT_EQ(sent[5].text, "0");
}

TEST(CadLineDim, ScaleOfZeroOrLessCountsAsOneButIsWrittenAsStored) {
    for (const auto& [stored, scale] : {std::pair{0.0, 1.0}, std::pair{-3.0, 1.0}, std::pair{2.0, 2.0}}) {
        auto dim = Dim({0, 0}, {10, 0}, {0, 5}, stored, "");
        // The accessor replaces a stored 0 or -3 by 1, while the export below must return the
        // stored number, so an import followed by an export does not alter it.
        EXPECT_EQ(dim->Scale(), scale) << stored;
        const Bytes out = cadtest::ExportOf(*dim);
        cadtest::ExportReader r(out);
        r.U8();
        r.I32();
        r.Counted();
        // Skips the six coordinates of the three points, which precede the scale.
        for (int i = 0; i < 6; ++i)
            r.F64();
        EXPECT_EQ(r.F64(), stored);
    }
}

// The same points go to DrawDimension without an angle and to DrawDimensionEx with one. The stored
// scale -1 arrives as 1, since drawing uses the accessor's value.
TEST(CadLineDim, DrawsAsAnAlignedOrARotatedDimension) {
    auto aligned = Dim({0, 0}, {1500, 0}, {750, 500}, -1, "", 0x00FF00);
    cadtest::RecordingDraw draw;
    aligned->Draw(&draw);
    ASSERT_EQ(draw.calls.size(), 1u);
    EXPECT_EQ(draw.calls[0].op, "DrawDimension");
    // Points, gap 0, extension 100, tick 100, text height, text offset 10, colour, Scale().
    EXPECT_EQ(draw.calls[0].args,
              (std::vector<double>{0, 0, 1500, 0, 750, 500, 0, 100, 100, 250, 10, double(0x00FF00), 1}));
    EXPECT_TRUE(draw.calls[0].nullText) << "an empty template is passed as null";

    const double angle = 0.5;
    auto rotated = Dim({0, 0}, {1500, 0}, {750, 500}, 2, "L=<>", 0, &angle);
    draw.calls.clear();
    rotated->Draw(&draw);
    ASSERT_EQ(draw.calls.size(), 1u);
    EXPECT_EQ(draw.calls[0].op, "DrawDimensionEx");
    // The angle 0.5 follows the three points. Text colour 0 is passed on as 0 here, whereas
    // exploding replaces it by the dimension's colour.
    EXPECT_EQ(draw.calls[0].args,
              (std::vector<double>{0, 0, 1500, 0, 750, 500, 0.5, 0, 100, 100, 250, 10, 0, 2}));
    EXPECT_EQ(draw.calls[0].text, L"L=<>");

    // Moving keeps the angle.
    rotated->TransformBy(sys::Matrix44::Translation(10, 20, 0));
    // The measured points and the line point move together: (0, 0) becomes (10, 20) and (750, 500)
    // becomes (760, 520).
    EXPECT_EQ(rotated->FirstPoint(), Point2d(10, 20));
    EXPECT_EQ(rotated->LinePoint(), Point2d(760, 520));
    EXPECT_EQ(rotated->Angle(), 0.5);
}

} // namespace
