// sys::DataGridView::TextBuffer: a lent or owned wide text.
#include "tolvek/sys/datagrid/text_buffer.h"

#include <algorithm>
#include <climits>
#include <cstdarg>
#include <cwchar>

namespace sys {

namespace {

// Keeps one text that is either lent by pointer or built in an owned array, with length_
// describing whichever is current. A lent pointer takes precedence in Text, so Append must drop it
// before it writes. Format goes through Append, and CountOf settles the null and negative lengths
// for both ways in.
int CountOf(const wchar_t* text, int length) {
    if (!text) return 0;
    if (length >= 0) return length;
    const std::size_t n = std::wcslen(text);
    return n > static_cast<std::size_t>(INT_MAX / 2) ? INT_MAX / 2 : static_cast<int>(n);
}

} // namespace

void DataGridView::TextBuffer::Init() {
    owned_.reset();
    borrowed_ = nullptr;
    length_ = 0;
    capacity_ = 0;
}

void DataGridView::TextBuffer::Free() {
    Init();
}

void DataGridView::TextBuffer::SetReference(const wchar_t* text, int length) {
    borrowed_ = text;
    length_ = CountOf(text, length);
    if (owned_) owned_[0] = L'\0';
}

int DataGridView::TextBuffer::Append(const wchar_t* text, int count) {
    if (borrowed_) {
        // The length belonged to the lent text; left standing, it would place the new characters
        // at a wrong offset.
        borrowed_ = nullptr;
        length_ = 0;
    }
    count = CountOf(text, count);
    // Summed in 64 bits so that the limit check itself cannot overflow; the 1 is for the
    // terminating zero.
    const long long needed = static_cast<long long>(length_) + count + 1;
    if (needed > INT_MAX / 2) return length_;
    if (needed > capacity_) {
        long long grown = capacity_ == 0 ? 50 : 2LL * capacity_;
        grown = std::max(grown, needed);
        auto buffer = std::make_unique<wchar_t[]>(static_cast<std::size_t>(grown));
        if (owned_ && length_ > 0) std::copy(owned_.get(), owned_.get() + length_, buffer.get());
        owned_ = std::move(buffer);
        capacity_ = static_cast<int>(grown);
    }
    // A null text counts as 0, so it is not read here; the buffer is still allocated and
    // terminated.
    if (count > 0) std::copy(text, text + count, owned_.get() + length_);
    length_ += count;
    owned_[static_cast<std::size_t>(length_)] = L'\0';
    return length_;
}

int DataGridView::TextBuffer::Format(const wchar_t* format, ...) {
    if (!format) return length_;
    wchar_t local[255] = {};
    va_list args;
    va_start(args, format);
    std::vswprintf(local, 255, format, args);
    va_end(args);
    local[254] = L'\0'; // a text cut at the buffer's end keeps what fitted
    return Append(local, -1);
}

const wchar_t* DataGridView::TextBuffer::Text() const {
    if (borrowed_) return borrowed_;
    if (length_ != 0 && owned_) return owned_.get();
    return L"";
}

void DataGridView::TextBuffer::Reset() {
    length_ = 0;
    borrowed_ = nullptr;
    // The allocation and capacity_ stay for the next text.
    if (owned_) owned_[0] = L'\0';
}

} // namespace sys
