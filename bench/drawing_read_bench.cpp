// Reading a drawing of 10 000 entities through the DWG exchange library: the in-process part
// alone (the reader stream parsed and drawn out into the host's import records), and the
// whole read of a DXF file through its reader process. The DWG reader's row reads the
// largest real DWG in the shared fixtures (no DWG writer is at hand to make a larger one):
// it shows what starting Node.js and LibreDWG costs a read.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "dwgexchange/drawing_file_reader.h"
#include "dwgexchange/dxf_file_writer.h"
#include "dwgexchange/reader_stream.h"
#include "dwgexchange/record_delivery.h"

namespace {

// A floor's worth of a structural drawing: lines, outlines, notes, circles and arcs in turn.
exchange::Shape Entity(int i) {
    exchange::Shape s;
    const double x = (i % 100) * 600.0, y = (i / 100) * 600.0;
    s.layer = "Layer" + std::to_string(i % 7);
    s.colour = {exchange::Colour::kIndex, static_cast<std::uint32_t>(1 + i % 9)};
    switch (i % 5) {
    case 0:
        s.kind = exchange::Shape::kLine;
        s.a = {x, y};
        s.b = {x + 500, y};
        break;
    case 1:
        s.kind = exchange::Shape::kPolyline;
        s.closed = true;
        s.vertices = {{x, y, 0}, {x + 400, y, 0}, {x + 400, y + 400, 0.3}, {x, y + 400, 0}};
        break;
    case 2:
        s.kind = exchange::Shape::kText;
        s.text = "KL" + std::to_string(i) + " 300x600";
        s.a = s.b = {x, y};
        s.height = 250;
        break;
    case 3:
        s.kind = exchange::Shape::kCircle;
        s.a = {x, y};
        s.radius = 200;
        break;
    default:
        s.kind = exchange::Shape::kArc;
        s.a = {x, y};
        s.radius = 250;
        s.endAngle = 1.5;
        break;
    }
    return s;
}

std::string Stream(int count) {
    exchange::ReaderStreamWriter w;
    for (int i = 0; i < 7; ++i)
        w.Layer({"Layer" + std::to_string(i), {exchange::Colour::kIndex, 7}});
    for (int i = 0; i < count; ++i)
        w.Shape(Entity(i));
    w.Seen(static_cast<std::uint32_t>(count));
    w.End();
    return w.Data();
}

void BM_StreamToRecords(benchmark::State& state) {
    const std::string stream = Stream(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const exchange::StreamResult parsed = exchange::ParseReaderStream(stream.data(), stream.size());
        const exchange::Delivery delivery = exchange::DeliverRecords(
            parsed.drawing, [&](std::int32_t, const std::string& record) { bytes += record.size(); });
        benchmark::DoNotOptimize(delivery.records);
    }
    benchmark::DoNotOptimize(bytes);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StreamToRecords)->Arg(10000)->Unit(benchmark::kMillisecond);

exchange::ReaderSetup Readers() {
    exchange::ReaderSetup setup;
    setup.dwgScript = std::string(DWGEXCHANGE_READERS) + "/read_dwg.mjs";
    setup.dxfReader = std::string(DWGEXCHANGE_READERS) + "/ravazudo-dxf";
    return setup;
}

void BM_DxfFileRead(benchmark::State& state) {
    const std::string path = std::filesystem::temp_directory_path() /
                             ("drawing_read_bench_" + std::to_string(::getpid()) + ".dxf");
    std::vector<exchange::ExportRecord> records;
    for (int i = 0; i < state.range(0); ++i) {
        exchange::ExportRecord r;
        r.shape = Entity(i);
        r.shape.colour = {exchange::Colour::kRgb, 0xff0000};
        records.push_back(std::move(r));
    }
    std::string error;
    if (!exchange::WriteDxfFile(path, records, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        const exchange::FileRead read = exchange::ReadDrawingFile(path, Readers());
        if (!read.ok) state.SkipWithError(read.error.c_str());
        benchmark::DoNotOptimize(read.drawing.model.size());
    }
    std::filesystem::remove(path);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_DxfFileRead)->Arg(10000)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DwgFileRead(benchmark::State& state) {
    const std::string path = std::string(DWGEXCHANGE_FIXTURES) + "/example_2018.dwg";
    for (auto _ : state) {
        const exchange::FileRead read = exchange::ReadDrawingFile(path, Readers());
        if (!read.ok) state.SkipWithError(read.error.c_str());
        benchmark::DoNotOptimize(read.drawing.model.size());
    }
}
BENCHMARK(BM_DwgFileRead)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
