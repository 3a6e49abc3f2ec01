// ZY ("原位编辑"): one picked column's section detail edited where it stands, in the module's
// detail edit window shown modally on a copy of the column.
#pragma once

#include <cstdint>

namespace pellimor {

// While it lives, both project stirrup covers ("框柱箍筋保护层", "暗柱箍筋保护层") read the
// given cover, so that the editor draws and computes with the edited column's cover whatever
// its kind; both come back when it goes.
class ScopedColumnStirrupCovers {
public:
    explicit ScopedColumnStirrupCovers(std::int32_t cover);
    ~ScopedColumnStirrupCovers();
    ScopedColumnStirrupCovers(const ScopedColumnStirrupCovers&) = delete;
    ScopedColumnStirrupCovers& operator=(const ScopedColumnStirrupCovers&) = delete;

private:
    std::int32_t frame_;
    std::int32_t hidden_;
};

// The command: "选择柱" for one column; a cancel or a handle naming no column ends it.
void EditColumnDetailInPlace();

} // namespace pellimor
