// The formwork report on a real display, saved as a screenshot (ImageMagick's import) when
// QUARNEL_MOLD_SHOT names a PNG file. It needs the X11 driver, so it runs in a process of
// its own:
//   source tools/xvfb.sh; quarnel_start_xvfb
//   QUARNEL_MOLD_SHOT=report.png host_quantity_tests --gtest_filter='MoldReportScreenshot*'
// Anywhere else it is skipped.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "host/quantity/formwork/floor_mold_data.h"
#include "host/quantity/formwork/mold_data_store.h"
#include "host/quantity/formwork/mold_report_table.h"
#include "host/quantity/formwork/mold_table_form.h"
#include "host/quantity/formwork/tests/modal_script.h"
#include "host/quantity/formwork/tests/mold_test_support.h"
#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "tolvek/sys/db/in_database.h"

extern char** environ;

namespace {

using moldtest::ModalScript;
using moldtest::MoldTest;
using moldtest::Spec;

const char* ShotPath() {
    const char* shot = std::getenv("QUARNEL_MOLD_SHOT");
    return shot && std::getenv("DISPLAY") ? shot : nullptr;
}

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

class MoldReportScreenshot : public MoldTest {
protected:
    bool UseNullDriver() const override { return false; }
    void SetUp() override {
        if (!ShotPath()) GTEST_SKIP() << "QUARNEL_MOLD_SHOT and DISPLAY are not both set";
        if (std::string(PlatformDriverName()).empty()) {
            HWND probe = CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
            DestroyWindow(probe);
        }
        if (std::string(PlatformDriverName()) != "x11") GTEST_SKIP() << "not on the X11 driver";
        MoldTest::SetUp();
    }
};

TEST_F(MoldReportScreenshot, AFloorReportWithPartitionsAndASupplement) {
    Partition({{0, 1}, {1, 2}, {2, 3}}, {L"", L"", L"东区"});
    FloorMoldData& data = GetFloorMoldData(Database().CurrentFloorId());
    const std::uint64_t kl10 = AddMember(Spec().Label(L"KL10"));
    const std::uint64_t kl2 = AddMember(Spec().Label(L"KL2"));
    const std::uint64_t kz1 = AddMember(Spec().Display(L"柱").Label(L"KZ1"));
    const std::uint64_t b1 = AddMember(Spec().Display(L"板").Label(L"B1"));
    data.SetAreaFormula(kl10, 0, L"0.3*6.2+0.6*6.2*2[侧]");
    data.SetAreaFormula(kl10, 2, L"0.3*2.4+0.6*2.4*2[侧]-0.3*0.6[交]");
    data.SetAreaFormula(kl2, 2, L"0.25*(4.5+3.3)+0.5*(4.5+3.3)*2");
    data.SetAreaFormula(kz1, 3, L"0.5*4*3.6");
    data.SetAreaFormula(b1, 2, L"3.3*(4.5");
    AddPolyline(L"后浇带", L"C35", 6000, 800);

    MoldTableForm form;
    bool saved = false;
    ModalScript script(L"报表", {
        [&](HWND) {
            CTreeCtrl& tree = form.Tree();
            for (HTREEITEM r = tree.GetRootItem(); r; r = tree.GetNextSiblingItem(r)) tree.Expand(r, TVE_EXPAND);
            const auto& floors = Database().CurrentBuilding().Floors();
            const auto index = std::find(floors.begin(), floors.end(), Database().CurrentFloorId()) - floors.begin();
            HTREEITEM root = tree.GetRootItem();
            for (auto i = index; root && i > 0; --i) root = tree.GetNextSiblingItem(root);
            form.ShowItem(tree.GetChildItem(root));
            ::MoveWindow(form.GetSafeHwnd(), 20, 20, 1100, 640, TRUE);
        },
        [](HWND) {}, [](HWND) {}, [](HWND) {}, [](HWND) {}, [](HWND) {},
        [&](HWND) { saved = SaveScreen(ShotPath()); },
        [&](HWND) { PostMessageW(form.GetSafeHwnd(), WM_CLOSE, 0, 0); },
    });
    form.DoModal();
    EXPECT_TRUE(saved);
}

} // namespace
