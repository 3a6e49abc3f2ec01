// sys::PromptResult: what the user did at a prompt of the editor (picked, typed, pressed a
// key, cancelled). The base of every prompt result.
//
// The host's editor fills results that commands compiled into a plug-in read with their own
// copy of these classes, so the field order and widths of the result classes are shared by
// every build of the library: the table pointer (its one slot is the destructor), then
//
//   field   width                  meaning
//   status  int32                  0 nothing (right button, cancelled, made on the UI
//                                  thread, command being stopped), 1 picked or accepted,
//                                  2 text typed and confirmed, 3 a key was pressed
//   key     int32                  the virtual-key code when status is 3, else 0
//   text    256 UTF-16 units       the typed text when status is 2, zero-terminated, at
//                                  most 255 units kept
//
// and then each derived class's own fields (see its header). A status of -1 exists only
// inside a tool while it waits and never reaches a command.
#pragma once

#include <cstdint>
#include <string>

namespace sys {

class PromptResult {
public:
    static constexpr int kTextUnits = 256;

    // Status 0, key 0, empty text.
    PromptResult() = default;
    // Copies the text up to its terminator or as many characters as fit in 255 units (a
    // null text leaves it empty).
    PromptResult(int status, const wchar_t* text, int key);
    PromptResult(const PromptResult&) = default;
    PromptResult& operator=(const PromptResult&) = default;
    virtual ~PromptResult();

    int Status() const { return status_; }
    int Key() const { return key_; }
    // The text buffer as it is shared: UTF-16, zero-terminated.
    const char16_t* Text() const { return text_; }
    // The same text as a wide string.
    std::wstring TypedText() const;

protected:
    // Writes status and key and, for a non-null text, the text.
    void SetBase(int status, const wchar_t* text, int key);

private:
    std::int32_t status_ = 0;
    std::int32_t key_ = 0;
    char16_t text_[kTextUnits] = {};
};

// Copies text into a buffer of `units` UTF-16 units: as many whole characters as fit before
// the terminating zero (a character above U+FFFF takes two units and is never split).
// Answers the number of units written before the zero.
int CopyToUtf16(char16_t* out, int units, const wchar_t* text);

} // namespace sys
