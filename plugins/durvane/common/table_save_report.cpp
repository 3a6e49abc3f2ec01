/*
 * Turns the outcome of a table save into a warning box, staying silent after a successful save.
 * The path shown is the one under the open project's folder, and is empty without one.
 */
#include "plugins/durvane/common/table_save_report.h"

#include <string>

#include "platform/dialogs/message_box.h"
#include "plugins/durvane/common/host_access.h"

namespace durvane {

namespace {

void Report(const std::wstring& text) {
    ShowModuleMessage(text, L"Quarnel3D模板", MB_OK | MB_ICONWARNING);
}

} // namespace

void ReportTableSave(SaveOutcome outcome, const wchar_t* file) {
    const std::wstring path = WallFilePath(nullptr, file);
    switch (outcome) {
    case SaveOutcome::kSaved:
        return;
    case SaveOutcome::kNotWritten:
        Report(L"保存文件失败!\n" + path);
        return;
    case SaveOutcome::kNotReadBack:
    // A failed read-back and differing content share one text.
    case SaveOutcome::kDiffers:
        Report(L"保存文件失败!\n校验不成功!\n" + path);
        return;
    case SaveOutcome::kKeptUnread:
        Report(std::wstring(file) + L"打开工程时无法读取，保存时未改写该文件。\n" + path);
        return;
    }
}

} // namespace durvane
