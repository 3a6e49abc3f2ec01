/*
 * Looks up an operation code in a fixed table and sends its two texts along separate ways. The
 * help text goes to the canvas's status hook first; the prompt then goes to the host if it is long
 * enough. The announcement switch affects the prompt alone.
 */
#include "plugins/korvath/editor/editor_announcements.h"

#include "plugins/korvath/editor/beam_edit_form.h"
#include "plugins/korvath/editor/editor_state.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"

namespace korvath {
namespace {

// Both texts become std::wstring, so a row without one needs an empty string, not a null pointer.
struct Row {
    int code;
    const wchar_t* help;
    const wchar_t* prompt;
};

// The code is a key, not a position: there is no row for 14. The first match wins, so a repeated
// code would hide the later row.
const Row kRows[] = {
    {1, L"①选择复制钢筋或原位标注；②点击钢筋位置或去粘贴原位标注", L"?选择复制钢筋或原位标注"},
    {2, L"①指定起点和终点；②指定放置的点位置", L"?指定标尺起点,终点和放置点"},
    {3, L"①选择炸开的钢筋,输入[d]反向接头；②指定炸开后放置位置或输入炸开的根数", L"?选择炸开的钢筋"},
    {4, L"①选择删除的对象；②右键确认删除", L"?选择删除的对象"},
    {5, L"①选择参照钢筋；②选择目标钢筋", L"?分别选择参照筋和目标筋"},
    {6, L"①选择要打断的钢筋。输入[1/2]切换保留；②延伸长度表达式:100[往前] -100[往后] +100[平分往前]；表达式支持:数字、15D、1.5Lae", L"?选择打断的钢筋"},
    {7, L"①指定接头位置；②输入接头类型+接头长度(A:自动 D:搭接 T:套筒 F:反丝套筒 DH:对焊 DM:单面焊 SM:双面焊)", L"?指定添加或修改接头位置"},
    {8, L"①指定删除的接头", L"?点选接头"},
    {9, L"①选择钢筋对象；②右键确认操作", L"?框选钢筋对象"},
    {10, L"①选择延伸的钢筋或者输入长度", L"?点选延伸钢筋的端部"},
    {11, L"①选择要合并的对象；②右键确认操作", L"?选择同类型同规格钢筋"},
    {12, L"①分别选择要连接的同类型对象", L"?分别选择同类型同规格钢筋"},
    {13, L"选择钢筋端部；1:默认直锚变弯钩，弯钩变直锚；2：w150 端部弯钩150mm；3：z35d 直锚35d；", L"?选择钢筋端部"},
    {15, L"①选择钢筋端部", L"?选择钢筋端部"},
    {16, L"排布图导出完成。", L"?排布图导出完成"},
    {17, L"①指定起点；②依次点取钢筋点", L"?依次点取钢筋点"},
    {18, L"①指定起点；②依次点取钢筋点", L"?依次点取钢筋点"},
    {100, L"", L""},
};

} // namespace

std::optional<EditorAnnouncement> EditorAnnouncementFor(int code, bool announceTools) {
    for (const Row& row : kRows) {
        if (row.code == code) {
            return EditorAnnouncement{row.help, announceTools ? row.prompt : L""};
        }
    }
    return std::nullopt;
}

// An empty prompt, as the switch leaves it, and a lone "?" both stay back.
bool PromptGoesToHost(const std::wstring& prompt) {
    return prompt.size() > 1;
}

void ShowEditorHelp(const std::wstring& helpText, const std::wstring& prompt) {
    BeamEditForm* editor = EditorState().editor;
    if (editor == nullptr) return;
    // The canvas's status hook is the form's status line (a test's record off screen).
    BeamEditCanvas& canvas = editor->helpDraw;
    // This comes before the prompt test, so an empty help text still replaces the status line when
    // no prompt follows.
    if (canvas.showStatus != nullptr) canvas.showStatus(canvas.statusUser, helpText, L"");
    if (!PromptGoesToHost(prompt)) return;
    if (sys::Application* app = sys::AppInstance()) app->ShowPrompt(prompt.c_str());
}

// The switch is read at each call, so a changed setting counts from the next announcement.
void AnnounceEditorOperation(int code) {
    const std::optional<EditorAnnouncement> announcement =
        EditorAnnouncementFor(code, ModuleBeamSettings().AnnounceTools());
    if (announcement) ShowEditorHelp(announcement->helpText, announcement->prompt);
}

} // namespace korvath
