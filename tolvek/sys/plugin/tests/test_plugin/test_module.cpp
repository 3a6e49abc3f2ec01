// A module built as the plug-ins are: it answers the version query, keeps the host-services
// pointer it is attached with, reaches the plug-ins' additions of the library and reads a
// prompt result the host filled and opens a member through its own opener hook, so that a
// test can see each module keep its own library globals and link what its commands use.
#include <algorithm>
#include <iterator>
#include <string>

#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/entry_point.h"
#include "tolvek/sys/plugin/editor_opener_hook.h"
#include "tolvek/sys/plugin/expression_evaluator_a.h"
#include "tolvek/sys/plugin/tests/test_plugin/hooked_member.h"
#include "tolvek/sys/prompt/prompt_result.h"

namespace {

// Codes of this test module only, above the host's.
constexpr int kQueryApplication = 1000; // argument: Application** to write to
constexpr int kEvaluate = 1001;         // argument: EvaluateRequest*
constexpr int kReadPrompt = 1002;       // argument: PromptRequest*

struct EvaluateRequest {
    const char* text;
    double d;
    double result;
};

// A prompt result the host filled, read as a command of the module reads it.
struct PromptRequest {
    const sys::PromptResult* filled;
    int status;
    int key;
    wchar_t text[300];
};

void CountOpened(sys_plugin_test::HookedMember& member) {
    ++member.opened;
}

} // namespace

QUARNEL_PLUGIN_ENTRY int EntryPoint(int code, void* argument) {
    switch (code) {
    case 6:
        *static_cast<int*>(argument) = sys::VersionNumber();
        break;
    case 1:
        sys::SetAppInstance(static_cast<sys::Application*>(argument));
        break;
    case 2:
        sys::SetAppInstance(nullptr);
        break;
    case kQueryApplication:
        *static_cast<sys::Application**>(argument) = sys::AppInstance();
        break;
    case kEvaluate: {
        auto* request = static_cast<EvaluateRequest*>(argument);
        sys::ExpressionVariables variables;
        sys::SetExpressionVariable(variables, "d", request->d);
        request->result = sys::EvaluateExpressionA(&variables, request->text, sys::ExpressionBuiltinFunction);
        break;
    }
    case kReadPrompt: {
        auto* request = static_cast<PromptRequest*>(argument);
        // A copy of the module's own, made and read through the library's members.
        const sys::PromptResult copy(request->filled->Status(), request->filled->TypedText().c_str(),
                                     request->filled->Key());
        request->status = copy.Status();
        request->key = copy.Key();
        const std::wstring text = copy.TypedText();
        const size_t n = std::min(text.size(), std::size(request->text) - 1);
        text.copy(request->text, n);
        request->text[n] = L'\0';
        break;
    }
    case sys_plugin_test::kHandOpenerOver:
        sys::EditorOpenerHook<sys_plugin_test::HookedMember>() = &CountOpened;
        break;
    case sys_plugin_test::kOpenHookedMember:
        sys::OpenThroughHook(*static_cast<sys_plugin_test::HookedMember*>(argument));
        break;
    default:
        break;
    }
    return 1;
}
