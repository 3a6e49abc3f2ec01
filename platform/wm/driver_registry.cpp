// Registering and choosing the display driver, and the default (null) behaviour of the
// driver operations that are not one-liners.
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <vector>

#include "platform/wm/driver.h"
#include "platform/wm/wm_state.h"

namespace platform::wm {

namespace {

// Keeps the named driver factories and the one driver made from them. Factories are registered
// first. The first ChooseDriver or ChooseNullDriver call then builds a driver under the registry
// lock and publishes it through an atomic pointer, which ActiveDriver and later ChooseDriver calls
// read without locking. The choice is final, so references handed out stay valid. After a choice,
// the desktop window takes the driver's screen size. The Driver defaults at the end turn injected
// input straight into Deliver* calls.
struct Registry {
    std::mutex lock;
    std::vector<std::pair<std::string, DriverFactory>> factories;
    std::unique_ptr<Driver> chosen; // set once, never replaced
    std::string chosenName;
    std::atomic<Driver*> active{nullptr};
};

Registry& R() {
    static Registry* registry = new Registry; // never destroyed: threads may end during exit
    return *registry;
}

DriverFactory FactoryLocked(Registry& r, const std::string& name) {
    for (auto& [n, f] : r.factories)
        if (n == name) return f;
    return nullptr;
}

// With the registry lock held: makes `name` the driver; "null" (or the do-nothing base when
// even that is missing) when its factory fails.
void ChooseLocked(Registry& r, const std::string& name) {
    std::unique_ptr<Driver> driver;
    std::string made = name;
    // The factory runs with the registry lock held, and std::mutex is not recursive: a factory
    // that calls RegisterDriver or ActiveDriverName would deadlock.
    if (DriverFactory f = FactoryLocked(r, name)) driver = f();
    if (!driver && name != "null") {
        made = "null";
        if (DriverFactory f = FactoryLocked(r, made)) driver = f();
    }
    if (!driver) driver = std::make_unique<Driver>();
    r.chosen = std::move(driver);
    // Holds the name that really took effect: if "x11" is wanted but its factory returns null,
    // this becomes "null", even when the plain Driver base stands in.
    r.chosenName = made;
    // Stored last, with release order, so a thread that loads the pointer with acquire also sees
    // the finished driver behind it.
    r.active.store(r.chosen.get(), std::memory_order_release);
}

std::string WantedName(Registry& r) {
    const char* wanted = std::getenv("QUARNEL_DRIVER");
    if (wanted && std::strcmp(wanted, "null") == 0) return "null";
    const char* display = std::getenv("DISPLAY");
    // An empty DISPLAY counts as unset.
    if (FactoryLocked(r, "x11") && display && *display) return "x11";
    return "null";
}

// The desktop window covers the chosen driver's screen.
void AdoptScreen(Driver& driver) {
    // Asked before the user lock is taken, so the driver's code does not run under it.
    const ScreenInfo screen = driver.Screen();
    UserGuard lock(UserLock());
    if (Window* desktop = Desktop()) {
        desktop->window = RECT{0, 0, screen.width, screen.height};
        desktop->client = desktop->window;
    }
}

} // namespace

bool RegisterDriver(const char* name, DriverFactory factory) {
    if (!name || !factory) return false;
    Registry& r = R();
    std::lock_guard guard(r.lock);
    // The first registration of a name wins; a second one returns false and changes nothing.
    if (FactoryLocked(r, name)) return false;
    r.factories.emplace_back(name, factory);
    return true;
}

Driver& ChooseDriver() {
    Registry& r = R();
    if (Driver* d = r.active.load(std::memory_order_acquire)) return *d;
    Driver* chosen;
    {
        std::lock_guard guard(r.lock);
        if (!r.chosen) ChooseLocked(r, WantedName(r));
        chosen = r.chosen.get();
    }
    AdoptScreen(*chosen);
    return *chosen;
}

bool ChooseNullDriver() {
    Registry& r = R();
    bool chose = false;
    {
        std::lock_guard guard(r.lock);
        if (!r.chosen) {
            ChooseLocked(r, "null");
            chose = true;
        }
        // An earlier choice that fell back to "null" also counts as success here.
        if (r.chosenName != "null") return false;
    }
    if (chose) AdoptScreen(*r.chosen);
    return true;
}

Driver& ActiveDriver() {
    static Driver* fallback = new Driver; // does nothing: before the first window
    Driver* d = R().active.load(std::memory_order_acquire);
    return d ? *d : *fallback;
}

const char* ActiveDriverName() {
    Registry& r = R();
    std::lock_guard guard(r.lock);
    return r.chosen ? r.chosenName.c_str() : "";
}

// ---- defaults of the driver operations ----

void Driver::WaitForEvents(int wakeFd, DWORD timeout) {
    PollDescriptor(wakeFd, timeout);
}

void Driver::SetCursorPos(int x, int y) {
    DeliverMouseMove(POINT{x, y}, Now32());
}

void Driver::InjectMouseMove(int x, int y, DWORD time) {
    DeliverMouseMove(POINT{x, y}, time);
}

void Driver::InjectMouseButton(UINT vkButton, bool down, DWORD time) {
    POINT pt;
    {
        // Only the pointer position is read under this lock; DeliverMouseButton takes the user
        // lock itself.
        UserGuard lock(UserLock());
        pt = S().cursorPos;
    }
    DeliverMouseButton(vkButton, down, pt, time);
}

void Driver::InjectMouseWheel(int delta, DWORD time) {
    POINT pt;
    {
        UserGuard lock(UserLock());
        pt = S().cursorPos;
    }
    DeliverMouseWheel(delta, pt, time);
}

void Driver::InjectKey(UINT vk, bool down, WCHAR character, DWORD time) {
    DeliverKey(vk, 0, down, character, time);
}

void Driver::InjectChar(WCHAR character, DWORD time) {
    DeliverChar(character, false, time);
}

} // namespace platform::wm
