#include "tolvek/sys/plugin/show_host_prompt.h"

#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"

namespace sys {

void ShowHostPrompt(const wchar_t* text) {
    if (Application* app = AppInstance()) app->ShowPrompt(text);
}

} // namespace sys
