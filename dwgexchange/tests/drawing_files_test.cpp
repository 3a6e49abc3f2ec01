// The drawings made by other programs (DWG R14 to 2018, two DXF twins) read through the built
// library as the host reads them: each gives the counts, layers, coordinates and texts its
// fixture list names, and each DWG gives the same records as its DXF twin, read by the other
// reader (LibreDWG for the DWG, dxflib for the DXF).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

#include "dwgexchange/tests/exchange_library.h"
#include "dwgexchange/tests/fixtures.h"

namespace exchange::test {
namespace {

struct Probe {
    std::int32_t kind;
    std::string layer;
    std::string text;
    std::vector<double> numbers; // the record's first numbers
};

struct FixtureCase {
    const char* file;
    std::uint32_t seen;              // entities the fixture list counts
    std::vector<std::string> layers; // the file's layers
    std::size_t records;             // records delivered, inserts drawn out
    std::map<std::int32_t, std::size_t> byKind;
    std::vector<Probe> probes;
};

const std::vector<std::string> kExampleLayers = {"0", "Tavolo 2", "Tavolo 3", "Defpoints",
                                                 "*ADSK_SYSTEM_LIGHTS"};
const std::map<std::int32_t, std::size_t> kExampleKinds = {{1, 38}, {2, 11}, {3, 4}, {4, 10}, {5, 8}, {6, 3}};

std::vector<Probe> ExampleProbes(const std::string& layer3, const std::string& layer2) {
    return {
        {1, layer3, "", {370.8586, 730.6303, 450.0398, 619.2193}},
        {3, layer3, "teksto simpla", {5881.2526, 1296.9047, 100.0, 0.0, 1.0}},
        // The attribute of the insert of "bloko".
        {3, layer3, "valoro de la teksto en bloko", {3352.9197, 5847.9950, 100.0}},
        // Paragraph breaks as line feeds.
        {4, layer3, "Teksto granda nur por testi.\nAlia linio.\nAlia pli.", {}},
        {6, layer2, "", {1061.0495, 1142.3695, 830.6389, -1.6594, 2.0472}},
        // A dimension drawn from its block: its text where the file put it.
        {4, layer3, "1504,68", {830.4163, 10749.3114, 2.5, 1.2881}},
    };
}

std::vector<FixtureCase> Cases() {
    std::vector<FixtureCase> cases;
    for (const char* file :
         {"example_2000.dwg", "example_2004.dwg", "example_2007.dwg", "example_2010.dwg", "example_2013.dwg",
          "example_2018.dwg", "example_2000.dxf", "example_2018.dxf"}) {
        cases.push_back({file, 67, kExampleLayers, 74, kExampleKinds, ExampleProbes("Tavolo 3", "Tavolo 2")});
    }
    // The DXF twins count what LibreDWG's converter leaves out of its list (a light, two
    // regions, an arc dimension, a face mesh).
    cases[6].seen = cases[7].seen = 68;
    // The 2000 and 2004 formats name the lights' layer without its star.
    for (const int i : {0, 1, 6})
        cases[static_cast<std::size_t>(i)].layers.back() = "ADSK_SYSTEM_LIGHTS";
    cases.push_back({"example_r14.dwg",
                     67,
                     {"0", "TAVOLO_2", "TAVOLO_3", "DEFPOINTS", "ADSK_SYSTEM_LIGHTS"},
                     74,
                     kExampleKinds,
                     ExampleProbes("TAVOLO_3", "TAVOLO_2")});
    for (const char* file : {"sample_2000.dwg", "sample_2018.dwg"}) {
        cases.push_back({file,
                         6,
                         {"0", "Tavolo 1"},
                         6,
                         {{1, 3}, {2, 1}, {3, 1}, {5, 1}},
                         {{5, "Tavolo 1", "", {199.6813, 24.6958, 20.0}},
                          // Middle-aligned: at its alignment point, centre and middle.
                          {3, "Tavolo 1", "Jen teksto simpla, cxu ne?", {9.2646, 136.3624, 5.0}},
                          {2, "Tavolo 1", "", {0.0, -50.3187, -85.3042, 0.0, 49.6813, -85.3042}},
                          {1, "0", "", {199.6813, 194.6958, 199.6813, 94.6958}}}});
    }
    cases.push_back(
        {"2018_Line.dwg", 1, {"0"}, 1, {{1, 1}}, {{1, "0", "", {21.6078, 2.8119, 11.0307, 16.6375}}}});
    cases.push_back(
        {"2018_Arc.dwg", 1, {"0"}, 1, {{6, 1}}, {{6, "0", "", {-18.1933, 6.6865, 8.2931, 2.0024, 1.5188}}}});
    cases.push_back({"2018_circle.dwg", 1, {"0"}, 1, {{5, 1}}, {{5, "0", "", {23.4493, -1.0924, 13.5304}}}});
    cases.push_back(
        {"2018_Polyline.dwg", 1, {"0"}, 1, {{2, 1}}, {{2, "0", "", {0.0, 9.0053, 12.2913, 0.0}}}});
    cases.push_back({"2018_Polygon.dwg", 1, {"0"}, 1, {{2, 1}}, {{2, "0", "", {0.0, 28.9217, 8.8817, 0.0}}}});
    return cases;
}

bool Matches(const Record& r, const Probe& p) {
    if (r.kind != p.kind || r.layer != p.layer || r.text != p.text || r.numbers.size() < p.numbers.size())
        return false;
    for (std::size_t i = 0; i < p.numbers.size(); ++i)
        if (std::fabs(r.numbers[i] - p.numbers[i]) > 1e-4 * std::max(1.0, std::fabs(p.numbers[i])))
            return false;
    return true;
}

TEST(DrawingFiles, EachFileGivesTheCountsLayersCoordinatesAndTextsOfItsList) {
    REQUIRE_DRAWING_FIXTURES();
    ExchangeLibrary library;
    ASSERT_TRUE(library.Ready());
    for (const FixtureCase& c : Cases()) {
        SCOPED_TRACE(c.file);
        const FileRead read = ReadDrawingFile(FixturePath(c.file), BuiltReaders());
        ASSERT_TRUE(read.ok) << read.error;
        EXPECT_EQ(read.drawing.seen, c.seen);
        std::vector<std::string> layers;
        for (const Layer& l : read.drawing.layers)
            layers.push_back(l.name);
        EXPECT_EQ(layers, c.layers);

        const Read delivered = library.ReadFile(FixturePath(c.file));
        EXPECT_EQ(delivered.records.size(), c.records);
        std::map<std::int32_t, std::size_t> byKind;
        for (const Record& r : delivered.records) {
            EXPECT_TRUE(r.decoded) << "record of kind " << r.kind << " does not hold its layout";
            ++byKind[r.kind];
        }
        EXPECT_EQ(byKind, c.byKind);
        for (const Probe& p : c.probes) {
            EXPECT_TRUE(std::any_of(delivered.records.begin(), delivered.records.end(),
                                    [&](const Record& r) { return Matches(r, p); }))
                << "no record of kind " << p.kind << " on " << p.layer << " \"" << p.text << "\"";
        }
        EXPECT_EQ(delivered.report.rfind("已读入 " + std::to_string(c.records) + " 个图元", 0), 0u)
            << delivered.report;
    }
}

TEST(DrawingFiles, LayerColoursAndTheInsertsLayerZeroAndByBlockReachTheRecords) {
    REQUIRE_DRAWING_FIXTURES();
    ExchangeLibrary library;
    const Read read = library.ReadFile(FixturePath("sample_2018.dwg"));
    ASSERT_EQ(read.records.size(), 6u);
    // The circle takes its layer's colour 2 (yellow), one line its own 3 (green), the lines on
    // layer "0" its colour 7 (white): each as 0x00BBGGRR.
    std::multiset<std::tuple<std::int32_t, std::string, std::uint32_t>> colours;
    for (const Record& r : read.records)
        colours.insert({r.kind, r.layer, r.colour});
    EXPECT_EQ(colours,
              (std::multiset<std::tuple<std::int32_t, std::string, std::uint32_t>>{{5, "Tavolo 1", 0x00ffff},
                                                                                   {3, "Tavolo 1", 0x00ffff},
                                                                                   {2, "Tavolo 1", 0x00ffff},
                                                                                   {1, "Tavolo 1", 0x00ff00},
                                                                                   {1, "0", 0xffffff},
                                                                                   {1, "0", 0xffffff}}));
    EXPECT_EQ(read.outcome, 0);
}

// Records in a canonical order, to compare two reads whatever order their readers kept.
std::vector<Record> Sorted(std::vector<Record> records) {
    const auto key = [](const Record& r) { return std::tie(r.kind, r.layer, r.text, r.colour, r.flag); };
    std::stable_sort(records.begin(), records.end(), [&](const Record& a, const Record& b) {
        if (key(a) != key(b)) return key(a) < key(b);
        return a.numbers < b.numbers;
    });
    return records;
}

TEST(DrawingFiles, EachDwgGivesTheRecordsOfItsDxfTwin) {
    REQUIRE_DRAWING_FIXTURES();
    ExchangeLibrary library;
    for (const char* stem : {"example_2000", "example_2018"}) {
        SCOPED_TRACE(stem);
        const std::vector<Record> dwg =
            Sorted(library.ReadFile(FixturePath(std::string(stem) + ".dwg")).records);
        const std::vector<Record> dxf =
            Sorted(library.ReadFile(FixturePath(std::string(stem) + ".dxf")).records);
        ASSERT_EQ(dwg.size(), dxf.size());
        ASSERT_EQ(dwg.size(), 74u);
        for (std::size_t i = 0; i < dwg.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(dwg[i].kind, dxf[i].kind);
            EXPECT_EQ(dwg[i].layer, dxf[i].layer);
            EXPECT_EQ(dwg[i].colour, dxf[i].colour);
            EXPECT_EQ(dwg[i].text, dxf[i].text);
            EXPECT_EQ(dwg[i].flag, dxf[i].flag);
            ASSERT_EQ(dwg[i].numbers.size(), dxf[i].numbers.size());
            for (std::size_t k = 0; k < dwg[i].numbers.size(); ++k)
                EXPECT_NEAR(dwg[i].numbers[k], dxf[i].numbers[k],
                            1e-9 * std::max(1.0, std::fabs(dwg[i].numbers[k])));
        }
    }
}

} // namespace
} // namespace exchange::test
