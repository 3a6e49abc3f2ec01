// The question asked at a save before a kept file is replaced.
#include "tolvek/sys/stream/kept_file_replace.h"

#include <string>

#include "platform/dialogs/message_box.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/stream/damaged_file.h"
#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace sys {

namespace {

constexpr wchar_t kCaption[] = L"Quarnel3D";

} // namespace

bool MayReplaceKeptFile(const wchar_t* path, const void* content, std::size_t size) {
    switch (CompareKeptContent(path, content, size)) {
    case KeptContent::kNotKept: return true;
    case KeptContent::kUnedited: return false;
    case KeptContent::kEdited: break;
    }
    const std::wstring name = ProjectFileName(path);
    const std::wstring question = name + L"在打开工程时未能读取，至今未改写；程序中它的内容已修改。\n是否用程序中的内容替换该文件？原文件将另存为“" +
                                  name + L".damaged”。\n" + path;
    Application* app = AppInstance();
    const bool yes = app != nullptr &&
                     app->ShowMessage(question.c_str(), kCaption, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES;
    if (!yes) {
        HoldKeptContent(path, content, content != nullptr ? size : 0);
        return false;
    }
    if (!CopyDamagedFile(path)) {
        // Nothing of the file can be kept aside: replacing it would lose what it holds.
        HoldKeptContent(path, content, content != nullptr ? size : 0);
        const std::wstring text = name + L"无法另存为“" + name + L".damaged”，该文件未改写。\n" + path;
        app->ShowMessage(text.c_str(), kCaption, MB_OK | MB_ICONWARNING);
        return false;
    }
    ReplaceKeptFile(path);
    return true;
}

bool MayReplaceKeptFile(const wchar_t* path, const MemoryStream& content) {
    return MayReplaceKeptFile(path, content.Data(), content.Size());
}

} // namespace sys
