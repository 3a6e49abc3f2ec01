// sys::PickJob: what a pick thread searches with, taken on the UI thread when the thread is
// started (the thread reads nothing of the view or the tools itself); and sys::SnapMailbox:
// the snap records that pick threads posted to the view and the view has not taken yet.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "tolvek/sys/document/snap_state.h"
#include "tolvek/sys/document/view_projection.h"
#include "tolvek/sys/geometry/line3d.h"

namespace sys {

struct PickJob {
    ViewProjection view;
    int renderMode = 0;
    int x = 0; // the cursor in window pixels
    int y = 0;
    Line3d ray; // the pick ray through the cursor, not turned by the plan rotation
    Point3d reference;
    bool hasReference = false;
    bool edges = false;       // the edge tool's search instead of snapping
    bool withDrawing = false; // the edge tool's option: edges of the imported drawing too
    std::uint64_t generation = 0;
};

// A posted record stays here until the view takes it (view message 3), so that a record
// whose message never arrives (the window went first) is freed with the document, and a
// record of a search that was stopped meanwhile is recognised as stale.
class SnapMailbox {
public:
    // Pick thread: keeps the record under the search's generation; the address to post.
    SnapRecord* Put(std::unique_ptr<SnapRecord> record, std::uint64_t generation) {
        std::lock_guard<std::mutex> lock(mutex_);
        SnapRecord* address = record.get();
        records_.push_back(Entry{generation, std::move(record)});
        return address;
    }
    // The record back, with its generation; null when it is not one of those kept here.
    std::unique_ptr<SnapRecord> Take(const void* address, std::uint64_t* generation) {
        std::lock_guard<std::mutex> lock(mutex_);
        for (auto it = records_.begin(); it != records_.end(); ++it) {
            if (it->record.get() != address) continue;
            std::unique_ptr<SnapRecord> record = std::move(it->record);
            if (generation) *generation = it->generation;
            records_.erase(it);
            return record;
        }
        return nullptr;
    }

private:
    struct Entry {
        std::uint64_t generation = 0;
        std::unique_ptr<SnapRecord> record;
    };
    std::mutex mutex_;
    std::vector<Entry> records_;
};

} // namespace sys
