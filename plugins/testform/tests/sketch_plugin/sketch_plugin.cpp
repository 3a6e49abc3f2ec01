// A test module built as the real ones are: it adds the ribbon button "草图标注" (panel "草图"
// of a ribbon category "测试") whose click shows its sketch form in the host's form pane, and
// publishes the form as module data "form" and a reader of its state as "probe" for the tests.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "plugins/testform/tests/sketch_plugin/sketch_form.h"
#include "plugins/testform/tests/sketch_plugin/sketch_probe.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/app/entry_point.h"
#include "tolvek/sys/document/prompt/editor.h"

namespace {

sys::Application* g_app = nullptr;
std::unique_ptr<sketchplugin::SketchForm> g_form;

void ReadProbe(sketchplugin::SketchProbe* probe) {
    if (probe == nullptr) return;
    *probe = {};
    if (g_form) g_form->Read(*probe);
}
sketchplugin::ReadSketchProbe g_probe = &ReadProbe;

// Runs on the UI thread when the ribbon button is clicked with a floor open.
void ShowSketchForm() {
    sys::Document* document = g_app != nullptr ? g_app->GetDocument() : nullptr;
    sys::Editor* editor = document != nullptr ? document->GetEditor() : nullptr;
    if (editor != nullptr && g_form) editor->ShowPanel(g_form.get());
}

// The command text of a callback button: "->" and the callback's address.
std::vector<char> CallbackCommand(void (*callback)()) {
    std::vector<char> text(2 + sizeof(callback) + 1, '\0');
    text[0] = '-';
    text[1] = '>';
    std::memcpy(text.data() + 2, &callback, sizeof(callback));
    return text;
}

void Attach(sys::Application* app) {
    g_app = app;
    sys::SetAppInstance(app);
    g_form = std::make_unique<sketchplugin::SketchForm>();
    app->RegisterModuleData("form", static_cast<ui::Control*>(g_form.get()));
    app->RegisterModuleData("probe", &g_probe);
    const std::vector<char> command = CallbackCommand(&ShowSketchForm);
    app->AddRibbonButton(L":测试", L"草图", L"草图标注", nullptr, command.data(), 0);
}

void Detach() {
    // The host destroys its frame, and with it the form's window, before it lets modules go;
    // a window still alive here goes first, while the form it belongs to still exists.
    if (g_form && g_form->Hwnd() != nullptr && IsWindow(g_form->Hwnd())) DestroyWindow(g_form->Hwnd());
    g_form.reset();
    sys::SetAppInstance(nullptr);
    g_app = nullptr;
}

} // namespace

QUARNEL_PLUGIN_ENTRY int EntryPoint(int code, void* argument) {
    switch (code) {
    case 6:
        *static_cast<std::int32_t*>(argument) = sys::VersionNumber();
        break;
    case 1:
        Attach(static_cast<sys::Application*>(argument));
        break;
    case 3:
        sys::SetModuleInstance(static_cast<HINSTANCE>(argument));
        break;
    case 2:
        Detach();
        break;
    default:
        break;
    }
    return 1;
}
