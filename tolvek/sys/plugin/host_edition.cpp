#include "tolvek/sys/plugin/host_edition.h"

#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"

namespace sys {

void KeepFirstHostApplication(Application* app) {
    if (AppInstance() == nullptr) SetAppInstance(app);
}

bool IsFormworkEdition() {
    Application* app = AppInstance();
    return app != nullptr && (app->GetEditionTag() & 0xFF) == 'm';
}

} // namespace sys
