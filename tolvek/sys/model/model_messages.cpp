/*
 * Builds the Chinese texts that tell the user about saves, opens and recoveries of a model file,
 * and passes a message on to a hook or to the host. The two summaries, for unread objects and for
 * failed records, share one shape: they sort pointers to the caller's entries by count, print the
 * first kMostUnreadClassLines and close with the number of classes or texts. The reason given for
 * an unread class is worked out when the text is built, from the class descriptors, the class
 * module map and the reasons noted through NoteModuleNotLoaded. A module's reason must therefore
 * be noted before UnreadObjectsText runs.
 */
#include "tolvek/sys/model/model_messages.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <string_view>

#include "platform/kernel/codepage.h"
#include "platform/kernel/error.h"
#include "tolvek/sys/app/host_hooks.h"
#include "tolvek/sys/classes/class_module_map.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/stream/kept_file.h"

namespace sys {

namespace {

// Class names are 8-bit texts of the code page.
std::wstring Widen(std::string_view text) {
    // MultiByteToWideChar fails for a length of 0, so an empty text is answered here. The explicit
    // length lets a view that is not null-terminated be converted, such as the module part cut
    // from a class text, and keeps a terminator out of the result.
    if (text.empty()) return {};
    const int n = static_cast<int>(text.size());
    const int units = MultiByteToWideChar(CP_ACP, 0, text.data(), n, nullptr, 0);
    if (units <= 0) return {};
    std::wstring out(static_cast<std::size_t>(units), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), n, out.data(), units);
    return out;
}

// The null test comes first because a string_view must not be made from a null pointer.
std::wstring Widen(const char* text) {
    return text ? Widen(std::string_view(text)) : std::wstring();
}

// The modules whose files the host found and did not load, and why.
std::map<std::string, std::wstring>& ModulesNotLoaded() {
    static std::map<std::string, std::wstring> modules;
    return modules;
}

// A class this program knows: its records were kept because they did not read as it.
bool IsKnownClass(std::string_view text) {
    // A descriptor without a factory counts as unknown, the same as no descriptor.
    const ClassDescriptor* known = text.empty() ? nullptr : MatchClassText(text);
    return known != nullptr && known->factory != nullptr;
}

// One line of UnreadObjectsText.
std::wstring UnreadClassLine(const UnreadClassCount& c) {
    const std::string_view text = c.text;
    std::wstring line = text.empty() ? std::wstring(L"（空类型名）") : Widen(text);
    line += L" " + std::to_wstring(c.count) + L" 个";
    // This test must precede the module tests: a known class may carry a module prefix too, and
    // its reason is the record, not the module.
    if (IsKnownClass(text)) return line + L"（记录与此类型不符）";
    const std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return line + L"（本程序不认识此类型）";
    // For "GRAVIK:CSlabClass" the colon is at 6, so module is "GRAVIK".
    const std::string_view module = text.substr(0, colon);
    const std::wstring name = Widen(module);
    if (!HasClassModule(module)) {
        const auto found = ModulesNotLoaded().find(std::string(module));
        if (found != ModulesNotLoaded().end()) return line + L"（未加载程序模块 " + name + L"：" + found->second + L"）";
        return line + L"（未加载程序模块 " + name + L"）";
    }
    return line + L"（程序模块 " + name + L" 不认识此类型）";
}

} // namespace

// Without a hook a question is answered false and not shown at all; a notice or warning reaches
// the host, and its false carries no meaning.
bool ModelMessages::Show(const wchar_t* text, const wchar_t* caption, ModelMessageKind kind) const {
    if (hook) return hook(text, caption, kind);
    if (kind != ModelMessageKind::kQuestion) ShowHostWarning(text, caption);
    return false;
}

std::wstring SaveErrorText(unsigned long error) {
    // A write the system did not fail (the network store's transfer): nothing more to say.
    if (error == ERROR_SUCCESS) return L"写入不成功。";
    return FileErrorText(error);
}

