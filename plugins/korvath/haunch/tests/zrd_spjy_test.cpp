// The haunch member: its property rows and edits, the grade taken from a support, its
// outline kept counter-clockwise, its stored record and its numbering in plan order.
#include "plugins/korvath/haunch/zrd_spjy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>
#include <utility>
#include <string>

#include "plugins/korvath/common/display_toggles.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/haunch/zrd_spjy_jig.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/stream/file_stream.h"

namespace korvath {
namespace {

// Edits a property the way the property panel does and returns the text shown afterwards, which
// SetProperty leaves in the same variant. A refusal has its own text, so it can't be mistaken for
// a value shown as empty.
std::wstring Apply(ZrdSPJY& haunch, const wchar_t* name, const wchar_t* text) {
    sys::Variant value = sys::Variant::FromString(text);
    if (!haunch.SetProperty(name, &value)) return L"(refused)";
    const wchar_t* shown = value.GetString();
    return shown != nullptr ? shown : L"";
}

// The stored record as bytes, so that two haunches can be compared over everything they save at
// once.
std::vector<std::uint8_t> Saved(const ZrdSPJY& haunch) {
    sys::FileStream s;
    haunch.Write(&s);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

// Reads a record into a haunch that may already hold values. A record that ends too early makes
// this throw.
void Load(ZrdSPJY& haunch, const std::vector<std::uint8_t>& bytes) {
    sys::FileStream s;
    s.Write(bytes.data(), static_cast<int>(bytes.size()));
    // Writing leaves the position at the end, where there would be nothing to read.
    s.Seek(0);
    haunch.Read(&s);
}

// Counter-clockwise from the lower left corner, so SetOutline keeps the order of the points.
std::vector<sys::Point2d> ZrdSpjySquare(double x, double y, double size) {
    return {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}};
}

// The edits run one after another on one haunch, so each also has to replace what the edit before
// it left behind.
TEST(ZrdSPJY, DefaultsShownAndTypedValuesStored) {
    testing::HostFixture host;
    ZrdSPJY haunch;
    EXPECT_EQ(haunch.FormatConcreteGrade(), L"默认[C30]");
    EXPECT_EQ(haunch.FormatAnchorage(), L"Lae");
    EXPECT_EQ(haunch.FormatMainBars(), L"");
    EXPECT_EQ(haunch.FormatDistributionBar(), L"");
    EXPECT_EQ(haunch.DisplayName(), std::wstring(L"水平加腋"));

    // The leading number, its fraction dropped, held to 100..20000.
    EXPECT_EQ(Apply(haunch, L"高度(mm)", L"450"), L"450");
    // 70000 tells a limit applied to the full number from one applied after a cut to 16 bits: the
    // cut would leave 70000 - 65536 = 4464, which lies within the range and would be stored.
    const struct {
        const wchar_t* typed;
        const wchar_t* shown;
        int stored;
    } heights[] = {{L"50", L"100", 100},       {L"25000", L"20000", 20000}, {L"70000", L"20000", 20000},
                   {L"350.7", L"350", 350},    {L"100", L"100", 100},       {L"abc", L"100", 100}};
    for (const auto& h : heights) {
        EXPECT_EQ(Apply(haunch, L"高度(mm)", h.typed), h.shown) << h.typed;
        EXPECT_EQ(haunch.height, h.stored) << h.typed;
    }
    // Values outside the range are corrected silently, without a message to the user.
    EXPECT_TRUE(host.app.prompts.empty());

    EXPECT_EQ(Apply(haunch, L"砼强度", L"C35"), L"C35");
    // The grade sits above the lock bit: 35 * 2 = 70, with bit 0 clear because the haunch is
    // unlocked.
    EXPECT_EQ(haunch.state, 70);
    // 64 * 2 = 128 needs an eighth bit, while the record keeps seven. The largest state is 63 * 2
    // + 1 = 127, and a refusal leaves the former grade in place.
    EXPECT_EQ(Apply(haunch, L"砼强度", L"C64"), L"(refused)") << "above 63 does not fit the state bits";
    EXPECT_EQ(haunch.state, 70);
    // The choice is written with round brackets and shown with square ones. It stores no grade, so
    // the state returns to 0 and the project's grade applies.
    EXPECT_EQ(Apply(haunch, L"砼强度", L"默认(C30)"), L"默认[C30]");
    EXPECT_EQ(haunch.state, 0);

    // The plus sign is kept as a flag and only 300 as text; FormatAnchorage puts the sign back.
    // Text without a plus has to clear the flag again.
    EXPECT_EQ(Apply(haunch, L"锚固", L"+300"), L"+300");
    EXPECT_TRUE(haunch.HasHookAnchorage());
    EXPECT_EQ(haunch.anchorage, L"300");
    EXPECT_EQ(Apply(haunch, L"锚固", L"15d"), L"15d");
    EXPECT_FALSE(haunch.HasHookAnchorage());

    // The slash begins the second row. The groups are 3C22, 2C22 and 1C20, so that row starts at
    // index 1.
    EXPECT_EQ(Apply(haunch, L"配筋", L"3C22/2C22+1C20"), L"3C22/2C22+1C20");
    EXPECT_EQ(haunch.SecondRowStart(), 1);
    EXPECT_FALSE(haunch.IsSpacingForm());
    // The spacing form has no second row here, so the start left by the former text must go back
    // to 0.
    EXPECT_EQ(Apply(haunch, L"配筋", L"C18@100+C20@150"), L"C18@100+C20@150");
    EXPECT_TRUE(haunch.IsSpacingForm());
    EXPECT_EQ(haunch.SecondRowStart(), 0);

    EXPECT_EQ(Apply(haunch, L"分布筋", L"C8@200"), L"C8@200");
    // The word for none empties the bar, which is then shown as empty text and not as the word
    // typed.
    EXPECT_EQ(Apply(haunch, L"分布筋", L"无"), L"");
    EXPECT_EQ(haunch.distributionBar.word, 0);
    EXPECT_EQ(Apply(haunch, L"分布方式", L"箍筋"), L"箍筋");
    EXPECT_TRUE(haunch.IsRingDistribution());
    EXPECT_EQ(Apply(haunch, L"分布方式", L"直条"), L"直条");
    EXPECT_FALSE(haunch.IsRingDistribution());
    // A name the haunch does not know is refused, whatever the value.
    EXPECT_EQ(Apply(haunch, L"其它", L"1"), L"(refused)");
}

// Keeps the rows a haunch offers to the property panel. Texts are copied, as the pointers belong
// to the caller, and a null value, hint or choice list is kept as empty text because a string
// can't be built from null.
class ListedRows final : public sys::EntityPropertyList {
public:
    struct Row {
        std::wstring category, value, hint, choices;
    };
    std::vector<std::pair<std::wstring, Row>> rows;
    void Add(const wchar_t* category, const wchar_t* name, const sys::Variant* value, const wchar_t* hint,
             const wchar_t* choices) override {
        const wchar_t* text = value != nullptr ? value->GetString() : nullptr;
        rows.emplace_back(name, Row{category, text != nullptr ? text : L"", hint != nullptr ? hint : L"",
                                    choices != nullptr ? choices : L""});
    }
    // Returns the first row of that name, or null when there is none, so the caller has to check
    // before reading it.
    const Row* Find(const std::wstring& name) const {
        for (const auto& [n, row] : rows)
            if (n == name) return &row;
        return nullptr;
    }
};

// Checks the listed rows only; others may be present. Choices are one text with a line break after
// each entry, the last one included.
TEST(ZrdSPJY, TheHaunchRowsGoUnderTheirCategoriesWithTheirChoices) {
    testing::HostFixture host;
    ZrdSPJY haunch;
    haunch.number = L"3";
    Apply(haunch, L"高度(mm)", L"450");
    Apply(haunch, L"分布方式", L"箍筋");
    ListedRows list;
    haunch.GetProperties(&list);
    // The host double's project is of foundation grade C30, as the default value row shows.
    const struct {
        const wchar_t* name;
        const wchar_t* category;
        const wchar_t* value;
        const wchar_t* choices;
    } expected[] = {
        {L"编号", L"水平腋", L"3", L""},
        {L"高度(mm)", L"构件", L"450", L""},
        {L"砼强度", L"构件", L"默认[C30]", L"默认(C30)\n获取支座\nC25\nC30\nC35\nC40\nC45\nC50\nC55\nC60\n"},
        {L"锚固", L"配筋", L"Lae", L""},
        {L"分布方式", L"配筋", L"箍筋", L"箍筋\n直条\n"},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(std::wstring(e.name));
        const ListedRows::Row* row = list.Find(e.name);
        // Stops here when the row is missing, since the lines below read through the pointer.
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->category, e.category);
        EXPECT_EQ(row->value, e.value);
        EXPECT_EQ(row->choices, e.choices);
    }
    EXPECT_EQ(list.Find(L"高度(mm)")->hint, L"支持格式：数字\n范围：[100,20000]");
}

// The height shapes the bars, so a new one makes them stale. The number does not: CollectRebarIn
// writes the current number into each bar when it hands them out.
TEST(ZrdSPJY, EditsDropTheBarsButTheNumberAndLockRefuse) {
    testing::HostFixture host;
    ZrdSPJY haunch;
    // Empty bars are enough, as only their presence is checked.
    haunch.bars.resize(2);
    haunch.ringBars.resize(1);
    EXPECT_EQ(Apply(haunch, L"编号", L"SPJ7"), L"SPJ7");
    EXPECT_EQ(haunch.bars.size(), 2U) << "a new number keeps the bars";
    EXPECT_EQ(Apply(haunch, L"高度(mm)", L"500"), L"500");
    EXPECT_TRUE(haunch.bars.empty());
    EXPECT_TRUE(haunch.ringBars.empty());

    haunch.SetLocked(true);
    EXPECT_EQ(Apply(haunch, L"编号", L"SPJ8"), L"(refused)");
    EXPECT_EQ(Apply(haunch, L"高度(mm)", L"800"), L"(refused)");
    EXPECT_EQ(haunch.number, L"SPJ7");
    EXPECT_EQ(haunch.height, 500);
    haunch.SetLocked(false);
    // No grade was typed, so with the lock bit cleared nothing is left in the state.
    EXPECT_EQ(haunch.state, 0);
}

// A second haunch stands in for the column, since it answers the same grade query as any support
// would. The order checked is typed grade, then support, then project.
TEST(ZrdSPJY, GradeFromTheSupportWhileItExists) {
    testing::HostFixture host;
    ZrdSPJY column;
    column.state = 40 * 2;
    const std::uint64_t handle = host.database.AddObject(&column);
    ZrdSPJY haunch;
    haunch.gradeSupport = handle;
    EXPECT_EQ(haunch.FormatConcreteGrade(), L"支座[C40]");
    haunch.state = 35 * 2;
    EXPECT_EQ(haunch.FormatConcreteGrade(), L"C35") << "a typed grade comes first";
    haunch.state = 0;
    // The haunch still holds the handle, but it no longer leads to an object, so the project's
    // grade is used.
    host.database.objects.erase(handle);
    EXPECT_EQ(haunch.FormatConcreteGrade(), L"默认[C30]");
    EXPECT_EQ(haunch.ConcreteGrade(), 30);
}

TEST(ZrdSPJY, OutlineCounterClockwiseAndElevations) {
    testing::HostFixture host;
    ZrdSPJY haunch;
    // The signed area is (0 - 360000 + 0) / 2 = -180000. Being negative it marks a clockwise
    // order, and reversing gives (600, 0), (0, 600), (0, 0).
    std::vector<sys::Point2d> clockwise = {{0, 0}, {0, 600}, {600, 0}};
    haunch.SetOutline(clockwise);
    ASSERT_EQ(haunch.outline.size(), 3U);
    EXPECT_EQ(haunch.outline[0].x, 600);
    EXPECT_EQ(haunch.outline[2].x, 0);
    EXPECT_EQ(haunch.outline[2].y, 0);
    haunch.SetOutline(ZrdSpjySquare(0, 0, 600));
    EXPECT_EQ(haunch.outline[1].x, 600) << "a counter-clockwise outline is kept";

    haunch.topOffset = -50;
    haunch.height = 500;
    // Key 1 writes two numbers, top then bottom: 3000 - 50 = 2950 and 2950 - 500 = 2450.
    std::int32_t levels[2] = {};
    ASSERT_TRUE(haunch.GetProperty(1, levels));
    EXPECT_EQ(levels[0], 2950);
    EXPECT_EQ(levels[1], 2450);

    // The label goes to the middle of the bounding box and the reference point is the centroid;
    // for a square the two coincide.
    haunch.ResetLabelPosition();
    EXPECT_EQ(haunch.labelPosition.x, 300);
    const sys::Point2d centroid = haunch.ReferencePoint();
    EXPECT_NEAR(centroid.x, 300, 1e-9);
    EXPECT_NEAR(centroid.y, 300, 1e-9);
}

// Every stored field gets a value other than its default where the test reads it back, so a field
// that was skipped would show.
TEST(ZrdSPJY, RecordRoundTripAndNoSupportField) {
    testing::HostFixture host;
    ZrdSPJY haunch;
    haunch.number = L"SPJ1";
    haunch.height = 500;
    haunch.topOffset = -50;
    haunch.SetLocked(true);
    EXPECT_EQ(Apply(haunch, L"锚固", L"+300"), L"(refused)");
    haunch.SetLocked(false);
    Apply(haunch, L"锚固", L"+300");
    Apply(haunch, L"配筋", L"3C22/2C22+1C20");
    Apply(haunch, L"分布筋", L"C8@200");
    Apply(haunch, L"砼强度", L"C35");
    haunch.SetOutline(ZrdSpjySquare(0, 0, 600));
    haunch.pieces = {{{{0, 0}, 1}, {{600, 0}, 0}, {{0, 600}, 0}}};
    haunch.labelPosition = {120, 80};
    haunch.SetColor(sys::Color(0x123456));
    const std::vector<std::uint8_t> without = Saved(haunch);
    haunch.gradeSupport = 99;
    const std::vector<std::uint8_t> with = Saved(haunch);
    // The handle takes 64 bits, hence the 8 bytes more.
    EXPECT_EQ(with.size(), without.size() + 8) << "the support handle is written only when there is one";

    ZrdSPJY back;
    Load(back, with);
    EXPECT_EQ(back.number, L"SPJ1");
    EXPECT_EQ(back.state, 70);
    EXPECT_EQ(back.gradeSupport, 99U);
    EXPECT_EQ(back.height, 500);
    EXPECT_EQ(back.topOffset, -50);
    EXPECT_EQ(back.FormatAnchorage(), L"+300");
    EXPECT_EQ(back.FormatMainBars(), L"3C22/2C22+1C20");
    EXPECT_EQ(back.FormatDistributionBar(), L"C8@200");
    EXPECT_EQ(back.outline.size(), 4U);
    ASSERT_EQ(back.pieces.size(), 1U);
    EXPECT_EQ(back.pieces[0][0].onSupport, 1);
    EXPECT_EQ(back.labelPosition.x, 120);
    EXPECT_EQ(back.GetColor().Rgb(), 0x123456U);
    // Saving again covers the fields not checked one by one above.
    EXPECT_EQ(Saved(back), with);

    // A record cut short leaves the haunch as it was.
    std::vector<std::uint8_t> cut(with.begin(), with.end() - 5);
    // Read fills a separate record first and assigns the members only once that has succeeded, so
    // the exception comes before any of them changes.
    EXPECT_ANY_THROW(Load(back, cut));
    EXPECT_EQ(back.number, L"SPJ1");
    EXPECT_EQ(back.outline.size(), 4U);
}

// The tops and bottoms differ by up to 50 mm, yet the three count as one row and are numbered by
// x: b at 0, a at 2000, c at 4000. The order within the group and the haunch that is called make
// no difference.
TEST(ZrdSPJY, NumberedInRowsFromLeftToRight) {
    testing::HostFixture host;
    ZrdSPJY a, b, c;
    a.SetOutline(ZrdSpjySquare(2000, 0, 500));
    b.SetOutline(ZrdSpjySquare(0, 30, 500));
    c.SetOutline(ZrdSpjySquare(4000, -20, 500));
    std::vector<sys::ZrRebarOwner*> group = {&a, &b, &c};
    // The digits before the plus are the first number, and what follows the plus is repeated after
    // each one: 1#, 2#, 3#.
    a.SetNumber(group, L"1+#");
    EXPECT_EQ(b.number, L"1#");
    EXPECT_EQ(a.number, L"2#");
    EXPECT_EQ(c.number, L"3#");

    // In a column: from the bottom up.
    a.SetOutline(ZrdSpjySquare(0, 2000, 500));
    c.SetOutline(ZrdSpjySquare(20, 4000, 500));
    // The count starts again from the 1 in the text, not from the numbers given before. The x
    // positions differ by 20 mm at most, so y decides: 30, 2000, 4000.
    a.SetNumber(group, L"SPJ1+");
    EXPECT_EQ(b.number, L"SPJ1");
    EXPECT_EQ(a.number, L"SPJ2");
    EXPECT_EQ(c.number, L"SPJ3");
}

// Each seed is a stored record. Reading it and saving it must give the current version in the
// first byte, and a second round must give the same bytes, so nothing shifts with repeated saving.
TEST(ZrdSPJY, OlderRecordsReadAndSaveAsVersionFour) {
    testing::HostFixture host;
    const std::filesystem::path seeds = KORVATH_HAUNCH_SEEDS_DIR;
    ASSERT_TRUE(std::filesystem::is_directory(seeds));
    int read = 0;
    for (const auto& entry : std::filesystem::directory_iterator(seeds)) {
        // Binary mode keeps the bytes as they are on platforms that would translate line ends.
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                              std::istreambuf_iterator<char>());
        ZrdSPJY haunch;
        Load(haunch, bytes);
        const std::vector<std::uint8_t> saved = Saved(haunch);
        ASSERT_FALSE(saved.empty());
        EXPECT_EQ(saved[0], 4) << entry.path();
        ZrdSPJY again;
        Load(again, saved);
        EXPECT_EQ(Saved(again), saved) << entry.path();
        ++read;
    }
    // Without this an empty folder would pass, as the loop would check nothing.
    EXPECT_GE(read, 4);
}

} // namespace
} // namespace korvath

