// SideBySideWorkers: the threads a batch's calculations run on beside the calling one, kept from
// one batch to the next. Started afresh for every batch they met its work with empty allocator
// caches and empty rule-program caches, and calculated a beam a third slower than the calling
// thread did; on two cores a batch then came to one and a half times one thread's speed.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace korvath {

class SideBySideWorkers {
public:
    SideBySideWorkers() = default;
    SideBySideWorkers(const SideBySideWorkers&) = delete;
    SideBySideWorkers& operator=(const SideBySideWorkers&) = delete;
    // Ends the threads; no Run may be under way.
    ~SideBySideWorkers();

    // Runs `work(t)` for every t from 1 to `helpers`, each on a thread of its own where one can
    // be had, and `own()` on the calling thread meanwhile; returns once all have returned.
    // `work` must not throw. Threads are started as a Run first needs them; where the machine
    // refuses one, and while another Run holds the threads (a Run from inside a work, or from
    // another thread), the calling thread runs the works left over after its own.
    void Run(unsigned helpers, const std::function<void(unsigned)>& work, const std::function<void()>& own);

    // How many threads have been started.
    std::size_t Threads();

private:
    void Serve(unsigned t);
    // Starts threads up to `count`, as far as the machine gives them; returns how many there are.
    unsigned StartUpTo(unsigned count);

    // Held for a whole Run, so that one Run has the threads at a time.
    std::mutex running_;
    std::mutex lock_;
    std::condition_variable wake_;
    std::condition_variable done_;
    const std::function<void(unsigned)>* work_ = nullptr;
    // The threads numbered up to `called_` run the current round's work.
    unsigned called_ = 0;
    unsigned pending_ = 0;
    std::uint64_t round_ = 0;
    bool stop_ = false;
    std::vector<std::thread> threads_;
};

// The beam module's workers; ended when the module is unloaded.
SideBySideWorkers& ModuleWorkers();

} // namespace korvath
