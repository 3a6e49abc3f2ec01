// The rebar editing form's rules that need no window: its size (60 % x 70 % of the main
// window's client area at the first opening, the last size afterwards), the offsets of
// 复制水平筋, and the export's file name and wall order (导出排布图).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "plugins/durvane/bars/qiang_bar_records.h"

namespace durvane {

struct EditorFormSize {
    int width = -1;
    int height = -1;
    // The size a form opens at; the first one takes its share of the main window's client area.
    std::pair<int, int> Opening(int clientWidth, int clientHeight);
    // A closed form's size is the next one's.
    void Closed(int w, int h) {
        width = w;
        height = h;
    }
};

// The copy offset after a prompt answer: a typed value adds to the offset so far (a text that
// is no number is refused on the prompt line and leaves it), a picked point sets it from the
// base level.
std::int32_t NextCopyOffset(std::int32_t offset, const std::wstring* typed, const double* pickedY, double baseY);
// A copy at `level` is made only when no bar of the group lies within 50 mm of it.
bool CopyLevelFree(const std::vector<double>& groupLevels, double level);

// "<floor name>墙排布图".
std::wstring LayoutDrawingFileName(const std::wstring& floorName);
// The walls' numbers in export order: digit runs by value (2, 9, 10), equal ones as given.
std::vector<std::size_t> LayoutExportOrder(const std::vector<std::wstring>& numbers);

} // namespace durvane
