// The property pane on a real display: two members with different layers on page "属性"
// and the floor's members on page "构件" with one group highlighted, each saved as a
// screenshot (ImageMagick's import) when QUARNEL_PROPERTY_SHOT names a PNG file (the member
// page goes beside it, its name ending "-tree.png"). It needs the X11 driver, so it runs in
// a process of its own:
//   source tools/xvfb.sh; quarnel_start_xvfb
//   QUARNEL_PROPERTY_SHOT=shot.png host_project_tests --gtest_filter='PropertyPaneScreenshot*'
// Anywhere else it is skipped.
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "host/project/tests/property_pane_fixture.h"
#include "platform/windows.h"
#include "platform/wm/inject.h"

extern char** environ;

using namespace propstest;

namespace {

bool SaveScreen(const std::string& path) {
    char importName[] = "import";
    char windowFlag[] = "-window";
    char rootName[] = "root";
    std::string target = path;
    char* argv[] = {importName, windowFlag, rootName, target.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "import", nullptr, nullptr, argv, environ) != 0) return false;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void Settle(int rounds) {
    for (int i = 0; i < rounds; ++i) {
        Pump();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}

const char* ShotPath() {
    const char* shot = std::getenv("QUARNEL_PROPERTY_SHOT");
    return shot && std::getenv("DISPLAY") ? shot : nullptr;
}

} // namespace

class PropertyPaneScreenshot : public PropertyPaneTest {
protected:
    void SetUp() override {
        if (!ShotPath()) GTEST_SKIP() << "QUARNEL_PROPERTY_SHOT and DISPLAY are not both set";
        if (std::string(PlatformDriverName()).empty()) {
            // The first window chooses the driver: X11 when it is built and DISPLAY is set.
            HWND probe =
                CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
            DestroyWindow(probe);
        }
        if (std::string(PlatformDriverName()) != "x11") GTEST_SKIP() << "not on the X11 driver";
        PropertyPaneTest::SetUp();
    }
};

TEST_F(PropertyPaneScreenshot, MergedRowsAndTheMemberTree) {
    const std::string shot = ShotPath();
    const std::uint64_t a = AddMember(MemberSpec().Label(L"KL1").Length(4200.0).Layer(1));
    const std::uint64_t b = AddMember(MemberSpec().Label(L"KL2").Length(4200.0).Layer(2));
    AddMember(MemberSpec().Label(L"KL10"));
    AddMember(MemberSpec().Label(L"KL2"));
    AddMember(MemberSpec().Display(L"柱").Label(L"KZ1"));
    AddMember(MemberSpec());
    Show({a, b});
    Pump();
    pane_->Grid().SetCurSel(Row(L"图层"));
    Settle(20);
    ASSERT_TRUE(SaveScreen(shot));

    ChooseTab(1);
    CTreeCtrl& tree = pane_->Tree();
    for (HTREEITEM item = tree.GetRootItem(); item; item = tree.GetNextSiblingItem(item))
        tree.Expand(item, TVE_EXPAND);
    HTREEITEM beams = tree.GetNextSiblingItem(tree.GetRootItem());
    ASSERT_NE(beams, nullptr);
    pane_->OnMemberClick(tree.GetChildItem(beams));
    Settle(20);
    std::string treeShot = shot;
    const std::size_t dot = treeShot.rfind(".png");
    treeShot = dot == std::string::npos ? treeShot + "-tree.png" : treeShot.substr(0, dot) + "-tree.png";
    ASSERT_TRUE(SaveScreen(treeShot));
}
