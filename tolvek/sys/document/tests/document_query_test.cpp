// Slot 8: the project design values, the anchorage tables with their custom overrides, the
// floor's seismic grade, and the table lookups of stock lengths and joint kinds.
#include <cstring>

#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/tests/document_fixture.h"

namespace {

using namespace doctest;
using DocumentQuery = DocumentTest;

// The answer starts at -100, a value no table row here expects, so a code that writes nothing
// can't pass for one that writes 0. The three overloads differ only in how many integers they hand
// to Query.
int Ask(sys::DocumentA& doc, int code, int a, int b) {
    int out = -100;
    doc.Query(code, &out, a, b);
    return out;
}
int Ask(sys::DocumentA& doc, int code, int a, int b, int c) {
    int out = -100;
    doc.Query(code, &out, a, b, c);
    return out;
}
int Ask(sys::DocumentA& doc, int code, int a, int b, int c, int d) {
    int out = -100;
    doc.Query(code, &out, a, b, c, d);
    return out;
}

// One row of the table test. Fields that a code doesn't take stay 0 and are not passed on; `third`
// changes meaning with the code, so a row can only be read together with its `code`.
struct AnchorageCase {
    const char* what;
    int code;
    int concrete;
    int steel;
    int third;  // large flag (code 2) or seismic grade (codes 3, 4)
    int fourth; // large flag (code 4)
    int expected;
};

TEST_F(DocumentQuery, AnchorageFactors) {
    // Large factors are the plain ones times 1.1 plus 0.5, cut to an integer: 35 gives 39.0 and so
    // 39, 40 gives 44.5 and so 44, 33 gives 36.8 and so 36. Rows with grades such as 27, 33 and 62
    // pin the step down to the next listed concrete grade.
    const AnchorageCase cases[] = {
        {"la C25 steel 3", 1, 25, 3, 0, 0, 40},
        {"la C62 reads the C60 row", 1, 62, 3, 0, 0, 25},
        {"la steel grade 0", 1, 30, 0, 0, 0, 0},
        {"la concrete grade 0", 1, 0, 2, 0, 0, 0},
        {"la C27 reads the C25 row", 1, 27, 1, 0, 0, 34},
        {"la C33 reads the C30 row", 1, 33, 1, 0, 0, 30},
        {"la C20 counts as C25", 1, 20, 4, 0, 0, 48},
        {"la steel 7 reads column 4", 1, 30, 7, 0, 0, 43},
        {"la large C30 steel 3: 35 x 1.1 + 0.5", 2, 30, 3, 1, 0, 39},
        {"la large 40 -> 44", 2, 25, 3, 1, 0, 44},
        {"la large 33 -> 36", 2, 25, 2, 1, 0, 36},
        {"la small unchanged", 2, 25, 3, 0, 0, 40},
        {"laE seismic 4 is la", 3, 30, 3, 4, 0, 35},
        {"laE seismic 3", 3, 30, 3, 3, 0, 37},
        {"laE seismic 1", 3, 30, 3, 1, 0, 40},
        {"laE seismic 2, C60 steel 4", 3, 60, 4, 2, 0, 35},
        {"laE large seismic 3", 4, 30, 3, 3, 1, 41},
        {"laE large, no x1.1 for seismic 1-3", 4, 25, 3, 1, 1, 51},
        {"laE large seismic 0 falls back to code 2", 4, 30, 3, 0, 1, 39},
        {"laE small via code 4", 4, 30, 1, 2, 0, 35},
    };
    for (const AnchorageCase& c : cases) {
        // The code decides the number of arguments: two for 1, four for 4, three for 2 and 3,
        // where `third` is the large flag or the seismic grade.
        const int got = c.code == 1   ? Ask(*document_, c.code, c.concrete, c.steel)
                        : c.code == 4 ? Ask(*document_, c.code, c.concrete, c.steel, c.third, c.fourth)
                                      : Ask(*document_, c.code, c.concrete, c.steel, c.third);
        EXPECT_EQ(got, c.expected) << c.what;
    }
}

TEST_F(DocumentQuery, CustomAnchorageOverridesTheTables) {
    // The fields are steel letter, seismic grade, concrete grade, factor and large factor. A 0 in
    // either grade matches any grade, and steel 3 is looked up as 'C', steel 2 as 'B'.
    document_->CustomAnchorages().push_back({'C', 0, 0, 37, 41});
    EXPECT_EQ(Ask(*document_, 2, 30, 3, 1), 41);
    EXPECT_EQ(Ask(*document_, 2, 30, 3, 0), 37);
    EXPECT_EQ(Ask(*document_, 2, 30, 2, 1), 32); // another letter: the table (29 x 1.1 + 0.5)

    // Records are tried in order; a matching record with factor 0 is "no match".
    document_->CustomAnchorages().clear();
    // This narrow record has to stand before the general one. For seismic 3 and C35 the search
    // ends at its factor 0 and the table answers 28; with the two swapped, the general record
    // would give 44.
    document_->CustomAnchorages().push_back({'B', 3, 35, 0, 50});
    document_->CustomAnchorages().push_back({'B', 0, 0, 44, 45});
    EXPECT_EQ(Ask(*document_, 3, 35, 2, 3), 28); // first record matches with 0: table laE
    EXPECT_EQ(Ask(*document_, 4, 35, 2, 3, 1), 50);
    EXPECT_EQ(Ask(*document_, 3, 35, 2, 1), 44);  // seismic 1: the second record
    EXPECT_EQ(document_->FindCustomAnchorage('B', 9, 30, false), 44); // grade 9 counts as 4
}

TEST_F(DocumentQuery, FloorSeismicGrade) {
    sys::InBlockTable& floor = Floor();
    const std::uint64_t id = document_->CurrentFloorId();
    // The project's 2 differs from both grades set on the floor below, so each answer shows where
    // it came from. A floor grade of 0 means the floor has none of its own.
    document_->Settings().seismicGrade = 2;

    floor.SetSeismicGrade(0);
    int out = -1;
    document_->Query(5, &out, id);
    EXPECT_EQ(out, 2); // the project's
    floor.SetSeismicGrade(4);
    document_->Query(5, &out, id);
    EXPECT_EQ(out, 3); // a floor's 四级 is answered as 3
    floor.SetSeismicGrade(1);
    document_->Query(5, &out, id);
    EXPECT_EQ(out, 1);
    // Without this reset the 1 from the previous query would still be in `out`, and the check for
    // an unwritten answer would mean nothing.
    out = -1;
    document_->Query(5, &out, std::uint64_t{0x12345});
    EXPECT_EQ(out, -1); // no such floor: unchanged

    // Code 7 gives the project's grade as it stands, so 4 stays 4, unlike a floor's 4 under code
    // 5.
    document_->Settings().seismicGrade = 4;
    document_->Query(7, &out);
    EXPECT_EQ(out, 4);
}

TEST_F(DocumentQuery, BendAdjustmentByAngle) {
    // The angles sit on both sides of each step: 36 still gives -0.35 and 37 already -0.5, and
    // between 104 and 105 the sign turns. Outside 0 to 180 the answer is 0.
    const struct {
        int angle;
        float expected;
    } cases[] = {{36, -0.35f}, {37, -0.5f}, {0, -0.35f}, {51, -0.5f}, {52, -0.85f}, {104, -2.0f},
                 {105, 2.0f},  {156, 3.0f}, {157, 4.0f}, {180, 4.0f}, {181, 0.0f},  {-1, 0.0f}};
    for (const auto& c : cases) {
        // 99 is no expected value, so the zeros for 181 and -1 must really have been written.
        float out = 99.0f;
        document_->Query(14, &out, c.angle);
        EXPECT_EQ(out, c.expected) << c.angle;
    }
}

TEST_F(DocumentQuery, StockLengthsAndJointKindsByBarSpecification) {
    using sys::GradeDiameter;
    document_->Settings().stockLengths.push_back({GradeDiameter(3, 20), 12000});
    // Each call asks the document afresh, so rows pushed later are seen by the same lambda.
    auto stock = [&](GradeDiameter spec) {
        int out = 0;
        document_->Query(15, &out, spec);
        return out;
    };
    EXPECT_EQ(stock(GradeDiameter(3, 22)), 12000); // the next smaller listed diameter
    EXPECT_EQ(stock(GradeDiameter(3, 18)), 9000);  // nothing smaller: the default
    EXPECT_EQ(stock(GradeDiameter(2, 22)), 9000);  // another grade
    // The rows now stand in the order 20, 16, 22, so the lookup can't rely on sorting. Diameter
    // 18, which had only the default before, now finds 16.
    document_->Settings().stockLengths.push_back({GradeDiameter(3, 16), 6000});
    document_->Settings().stockLengths.push_back({GradeDiameter(3, 22), 8000});
    EXPECT_EQ(stock(GradeDiameter(3, 22)), 8000);  // exact row wins wherever it stands
    EXPECT_EQ(stock(GradeDiameter(3, 25)), 8000);  // the largest smaller one
    EXPECT_EQ(stock(GradeDiameter(3, 18)), 6000);

    document_->Settings().defaultJointKinds = 0x0505050505ull;
    // One byte for each joint index, lowest byte first: index 0 reads 0x01 and index 2 reads 0x03.
    // Diameter 25 has no row and takes that of 20, as with stock lengths.
    document_->Settings().jointKinds.push_back({GradeDiameter(3, 20), 0x0504030201ull});
    auto kind = [&](GradeDiameter spec, int index) {
        int out = -1;
        document_->Query(16, &out, spec, index);
        return out;
    };
    EXPECT_EQ(kind(GradeDiameter(3, 25), 2), 3);
    EXPECT_EQ(kind(GradeDiameter(3, 20), 0), 1);
    EXPECT_EQ(kind(GradeDiameter(3, 12), 4), 5); // the default bytes
    EXPECT_EQ(kind(GradeDiameter(3, 25), 5), 0); // index outside 0 to 4
}

TEST_F(DocumentQuery, SettingsBytesAndTexts) {
    sys::DesignSettings& s = document_->Settings();

    // One byte more than code 8 writes; the last keeps its 0xEE and shows that the answer stops
    // after seven.
    std::uint8_t bytes[8];
    std::memset(bytes, 0xEE, sizeof bytes);
    document_->Query(8, bytes, 7); // any other index: all seven bytes
    EXPECT_EQ(bytes[0], 10);
    EXPECT_EQ(bytes[6], 30);
    EXPECT_EQ(bytes[7], 0xEE);
    // Filled again because code 8 has overwritten the first seven bytes; otherwise `bytes[1]`
    // couldn't show that index 3 writes a single byte.
    std::memset(bytes, 0xEE, sizeof bytes);
    document_->Query(9, bytes, 3);
    EXPECT_EQ(bytes[0], 30);
    EXPECT_EQ(bytes[1], 0xEE);

    int out = 0;
    // The low four bits hold the unit and the next four the mode. Unit 0 drops the mode as well,
    // so 0x10 gives 1, while 0x13 comes back whole.
    s.lengthRounding = 0x10; // unit 0: answered as unit 1, mode 0
    document_->Query(10, &out);
    EXPECT_EQ(out, 1);
    s.lengthRounding = 0x13;
    document_->Query(10, &out);
    EXPECT_EQ(out, 0x13);
    // A stored 0 is answered as 5, the same value a new document starts with.
    s.countRounding = 0;
    document_->Query(11, &out);
    EXPECT_EQ(out, 5);

    // The receiver's size must suit the index: 2 fills two bytes, 0x0A low and 0x05 high, while 1
    // writes one byte.
    std::uint16_t welds = 0;
    document_->Query(12, &welds, 2);
    EXPECT_EQ(welds, 0x050A);
    std::uint8_t one = 0;
    document_->Query(12, &one, 1);
    EXPECT_EQ(one, 5);

    // Code 6 fills up to 255 characters including the terminator, so the 300-character folder
    // below comes back as 254.
    wchar_t folder[255];
    document_->SetProjectFolder(L"/home/工程");
    document_->Query(6, folder);
    EXPECT_STREQ(folder, L"/home/工程");
    document_->SetProjectFolder(std::wstring(300, L'x').c_str());
    document_->Query(6, folder);
    EXPECT_EQ(std::wstring(folder).size(), 254u);

    out = 1234;
    document_->Query(99, &out, 1, 2);
    EXPECT_EQ(out, 1234); // unknown codes write nothing
}

TEST_F(DocumentQuery, DefaultsOfANewDocument) {
    const sys::DesignSettings& s = document_->Settings();
    EXPECT_EQ(s.seismicGrade, 4);
    EXPECT_EQ(s.covers[3], 30);
    EXPECT_EQ(s.lengthRounding, 2);
    EXPECT_EQ(s.countRounding, 5);
    EXPECT_EQ(s.bendAdjustments[3], -2.0f);
    EXPECT_EQ(s.defaultStockLength, 9000);
    EXPECT_TRUE(s.stockLengths.empty());
    EXPECT_TRUE(document_->CustomAnchorages().empty());
}

} // namespace

