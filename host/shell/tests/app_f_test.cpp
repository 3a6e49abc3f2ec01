// The host-services object: the registration operations and their lock, module data, the
// display-filter tree, prompts, the edition tag and the solid factory.
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "host/shell/app_f.h"
#include "platform/afx/win_app.h"
#include "platform/afx/wnd.h"
#include "platform/dialogs/message_box.h"
#include "platform/windows.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/registration_lock.h"
#include "tolvek/sys/classes/class_module_map.h"
#include "tolvek/sys/document/command/command_table.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/entity/draw_prefetch.h"
#include "tolvek/sys/solid/solid2.h"

namespace {

// Makes the calls that modules make on an AppF and reads the outcome back, partly from the
// object's public members and partly from the library's own tables. Registration needs a live
// RegistrationOpenScope, and the calls that file something under a module also need
// loadingModuleName; LoadingModule provides both for one block. The last tests put a hook in place
// of the message box and a small window in place of the main window, and take them away again
// before they end.
void TestCommand() {}
void TestHook(sys::WorldDraw*, std::uint64_t) {}
// Two functions with the same signature, so that a test can tell by address which of two filings
// was kept.
void TestPrefetch(const sys::HandledObject&, int, int) {}
void OtherPrefetch(const sys::HandledObject&, int, int) {}

// The tables find a descriptor by its address, not by its name. These two live as long as the
// program, so an entry that outlasts a test still points at a valid object.
const sys::ClassDescriptor kFirstClass = {"AppFTestFirst", nullptr, nullptr};
const sys::ClassDescriptor kUnfiledClass = {"AppFTestUnfiled", nullptr, nullptr};

// Names a module as loading for the life of the scope, as the loader does around codes 1
// and 3, with registration open.
class LoadingModule {
public:
    // loadingModuleName is a bare pointer into name_, so the text is copied into the object and
    // stays valid for the whole scope.
    LoadingModule(AppF& app, const char* name) : app_(app), name_(name) {
        app_.loadingModuleName = name_.c_str();
    }
    // The body runs before the members are destroyed, so the pointer is cleared while its text
    // still exists. Then open_, declared last, goes first and closes registration.
    ~LoadingModule() { app_.loadingModuleName = nullptr; }

private:
    AppF& app_;
    std::string name_;
    sys::RegistrationOpenScope open_;
};

class AppFTest : public ::testing::Test {
protected:
    // Built anew for each test, so pages, categories and module data start empty.
    AppF app;
};

TEST_F(AppFTest, ConstructorMakesItTheLibrarysApplication) {
    EXPECT_EQ(sys::AppInstance(), &app);
    auto other = std::make_unique<AppF>();
    EXPECT_EQ(sys::AppInstance(), other.get());
    // The newest object is the library's application. Destroying it leaves none: the library does
    // not go back to app, although app is still alive.
    other.reset();
    EXPECT_EQ(sys::AppInstance(), nullptr);
}

TEST_F(AppFTest, EveryRegistrationThrowsWhileLocked) {
    // The lock is the resting state. Without this check, a scope left open elsewhere would show up
    // below as eleven confusing failures.
    ASSERT_TRUE(sys::IsRegistrationLocked());
    std::uint8_t toggle = 0;
    // Several arguments are null on purpose: a locked call must throw even where an open one would
    // ignore the null or accept it.
    const std::vector<std::pair<const char*, std::function<void()>>> operations = {
        {"RegisterCommand", [&] { app.RegisterCommand("APPFLOCKED", TestCommand); }},
        {"RegisterEntityClass", [&] { app.RegisterEntityClass(&kUnfiledClass); }},
        {"AddSettingsPage", [&] { app.AddSettingsPage(nullptr); }},
        {"RegisterUniqueHook", [&] { app.RegisterUniqueHook(TestHook); }},
        {"RegisterDrawPrefetch", [&] { app.RegisterDrawPrefetch(&kUnfiledClass, TestPrefetch); }},
        {"RegisterModuleData", [&] { app.RegisterModuleData("x", nullptr); }},
        {"RegisterComponentCategory", [&] { app.RegisterComponentCategory(L"a", nullptr, &toggle); }},
        {"AddRibbonButton", [&] { app.AddRibbonButton(L"梁", L"操作", L"c", nullptr, "X", 0); }},
        {"AddRibbonCheckBox", [&] { app.AddRibbonCheckBox(L"梁", L"操作", L"c", nullptr); }},
        {"AddRibbonComboBox", [&] { app.AddRibbonComboBox(L"梁", L"操作", L"c", L"A", 80, nullptr); }},
        {"AddRibbonSeparator", [&] { app.AddRibbonSeparator(L"梁", L"操作"); }},
    };
    for (const auto& [name, operation] : operations) {
        bool threw = false;
        try {
            operation();
        } catch (const char* text) {
            threw = std::strcmp(text, "已锁定") == 0;
        }
        EXPECT_TRUE(threw) << name;
    }
    // The throw has to come before any change, so nothing may have been left behind in the tables
    // or in the object.
    EXPECT_EQ(sys::FindCommand("APPFLOCKED"), nullptr);
    EXPECT_TRUE(app.settingsPages.empty());
    EXPECT_TRUE(app.categoryRoots.empty());
    EXPECT_TRUE(app.ribbonItemLists.empty());
}

TEST_F(AppFTest, CommandsAndHooksGoToTheLibrarysTables) {
    sys::RegistrationOpenScope open;
    EXPECT_TRUE(app.RegisterCommand("appfTestCommand", TestCommand));
    // Registered in mixed case and found in capitals. The next call is refused for the same
    // reason: the name is already taken, even though the function is the same one.
    EXPECT_EQ(sys::FindCommand("APPFTESTCOMMAND"), TestCommand);
    EXPECT_FALSE(app.RegisterCommand("APPFTESTCOMMAND", TestCommand)); // taken
    EXPECT_FALSE(app.RegisterCommand("APPFNULLCOMMAND", nullptr));

    app.RegisterUniqueHook(TestHook);
    app.RegisterUniqueHook(TestHook);
    app.RegisterUniqueHook(nullptr);
    int listed = 0;
    // Counts this hook alone, because the list belongs to the library and may hold others. A
    // second registration of the same function must not make it run twice.
    for (sys::DrawHook hook : sys::DrawHooks())
        listed += hook == TestHook ? 1 : 0;
    EXPECT_EQ(listed, 1);
}

TEST_F(AppFTest, EntityClassesAreFiledUnderTheLoadingModuleFirstWins) {
    {
        sys::RegistrationOpenScope open;
        app.RegisterEntityClass(&kUnfiledClass); // no module loading: nothing
    }
    {
        LoadingModule loading(app, "APPFONE");
        app.RegisterEntityClass(&kFirstClass);
        app.RegisterEntityClass(nullptr);
    }
    {
        LoadingModule loading(app, "APPFTWO");
        // Filing a class again neither throws nor replaces: the entry keeps the name of the module
        // that came first.
        app.RegisterEntityClass(&kFirstClass);
    }
    const sys::ClassModuleMap& map = sys::GetClassModuleMap();
    // Looks up single keys instead of the size of the map, which is shared by the whole library.
    EXPECT_EQ(map.count(&kUnfiledClass), 0u);
    ASSERT_EQ(map.count(&kFirstClass), 1u);
    EXPECT_EQ(map.at(&kFirstClass), "APPFONE");
}

// Filed while a module loads, first filing kept, and listed under the module that filed it,
// so that only its unloading takes it back.
TEST_F(AppFTest, DrawPrefetchesAreFiledUnderTheLoadingModuleFirstWins) {
    // A local descriptor, so its address is good only until the test ends; the entry has to be
    // taken back before then.
    const sys::ClassDescriptor prefetched = {"AppFTestPrefetched", nullptr, nullptr};
    {
        sys::RegistrationOpenScope open;
        app.RegisterDrawPrefetch(&kUnfiledClass, TestPrefetch); // no module loading: nothing
    }
    {
        LoadingModule loading(app, "APPFONE");
        app.RegisterDrawPrefetch(&prefetched, TestPrefetch);
        // A null class or a null function files nothing, even while a module is loading.
        app.RegisterDrawPrefetch(nullptr, TestPrefetch);
        app.RegisterDrawPrefetch(&kFirstClass, nullptr);
    }
    {
        LoadingModule loading(app, "APPFTWO");
        // A different function, so that the lookup below shows which filing was kept and not
        // merely that there is one.
        app.RegisterDrawPrefetch(&prefetched, OtherPrefetch);
    }
    EXPECT_EQ(sys::FindDrawPrefetch(&kUnfiledClass), nullptr);
    EXPECT_EQ(sys::FindDrawPrefetch(&kFirstClass), nullptr);
    EXPECT_EQ(sys::FindDrawPrefetch(&prefetched), TestPrefetch);
    EXPECT_EQ(app.moduleRegistrations["APPFONE"].drawPrefetches,
              (std::vector<const sys::ClassDescriptor*>{&prefetched}));
    EXPECT_TRUE(app.moduleRegistrations["APPFTWO"].drawPrefetches.empty())
        << "the second filing was not made";
    // Without this the library's table would keep a pointer to a descriptor that no longer exists.
    sys::ForgetDrawPrefetch(&prefetched);
}

// An entry is found by module name and data name together, so BEAM and SLAB can both own a
// "table". Only the addresses of the integers matter; their values are not read.
TEST_F(AppFTest, ModuleDataIsKeptPerModuleAndFoundWithoutCase) {
    int beam = 1;
    int slab = 2;
    int other = 3;
    {
        sys::RegistrationOpenScope open;
        EXPECT_FALSE(app.RegisterModuleData("table", &beam)); // no module loading
    }
    {
        LoadingModule loading(app, "BEAM");
        EXPECT_TRUE(app.RegisterModuleData("Table", &beam));
        // Refused, because the name differs from "Table" in case alone. The first pointer stays,
        // as the lookup for beam shows.
        EXPECT_FALSE(app.RegisterModuleData("TABLE", &other));
    }
    {
        LoadingModule loading(app, "SLAB");
        EXPECT_TRUE(app.RegisterModuleData("table", &slab));
    }
    EXPECT_EQ(app.FindModuleData("beam", "table"), &beam);
    EXPECT_EQ(app.FindModuleData("Slab", "TABLE"), &slab);
    EXPECT_EQ(app.FindModuleData("wall", "table"), nullptr);
    EXPECT_EQ(app.FindModuleData("beam", "tables"), nullptr);
    // A null module name is answered like an unknown one.
    EXPECT_EQ(app.FindModuleData(nullptr, "table"), nullptr);
}

TEST_F(AppFTest, SettingsPagesKeepRegistrationOrder) {
    sys::RegistrationOpenScope open;
    // Any address that is not null will do, as the list only stores and compares it. It is not a
    // real page and must not be used as one.
    auto* first = reinterpret_cast<sys::SettingClass*>(&app);
    app.AddSettingsPage(first);
    app.AddSettingsPage(nullptr);
    app.AddSettingsPage(first);
    // Unlike hooks, pages are neither filtered nor merged: null and repeated entries keep their
    // places.
    EXPECT_EQ(app.settingsPages, (std::vector<sys::SettingClass*>{first, nullptr, first}));
}

TEST_F(AppFTest, ComponentCategoriesBuildATreeFirstRegistrationWins) {
    sys::RegistrationOpenScope open;
    std::uint8_t toggle = 0;
    // The first filing wins separately for each path. This one gives the node a toggle, so the
    // class list "Beam2" offered next is dropped and the list stays empty.
    app.RegisterComponentCategory(L"梁/次梁", nullptr, &toggle);
    app.RegisterComponentCategory(L"梁/次梁", "Beam2", nullptr); // keeps the toggle
    app.RegisterComponentCategory(L"梁/主梁", "Beam|Girder", nullptr);
    app.RegisterComponentCategory(L"梁/主梁", "Other", nullptr); // keeps the first list
    app.RegisterComponentCategory(L"柱", "Column", nullptr);

    ASSERT_EQ(app.categoryRoots.size(), 2u);
    const ComponentCategoryNode& beams = app.categoryRoots[0];
    EXPECT_EQ(beams.name, L"梁");
    // This node exists only because the longer paths pass through it. It has neither list nor
    // toggle, yet starts as shown.
    EXPECT_TRUE(beams.classList.empty());
    EXPECT_EQ(beams.toggle, nullptr);
    EXPECT_EQ(beams.shown, 1);
    ASSERT_EQ(beams.children.size(), 2u);
    EXPECT_EQ(beams.children[0].name, L"次梁");
    EXPECT_EQ(beams.children[0].toggle, &toggle);
    EXPECT_TRUE(beams.children[0].classList.empty());
    EXPECT_EQ(beams.children[1].classList, "Beam|Girder");
    // HasClass matches one whole name between the bars: neither a part such as "Bea" nor the
    // joined list counts as a name.
    EXPECT_TRUE(beams.children[1].HasClass("Girder"));
    EXPECT_TRUE(beams.children[1].HasClass("Beam"));
    EXPECT_FALSE(beams.children[1].HasClass("Bea"));
    EXPECT_FALSE(beams.children[1].HasClass("Beam|Girder"));
    EXPECT_EQ(app.categoryRoots[1].classList, "Column");
}

TEST_F(AppFTest, ComponentCategoryPathsWithEmptyPartsRegisterNothing) {
    sys::RegistrationOpenScope open;
    std::uint8_t toggle = 0;
    // One empty part refuses the whole path. The third path must not even leave its first part
    // behind as a root.
    for (const wchar_t* path : {L"/梁", L"梁/", L"梁//次梁", L"", L"/"})
        app.RegisterComponentCategory(path, "Beam", nullptr);
    app.RegisterComponentCategory(nullptr, "Beam", &toggle);
    // A node needs a class list or a toggle; with neither there is nothing to register.
    app.RegisterComponentCategory(L"梁", nullptr, nullptr);
    EXPECT_TRUE(app.categoryRoots.empty());
    // Names are compared exactly.
    app.RegisterComponentCategory(L"Wall", "A", nullptr);
    app.RegisterComponentCategory(L"wall", "B", nullptr);
    EXPECT_EQ(app.categoryRoots.size(), 2u);
}

TEST_F(AppFTest, ShowAllShowsClassNodesAndLeavesToggleNodes) {
    sys::RegistrationOpenScope open;
    std::uint8_t toggle = 0;
    app.RegisterComponentCategory(L"梁/主梁", "Beam", nullptr);
    app.RegisterComponentCategory(L"板", "Slab", nullptr);
    app.RegisterComponentCategory(L"网格", nullptr, &toggle);
    // Roots stand in registration order: 1 has a class list, 2 has a toggle, and 0 is a bare
    // parent. One node of each kind is hidden, so the call has to treat them differently.
    app.categoryRoots[1].shown = 0;
    app.categoryRoots[2].shown = 0;
    app.categoryRoots[0].children[0].shown = 0;
    ShowAllComponentCategories(app.categoryRoots);
    EXPECT_EQ(app.categoryRoots[1].shown, 1);
    EXPECT_EQ(app.categoryRoots[2].shown, 0);             // a toggle node
    EXPECT_EQ(app.categoryRoots[0].children[0].shown, 0); // under a node without a class list
}

TEST_F(AppFTest, EditionTagIsM001) {
    const std::int32_t tag = app.GetEditionTag();
    char bytes[4];
    // Compares the bytes as they lie in memory. On a little-endian machine 'm' is the lowest byte,
    // which makes the number 0x3130306D.
    std::memcpy(bytes, &tag, 4);
    EXPECT_EQ(std::string(bytes, 4), "m001");
}

// The factories are members handed out by address, so a pointer from these calls is good only as
// long as the AppF lives.
TEST_F(AppFTest, FactoriesAreTheObjectsOwn) {
    EXPECT_EQ(app.GetCsgFactory(), &app.csgFactory);
    EXPECT_EQ(app.GetCsgFactory2(), &app.csgFactory2);
    EXPECT_EQ(app.GetPathFactory(), &app.pathFactory);
}

TEST_F(AppFTest, CombineWithOneEmptyOperand) {
    sys::Solid2 box;
    const sys::Point2d square[] = {{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}};
    box.BuildPrism(square, square, 4, 0, 1000, 0);
    // The box must have faces, or the union check below would compare zero with zero and prove
    // nothing.
    ASSERT_FALSE(box.Faces().empty());
    const sys::Solid2 empty;

    sys::Solid2 out;
    app.GetCsgFactory2()->Combine(empty, box, 1, out); // intersection: out unchanged
    EXPECT_TRUE(out.Faces().empty());
    app.GetCsgFactory2()->Combine(empty, box, 0, out); // union: the non-empty one
    EXPECT_EQ(out.Faces().size(), box.Faces().size());

    bool threw = false;
    try {
        // An operation code that is not accepted is reported by a thrown text, as with the lock,
        // and not through out or a return value.
        app.GetCsgFactory2()->Combine(box, box, 3, out);
    } catch (const char* text) {
        threw = std::strcmp(text, "err") == 0;
    }
    EXPECT_TRUE(threw);
}

// ---- message boxes ----

struct BoxSeen {
    std::wstring text;
    std::wstring caption;
    UINT type = 0;
};

// The context is the pointer given when the hook was set. The texts are copied, so they can be
// checked after the call has returned; both must be non-null, since a std::wstring cannot be built
// from null.
int CALLBACK AnswerNo(void* context, HWND, LPCWSTR text, LPCWSTR caption, UINT type) {
    *static_cast<BoxSeen*>(context) = BoxSeen{text, caption, type};
    return IDNO;
}

TEST_F(AppFTest, ShowMessageAnswersTheButtonPressed) {
    BoxSeen seen;
    PlatformSetMessageBoxHook(AnswerNo, &seen);
    const std::int32_t answer = app.ShowMessage(L"是否保存？", L"提示", MB_YESNO | MB_ICONQUESTION);
    // Removed before the checks, because the hook holds the address of a local variable.
    PlatformSetMessageBoxHook(nullptr, nullptr);
    EXPECT_EQ(answer, IDNO);
    EXPECT_EQ(seen.text, L"是否保存？");
    EXPECT_EQ(seen.caption, L"提示");
    EXPECT_EQ(seen.type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
}

// ---- prompts go to the main window ----

struct PromptSeen {
    std::wstring text;
    bool isNull = false;
    LPARAM mode = 0;
};
// Global because a window procedure is given no context pointer of its own.
PromptSeen g_prompt;

LRESULT CALLBACK PromptWindowProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == 0x415) {
        const auto* text = reinterpret_cast<const wchar_t*>(wParam);
        // Kept apart from the text, since a null prompt and an empty one would both be stored as
        // an empty string.
        g_prompt.isNull = text == nullptr;
        g_prompt.text = text != nullptr ? text : L"";
        g_prompt.mode = lParam;
        // An arbitrary reply that lets the test see ShowPrompt pass the window's answer back.
        return 77;
    }
    return DefWindowProcW(hWnd, message, wParam, lParam);
}

