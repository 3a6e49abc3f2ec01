// BackgroundDisposal: what a calculation batch made on its worker threads and no longer needs
// (the rebar entities once stored, the floor caches replaced at the batch's end, the batch's
// own records), destroyed on a thread of its own. Freeing the blocks made on other cores was
// about a tenth of the UI thread's time in a batch on two threads, and nearly half of what it did
// alone while no worker ran; handed over here, the UI thread stores the next beam meanwhile.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace korvath {

class BackgroundDisposal {
public:
    BackgroundDisposal() = default;
    BackgroundDisposal(const BackgroundDisposal&) = delete;
    BackgroundDisposal& operator=(const BackgroundDisposal&) = delete;
    // Destroys what is still handed over, then ends the thread.
    ~BackgroundDisposal();

    // Takes `value` and has the disposal thread destroy it; where no thread can be
    // started it is destroyed here and now. Its destructor must touch nothing shared.
    template <typename T>
    void Dispose(T&& value) {
        Hand(std::make_unique<Held<T>>(std::forward<T>(value)));
    }
    // Returns once everything handed over before is destroyed.
    void Wait();

private:
    struct Item {
        virtual ~Item() = default;
    };
    template <typename T>
    struct Held final : Item {
        explicit Held(T&& held) : value(std::move(held)) {}
        T value;
    };
    void Hand(std::unique_ptr<Item> item);
    void Run();

    std::mutex lock_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::vector<std::unique_ptr<Item>> queue_;
    bool destroying_ = false;
    bool stop_ = false;
    std::thread thread_;
};

// The module's disposal thread; started on first use, ended when the module is unloaded.
BackgroundDisposal& ModuleDisposal();

} // namespace korvath