namespace korvath {
namespace {

// The jig adds its points straight to the outline of the haunch it was given, so the outline's
// size shows which ones were taken.
TEST(ZrdSPJYJig, PointsTooNearTheLastOrAnyEarlierOneAddNothing) {
    ZrdSPJY haunch;
    ZrdSPJY::ZrdSPJYJig jig(haunch);
    jig.AddPoint({0, 0});
    jig.AddPoint({20, 0});
    EXPECT_EQ(haunch.outline.size(), 1U) << "20 mm from the last point";
    jig.AddPoint({1000, 0});
    EXPECT_FALSE(jig.CanClose()) << "two points";
    jig.AddPoint({1000, 1000});
    // This point is some 1412 mm from the last one, (1000, 1000), so only the comparison with the
    // earlier points can reject it.
    jig.AddPoint({3, 0});
    EXPECT_EQ(haunch.outline.size(), 3U) << "3 mm from the first point";
    EXPECT_TRUE(jig.CanClose());
    sys::Point3d base;
    // The base point is the last point accepted, not the rejected (3, 0).
    ASSERT_TRUE(jig.GetBasePoint(base));
    EXPECT_EQ(base.x, 1000);
    EXPECT_EQ(base.y, 1000);
}

} // namespace
} // namespace korvath

namespace korvath {
namespace {

// Gives an empty list when no colour was set, so a comparison fails cleanly instead of reading the
// front of an empty list.
std::vector<double> FirstColour(const drawtest::RecordingSink& sink) {
    const auto calls = sink.CallsOf("SetColor");
    return calls.empty() ? std::vector<double>{} : calls.front().args;
}

// Each drawing gets a new sink, so the first colour recorded belongs to that drawing and not to an
// earlier one.
TEST(ZrdSPJYDrawing, DefaultColoursBeforeAndAfterTheCalculationAndAUserColour) {
    ZrdSPJY haunch;
    haunch.SetOutline(ZrdSpjySquare(0, 0, 600));
    haunch.number = L"SPJ1";
    {
        drawtest::RecordingSink sink;
        haunch.WorldDraw(&sink, 0);
        EXPECT_EQ(FirstColour(sink), (std::vector<double>{255, 255, 255}));
        ASSERT_EQ(sink.CallsOf("FillPolygon2d").size(), 1U);
        EXPECT_EQ(sink.CallsOf("FillPolygon2d")[0].args, (std::vector<double>{4, 0, 0.5}));
        EXPECT_EQ(sink.CallsOf("DrawPolyline").size(), 1U);
        EXPECT_TRUE(sink.texts.empty()) << "names hidden";
    }
    // One bar, even an empty one, marks the haunch as calculated and changes its default colour.
    haunch.bars.resize(1);
    ModuleDisplayToggles().haunchName = 1;
    {
        drawtest::RecordingSink sink;
        haunch.DrawInPenColor(&sink, nullptr);
        EXPECT_EQ(FirstColour(sink), (std::vector<double>{255, 153, 153}));
        ASSERT_EQ(sink.texts.size(), 1U);
        EXPECT_EQ(sink.CallsOf("SetColor").back().args, (std::vector<double>{0, 0, 0}))
            << "black text in pen colour";
    }
    // The toggles are shared by the whole module, so the names are hidden again for whatever draws
    // next.
    ModuleDisplayToggles().haunchName = 0;
    // Red is the lowest byte of the colour word, so 0x0000FF draws as 255, 0, 0. It replaces the
    // default although the haunch still has bars.
    haunch.SetColor(sys::Color(0x0000FF));
    {
        drawtest::RecordingSink sink;
        haunch.WorldDraw(&sink, 0);
        EXPECT_EQ(FirstColour(sink), (std::vector<double>{255, 0, 0}));
    }
}

} // namespace
} // namespace korvath
