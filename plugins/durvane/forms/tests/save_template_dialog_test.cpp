// The dialog "保存模板" of the secondary wall form: the project's templates listed, a picked
// line copied into the name, the replace question for a listed name in any case or with the
// extension, refused names, and a save that fails reported while the dialog stays open.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/forms/form_cun_mo_ban.h"
#include "plugins/durvane/secondarywall/erci_cggqiang_gj.h"

namespace durvane {
namespace {

using testing::WallHost;

// One message box as the dialog asked for it; the type tells a question from a plain report.
struct Said {
    std::wstring text;
    UINT type;
};
std::vector<Said> g_said;
// The reply to the next yes/no question. SetUp sets it back to IDYES, and a test that wants a
// refusal changes it before saving.
int g_answer = IDYES;

// Takes the place of the message box, so no test waits for a click. The type is compared whole:
// only a plain MB_YESNO gets g_answer.
int Record(HWND, const wchar_t* text, const wchar_t*, UINT type) {
    g_said.push_back({text, type});
    return type == MB_YESNO ? g_answer : IDOK;
}

class SaveTemplateDialog : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test runs going on at the same time out of each other's folder. It
        // has to be set before Templates(), which builds on it.
        folder = std::filesystem::temp_directory_path() / ("cunmoban-" + std::to_string(::getpid()));
        std::filesystem::create_directories(Templates());
        const std::string ascii = folder.string();
        // Widened byte by byte, which is right only for an ASCII path; the one Chinese folder name
        // is added later, in Templates().
        host.document.folder = std::wstring(ascii.begin(), ascii.end());
        previous = Form_CunMoBan::Messages();
        Form_CunMoBan::Messages() = Record;
        g_said.clear();
        g_answer = IDYES;
        wall.SetBlockHandle(WallHost::kFloor);
        wall.path = {{sys::PolyVertex(0, 0), {}}, {sys::PolyVertex(3000, 0), {}}};
        ErCiXYJ row;
        row.owner = &wall;
        row.FromPoints({100, 300}, {2900, 300}, {0, 100}, {0, 2900}, 3);
        wall.barItems = {row};
        // barItems holds its own copy of the row, and the owner is set on that copy, the one
        // Rows() hands to the dialog.
        wall.barItems[0].owner = &wall;
        wall.name = L"QQ1";
    }
    void TearDown() override {
        Form_CunMoBan::Messages() = previous;
        std::filesystem::remove_all(folder);
    }
    std::filesystem::path Templates() const { return folder / std::filesystem::path(u8"墙") / "ErCi"; }
    // A stub of 7 bytes, small enough for the replace test to tell it from a saved template by
    // size. The temporary stream closes at the end of the statement, so the file is complete on
    // return.
    void Existing(const char* name) { std::ofstream(Templates() / name) << "<ZQMB/>"; }
    // Points into wall.barItems, so that vector must not grow while a dialog is using the rows.
    std::vector<const ErCiXYJ*> Rows() const { return {&wall.barItems[0]}; }
    void Type(Form_CunMoBan& dialog, const wchar_t* name) { dialog.nameText.SetText(name); }

    WallHost host;
    ErCiCGGQiangGj wall;
    std::filesystem::path folder;
    Form_CunMoBan::MessageFunction previous = nullptr;
};

TEST_F(SaveTemplateDialog, ANewNameIsSavedWithTheExtension) {
    Form_CunMoBan dialog(Rows(), wall.name);
    wchar_t shown[64] = {};
    dialog.nameText.GetText(shown, 64);
    EXPECT_STREQ(shown, L"QQ1") << "the wall's name to start with";
    dialog.OnSaveClick(nullptr, nullptr);
    EXPECT_TRUE(g_said.empty());
    EXPECT_TRUE(std::filesystem::is_regular_file(Templates() / "QQ1.zqmb"));
    EXPECT_FALSE(dialog.savedPath.empty());
}

