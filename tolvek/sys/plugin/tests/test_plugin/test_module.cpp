// A module built as the plug-ins are: it answers the version query, keeps the host-services
// pointer it is attached with, and reaches the plug-ins' additions of the library, so that
// a test can see each module keep its own library globals.
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/entry_point.h"
#include "tolvek/sys/plugin/expression_evaluator_a.h"

namespace {

// Codes of this test module only, above the host's.
constexpr int kQueryApplication = 1000; // argument: Application** to write to
constexpr int kEvaluate = 1001;         // argument: EvaluateRequest*

struct EvaluateRequest {
    const char* text;
    double d;
    double result;
};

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
    default:
        break;
    }
    return 1;
}
