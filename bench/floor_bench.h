// What the benches of members computing their bars on a floor share: the database's part of
// the transaction (a copy kept of every bar entity added, as the database takes one), a member
// stored on its floor as a model holds it, a run inside or outside the column index's batch,
// and the timing of a batch that recomputes every member with the commit's clean-up left out.
#pragma once

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "plugins/korvath/common/floor_column_index.h"
#include "plugins/korvath/common/tests/host_doubles.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/stream/file_stream.h"

namespace bench {

// How the database's copy of an added entity is made: by its Clone, or through its stored
// record for entities without a Clone of their own (a ramp's ties and chairs).
enum class CopyBy { Clone, Record };

// Keeps a copy of each bar entity added and gives it a handle of its own, far above the
// members'. Reads go through the database where there is one; without, nothing is found, as
// for members that read nothing back.
class KeepingTransaction final : public sys::Transaction {
public:
    explicit KeepingTransaction(korvath::testing::FakeDatabase* database = nullptr,
                                CopyBy copyBy = CopyBy::Clone)
        : database_(database), copyBy_(copyBy) {}
    sys::HandledObject* GetObject(std::uint64_t handle, bool) override {
        return database_ != nullptr ? database_->GetObject(handle) : nullptr;
    }
    std::uint64_t AddObject(sys::HandledObject* object) override {
        kept.push_back(copyBy_ == CopyBy::Clone ? std::unique_ptr<sys::HandledObject>(object->Clone(nullptr))
                                                : RecordCopy(*object));
        object->SetHandle(++next);
        return next;
    }
    void Commit() override {}
    std::vector<std::unique_ptr<sys::HandledObject>> kept;
    std::uint64_t next = 1u << 30;

private:
    static std::unique_ptr<sys::HandledObject> RecordCopy(sys::HandledObject& object) {
        std::unique_ptr<sys::HandledObject> copy(object.GetClassDesc()->factory());
        sys::FileStream s;
        object.Write(&s);
        s.Seek(0);
        copy->Read(&s);
        return copy;
    }

    korvath::testing::FakeDatabase* database_;
    CopyBy copyBy_;
};

// The entity stored in the database and listed on the floor.
inline void StoreOnFloor(korvath::testing::FakeDatabase& database, sys::Entity* entity,
                         korvath::testing::FakeFloor& floor) {
    database.AddObject(entity);
    entity->SetBlockId(&floor);
    floor.entities.push_back(entity->Handle());
}

// Runs `compute` inside the host's calculation batch, where the members find the columns and
// members around them through the batch's index, or outside it, where each walks its floors.
template <class Compute> auto InColumnIndexBatch(bool inBatch, Compute compute) {
    if (inBatch) korvath::BeginColumnIndexBatch();
    auto result = compute();
    if (inBatch) korvath::EndColumnIndexBatch();
    return result;
}

// The batch timed as the host runs it again over a model that holds the bars already: the
// floor's members computed once before, then every run computes them all (the count of what
// they stored from floor.ComputeAll()) and the commit's part, floor.DropErased(), is left out of
// the timing so that every run starts from the same model. `rate` names the members per second.
template <class Floor>
void TimeRecomputedBatch(benchmark::State& state, Floor& floor, const char* rate, const char* nothingStored) {
    floor.ComputeAll();
    floor.DropErased();
    std::size_t stored = 0;
    for (auto _ : state) {
        stored += floor.ComputeAll();
        state.PauseTiming();
        floor.DropErased();
        state.ResumeTiming();
    }
    if (stored == 0) state.SkipWithError(nothingStored);
    state.counters[rate] = benchmark::Counter(static_cast<double>(state.range(0)),
                                              benchmark::Counter::kIsIterationInvariantRate);
}

} // namespace bench