TEST_F(SaveTemplateDialog, AListedNameInAnyFormAsksBeforeReplacing) {
    Existing("wall.zqmb");
    struct Case {
        const wchar_t* typed;
        int answer;
        bool saved;
    };
    // The order matters: the three refusals leave the stub alone, so every dialog still lists
    // "wall", and only the last case replaces it.
    for (const Case c : {Case{L"wall", IDNO, false}, Case{L"WALL", IDNO, false}, Case{L"wall.zqmb", IDNO, false},
                         Case{L"Wall.ZQMB", IDYES, true}}) {
        g_said.clear();
        g_answer = c.answer;
        Form_CunMoBan dialog(Rows(), wall.name);
        ASSERT_EQ(dialog.names, (std::vector<std::wstring>{L"wall"}));
        Type(dialog, c.typed);
        dialog.OnSaveClick(nullptr, nullptr);
        ASSERT_EQ(g_said.size(), 1u) << c.typed;
        // The question quotes the listed spelling, whatever was typed: "Wall.ZQMB" is also asked
        // about as "wall".
        EXPECT_EQ(g_said[0].text, L"已存在名为“wall”的文件。\n是否保存？");
        EXPECT_EQ(!dialog.savedPath.empty(), c.saved) << c.typed;
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Templates()), {}), 1)
        << "replaced, not saved beside it";
    // The stub had 7 bytes, so more than 10 shows that the file was rewritten.
    EXPECT_GT(std::filesystem::file_size(Templates() / "wall.zqmb"), 10u) << "now the rows";
}

TEST_F(SaveTemplateDialog, APickedLineBecomesTheName) {
    Existing("a.zqmb");
    Form_CunMoBan dialog(Rows(), wall.name);
    dialog.ShowModeless(nullptr);
    dialog.nameList.SetSelectedIndex(0);
    // The handler is called directly, so the test does not depend on whether setting the index
    // raises the event.
    dialog.OnNameSelected(nullptr, nullptr);
    wchar_t shown[64] = {};
    dialog.nameText.GetText(shown, 64);
    EXPECT_STREQ(shown, L"a");
}

TEST_F(SaveTemplateDialog, NamesThatLeaveTheFolderOrAreEmptyAreRefused) {
    // ".zqmb" is empty once the extension is taken off, and "x..y" is refused for its two dots
    // although it has no separator.
    for (const wchar_t* typed : {L"", L".zqmb", L"../up", L"a/b", L"a\\b", L"x..y"}) {
        g_said.clear();
        Form_CunMoBan dialog(Rows(), wall.name);
        Type(dialog, typed);
        dialog.OnSaveClick(nullptr, nullptr);
        ASSERT_EQ(g_said.size(), 1u) << typed;
        EXPECT_EQ(g_said[0].type, static_cast<UINT>(MB_OK));
        EXPECT_TRUE(dialog.savedPath.empty()) << typed;
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Templates()), {}), 0);
    // The extension is removed only at the very end: "ok.zqmb.bak" stays whole.
    EXPECT_EQ(TemplateBaseName(L"ok.zqmb"), L"ok");
    EXPECT_EQ(TemplateBaseName(L"ok.zqmb.bak"), L"ok.zqmb.bak");
}

TEST_F(SaveTemplateDialog, AFailedSaveIsReportedAndTheDialogStays) {
    // A directory that already has the target's name makes writing the file fail. It is not
    // treated as a listed template either: the single message is the failure, with no replace
    // question before it.
    std::filesystem::create_directories(Templates() / "taken.zqmb");
    Form_CunMoBan dialog(Rows(), wall.name);
    Type(dialog, L"taken");
    dialog.OnSaveClick(nullptr, nullptr);
    ASSERT_EQ(g_said.size(), 1u);
    EXPECT_EQ(g_said[0].text, L"保存模板失败!");
    EXPECT_TRUE(dialog.savedPath.empty());
}

} // namespace
} // namespace durvane
