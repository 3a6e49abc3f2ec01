// Creating, saving and opening projects through the view, and what an open does with a
// header, model or rebar list that is missing or damaged.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cwchar>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "host/project/tests/project_fixture.h"
#include "host/quantity/formwork/mold_data_store.h"
#include "host/shell/app_f.h"
#include "platform/dialogs/message_box.h"
#include "tolvek/sys/app/host_hooks.h"
#include "tolvek/sys/builtin/zr_text.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_floors.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/gl/gl_context.h"
#include "tolvek/sys/model/model_messages.h"

namespace projecttest {
namespace {

constexpr wchar_t kName[] = L"工程甲";

// Buildings and their floors (name and storey height), bottom first.
std::wstring Describe(sys::InDatabase& database) {
    std::wostringstream out;
    for (std::int32_t b = 0; b < database.BuildingCount(); ++b) {
        sys::BuildingTable* building = database.GetBuilding(b);
        out << L"[" << (building->Name() ? building->Name() : L"") << L":";
        for (std::int32_t i = 0; i < building->FloorCount(); ++i) {
            const auto* floor = dynamic_cast<sys::InBlockTable*>(database.Lookup(building->FloorIdAt(i)));
            if (floor)
                out << L" " << floor->Name() << L"/" << floor->Height();
        }
        out << L"]";
    }
    return out.str();
}

void AddBuildingWithThreeFloors(sys::InDatabase& database) {
    sys::InFloors* building = database.AddBuilding(L"二号楼", nullptr);
    ASSERT_NE(building, nullptr);
    const std::pair<const wchar_t*, std::uint16_t> floors[] = {{L"一层", 4200}, {L"二层", 3300}, {L"屋面", 3000}};
    for (const auto& [name, height] : floors) {
        auto made = std::make_unique<sys::InBlockTable>(name, height);
        sys::InBlockTable* floor = made.get();
        ASSERT_NE(database.AllocHandle(std::move(made)), 0u);
        building->InsertFloor(floor, -1);
    }
}

TEST_F(ProjectTest, CreateWritesTheHeaderAndTheFirstModel) {
    sys::DocumentA& document = Create(kName);
    EXPECT_EQ(ReadBytes(Header(kName)), "BUILD002-2025.12.01");
    EXPECT_TRUE(std::filesystem::is_regular_file(Model(kName)));
    // The location as typed, then the program's separator and the name.
    EXPECT_EQ(document.ProjectFolder(), Wide(root_) + L"\\" + kName);
    EXPECT_EQ(document.ProjectName(), kName);
    EXPECT_EQ(theAppF.document, &document);
    EXPECT_FALSE(view_->rewriteHeader);
    EXPECT_STREQ(view_->ProjectName(), kName);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(ProjectTest, ABuildingAndThreeFloorsComeBackAfterSaveCloseAndOpen) {
    sys::DocumentA& created = Create(kName);
    AddBuildingWithThreeFloors(*created.GetInDatabase());
    const std::wstring before = Describe(*created.GetInDatabase());
    ASSERT_NE(before.find(L"二号楼: 一层/4200 二层/3300 屋面/3000"), std::wstring::npos) << before;
    PretendPluginLoaded();
    ASSERT_TRUE(view_->SaveProject());
    EXPECT_TRUE(std::filesystem::is_directory(Folder(kName) / PathOf(L"图纸")));

    // Another project takes its place (not saved), then the first is opened again.
    Answers() = {IDNO};
    Create(L"工程乙");
    EXPECT_EQ(Texts(), std::vector<std::wstring>{L"是否保存当前文件？"});
    Answers() = {IDNO};
    ASSERT_TRUE(view_->OpenProject(Wide(Header(kName)).c_str()));
    ASSERT_NE(view_->Document(), nullptr);
    EXPECT_EQ(view_->Document()->ProjectName(), kName);
    EXPECT_EQ(Describe(*view_->Document()->GetInDatabase()), before);
    EXPECT_FALSE(view_->rewriteHeader);
    EXPECT_EQ(theAppF.document, view_->Document());
}

// The view's GL context outlives its projects: the next project, made or opened, and one
// opened after an open that failed, draw with the same context (a new one costs the
// renderer's first frames again).
TEST_F(ProjectTest, TheViewKeepsItsGLContextFromProjectToProject) {
    sys::DocumentA& first = Create(kName);
    sys::GLContext* const context = first.Context();
    if (context == nullptr) GTEST_SKIP() << "no GL context on this display";
    PretendPluginLoaded();
    ASSERT_TRUE(view_->SaveProject());

    Answers() = {IDNO};
    EXPECT_EQ(Create(L"工程乙").Context(), context);
    ASSERT_TRUE(view_->OpenProject((L"&" + Wide(Header(kName))).c_str()));
    ASSERT_NE(view_->Document(), nullptr);
    EXPECT_EQ(view_->Document()->Context(), context);

    WriteBytes(Model(L"工程乙"), "damaged");
    Boxes().clear();
    EXPECT_FALSE(view_->OpenProject((L"&" + Wide(Header(L"工程乙"))).c_str()));
    EXPECT_EQ(view_->Document(), nullptr);
    ASSERT_TRUE(view_->OpenProject((L"&" + Wide(Header(kName))).c_str()));
    EXPECT_EQ(view_->Document()->Context(), context);
}

// The floors drawn by the view's frames while counting, and those of them that held no entity.
struct FloorDraws {
    bool counting = false;
    int all = 0;
    int empty = 0;
    // The document's measures of its members' drawings when the floor was last drawn.
    std::uint64_t measuresAtDraw = 0;
};
FloorDraws& Draws() {
    static FloorDraws draws;
    return draws;
}
void CountFloorDraw(sys::WorldDraw*, std::uint64_t floorId) {
    FloorDraws& draws = Draws();
    if (!draws.counting) return;
    ++draws.all;
    sys::InDatabase* database = theAppF.document ? theAppF.document->GetInDatabase() : nullptr;
    const auto* floor = database ? dynamic_cast<sys::InBlockTable*>(database->Lookup(floorId)) : nullptr;
    if (!floor || floor->Entries().empty()) ++draws.empty;
    if (theAppF.document) draws.measuresAtDraw = theAppF.document->DrawMeasures();
}

// A project opened is drawn once, when the open is done: not its empty floor first, nor once
// more for each step of the read (the floor made current, the default tool, the floor pane).
TEST_F(ProjectTest, AnOpenedProjectIsDrawnOnceWithItsModelIn) {
    sys::DocumentA& created = Create(kName);
    if (created.Context() == nullptr) GTEST_SKIP() << "no GL context on this display";
    sys::InDatabase& database = *created.GetInDatabase();
    auto* floor = dynamic_cast<sys::InBlockTable*>(database.Lookup(database.CurrentFloorId()));
    ASSERT_NE(floor, nullptr);
    sys::Transaction* t = database.BeginTransaction();
    for (int i = 0; i < 3; ++i) {
        sys::ZrText text(L"KL", sys::Point2d(100.0 * i, 0.0), 100.0f);
        t->AddObject(&text);
        floor->AppendEntity(&text);
    }
    t->Commit();
    PretendPluginLoaded();
    ASSERT_TRUE(view_->SaveProject());

    sys::DocumentA::AddDrawHook(&CountFloorDraw);
    Draws() = FloorDraws{true, 0, 0};
    ASSERT_TRUE(view_->OpenProject((L"&" + Wide(Header(kName))).c_str()));
    Draws().counting = false;
    EXPECT_EQ(Draws().all, 1);
    EXPECT_EQ(Draws().empty, 0);
}

// The open measures what its floor's members draw before it draws its frame, which draws what
// its view meets and measures nothing: the three texts are measured once, all before the frame.
TEST_F(ProjectTest, AnOpenMeasuresItsFloorBeforeItsFrame) {
    sys::DocumentA& created = Create(kName);
    if (created.Context() == nullptr) GTEST_SKIP() << "no GL context on this display";
    sys::InDatabase& database = *created.GetInDatabase();
    auto* floor = dynamic_cast<sys::InBlockTable*>(database.Lookup(database.CurrentFloorId()));
    ASSERT_NE(floor, nullptr);
    sys::Transaction* t = database.BeginTransaction();
    for (int i = 0; i < 3; ++i) {
        sys::ZrText text(L"KL", sys::Point2d(100.0 * i, 0.0), 100.0f);
        t->AddObject(&text);
        floor->AppendEntity(&text);
    }
    t->Commit();
    PretendPluginLoaded();
    ASSERT_TRUE(view_->SaveProject());

    sys::DocumentA::AddDrawHook(&CountFloorDraw);
    Draws() = FloorDraws{true, 0, 0, 0};
    ASSERT_TRUE(view_->OpenProject((L"&" + Wide(Header(kName))).c_str()));
    Draws().counting = false;
    ASSERT_EQ(Draws().all, 1);
    ASSERT_NE(theAppF.document, nullptr);
    EXPECT_EQ(Draws().measuresAtDraw, 3u);
    EXPECT_EQ(theAppF.document->DrawMeasures(), 3u);
}

// Formulas edited in one project and not saved belong to it alone: a new project starts
// without them and its saves write none into its own formwork folder.
TEST_F(ProjectTest, ANewProjectStartsWithoutThePreviousProjectsFormworkEdits) {
    sys::DocumentA& first = Create(kName);
    PretendPluginLoaded();
    const std::uint64_t floor = first.GetInDatabase()->CurrentBuilding().Floors().front();
    FloorMoldData& edited = GetFloorMoldData(floor);
    edited.SetAreaFormula(0x1234, 0, L"9*9");
    edited.modified = true;

    Answers() = {IDNO};
    Create(L"工程乙");
    EXPECT_TRUE(GetFloorMoldData(floor).members.empty());
    ASSERT_TRUE(view_->SaveProject());
    EXPECT_FALSE(std::filesystem::exists(Folder(L"工程乙") / PathOf(L"模板")));
}

// A save that can write neither the floor's sheet placements nor its formwork says both, in
// the order it takes them: the placements, then the formwork formulas.
TEST_F(ProjectTest, TheSaveTakesTheSheetPlacementsBeforeTheFormwork) {
    sys::DocumentA& created = Create(kName);
    PretendPluginLoaded();
    FloorMoldData& edited = GetFloorMoldData(created.GetInDatabase()->CurrentBuilding().Floors().front());
    edited.SetAreaFormula(0x1234, 0, L"9*9");
    edited.modified = true;
    // A file stands where each folder belongs.
    for (const wchar_t* folder : {L"图纸", L"模板"}) {
        std::filesystem::remove_all(Folder(kName) / PathOf(folder));
        WriteBytes(Folder(kName) / PathOf(folder), "not a folder");
    }
    Boxes().clear();
    EXPECT_FALSE(view_->SaveProject());
    ASSERT_EQ(Boxes().size(), 1u);
    const std::wstring& text = Boxes()[0].text;
    const std::size_t sheets = text.find(L"Sheet.xml");
    const std::size_t formwork = text.find(L".dt");
    ASSERT_NE(sheets, std::wstring::npos) << text;
    ASSERT_NE(formwork, std::wstring::npos) << text;
    EXPECT_LT(sheets, formwork) << text;
}

// A project opens on the floor its model makes current, the first of the default building,
// whichever floor it was saved and left on: the program keeps no floor of its own.
TEST_F(ProjectTest, AProjectOpensOnItsFirstFloorWhereverItWasLeft) {
    sys::DocumentA& created = Create(kName);
    PretendPluginLoaded();
    sys::InDatabase& database = *created.GetInDatabase();
    const std::vector<std::uint64_t> floors = database.CurrentBuilding().Floors();
    ASSERT_GE(floors.size(), 3u);
    database.SetCurrentFloor(floors[2]);
    ASSERT_TRUE(view_->SaveProject());

    Answers() = {IDNO};
    Create(L"工程乙"); // leaves the first project on its third floor
    Answers() = {IDNO};
    ASSERT_TRUE(view_->OpenProject(Wide(Header(kName)).c_str()));
    EXPECT_EQ(view_->Document()->CurrentFloorId(), floors[0]);

    // Left again on the third floor and opened straight again over itself.
    view_->Document()->GetInDatabase()->SetCurrentFloor(floors[2]);
    Answers() = {IDNO};
    ASSERT_TRUE(view_->OpenProject((L"&" + Wide(Header(kName))).c_str()));
    EXPECT_EQ(view_->Document()->CurrentFloorId(), floors[0]);
}

TEST_F(ProjectTest, SavingWithNoPlugInLoadedWritesNothing) {
    Create(kName);
    std::filesystem::remove_all(Folder(kName) / PathOf(L"楼层"));
    ProjectTestFrame::Prompts().clear();
    EXPECT_FALSE(view_->SaveProject());
    EXPECT_TRUE(ProjectTestFrame::Prompts().empty()) << "no word of a save that did not happen";
    EXPECT_FALSE(std::filesystem::exists(Folder(kName) / PathOf(L"楼层")));
    EXPECT_FALSE(std::filesystem::exists(Folder(kName) / PathOf(L"图纸")));
}

TEST_F(ProjectTest, EverySaveWritesTheModelAndMakesAMissingFloorsFolder) {
    Create(kName);
    PretendPluginLoaded();
    std::filesystem::remove_all(Folder(kName) / PathOf(L"楼层"));
    ProjectTestFrame::Prompts().clear();
    EXPECT_TRUE(view_->SaveProject());
    EXPECT_TRUE(ProjectTestFrame::Prompts().empty()) << "a save that went well says nothing";
    EXPECT_TRUE(std::filesystem::is_regular_file(Model(kName)));
    // Nothing half-written is left beside the files.
    for (const auto& entry : std::filesystem::directory_iterator(Folder(kName) / PathOf(L"楼层")))
        EXPECT_EQ(entry.path().extension(), ".raro") << entry.path();
    EXPECT_TRUE(Boxes().empty());
}

struct BadOpen {
    const char* what;
    const char* header;  // null: no header file
    bool folder;         // a folder in the header's place: there, but no file to read
    bool unreadable;     // a file that is there and cannot be read (no permission)
    const wchar_t* message; // the text before the path; the rest follows the path
    const wchar_t* after;   // the reason after the path, or null (the text ends with the path)
    UINT icon;
};

// A header that is not there is said to be missing, with its path; one that is there and
// gives no bytes is named with the system's reason (a folder, no permission) or as empty;
// one that gives bytes but no header is "invalid", in those words alone.
TEST_F(ProjectTest, AMissingOrInvalidHeaderIsSaidAndTheOpenProjectStays) {
    sys::DocumentA& open = Create(kName);
    const BadOpen cases[] = {
        {"missing", nullptr, false, false, L"文件不存在！\n", nullptr, MB_ICONQUESTION},
        {"empty", "", false, false, L"打开文件失败!\n", L"\n文件为空。", MB_ICONWARNING},
        {"a folder", nullptr, true, false, L"打开文件失败!\n", L"\n无法读取：", MB_ICONWARNING},
        {"no permission", "BUILD002-2025.12.01", false, true, L"打开文件失败!\n", L"\n无法读取：", MB_ICONWARNING},
        {"seven bytes", "BUILD00", false, false, L"文件无效！", nullptr, MB_ICONQUESTION},
        {"cut in its date", "BUILD002-2025.1", false, false, L"文件无效！", nullptr, MB_ICONQUESTION},
        {"malformed date", "BUILD002-2025/12/01", false, false, L"文件无效！", nullptr, MB_ICONQUESTION},
        {"another file", "RARO05 not a header", false, false, L"文件无效！", nullptr, MB_ICONQUESTION},
    };
    for (const BadOpen& c : cases) {
        Boxes().clear();
        const std::filesystem::path folder = root_ / PathOf(L"坏工程");
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        const std::filesystem::path header = folder / PathOf(L"坏工程.zaz");
        if (c.header)
            WriteBytes(header, c.header);
        if (c.folder)
            std::filesystem::create_directories(header);
        if (c.unreadable)
            std::filesystem::permissions(header, std::filesystem::perms::none);
        // Run as root, the permission is no bar: that case tells nothing then.
        if (c.unreadable && ::access(header.c_str(), R_OK) == 0) {
            std::filesystem::permissions(header, std::filesystem::perms::owner_all);
            continue;
        }
        EXPECT_FALSE(view_->OpenProject(Wide(header).c_str())) << c.what;
        ASSERT_EQ(Boxes().size(), 1u) << c.what;
        const std::wstring named = std::wstring(c.message) + Wide(header);
        const std::wstring& text = Boxes()[0].text;
        if (c.message[std::wcslen(c.message) - 1] != L'\n')
            EXPECT_EQ(text, c.message) << c.what;
        else if (c.after == nullptr)
            EXPECT_EQ(text, named) << c.what;
        else
            EXPECT_EQ(text.rfind(named + c.after, 0), 0u) << c.what << ": " << text;
        if (c.after != nullptr && std::wstring(c.after) == L"\n无法读取：")
            EXPECT_GT(text.size(), named.size() + 6) << c.what << ": the system's reason";
        EXPECT_EQ(Boxes()[0].caption, L"打开工程") << c.what;
        EXPECT_EQ(Boxes()[0].type & MB_ICONMASK, c.icon) << c.what;
        EXPECT_EQ(view_->Document(), &open) << c.what;
        if (c.unreadable)
            std::filesystem::permissions(header, std::filesystem::perms::owner_all);
        if (c.header) {
            EXPECT_EQ(ReadBytes(header), c.header) << c.what;
        }
    }
}

// A header of 8 MB that is no header: told as invalid, having cost what a header can hold.
TEST_F(ProjectTest, AHugeFileInTheHeadersPlaceIsInvalid) {
    sys::DocumentA& open = Create(kName);
    const std::filesystem::path header = root_ / PathOf(L"大.zaz");
    WriteBytes(header, std::string(8u << 20, 'x'));
    Boxes().clear();
    EXPECT_FALSE(view_->OpenProject(Wide(header).c_str()));
    EXPECT_EQ(Texts(), std::vector<std::wstring>{L"文件无效！"});
    EXPECT_EQ(view_->Document(), &open);
}

TEST_F(ProjectTest, AMissingModelIsSaidBeforeTheOpenProjectIsLetGo) {
    Create(L"工程乙");
    sys::DocumentA& open = Create(kName);
    std::filesystem::remove(Model(L"工程乙"));
    Boxes().clear();
    EXPECT_FALSE(view_->OpenProject(Wide(Header(L"工程乙")).c_str()));
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0].rfind(L"文件不存在！\n", 0), 0u) << Texts()[0];
    EXPECT_NE(Texts()[0].find(L"工程乙.raro"), std::wstring::npos) << Texts()[0];
    EXPECT_EQ(view_->Document(), &open);
    EXPECT_FALSE(std::filesystem::exists(Model(L"工程乙")));
}

TEST_F(ProjectTest, ADamagedModelIsSaidAndLeftAsItWas) {
    sys::DocumentA& created = Create(kName);
    AddBuildingWithThreeFloors(*created.GetInDatabase());
    PretendPluginLoaded();
    ASSERT_TRUE(view_->SaveProject());
    std::string model = ReadBytes(Model(kName));
    ASSERT_GT(model.size(), 40u);
    model.resize(model.size() / 2);
    WriteBytes(Model(kName), model);
    const std::string header = ReadBytes(Header(kName));

    Boxes().clear();
    EXPECT_FALSE(view_->OpenProject((L"&" + Wide(Header(kName))).c_str()));
    // The file and what was wrong with it.
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0].rfind(L"打开文件失败!\n", 0), 0u) << Texts()[0];
    EXPECT_NE(Texts()[0].find(std::wstring(kName) + L".raro\n"), std::wstring::npos) << Texts()[0];
    EXPECT_GT(Texts()[0].size(), Texts()[0].find(L".raro\n") + 6) << "a reason after the path";
    EXPECT_EQ(view_->Document(), nullptr);
    EXPECT_EQ(theAppF.document, nullptr);
    // Nothing that a later save could write over it is left open.
    EXPECT_FALSE(view_->SaveProject());
    EXPECT_EQ(ReadBytes(Model(kName)), model);
    EXPECT_EQ(ReadBytes(Header(kName)), header);
}

