// The messages and the one question of the model file, and the hook through which the
// document shows them as message boxes owned by its view window.
#pragma once

#include <functional>
#include <string>

namespace sys {

enum class ModelMessageKind {
    kNotice,   // OK button, no icon
    kWarning,  // OK button, warning icon
    kQuestion, // Yes and No, question icon
};

// Shows one message box; answers true for Yes (only questions have one).
using ModelMessageHook =
    std::function<bool(const wchar_t* text, const wchar_t* caption, ModelMessageKind kind)>;

// Without a hook, messages go to the host's warning hook and questions are answered No.
struct ModelMessages {
    ModelMessageHook hook;

    bool Show(const wchar_t* text, const wchar_t* caption, ModelMessageKind kind) const;
    void Show(const std::wstring& text, const wchar_t* caption, ModelMessageKind kind) const {
        Show(text.c_str(), caption, kind);
    }
};

inline constexpr wchar_t kSaveCaption[] = L"保存文件";
inline constexpr wchar_t kOpenCaption[] = L"打开文件";
inline constexpr wchar_t kRecoverCaption[] = L"文件恢复";
inline constexpr wchar_t kSaveFailedText[] = L"保存文件失败!\n校验不成功!";
inline constexpr wchar_t kRecoverQuestion[] = L"是否恢复文件？";
// The recovered copy was read but could not be written over the model file; the copy
// stays newer than the model, so recovery is offered again at the next open.
inline constexpr wchar_t kRecoverFailedText[] = L"恢复文件失败!\n写入模型文件不成功!";
// A model file that exists but cannot be read whole; the open document stays as it was.
inline constexpr wchar_t kLoadFailedText[] = L"打开文件失败!\n文件不完整或已损坏!";

// "写入对象 " / "读取对象 " + the class name + " 时出错！".
std::wstring ObjectWriteErrorText(const char* className);
std::wstring ObjectReadErrorText(const char* className);

} // namespace sys
