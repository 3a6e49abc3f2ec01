// Points the library at a test's application for the scope's life and back at the one
// before it afterwards.
#pragma once

#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"

namespace korvath::testing {

class ScopedAppInstance {
public:
    explicit ScopedAppInstance(sys::Application* app) : previous_(sys::AppInstance()) { sys::SetAppInstance(app); }
    ~ScopedAppInstance() { sys::SetAppInstance(previous_); }
    ScopedAppInstance(const ScopedAppInstance&) = delete;
    ScopedAppInstance& operator=(const ScopedAppInstance&) = delete;

private:
    sys::Application* previous_;
};

} // namespace korvath::testing