TEST_F(ProjectTest, AnOlderHeaderOpensAndIsRewrittenAtTheNextSave) {
    Create(kName);
    WriteBytes(Header(kName), "BUILD001");
    Answers() = {IDNO};
    ASSERT_TRUE(view_->OpenProject(Wide(Header(kName)).c_str()));
    EXPECT_TRUE(view_->rewriteHeader);
    EXPECT_EQ(ReadBytes(Header(kName)), "BUILD001");
    PretendPluginLoaded();
    EXPECT_TRUE(view_->SaveProject());
    EXPECT_EQ(ReadBytes(Header(kName)), "BUILD002-2025.12.01");
    EXPECT_FALSE(view_->rewriteHeader);
}

TEST_F(ProjectTest, AnotherHeaderInTheOpenProjectsFolderChangesNothing) {
    sys::DocumentA& open = Create(kName);
    const std::filesystem::path other = Folder(kName) / PathOf(L"别名.zaz");
    WriteBytes(other, "BUILD002-2025.12.01");
    EXPECT_TRUE(view_->OpenProject(Wide(other).c_str()));
    EXPECT_EQ(view_->Document(), &open);
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(ProjectTest, ReopeningTheOpenProjectAsksToSaveUnlessTheAmpersandSaysNot) {
    Create(kName);
    Answers() = {IDNO};
    ASSERT_TRUE(view_->OpenProject(Wide(Header(kName)).c_str()));
    EXPECT_EQ(Texts(), std::vector<std::wstring>{L"是否保存当前工程？"});
    EXPECT_EQ(Boxes()[0].caption, L"保存工程");
    Boxes().clear();
    ASSERT_TRUE(view_->OpenProject((L"&" + Wide(Header(kName))).c_str()));
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(view_->Document()->ProjectName(), kName);
}

TEST_F(ProjectTest, ARebarListReadOnlyInPartIsSaidAndNeverWrittenOver) {
    Create(kName);
    // The magic, the version, two owners, then the file ends inside the first.
    const std::string damaged = std::string("RebarRows") + std::string("\0\2\0\0\0\7\0", 7);
    const std::filesystem::path list = Folder(kName) / PathOf(L"楼层") / PathOf(L"料表.lb");
    WriteBytes(list, damaged);
    Answers() = {IDNO};
    ASSERT_TRUE(view_->OpenProject(Wide(Header(kName)).c_str()));
    // The save question of the open project, then the list by name with the reason.
    ASSERT_EQ(Boxes().size(), 2u);
    EXPECT_EQ(Boxes()[1].text.rfind(L"料表.lb无法读取：文件不完整。", 0), 0u) << Boxes()[1].text;
    PretendPluginLoaded();
    Boxes().clear();
    EXPECT_TRUE(view_->SaveProject());
    EXPECT_EQ(ReadBytes(list), damaged);
    EXPECT_TRUE(Boxes().empty()) << "told once, and nothing edited to ask about";
}

// Whether a progress window shows: a visible top-level window holding the running bar's text.
BOOL CALLBACK FindProgressWindow(HWND window, LPARAM found) {
    if (::IsWindowVisible(window) && ::FindWindowExW(window, nullptr, nullptr, L"正在进行中，请稍侯！")) {
        *reinterpret_cast<bool*>(found) = true;
        return FALSE;
    }
    return TRUE;
}

int CALLBACK BoxSeeingTheProgress(void* seen, HWND, LPCWSTR, LPCWSTR, UINT) {
    bool shown = false;
    ::EnumWindows(&FindProgressWindow, reinterpret_cast<LPARAM>(&shown));
    static_cast<std::vector<bool>*>(seen)->push_back(shown);
    return IDNO;
}

// The progress window is there from the start of the open, however soon the open ends: the
// box of the rebar list read in part, met on the way, is shown over it.
TEST_F(ProjectTest, AnOpenShowsItsProgressWindowFromItsStart) {
    Create(kName);
    const std::string damaged = std::string("RebarRows") + std::string("\0\2\0\0\0\7\0", 7);
    WriteBytes(Folder(kName) / PathOf(L"楼层") / PathOf(L"料表.lb"), damaged);
    std::vector<bool> seen;
    PlatformSetMessageBoxHook(&BoxSeeingTheProgress, &seen);
    ASSERT_TRUE(view_->OpenProject((L"&" + Wide(Header(kName))).c_str()));
    ASSERT_EQ(seen.size(), 1u) << "the list's box";
    EXPECT_TRUE(seen[0]);
    bool after = false;
    ::EnumWindows(&FindProgressWindow, reinterpret_cast<LPARAM>(&after));
    EXPECT_FALSE(after) << "gone once the project is open";
}

// A box that the save meets on its way is shown as it comes, over the save, not after it:
// here the kept list's edited rows, let replace it, whose damaged bytes cannot be kept aside.
TEST_F(ProjectTest, ABoxOfTheSaveIsShownWhenItComes) {
    sys::DocumentA& created = Create(kName);
    AddBuildingWithThreeFloors(*created.GetInDatabase());
    PretendPluginLoaded();
    ASSERT_TRUE(view_->SaveProject());
    const std::string damaged = std::string("RebarRows") + std::string("\0\2\0\0\0\7\0", 7);
    const std::filesystem::path list = Folder(kName) / PathOf(L"楼层") / PathOf(L"料表.lb");
    WriteBytes(list, damaged);
    ASSERT_TRUE(view_->OpenProject((L"&" + Wide(Header(kName))).c_str()));
    sys::InDatabase& db = *view_->Document()->GetInDatabase();
    ASSERT_EQ(db.BuildingCount(), 2);
    db.RebarRows().AddRebarRow(db.GetBuilding(1)->FloorIdAt(0), L"*", sys::GradeDiameter::FromText(L"C20"), 3,
                               nullptr);
    // Nothing can be written where the damaged bytes would go aside.
    std::filesystem::create_directories(Folder(kName) / PathOf(L"楼层") / PathOf(L"料表.lb.damaged"));
    Boxes().clear();
    Answers() = {IDYES};
    view_->SaveProject();
    ASSERT_EQ(Boxes().size(), 2u) << (Boxes().empty() ? std::wstring() : Boxes().back().text);
    EXPECT_EQ(Boxes()[0].type & MB_TYPEMASK, static_cast<UINT>(MB_YESNO));
    EXPECT_EQ(Boxes()[1].text.rfind(L"料表.lb无法另存为“料表.lb.damaged”，该文件未改写。", 0), 0u) << Boxes()[1].text;
    EXPECT_EQ(Boxes()[1].caption, L"Quarnel3D");
    EXPECT_EQ(Boxes()[1].type & MB_TYPEMASK, static_cast<UINT>(MB_OK));
    EXPECT_EQ(ReadBytes(list), damaged);
}

TEST_F(ProjectTest, AStoreThatCannotBeReachedMakesNoProject) {
    sys::DocumentA& open = Create(kName);
    // With a user id, so that it is the store that cannot be reached.
    const sys::HostHooks saved = sys::GetHostHooks();
    sys::GetHostHooks().userId = [] { return L"U0000000007"; };
    EXPECT_FALSE(view_->CreateProject(L"IP:/127.0.0.1:1", L"远程"));
    sys::GetHostHooks() = saved;
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].text, L"服务器连接失败！\n服务器：127.0.0.1:1\n路径：远程\n原因：无法连接服务器");
    EXPECT_EQ(Boxes()[0].caption, L"新建文件");
    EXPECT_EQ(view_->Document(), &open);
}

} // namespace
} // namespace projecttest