namespace {

// Starts with all bits set, so that an unanswered query can be told from a real count.
std::uint64_t Changes(sys::DocumentA& doc) {
    std::uint64_t out = ~0ull;
    doc.Query(17, &out);
    return out;
}

} // namespace

// Code 17: every commit that changed something, every undo and every redo counts once more;
// a transaction that changed nothing does not count.
TEST_F(DocumentQuery, DatabaseChangesCountCommitsUndoAndRedo) {
    // Later counts are compared with this one, so changes made while the fixture was set up don't
    // matter.
    const std::uint64_t start = Changes(*document_);
    EXPECT_NE(start, ~0ull) << "answered";
    AddEntity(1);
    EXPECT_EQ(Changes(*document_), start + 1);
    AddEntity(2);
    EXPECT_EQ(Changes(*document_), start + 2);
    sys::Transaction* t = document_->GetInDatabase()->BeginTransaction();
    t->Commit();
    EXPECT_EQ(Changes(*document_), start + 2) << "nothing changed";
    // Undo raises the count instead of taking it back to an earlier value. It must succeed here,
    // since the redo below needs the record it leaves.
    ASSERT_TRUE(document_->Undo());
    EXPECT_EQ(Changes(*document_), start + 3);
    ASSERT_TRUE(document_->Redo());
    EXPECT_EQ(Changes(*document_), start + 4);
}
