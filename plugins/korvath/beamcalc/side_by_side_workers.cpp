// SideBySideWorkers: the kept threads and how a Run hands them its work.
#include "plugins/korvath/beamcalc/side_by_side_workers.h"

#include <algorithm>
#include <exception>
#include <new>
#include <system_error>

namespace korvath {

SideBySideWorkers::~SideBySideWorkers() {
    {
        const std::lock_guard<std::mutex> hold(lock_);
        // Set under the lock, so that a thread between testing its condition and going to sleep
        // cannot miss the wake-up.
        stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& thread : threads_)
        thread.join();
}

std::size_t SideBySideWorkers::Threads() {
    const std::lock_guard<std::mutex> hold(lock_);
    return threads_.size();
}

unsigned SideBySideWorkers::StartUpTo(unsigned count) {
    try {
        threads_.reserve(count);
        while (threads_.size() < count) {
            const auto t = static_cast<unsigned>(threads_.size() + 1);
            // Numbers start at 1 to match `called_`. Run holds the lock here, so a new thread
            // waits in Serve until the round is set up.
            threads_.emplace_back([this, t] { Serve(t); });
        }
    } catch (const std::system_error&) {
        // No more threads to be had: those started take works, the calling thread the rest.
    } catch (const std::bad_alloc&) {
    }
    return static_cast<unsigned>(threads_.size());
}

void SideBySideWorkers::Run(unsigned helpers, const std::function<void(unsigned)>& work,
                            const std::function<void()>& own) {
    // Does not wait for another Run: `called` then stays 0 and the calling thread does every work
    // itself.
    std::unique_lock<std::mutex> mine(running_, std::try_to_lock);
    unsigned called = 0;
    if (mine.owns_lock() && helpers > 0) {
        {
            const std::lock_guard<std::mutex> hold(lock_);
            // More threads may be kept from earlier rounds than this one asks for.
            called = std::min(helpers, StartUpTo(helpers));
            work_ = &work;
            called_ = called;
            pending_ = called;
            ++round_;
        }
        wake_.notify_all();
    }
    // The threads read `work` until they are done: nothing leaves this call before them.
    std::exception_ptr failure;
    // An exception is held back until the threads are done, since they still use `work`.
    try {
        own();
    } catch (...) {
        failure = std::current_exception();
    }
    // With 4 helpers and 2 threads called, works 3 and 4 run here.
    for (unsigned t = called + 1; t <= helpers; ++t)
        work(t);
    if (called > 0) {
        std::unique_lock<std::mutex> hold(lock_);
        done_.wait(hold, [this] { return pending_ == 0; });
        work_ = nullptr;
    }
    if (failure) std::rethrow_exception(failure);
}

void SideBySideWorkers::Serve(unsigned t) {
    std::uint64_t seen = 0;
    std::unique_lock<std::mutex> hold(lock_);
    for (;;) {
        // The round number keeps a thread from running one round twice; threads numbered above
        // `called_` sleep on.
        wake_.wait(hold, [&] { return stop_ || (round_ != seen && t <= called_); });
        if (stop_) return;
        seen = round_;
        const std::function<void(unsigned)>* work = work_;
        // Released during the work, so that the threads can run at the same time.
        hold.unlock();
        (*work)(t);
        hold.lock();
        if (--pending_ == 0) done_.notify_all();
    }
}

SideBySideWorkers& ModuleWorkers() {
    static SideBySideWorkers workers;
    return workers;
}

} // namespace korvath
