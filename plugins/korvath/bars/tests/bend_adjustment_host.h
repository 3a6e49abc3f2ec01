// A host whose open project answers the bend adjustments of end codes (document query 14)
// from a table, and records the angles it was asked for; the library points at it for the
// fixture's life.
#pragma once

#include <cstdarg>
#include <cstring>
#include <map>
#include <vector>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/common/tests/null_document.h"

namespace korvath::testing {

class BendAdjustmentDocument final : public NullDocument {
public:
    std::map<int, float> adjustments;
    std::vector<int> askedAngles;

    void Query(int code, void* out, ...) override
    {
        if (code != 14) return;
        va_list args;
        va_start(args, out);
        const int angle = va_arg(args, int);
        va_end(args);
        askedAngles.push_back(angle);
        const auto it = adjustments.find(angle);
        const float value = it == adjustments.end() ? 0.0f : it->second;
        std::memcpy(out, &value, sizeof value);
    }
};

class BendAdjustmentHost {
public:
    FakeApplication app;
    BendAdjustmentDocument document;

    BendAdjustmentHost()
    {
        app.document = &document;
        previous_ = sys::AppInstance();
        sys::SetAppInstance(&app);
    }
    ~BendAdjustmentHost() { sys::SetAppInstance(previous_); }
    BendAdjustmentHost(const BendAdjustmentHost&) = delete;
    BendAdjustmentHost& operator=(const BendAdjustmentHost&) = delete;

private:
    sys::Application* previous_ = nullptr;
};

} // namespace korvath::testing
