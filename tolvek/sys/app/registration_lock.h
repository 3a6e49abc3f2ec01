// The registration lock: one library-wide byte, shared by the command table and the
// registration operations of the host-services object. It is locked from program start
// and opened only while the host registers its own settings page, while the plug-ins load,
// while a document registers its built-in commands and while the .NET bridge loads an
// assembly.
#pragma once

namespace sys {

bool IsRegistrationLocked();
void SetRegistrationLocked(bool locked);

// Throws the text "已锁定" (a plain const char*) while registration is locked; the first
// step of every registration operation.
void ThrowIfRegistrationLocked();

// Opens registration for the life of the scope and restores the previous state when the
// scope ends, also when what runs inside throws: the lock is never left open by accident.
class RegistrationOpenScope {
public:
    RegistrationOpenScope();
    ~RegistrationOpenScope();

    RegistrationOpenScope(const RegistrationOpenScope&) = delete;
    RegistrationOpenScope& operator=(const RegistrationOpenScope&) = delete;

private:
    bool wasLocked_;
};

} // namespace sys
