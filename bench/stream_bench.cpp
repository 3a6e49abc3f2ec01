// Memory stream throughput: a million mixed values written, then read back.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "platform/kernel/codepage.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace {

constexpr int kValues = 1000000;
// The value kinds cycle in groups of six: byte, int32, var-int, double, text, wide text.
constexpr int kGroups = (kValues + 5) / 6;

const char* const kShortTexts[] = {"KL1", "beam", "B-200x500", ""};
const wchar_t* const kWideTexts[] = {L"\u6881", L"\u6846\u67B6\u67F1 KZ-1", L"\u697C\u677F", L"W"};

void WriteValues(sys::MemoryStream& s) {
    for (int i = 0; i < kGroups; ++i) {
        s.WriteByte(i);
        s.WriteInt32(static_cast<std::int32_t>(static_cast<std::uint32_t>(i) * 2654435761u));
        s.WriteVarInt((i & 1) ? -i : i * 37);
        s.WriteDouble(i * 0.125);
        s.WriteString(kShortTexts[i & 3]);
        s.WriteWString(kWideTexts[i & 3], CP_UTF8);
    }
}

void BM_StreamWrite(benchmark::State& state) {
    std::size_t bytes = 0;
    for (auto _ : state) {
        sys::MemoryStream s;
        WriteValues(s);
        bytes = s.Size();
        benchmark::DoNotOptimize(s.Data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes));
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kGroups * 6);
}
BENCHMARK(BM_StreamWrite)->Unit(benchmark::kMillisecond);

// The same into a stream that keeps its grown buffer (Clear keeps the capacity): the cost
// of the codecs alone, without fresh pages from the allocator.
void BM_StreamWriteReused(benchmark::State& state) {
    sys::MemoryStream s;
    for (auto _ : state) {
        s.Clear();
        WriteValues(s);
        benchmark::DoNotOptimize(s.Data());
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * s.Size());
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kGroups * 6);
}
BENCHMARK(BM_StreamWriteReused)->Unit(benchmark::kMillisecond);

void BM_StreamRead(benchmark::State& state) {
    sys::MemoryStream s;
    WriteValues(s);
    char text[32];
    std::wstring wide;
    for (auto _ : state) {
        s.Seek(0);
        for (int i = 0; i < kGroups; ++i) {
            benchmark::DoNotOptimize(s.ReadByte());
            benchmark::DoNotOptimize(s.ReadInt32());
            benchmark::DoNotOptimize(s.ReadVarInt());
            benchmark::DoNotOptimize(s.ReadDouble());
            benchmark::DoNotOptimize(s.ReadString(text, sizeof text));
            benchmark::DoNotOptimize(s.ReadWString(wide, CP_UTF8));
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * s.Size());
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kGroups * 6);
}
BENCHMARK(BM_StreamRead)->Unit(benchmark::kMillisecond);

} // namespace