std::wstring SaveFailedText(const SaveFailure& failure) {
    return std::wstring(kSaveFailedHead) + L"\n" + failure.path + L"\n" + failure.reason;
}

std::wstring ModelOpenFailedText(const std::wstring& path, const std::wstring& reason) {
    return L"打开文件失败!\n" + path + L"\n" + reason;
}

std::wstring RecoveryFailedText(const std::wstring& backup, const std::wstring& reason, const std::wstring& model) {
    return L"恢复文件失败!\n" + backup + L"\n" + reason + L"\n打开原模型文件：\n" + model;
}

std::wstring ObjectWriteErrorText(const char* className) {
    return L"写入对象 " + Widen(className) + L" 时出错！";
}

std::wstring ObjectReadErrorText(const char* className) {
    return L"读取对象 " + Widen(className) + L" 时出错！";
}

std::wstring ClassIndexReadErrorText(std::uint16_t index) {
    return L"读取对象 类型编号 " + std::to_wstring(index) + L" 时出错！";
}

std::wstring UnreadObjectsText(const std::vector<UnreadClassCount>& classes) {
    std::vector<const UnreadClassCount*> order;
    std::uint64_t total = 0;
    bool unknown = false;
    bool damaged = false;
    for (const UnreadClassCount& c : classes) {
        order.push_back(&c);
        total += c.count;
        (IsKnownClass(c.text) ? damaged : unknown) = true;
    }
    // Stable, so classes with equal counts keep the order of the caller's list: counts 1, 3, 1
    // come out as the second, the first, the third.
    std::stable_sort(order.begin(), order.end(),
                     [](const UnreadClassCount* a, const UnreadClassCount* b) { return a->count > b->count; });
    // With damaged false the module reason is used, whatever unknown says; with both true the
    // combined one.
    const wchar_t* why = !damaged  ? L"其程序模块未加载或不认识其类型"
                         : unknown ? L"其程序模块未加载、不认识其类型或其记录与其类型不符"
                                   : L"其记录与其类型不符";
    std::wstring text = L"工程中有 " + std::to_wstring(total) + L" 个对象不能显示（" + why + L"），保存工程时原样保留：";
    for (std::size_t i = 0; i < order.size() && i < kMostUnreadClassLines; ++i)
        text += L"\n" + UnreadClassLine(*order[i]);
    // Gives the number of all classes, not of those left out: 12 classes make ten lines and then
    // "等 12 类".
    if (order.size() > kMostUnreadClassLines) text += L"\n等 " + std::to_wstring(order.size()) + L" 类";
    return text;
}

// The key is compared exactly with the text before the colon of a class text, case included. A
// later reason replaces the earlier one.
void NoteModuleNotLoaded(const std::string& module, const std::wstring& why) {
    if (why.empty())
        ModulesNotLoaded().erase(module);
    else
        ModulesNotLoaded()[module] = why;
}

std::wstring FailedRecordsText(const std::vector<FailedRecordCount>& failed, const std::wstring& keptCopy) {
    std::vector<const FailedRecordCount*> order;
    for (const FailedRecordCount& f : failed)
        order.push_back(&f);
    std::stable_sort(order.begin(), order.end(),
                     [](const FailedRecordCount* a, const FailedRecordCount* b) { return a->count > b->count; });
    std::wstring text;
    for (std::size_t i = 0; i < order.size() && i < kMostUnreadClassLines; ++i) {
        // The break goes between entries, so the message does not start with an empty line.
        if (!text.empty()) text += L"\n";
        text += order[i]->text + L"（" + std::to_wstring(order[i]->count) + L" 个）";
    }
    if (order.size() > kMostUnreadClassLines) text += L"\n等 " + std::to_wstring(order.size()) + L" 类";
    if (keptCopy.empty()) return text + L"\n以上对象未能读入，保存工程后不再保留。";
    return text + L"\n以上对象未能读入；保存工程时原模型文件另存为：\n" + keptCopy;
}

} // namespace sys
