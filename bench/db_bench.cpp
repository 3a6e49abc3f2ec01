// Database throughput: 100 000 entities appended to a floor in one transaction, committed,
// undone and redone; entities per second over the whole cycle.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <new>

#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/transaction_scope.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace {

constexpr int kEntities = 100000;

// A line entity with a record of the usual shape: version byte, colour and layer, two points.
class BenchLine : public sys::Entity {
public:
    static const sys::ClassDescriptor ClassDesc;

    static sys::HandledObject* Create() { return new (std::nothrow) BenchLine(); }
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    void Write(sys::WriteStream* stream) const override {
        stream->WriteByte(0);
        stream->WriteUInt32(ColorLayerWord());
        stream->WritePoint2d(from);
        stream->WritePoint2d(to);
    }
    void Read(sys::ReadStream* stream) override {
        stream->ReadByte();
        SetColorLayerWord(stream->ReadUInt32());
        from = stream->ReadPoint2d();
        to = stream->ReadPoint2d();
    }

    sys::Point2d from{0.0, 0.0};
    sys::Point2d to{0.0, 0.0};
};

const sys::ClassDescriptor BenchLine::ClassDesc = {"BenchLine", &sys::Entity::ClassDesc, &BenchLine::Create};

sys::InBlockTable* FirstFloor(sys::InDatabase& db) {
    return static_cast<sys::InBlockTable*>(db.GetObject(db.DefaultBuilding().Floors().front()));
}

void BM_AppendCommitUndoRedo(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto db = std::make_unique<sys::InDatabase>(nullptr);
        sys::InBlockTable* floor = FirstFloor(*db);
        state.ResumeTiming();

        {
            sys::TransactionScope scope(*db);
            for (int i = 0; i < kEntities; ++i) {
                BenchLine line;
                line.from = {static_cast<double>(i), 0.0};
                line.to = {static_cast<double>(i), 3000.0};
                scope->AddObject(&line);
                floor->AppendEntity(&line);
            }
            scope.Commit();
        }
        const bool undone = db->Undo();
        const bool redone = db->Redo();
        benchmark::DoNotOptimize(undone);
        benchmark::DoNotOptimize(redone);
        if (!undone || !redone || floor->EntityCount() != kEntities)
            state.SkipWithError("the cycle did not complete");

        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kEntities);
}

BENCHMARK(BM_AppendCommitUndoRedo)->Unit(benchmark::kMillisecond);

} // namespace
