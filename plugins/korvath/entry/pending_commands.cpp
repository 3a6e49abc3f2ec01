// STUBS (see pending_commands.h): commands that only say they are not available yet, so that
// a click on their buttons is not taken for a command that did something.
#include "plugins/korvath/entry/pending_commands.h"

#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"

namespace korvath::pending {

namespace {

void SayNotAvailable(const wchar_t* text) {
    if (sys::Application* app = sys::AppInstance()) app->ShowPrompt(text);
}

} // namespace

void BCAD() {
    SayNotAvailable(L"!排布图尚不可用");
}

} // namespace korvath::pending
