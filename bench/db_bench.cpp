// Database throughput and the cost of undo and redo as the history grows.
//
// Rows:
//   BM_AppendCommitUndoRedo     100 000 entities appended to a floor in one transaction,
//                               committed, undone and redone; entities per second over the cycle.
//   BM_UndoRedoBigCommand/N     undo and redo of one command that added N entities (1k, 10k,
//                               100k): linear in N by nature; per_entity is the time per entity.
//   BM_UndoRedoAfterBigCommand/N
//                               one command adds N entities, a second one moves a single
//                               entity; measured: undo and redo of the second. Each iteration
//                               first does the same on its baseline, a database holding the same
//                               N entities without the big record (its stacks cleared after
//                               adding them). x_base = time / baseline time: 1 when an undo or a
//                               redo costs nothing for the size of earlier records.
//   BM_SingleEditLargeDatabase  one edit command (a transaction that moves one entity, its
//                               commit), its undo and its redo, on a database of 100 000
//                               entities added by one command, under 28 other edits; baseline
//                               the same on 1 000 entities, run just before in each iteration.
//                               x_base as above.
// The paired rows print their spread over the iterations (x_med, x_min, x_max); run with
// --benchmark_repetitions=N for the spread between runs.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/transaction_scope.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kEntities = 100000;
constexpr int kSmallDatabase = 1000;
constexpr int kOtherEdits = 28;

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

template <typename F> double SecondsOf(F&& operation) {
    const Clock::time_point start = Clock::now();
    operation();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

sys::InBlockTable* FirstFloor(sys::InDatabase& db) {
    return static_cast<sys::InBlockTable*>(db.GetObject(db.DefaultBuilding().Floors().front()));
}

// One command that appends n lines to the first floor; answers the first line's handle.
std::uint64_t AddLines(sys::InDatabase& db, int n) {
    sys::InBlockTable* floor = FirstFloor(db);
    std::uint64_t first = 0;
    sys::TransactionScope scope(db);
    for (int i = 0; i < n; ++i) {
        BenchLine line;
        line.from = {static_cast<double>(i), 0.0};
        line.to = {static_cast<double>(i), 3000.0};
        const std::uint64_t h = scope->AddObject(&line);
        floor->AppendEntity(&line);
        if (i == 0) first = h;
    }
    scope.Commit();
    return first;
}

// One command that moves one line.
void MoveLine(sys::InDatabase& db, std::uint64_t handle, double dx) {
    sys::TransactionScope scope(db);
    auto* line = static_cast<BenchLine*>(scope->GetObject(handle, true));
    if (!line) throw "err";
    line->from.x += dx;
    line->to.x += dx;
    scope.Commit();
}

// A database of n lines; with history, their addition stays on the undo stack.
struct EditedDatabase {
    EditedDatabase(int n, bool history, int edits) : db(std::make_unique<sys::InDatabase>(nullptr)) {
        line = AddLines(*db, n);
        if (!history) db->ClearUndo();
        for (int i = 0; i < edits; ++i)
            MoveLine(*db, line, 1.0);
    }
    std::unique_ptr<sys::InDatabase> db;
    std::uint64_t line = 0;
};

bool UndoRedo(sys::InDatabase& db) {
    const bool undone = db.Undo();
    const bool redone = db.Redo();
    return undone && redone;
}

// Per-iteration ratios of a paired row, and the counters that show them.
class Ratios {
public:
    void Add(double seconds, double baseline) {
        if (baseline > 0.0) ratios_.push_back(seconds / baseline);
        total_ += seconds;
        base_ += baseline;
    }
    void Report(benchmark::State& state) {
        if (ratios_.empty() || base_ <= 0.0) return;
        std::sort(ratios_.begin(), ratios_.end());
        state.counters["x_base"] = total_ / base_;
        state.counters["x_med"] = ratios_[ratios_.size() / 2];
        state.counters["x_min"] = ratios_.front();
        state.counters["x_max"] = ratios_.back();
        state.counters["base_us"] = base_ / static_cast<double>(ratios_.size()) * 1e6;
    }

private:
    std::vector<double> ratios_;
    double total_ = 0.0;
    double base_ = 0.0;
};

void BM_AppendCommitUndoRedo(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto db = std::make_unique<sys::InDatabase>(nullptr);
        sys::InBlockTable* floor = FirstFloor(*db);
        state.ResumeTiming();

        AddLines(*db, kEntities);
        const bool done = UndoRedo(*db);
        benchmark::DoNotOptimize(done);
        if (!done || floor->EntityCount() != kEntities) state.SkipWithError("the cycle did not complete");

        state.PauseTiming();
        db.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kEntities);
}
BENCHMARK(BM_AppendCommitUndoRedo)->Unit(benchmark::kMillisecond);

void BM_UndoRedoBigCommand(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    EditedDatabase big(n, true, 0);
    for (auto _ : state) {
        if (!UndoRedo(*big.db)) state.SkipWithError("the cycle did not complete");
    }
    state.counters["per_entity"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * n,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_UndoRedoBigCommand)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

void BM_UndoRedoAfterBigCommand(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    EditedDatabase big(n, true, 1);
    EditedDatabase baseline(n, false, 1);
    Ratios ratios;
    for (auto _ : state) {
        bool ok = true;
        const double base = SecondsOf([&] { ok = UndoRedo(*baseline.db) && ok; });
        const double s = SecondsOf([&] { ok = UndoRedo(*big.db) && ok; });
        if (!ok) {
            state.SkipWithError("the cycle did not complete");
            break;
        }
        state.SetIterationTime(s);
        ratios.Add(s, base);
    }
    ratios.Report(state);
}
BENCHMARK(BM_UndoRedoAfterBigCommand)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// One edit command, its undo and its redo; the undo stack is put back as it was (the edit's
// record dropped) outside the measured time, so that every iteration meets the same history.
double EditUndoRedo(EditedDatabase& d, bool& ok) {
    const double s = SecondsOf([&] {
        MoveLine(*d.db, d.line, 1.0);
        ok = UndoRedo(*d.db) && ok;
    });
    ok = d.db->Undo() && ok;
    d.db->DisposeUndoRecord(d.db->RedoRecords().Pop());
    return s;
}

void BM_SingleEditLargeDatabase(benchmark::State& state) {
    EditedDatabase large(kEntities, true, kOtherEdits);
    EditedDatabase small(kSmallDatabase, true, kOtherEdits);
    Ratios ratios;
    for (auto _ : state) {
        bool ok = true;
        const double base = EditUndoRedo(small, ok);
        const double s = EditUndoRedo(large, ok);
        if (!ok) {
            state.SkipWithError("the cycle did not complete");
            break;
        }
        state.SetIterationTime(s);
        ratios.Add(s, base);
    }
    ratios.Report(state);
}
BENCHMARK(BM_SingleEditLargeDatabase)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
