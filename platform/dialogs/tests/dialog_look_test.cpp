// The look of dialogs, compared with golden images on the null driver: a message box with
// its icon and Chinese buttons, and a dialog holding every control of the layer.
#include "platform/dialogs/tests/dialog_golden.h"
#include "platform/dialogs/tests/every_control_dialog.h"

namespace dlgtest {
namespace {

class DialogLook : public DialogTest {};

TEST_F(DialogLook, MessageBoxes) {
    struct Case {
        UINT type;
        const wchar_t* text;
        const char* golden;
    } cases[] = {
        {MB_YESNOCANCEL | MB_ICONWARNING, L"保存修改？", "message_box_warning"},
        {MB_OK | MB_ICONERROR, L"导出失败，检查DWG文件是否未在使用！", "message_box_error"},
        {MB_OKCANCEL | MB_ICONINFORMATION | MB_DEFBUTTON2, L"输出成功！", "message_box_information"},
        {MB_YESNO | MB_ICONQUESTION, L"是否删除全部大样？\n删除后不能恢复。", "message_box_question"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Picture> picture;
        ModalScript script({[&] { picture = CaptureWindow(GetActiveWindow()); }, [] { Press(VK_ESCAPE); },
                            [] { Press(VK_RETURN); }});
        MessageBoxW(nullptr, c.text, L"提示", c.type);
        ASSERT_TRUE(picture);
        ExpectMatchesGolden(*picture, c.golden);
    }
}

TEST_F(DialogLook, EveryControl) {
    DialogTemplateBuilder t = EveryControlTemplate();
    HWND dlg = CreateDialogIndirectParamW(nullptr, t.Template(), nullptr, EveryControlProc, 0);
    ASSERT_TRUE(dlg);
    made_.push_back(dlg);
    ShowWindow(dlg, SW_SHOWNORMAL);
    PumpDialog(dlg);
    std::unique_ptr<Picture> picture = CaptureWindow(dlg);
    ExpectMatchesGolden(*picture, "every_control");
}

} // namespace
} // namespace dlgtest
