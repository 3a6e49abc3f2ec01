// The dialogs on a real display: the dialog holding every control, a tracking tooltip and a
// message box over it, saved as a screenshot (ImageMagick's import) when QUARNEL_DIALOG_SHOT
// names a PNG file. It needs the X11 driver, so it runs in a process of its own:
//   source tools/xvfb.sh; quarnel_start_xvfb
//   QUARNEL_DIALOG_SHOT=shot.png platform_dialogs_tests --gtest_filter='DialogScreenshot.*'
// Anywhere else it is skipped.
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>

#include "platform/dialogs/tests/every_control_dialog.h"

extern char** environ;

namespace dlgtest {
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

void Settle(HWND dlg, int rounds) {
    for (int i = 0; i < rounds; ++i) {
        PumpDialog(dlg);
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_ALLINPUT);
    }
}

TEST(DialogScreenshot, EveryControlAndAMessageBoxOnTheDisplay) {
    const char* shot = std::getenv("QUARNEL_DIALOG_SHOT");
    if (!shot || !std::getenv("DISPLAY")) GTEST_SKIP() << "QUARNEL_DIALOG_SHOT and DISPLAY are not both set";
    if (std::string(PlatformDriverName()).empty()) {
        // The first window chooses the driver: X11 when it is built and DISPLAY is set.
        HWND probe =
            CreateWindowExW(0, L"Static", L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
        DestroyWindow(probe);
    }
    if (std::string(PlatformDriverName()) != "x11") GTEST_SKIP() << "not on the X11 driver";

    DialogTemplateBuilder t = EveryControlTemplate();
    HWND dlg = CreateDialogIndirectParamW(nullptr, t.Template(), nullptr, EveryControlProc, 0);
    ASSERT_TRUE(dlg);
    ShowWindow(dlg, SW_SHOWNORMAL);
    HWND tip =
        CreateWindowExW(WS_EX_TOPMOST, L"tooltips_class32", nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                        0, 0, 0, 0, dlg, nullptr, nullptr, nullptr);
    if (tip) {
        TTTOOLINFOW ti{};
        ti.cbSize = sizeof ti;
        ti.uFlags = TTF_TRACK | TTF_ABSOLUTE;
        ti.hwnd = dlg;
        ti.uId = 1;
        ti.lpszText = const_cast<wchar_t*>(L"保存构件属性");
        SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ti));
        RECT ok{};
        GetWindowRect(GetDlgItem(dlg, IDOK), &ok);
        SendMessageW(tip, TTM_TRACKPOSITION, 0, MAKELPARAM(ok.left + 10, ok.bottom + 4));
        SendMessageW(tip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&ti));
    }
    Settle(dlg, 25);

    bool saved = false;
    {
        ModalScript script({[] {}, [] {}, [] {}, [] {}, [] {}, [] {}, [] {}, [] {}, [] {}, [] {},
                            [&] { saved = SaveScreen(shot); }, [] { Press(VK_ESCAPE); }});
        RECT r{};
        GetWindowRect(dlg, &r);
        EXPECT_EQ(MessageBoxW(dlg, L"构件属性已修改。\n保存修改？", L"墙", MB_YESNOCANCEL | MB_ICONQUESTION),
                  IDCANCEL);
    }
    EXPECT_TRUE(saved) << "import could not write " << shot;
    if (tip) DestroyWindow(tip);
    DestroyWindow(dlg);
}

} // namespace
} // namespace dlgtest
