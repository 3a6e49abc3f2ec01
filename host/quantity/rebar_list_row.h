// One row of the rebar list pane. The pane fills the texts and decides what the three
// pointers refer to; the row owns none of them.
#pragma once

#include <cstdint>
#include <string>

struct RebarListRow {
    // A row of any kind: first = the data, second = the owner object.
    RebarListRow(std::int32_t kind, void* data, void* owner);
    // A bar row (kind 2): first = the bar, second = the data, third = the list entry.
    RebarListRow(void* entry, void* bar, void* data);

    std::int32_t state = 0;
    std::int32_t kind = 0;
    std::wstring text;
    std::wstring detail;
    void* first = nullptr;
    void* second = nullptr;
    void* third = nullptr;
    std::int32_t tail = 0;
};
