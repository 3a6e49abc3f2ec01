// sys::DataGridView::TextBuffer: where a document puts a cell's text when the grid asks for
// it. The document either lends a text of its own (SetReference) or builds one in the buffer
// (Append, Format); the grid reads Text() and Length().
#pragma once

#include <memory>

#include "tolvek/sys/datagrid/data_grid_view.h"

namespace sys {

class DataGridView::TextBuffer {
public:
    TextBuffer() = default;
    TextBuffer(const TextBuffer&) = delete;
    TextBuffer& operator=(const TextBuffer&) = delete;
    ~TextBuffer() = default;

    // All fields zero (an owned buffer is let go).
    void Init();
    // Deletes the owned buffer and zeroes the fields.
    void Free();
    // Lends the text; a negative length is counted up to the terminating 0. An owned buffer
    // is kept but emptied.
    void SetReference(const wchar_t* text, int length);
    // Drops a lent text and appends behind the owned content (growing to 50 characters
    // first, then doubling); answers the new length. A negative count is counted up to the
    // terminating 0. A text that would overflow the buffer's size is not appended.
    int Append(const wchar_t* text, int count);
    // printf-style into at most 254 characters, appended.
    int Format(const wchar_t* format, ...);
    // The lent text, else the owned one when not empty, else "".
    const wchar_t* Text() const;
    int Length() const { return length_; }
    int Capacity() const { return capacity_; }
    bool IsBorrowed() const { return borrowed_ != nullptr; }
    // Length 0, no lent text, the owned buffer emptied.
    void Reset();

private:
    std::unique_ptr<wchar_t[]> owned_;
    const wchar_t* borrowed_ = nullptr;
    int length_ = 0;
    int capacity_ = 0;
};

} // namespace sys