TEST_F(AppFTest, ShowPromptSendsTextAndModeToTheMainWindow) {
    WNDCLASSW cls{};
    cls.lpfnWndProc = PromptWindowProc;
    cls.lpszClassName = L"AppFTestPromptWindow";
    RegisterClassW(&cls);
    HWND window = CreateWindowExW(0, L"AppFTestPromptWindow", L"", WS_OVERLAPPED, 0, 0, 10, 10, nullptr,
                                  nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    CWinApp winApp(L"AppFTest");
    CWnd main;
    main.Attach(window);
    // AppF reaches the window through the application object's main window, so this must be set
    // before GetMainWindow or ShowPrompt is called.
    winApp.m_pMainWnd = &main;
    EXPECT_EQ(app.GetMainWindow(), window);

    // A leading '?' selects mode 2 and a leading '!' mode 3, and the mark is removed; other text
    // goes out whole in mode 1. A mark further in, as in "a?b", is ordinary text, and "!" alone
    // sends an empty text, not null.
    struct Case {
        const wchar_t* text;
        const wchar_t* shown;
        LPARAM mode;
    } cases[] = {
        {L"选择构件", L"选择构件", 1}, {L"?选择要隐藏的构件", L"选择要隐藏的构件", 2},
        {L"!出错了", L"出错了", 3},    {L"!", L"", 3},
        {L"a?b", L"a?b", 1},
    };
    for (const Case& c : cases) {
        // Cleared so that values left by the previous case cannot satisfy this one.
        g_prompt = {};
        EXPECT_EQ(app.ShowPrompt(c.text), 77);
        EXPECT_EQ(g_prompt.text, c.shown);
        EXPECT_EQ(g_prompt.mode, c.mode);
    }
    g_prompt = {};
    app.ShowPrompt(nullptr);
    EXPECT_TRUE(g_prompt.isNull);
    EXPECT_EQ(g_prompt.mode, 1);

    // The order matters: first the application lets go of the local CWnd, then the CWnd lets go of
    // the handle, and only then is the window destroyed through the handle itself.
    winApp.m_pMainWnd = nullptr;
    main.Detach();
    DestroyWindow(window);
}

} // namespace
