#include "plugins/pellimor/detail_editor/point_input.h"

#include <cmath>

#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/ui/text/typed_number.h"

namespace pellimor {

namespace {

constexpr ui::NumberField kLengthField{L"长度", 1.0, 1e9, 0, L"mm"};

} // namespace

sys::Point2d SquaredToLast(const sys::Point2d& last, const sys::Point2d& p) {
    if (std::fabs(p.x - last.x) >= std::fabs(p.y - last.y)) return {p.x, last.y};
    return {last.x, p.y};
}

sys::Point2d PointAtTypedLength(const sys::Point2d& last, const sys::Point2d& cursor, double d) {
    const sys::Point2d towards = cursor - last;
    if (std::fabs(towards.y) > std::fabs(towards.x)) return {last.x, last.y + (towards.y < 0 ? -d : d)};
    return {last.x + (towards.x < 0 ? -d : d), last.y};
}

bool ReadTypedLength(const std::wstring& text, double* length) {
    const ui::TypedNumber read = ui::ReadTypedNumber(kLengthField, text);
    if (!read.message.empty()) sys::ShowHostPrompt(read.message.c_str());
    if (read.taken) *length = read.value;
    return read.taken;
}

} // namespace pellimor
