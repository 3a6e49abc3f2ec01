/*
 * Drives the beam settings file through real files on disk: a test saves settings or writes XML by
 * hand, loads it back, and compares the values, the load result or the raw bytes. The fixture
 * gives a test its own temporary project folder and points the fake host at it, so the functions
 * that take a path and the module functions that ask the host for the open project meet in the
 * same file. The module's settings are one shared object, which tests that fill it set back to
 * defaults before they end.
 */
#include "plugins/korvath/settings/beam_settings_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

#include "platform/kernel/error.h"
#include "platform/kernel/file_fault.h"
#include "plugins/korvath/rules/tests/fake_rule_host.h"
#include "plugins/korvath/settings/settings_xml_path.h"
#include "tolvek/sys/xml/xml_node.h"

namespace korvath {
namespace {

namespace fs = std::filesystem;

std::wstring Wide(const fs::path& path)
{
    return path.wstring();
}

// The order of set-up matters: the folder is created, then given to the fake host, and then the
// path is asked for. Tear-down undoes what a test may have left behind, namely file faults and
// removed permissions, before it deletes the folder.
class BeamSettingsFileTest : public ::testing::Test {
protected:
    BeamSettingsFileTest()
    {
        // The process id keeps parallel test processes apart and the counter keeps fixtures within
        // one process apart, so two tests cannot meet in one folder. The first fixture of process
        // 123 gets korvath_settings_123_0.
        static std::atomic<int> counter{0};
        project_ = fs::temp_directory_path() /
                   ("korvath_settings_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        fs::create_directories(project_);
        host().folder = Wide(project_);
        // A null folder means the host's open project, so this must come after host().folder is
        // set; before that the path would be empty.
        path_ = SettingsXmlPath(L"梁设置", nullptr);
    }
    ~BeamSettingsFileTest() override
    {
        // Faults are cleared first, because a test that stopped early at a failed ASSERT may have
        // left one active, and it would reach into the tests that follow.
        PlatformSetFileFault(0, 0, 0);
        std::error_code ignored;
        // Entries cannot be deleted from a folder without write permission, so the owner's rights
        // come back before remove_all. Many tests never create this folder; the error code
        // overload keeps that from throwing out of a destructor.
        fs::permissions(project_ / "楼层", fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(project_, ignored);
    }

    testing::FakeRuleHost& host() { return scope_.host; }

    // Writes a hand-made file; the text is one element.
    void WriteFile(const wchar_t* text)
    {
        // The text is parsed and saved through XmlNode, so the file gets the library's own
        // encoding. A failed ASSERT here leaves only this helper: the failure is recorded, but the
        // calling test goes on.
        sys::XmlNode root;
        root.Parse(text);
        ASSERT_TRUE(root.SaveFile(path_.c_str()));
    }

    // Loads the file into fresh settings.
    BeamSettings Load(SettingsLoad expected = SettingsLoad::kLoaded)
    {
        // The settings are new on each call, so a value from an earlier load cannot hide a missing
        // one. The floor records are not: they go into the fixture's floors_, which lives through
        // all loads of a test.
        BeamSettings settings;
        EXPECT_EQ(LoadBeamSettingsFile(path_, &settings, &floors_), expected);
        return settings;
    }

    std::string FileBytes() const
    {
        // Binary mode keeps line ends as they are on disk. A file that cannot be opened gives an
        // empty string rather than a failure, so a comparison of two results proves something only
        // if one is known to be non-empty.
        std::ifstream in(fs::path(project_ / "楼层" / "梁设置.xml"), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    // Declared first, so the fake host exists before the other members are built and goes away
    // after them.
    testing::ScopedFakeRuleHost scope_;
    fs::path project_;
    std::wstring path_;
    FloorBeamSettingsStore floors_;
};

// Every setting away from its default, so that each must travel through the file.
BeamSettings Changed()
{
    BeamSettings s;
    s.stirrupTable.ResetDefaults(kRingKindWidth);
    s.stirrupTable.enabled = true;
    s.sideBarTable.ResetDefaults();
    s.sideBarTable.SetUseBeamHeight(true);
    s.llSideBarTable.ResetDefaults();
    s.llSideBarTable.enabled = true;
    s.width = 1500;
    s.height = 900;
    s.barAngle = 20;
    s.SetContinuity(BeamSettings::kContinuitySide, 1);
    s.SetContinuity(BeamSettings::kContinuityNonLBottom, 2);
    s.SetContinuity(BeamSettings::kContinuityLBottom, 0);
    s.optionFlags = 0;
    s.SetAnnounceTools(true);
    s.SetReverseThreadEnds(2);
    s.SetLLG5D(1);
    s.SetFoundationBeamHook5D(1);
    // 0x2D is 45, or 32 + 8 + 4 + 1. Bit 0 is set, so added stirrups at laps are switched on as
    // well.
    s.label = 0x2D;
    s.haunchFlags = 0;
    s.haunchDenseZone = L"2h";
    s.foldedBreakAngle = 140;
    s.foldedAnchorage = L"la";
    s.foldedMinimumHook = L"10d";
    s.breakToFarSide = 1;
    s.straightAnchorageExtra = 5;
    s.topBarConnectionZone = L"L/5";
    s.topBarConnectionOffset = L"L/4";
    // The value holds line breaks, so the round trip also shows that CR LF pairs inside a setting
    // survive the XML.
    s.sampleNotation = L"KL1 300*600\r\n2C20\r\n";
    s.beamLineLayers = {L"梁", L"BEAM"};
    s.leaderLineLayers = {L"引线"};
    s.hangerMarkLayers = {L"吊筋"};
    s.seismicGrade = 2;
    s.concreteGrade = 4;
    s.rowIndent = 40;
    s.lapLength = L"1.2*lae";
    s.erectionBarLap = L"200";
    s.throughBarLap = L"1.6*lae";
    s.projectingLength1 = 1100;
    s.projectingLength2 = 2100;
    s.constructionLap = L"10d";
    s.torsionLap = L"lae";
    s.slabThickness = 120;
    s.webHeight = 400;
    s.sideBarSpacing = 150;
    // The half-millimetre flag shares one number with the diameter 14, so both have to come back
    // from the file together.
    s.sideBarSpec = RebarSpec{2, 14 | RebarSpec::kHalfMillimetre};
    s.sideBarS1 = 3;
    s.sideBarS2 = 4;
    s.torsionAnchorage = L"la";
    s.constructionAnchorage = L"12d";
    s.sideBarHook = L"10d";
    s.l135Hook = L"6d";
    // The text mixes ≤, which has to pass through code page 936, with >, which is a markup
    // character.
    s.tieBar = L"≤350 C6,>350 C8";
    s.innerStirrupMode = 1;
    s.innerStirrupWidening = 2;
    s.innerStirrupRounding = {25, 50, 75};
    s.beamSupportNoDense = 1;
    s.topFloorLLStirrupSpacing = 0;
    s.hangerBars = JunctionHangerSettings{2, RebarSpecSpacing{RebarSpec{3, 18}, 2}, L"<=100 1,>100 2"};
    s.colorDefault = 1;
    s.colorComputed = 2;
    s.colorReferenced = 3;
    s.colorError = 4;
    s.colorExported = 5;
    s.transparency = 60;
    s.autoReference = 1;
    s.padTopStart = 200;
    s.padTopSpacing = 1000;
    s.padBottomStart = 250;
    // Zero is a real value here and not the default, so a writer that left zeros out would be
    // caught by the comparison.
    s.padBottomSpacing = 0;
    s.padLength = L"w-30";
    s.SetPadCalculate(true);
    s.SetPadRoundUp(true);
    s.padSpec = L"C22";
    s.SetLegStirrupOption(true);
    s.SetTieOption1(true);
    s.llStirrupCover = 35;
    s.stirrupCoverTopBottom = 30;
    s.stirrupCoverSides = 20;
    s.beamEndCover = 400;
    s.pileCapEndCover = 60;
    s.pileCapSideCover = 45;
    s.coverSmall = L"25";
    s.coverLarge = L"30 40 50";
    s.hangerStraightPart = L"15d";
    s.hangerHeight = L"H-60";
    s.jlAnchorage = L"Lae";
    s.jlHook = L"12d";
    s.jlCantileverHook = L"10d";
    s.jlExtensionTop = L"Ln/4";
    s.jlExtensionBottom = L"Ln/5";
    s.lStepTopHook = L"Lae";
    s.klMiddleTopHook = L"12d";
    s.klMiddleBottomHook = L"13d";
    s.klEndTopHook = L"14d";
    s.klEndBottomHook = L"16d";
    s.wklEndTopHook = L"1.5*laE";
    s.wklMiddleTopHook = L"la";
    s.wklMiddleBottomHook = L"17d";
    s.kzlTopHook = L"la";
    s.kzlBottomHook = L"18d";
    s.cantileverTopHook = L"11d";
    s.cantileverCover = 30;
    s.cantileverTopAnchorage = L"la";
    s.cantileverBottomAnchorage = L"14d";
    s.cantileverBottomAnchorage2 = L"la";
    s.lBottomAnchorage = L"15d";
    s.cantileverLength = L"300";
    s.firstRowExtension = L"Ln/4";
    s.secondRowExtension = L"Ln/5";
    s.lExtension = L"Ln/4";
    s.lEnd = 0;
    s.rawMaterialTable.rows.push_back(YCRow::Make(3, 25, kJointDoubleWeld, kJointLap, kJointReverseSleeve));
    s.rawMaterialTable.enabled = false;
    s.steelColumnDistance = 20;
    s.SetSteelColumnType(1);
    // These calls flip the present state instead of setting it, so a second call with the same
    // number would undo the first. Connections 1 and 3 change and 2 does not, which would expose a
    // mix-up between neighbours.
    s.ToggleSteelColumnConnection(1);
    s.ToggleSteelColumnConnection(3);
    s.steelColumnHook = L"12d";
    s.variableSectionAnchorage = L"lae la 1.2*la";
    return s;
}

// Floor records are written only for floors the host lists. Records 3, 5 and 7 exist in memory but
// the host knows 3 and 7, so two come back.
TEST_F(BeamSettingsFileTest, SaveAndLoadGiveEverySettingBack)
{
    const BeamSettings saved = Changed();
    FloorBeamSettingsStore records;
    // Get adds the record when there is none. This reference is read again after Get(3) has added
    // another one, so the test relies on the store keeping references valid while it grows.
    FloorBeamSettings& floor = records.Get(7);
    floor.useProject = false;
    floor.beamEndCover = 260;
    floor.stirrupTable.ResetDefaults(kRingWidthHeight);
    floor.sideBarTable.ResetDefaults();
    floor.llTable.ResetDefaults();
    floor.llTable.enabled = true;
    notation::BeamNotation coupling;
    ASSERT_TRUE(notation::ParseBeamNotation(L"LL4 250x800;4C20;4C22;G4C12;C10@100(4);DX 2C22x2", &coupling));
    floor.llTable.AddNotation(&coupling);
    // Asserted because rows[1] is indexed next; with fewer rows that access would run past the
    // end.
    ASSERT_EQ(floor.llTable.rows.size(), 4u);
    floor.llTable.rows[1].name = L"LL<&\"2>"; // marks the file format must escape
    records.Get(3).denseZone = L"2*H";
    records.Get(3).llTable.rows = floor.llTable.rows;
    records.Get(5); // its floor was deleted from the project
    host().floors = {{3, L"基础层"}, {7, L"二层"}};

    ASSERT_TRUE(SaveBeamSettingsFile(path_, saved, records, host()));
    const BeamSettings loaded = Load();
    EXPECT_EQ(loaded, saved);
    // The count is checked before the calls to Get below, since Get would itself add a missing
    // record and make the size look right.
    EXPECT_EQ(floors_.Records().size(), 2u) << "the deleted floor is not written";
    EXPECT_EQ(floors_.Get(7), records.Get(7));
    EXPECT_EQ(floors_.Get(3), records.Get(3));
    EXPECT_EQ(records.Records().count(5), 1u) << "its record stays in memory";

    // The defaults travel as well.
    ASSERT_TRUE(SaveBeamSettingsFile(path_, BeamSettings(), records, host()));
    // Equality shows that defaults are written out and not left off: beamEndCover is 300 in new
    // settings, while a file without the attribute reads 25.
    EXPECT_EQ(Load(), BeamSettings());
}

// Checks the written form itself, which a round trip cannot do: a writer and reader that agreed on
// a wrong word or order would still give every setting back.
TEST_F(BeamSettingsFileTest, SwitchWordsAsWritten)
{
    BeamSettings s;
    s.beamSupportNoDense = 1;
    s.SetSteelColumnType(0);
    s.ToggleSteelColumnConnection(2);
    ASSERT_TRUE(SaveBeamSettingsFile(path_, s, floors_, host()));
    const std::string bytes = FileBytes();
    sys::XmlNode root;
    ASSERT_TRUE(sys::XmlNode::LoadFile(path_.c_str(), &root));
    EXPECT_STREQ(root.Name(), L"梁设置");
    EXPECT_STREQ(root.GetAttribute(L"version", L""), L"4");
    // The word runs against the number: the stored 1 is written as 不启用.
    EXPECT_STREQ(root.Child(0)->GetAttribute(L"梁为支座不加密", L""), L"不启用");
    const wchar_t* order[] = {L"设置一", L"设置二", L"梁口吊筋", L"原材表", L"颜色", L"通断", L"接头分区",
                              L"加腋筋", L"播报", L"型钢柱", L"垫铁", L"腰筋表", L"LL腰筋表", L"箍筋表"};
    // Asserted, not expected, because the loop below uses the child index on the order array; one
    // child too many would read past its end.
    ASSERT_EQ(root.ChildCount(), static_cast<int>(std::size(order))) << "no layer element for empty lists";
    for (int i = 0; i < root.ChildCount(); ++i) EXPECT_STREQ(root.Child(i)->Name(), order[i]);
    // Child 9 is 型钢柱 in the order above. Connection 2 was toggled and connection 1 was left alone,
    // hence 连接 for 底筋 and 断开 for 面筋.
    const sys::XmlNode& steel = *root.Child(9);
    EXPECT_STREQ(steel.GetAttribute(L"面筋", L""), L"断开");
    EXPECT_STREQ(steel.GetAttribute(L"底筋", L""), L"连接");
    // Both side bar sections hold a child named 腰筋表; the LL prefix stands on the outer element
    // alone.
    EXPECT_STREQ(root.Child(11)->Child(0)->Name(), L"腰筋表");
    EXPECT_STREQ(root.Child(12)->Child(0)->Name(), L"腰筋表");
    // The raw bytes are searched because LoadFile has already decoded the text, so the checks
    // above would pass with another encoding too.
    EXPECT_NE(bytes.find("\xc1\xba\xc9\xe8\xd6\xc3"), std::string::npos) << "names are written in code page 936";
}

TEST_F(BeamSettingsFileTest, VersionRules)
{
    // Without "version" the file is read as version 4: the list is read and the haunch
    // words say exactly what they mean.
    WriteFile(L"<梁设置><设置一 内箍取整=\"30,50,80\"/>"
              L"<加腋筋 加密区=\"3\" 中间锚固方式=\"不连通\" 底筋锚入方式=\"加腋\"/></梁设置>");
    BeamSettings s = Load();
    EXPECT_EQ(s.innerStirrupRounding, (std::vector<std::uint8_t>{30, 50, 80}));
    EXPECT_FALSE(s.HaunchMiddleThrough());
    EXPECT_TRUE(s.HaunchBottomIntoHaunch());
    EXPECT_EQ(s.haunchDenseZone, L"3");
    EXPECT_EQ(s.version, 4);

    WriteFile(L"<梁设置 version=\"2\"><设置一 内箍取整=\"30,50\"/></梁设置>");
    // The file gives 30 and 50, but at version 2 the list is not read and the rounding becomes
    // {10}.
    EXPECT_EQ(Load().innerStirrupRounding, (std::vector<std::uint8_t>{10}));
    // A list without numbers rounds as [10] does and reads as it would read back.
    WriteFile(L"<梁设置><设置一 内箍取整=\"0,150\"/></梁设置>");
    // Neither 0 nor 150 is accepted as a rounding step, so nothing of the list is left and {10}
    // takes its place.
    EXPECT_EQ(Load().innerStirrupRounding, (std::vector<std::uint8_t>{10}));

    // Up to version 3 the haunch option byte was stored as the number.
    WriteFile(L"<梁设置 version=\"3\"><加腋筋 加密区=\"3\" 中间锚固方式=\"不连通\" 底筋锚入方式=\"加腋\"/></梁设置>");
    s = Load();
    // Both words in the file say the opposite of these results. The two answers come from the
    // number 3 in 加密区, which also stays as the text of the dense zone.
    EXPECT_TRUE(s.HaunchMiddleThrough());
    EXPECT_FALSE(s.HaunchBottomIntoHaunch());
    EXPECT_EQ(s.haunchDenseZone, L"3");
    EXPECT_EQ(s.version, 4) << "reading never changes the version";

    WriteFile(L"<梁设置 version=\"3\"><加腋筋 加密区=\"0\" 中间锚固方式=\"连通\"/></梁设置>");
    s = Load();
    // The number 0 gives true for both. Compared with 3 above, only the answer for the bottom bars
    // differs.
    EXPECT_TRUE(s.HaunchMiddleThrough());
    EXPECT_TRUE(s.HaunchBottomIntoHaunch());
}

TEST_F(BeamSettingsFileTest, ReadingDefaultsAndLegacyWords)
{
    // The x attributes are read by no setting. They keep an element present and non-empty while
    // its real attributes are missing, which is how the reading defaults of 播报 and 垫铁 are reached.
    WriteFile(L"<梁设置><设置一 端部反丝=\"启用\" 筋角=\"300\"/><设置二 自动引用=\"启用\" L端=\"否\"/>"
              L"<播报 x=\"1\"/><垫铁 x=\"1\"/><型钢柱 弯钩=\"套筒\" 类型=\"0\"/></梁设置>");
    BeamSettings s = Load();
    EXPECT_EQ(s.ReverseThreadEnds(), 1);
    EXPECT_EQ(s.barAngle, 44) << "the number is cut to the byte";
    EXPECT_EQ(s.beamSupportNoDense, 1) << "a missing 梁为支座不加密 switches it on";
    EXPECT_TRUE(s.AnnounceTools());
    EXPECT_FALSE(s.AnnounceOperations());
    EXPECT_EQ(s.padLength, L"W-25");
    EXPECT_EQ(s.padSpec, L"C25");
    EXPECT_TRUE(s.PadCalculate());
    EXPECT_TRUE(s.PadRoundUp());
    EXPECT_EQ(s.variableSectionAnchorage, L"Lae") << "as 设置一 gave it";
    EXPECT_EQ(s.autoReference, 1);
    EXPECT_EQ(s.lEnd, 0);
    // The hook word decides the type, not the 类型 attribute: 套筒 gives 3 although the file says 0,
    // and 机械 below gives 2 although it says 1. The hook length itself then reads 15d.
    EXPECT_EQ(s.SteelColumnType(), 3);
    EXPECT_EQ(s.steelColumnHook, L"15d");
    EXPECT_EQ(s.beamEndCover, 25) << "设置二 without the attribute reads 25, a new record has 300";
    EXPECT_EQ(BeamSettings().beamEndCover, 300);

    WriteFile(L"<梁设置><设置二 x=\"1\"/><型钢柱 弯钩=\"机械\" 类型=\"1\" 面筋=\"连接\"/></梁设置>");
    s = Load();
    EXPECT_EQ(s.beamEndCover, 25);
    EXPECT_EQ(s.SteelColumnType(), 2);
    EXPECT_TRUE(s.SteelColumnConnection(1));
    EXPECT_FALSE(s.SteelColumnConnection(2));
}

// The settings the file holds in one byte are read through that byte, so a number that a
// hand-made file gives past 255 lands as its low eight bits: 300 - 256 = 44, 511 - 256 = 255.
TEST_F(BeamSettingsFileTest, ByteSettingsAreCutToTheirByte)
{
    // Writes a file with one section and one attribute and loads it into new settings, so no case
    // can see the value of the case before it.
    const auto read = [this](const std::wstring& section, const std::wstring& key, const std::wstring& text) {
        WriteFile((L"<梁设置><" + section + L" " + key + L"=\"" + text + L"\"/></梁设置>").c_str());
        return Load();
    };
    struct Text {
        const wchar_t* text;
        int stored;
    };
    // 30 fits and stays, 300 leaves 44, 511 leaves 255 and 256 leaves 0. That last 0 is kept as a
    // value; it is not taken for a missing attribute, which would read 25 for the cantilever
    // cover.
    const Text texts[] = {{L"30", 30}, {L"300", 44}, {L"511", 255}, {L"256", 0}};
    for (const Text& t : texts) {
        EXPECT_EQ(read(L"设置二", L"悬挑梁保护层", t.text).cantileverCover, t.stored) << t.text;
        EXPECT_EQ(read(L"设置一", L"各排缩进", t.text).rowIndent, t.stored) << t.text;
        EXPECT_EQ(read(L"设置一", L"LL箍筋保护层", t.text).llStirrupCover, t.stored) << t.text;
    }
    EXPECT_EQ(read(L"设置二", L"x", L"1").cantileverCover, 25) << "missing, it reads 25";
}

// The label byte: absent it reads 0; its bit 0 asks for added stirrups at laps.
TEST_F(BeamSettingsFileTest, LabelByteAndItsLapStirrupBit)
{
    struct Case {
        const wchar_t* file;
        int label;
        bool lapStirrups;
    };
    // 45 is 32 + 8 + 4 + 1, so bit 0 is set. 48 is 32 + 16: other bits are set but bit 0 is clear,
    // so a test for any non-zero label would fail on it.
    const Case cases[] = {
        {L"<梁设置><设置一 筋角=\"15\"/></梁设置>", 0, false},
        {L"<梁设置><设置一 标签=\"1\"/></梁设置>", 1, true},
        {L"<梁设置><设置一 标签=\"45\"/></梁设置>", 45, true},
        {L"<梁设置><设置一 标签=\"48\"/></梁设置>", 48, false},
    };
    for (const Case& c : cases) {
        WriteFile(c.file);
        // A value left from an earlier project does not survive a file without the byte.
        BeamSettings s;
        s.label = 0x2D;
        ASSERT_EQ(LoadBeamSettingsFile(path_, &s, &floors_), SettingsLoad::kLoaded);
        EXPECT_EQ(s.label, c.label);
        EXPECT_EQ(s.AddedStirrupsAtLaps(), c.lapStirrups);
    }
}

TEST_F(BeamSettingsFileTest, LayersAndFloors)
{
    // The names of the children inside a layer list do not matter, so X counts like L. Order and
    // duplicates are kept, which gives A, B, A.
    WriteFile(L"<梁设置><梁线图层><L>A</L><X>B</X><L>A</L></梁线图层>"
              L"<楼层 楼层名称=\"一层\"/>"
              L"<楼层 ID=\"12\" 加密区=\"1\"/><楼层 ID=\"12\" 加密区=\"2\"/></梁设置>");
    const BeamSettings s = Load();
    EXPECT_EQ(s.beamLineLayers, (std::vector<std::wstring>{L"A", L"B", L"A"}));
    // A floor element without an ID lands in record 0. It is looked up through Records first,
    // because Get(0) would create the record and prove nothing.
    ASSERT_EQ(floors_.Records().count(0), 1u);
    EXPECT_EQ(floors_.Get(0).beamEndCover, 25);
    EXPECT_EQ(floors_.Get(12).denseZone, L"2") << "the later element wins";
}

TEST_F(BeamSettingsFileTest, AnEmptyLayerNameDoesNotCutTheFileShort)
{
    BeamSettings s;
    // Written as it is, an empty name would be an element with neither attributes nor children,
    // which ends a list in the reader. The A after it and the floor record behind the lists have
    // to come through all the same.
    s.beamLineLayers = {L"", L"A"};
    s.leaderLineLayers = {L""};
    FloorBeamSettingsStore records;
    records.Get(4).coverSmall = L"35";
    // The floor has to be listed by the host, or its record would not be written at all.
    host().floors = {{4, L"四层"}};
    ASSERT_TRUE(SaveBeamSettingsFile(path_, s, records, host()));
    const BeamSettings loaded = Load();
    EXPECT_EQ(loaded.beamLineLayers, (std::vector<std::wstring>{L"A"}));
    EXPECT_TRUE(loaded.leaderLineLayers.empty());
    EXPECT_EQ(floors_.Get(4).coverSmall, L"35") << "what follows the layers is read";
}

TEST_F(BeamSettingsFileTest, MissingAndDamagedFiles)
{
    BeamSettings s;
    EXPECT_EQ(LoadBeamSettingsFile(path_, &s, &floors_), SettingsLoad::kMissing);
    EXPECT_EQ(s, BeamSettings());

    fs::create_directories(project_ / "楼层");
    {
        // Written with a plain stream because broken markup cannot be produced through XmlNode.
        std::ofstream out(project_ / "楼层" / "梁设置.xml", std::ios::binary);
        out << "<root a=\"1\"><unclosed";
    }
    s.width = 5;
    EXPECT_EQ(LoadBeamSettingsFile(path_, &s, &floors_), SettingsLoad::kDamaged);
    EXPECT_EQ(s.width, 5) << "nothing changes";
    std::ifstream kept(project_ / "楼层" / "梁设置.xml.damaged", std::ios::binary);
    // The damaged content is kept byte for byte under the file's name with .damaged added.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "<root a=\"1\"><unclosed");
}

// A file that is there but fails to read: nothing changes, and until a later load reads
// it, the module's saves leave it as it was (the settings in memory are the defaults).
TEST_F(BeamSettingsFileTest, AFileThatCannotBeReadIsKeptFromTheSaves)
{
    ASSERT_TRUE(SaveBeamSettingsFile(path_, Changed(), floors_, host()));
    const std::string original = FileBytes();
    struct Case {
        const char* what;
        DWORD ops;
        ULONGLONG budget;
    };
    for (const Case& c : {Case{"open", PLATFORM_FAULT_OPEN_READ, 0}, Case{"read", PLATFORM_FAULT_READ, 0},
                          Case{"read part-way", PLATFORM_FAULT_READ, 100}}) {
        SCOPED_TRACE(c.what);
        BeamSettings s;
        // The fault covers both loads below and is lifted before the save. The refusal therefore
        // has to come from what the module remembers of its failed load, not from the device.
        PlatformSetFileFault(c.ops, ERROR_READ_FAULT, c.budget);
        EXPECT_EQ(LoadBeamSettingsFile(path_, &s, &floors_), SettingsLoad::kUnreadable);
        EXPECT_EQ(s, BeamSettings()) << "nothing changes";

        ModuleBeamSettings() = BeamSettings();
        EXPECT_EQ(LoadBeamSettings(nullptr), SettingsLoad::kUnreadable);
        PlatformSetFileFault(0, 0, 0);
        EXPECT_FALSE(SaveBeamSettings()) << "the device reads again, but memory holds the defaults";
        EXPECT_EQ(FileBytes(), original);
        // A read fault says nothing about the content, so the file is not treated as damaged and
        // no copy appears.
        EXPECT_FALSE(fs::exists(project_ / "楼层" / "梁设置.xml.damaged"));
    }
    // A load that reads the file lets the saves write it again.
    EXPECT_EQ(LoadBeamSettings(nullptr), SettingsLoad::kLoaded);
    EXPECT_EQ(ModuleBeamSettings(), Changed());
    EXPECT_TRUE(SaveBeamSettings());
    // The settings object outlives this test, so it goes back to defaults for those that run after
    // it.
    ModuleBeamSettings() = BeamSettings();
}

// A damaged file whose copy cannot be made is the only copy of what it held: it is kept
// from the saves like an unreadable one.
TEST_F(BeamSettingsFileTest, ADamagedFileThatCannotBeKeptAsideIsKeptFromTheSaves)
{
    // A folder with something in it takes the name of the damaged copy, so the copy cannot be put
    // there. The result then is kUnreadable, where a damaged file that could be copied gives
    // kDamaged.
    fs::create_directories(project_ / "楼层" / "梁设置.xml.damaged" / "x");
    {
        std::ofstream out(project_ / "楼层" / "梁设置.xml", std::ios::binary);
        out << "<root a=\"1\"><unclosed";
    }
    EXPECT_EQ(LoadBeamSettings(nullptr), SettingsLoad::kUnreadable);
    EXPECT_FALSE(SaveBeamSettings());
    EXPECT_EQ(FileBytes(), "<root a=\"1\"><unclosed");
    ModuleBeamSettings() = BeamSettings();
}

TEST_F(BeamSettingsFileTest, AFailedSaveIsReportedAndLeavesTheOldFileWhole)
{
    ASSERT_TRUE(SaveBeamSettingsFile(path_, BeamSettings(), floors_, host()));
    const std::string before = FileBytes();
    // FileBytes returns an empty string for a file it cannot open, so without this check the last
    // comparison could match two empty results.
    ASSERT_FALSE(before.empty());

    // The new file is written beside the old one first; when that cannot be done the save
    // fails and the old file stays.
    fs::create_directories(project_ / "楼层" / "梁设置.xml.~save");
    EXPECT_FALSE(SaveBeamSettingsFile(path_, Changed(), floors_, host()));
    EXPECT_FALSE(SaveBeamSettings()) << "the module's save reports it";
    EXPECT_EQ(FileBytes(), before);
}

TEST_F(BeamSettingsFileTest, ASaveIntoAReadOnlyFolderFails)
{
    ASSERT_TRUE(SaveBeamSettingsFile(path_, BeamSettings(), floors_, host()));
    const std::string before = FileBytes();
    // Root writes into read-only folders; the test is then skipped.
    fs::permissions(project_ / "楼层", fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    // Only the write bits were removed, so the old file can still be read for the comparison
    // below. The fixture's destructor gives the owner write access back, on a skip too.
    if (::access((project_ / "楼层").c_str(), W_OK) == 0) GTEST_SKIP() << "the folder stays writable for this user";
    EXPECT_FALSE(SaveBeamSettings());
    EXPECT_EQ(FileBytes(), before);
}

TEST_F(BeamSettingsFileTest, ModuleOperationsUseTheOpenProject)
{
    ModuleBeamSettings() = Changed();
    EXPECT_TRUE(SaveBeamSettings());
    ModuleBeamSettings() = BeamSettings();
    // Null means the host's open project. The explicit folder further down names the same project
    // and must lead to the same file.
    EXPECT_EQ(LoadBeamSettings(nullptr), SettingsLoad::kLoaded);
    EXPECT_EQ(ModuleBeamSettings(), Changed());
    ModuleBeamSettings() = BeamSettings();
    const std::wstring folder = Wide(project_);
    EXPECT_EQ(LoadBeamSettings(folder.c_str()), SettingsLoad::kLoaded);
    EXPECT_EQ(ModuleBeamSettings().width, 1500);
    ModuleBeamSettings() = BeamSettings();

    // Without an open project the path is empty, and that reads as a missing file, not as an
    // error.
    host().folder.clear();
    EXPECT_EQ(LoadBeamSettings(nullptr), SettingsLoad::kMissing);
}

TEST(SettingsXmlPathTest, FolderAndName)
{
    testing::ScopedFakeRuleHost scope;
    EXPECT_EQ(SettingsXmlPath(L"基础设置", L"D:\\P"), L"D:\\P\\楼层\\基础设置.xml");
    // The folder is joined as given: a trailing backslash is not removed, so the separator appears
    // twice.
    EXPECT_EQ(SettingsXmlPath(L"梁设置", L"D:\\P\\"), L"D:\\P\\\\楼层\\梁设置.xml");
    EXPECT_EQ(SettingsXmlPath(L"梁设置", nullptr), L"") << "no project open";
    EXPECT_EQ(SettingsXmlPath(L"梁设置", L""), L"");
    scope.host.folder = L"/srv/工程";
    // The separators are backslashes even after a folder written with slashes.
    EXPECT_EQ(SettingsXmlPath(L"屋面板设置", nullptr), L"/srv/工程\\楼层\\屋面板设置.xml");
    const std::wstring longFolder(400, L'a');
    EXPECT_EQ(SettingsXmlPath(L"梁设置", longFolder.c_str()).size(), 400u + 11u) << "the path is not cut";
}

} // namespace
} // namespace korvath
