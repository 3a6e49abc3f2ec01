#include "tolvek/sys/prompt/typed_number_aloud.h"

#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"

namespace sys {

std::optional<double> ReadTypedNumberAloud(const ui::NumberField& field, std::wstring_view typed) {
    const ui::TypedNumber read = ui::ReadTypedNumber(field, typed);
    if (Application* app = AppInstance(); app && !read.message.empty()) app->ShowPrompt(read.message.c_str());
    if (!read.taken) return std::nullopt;
    return read.value;
}

} // namespace sys
