// Fuzz target: the reader of "料表.lb", the manual rebar rows of a project's members. The
// input is the file; every table that reads is written, and what was written must read back
// and be written again to the same bytes.
// fuzz-link: sys_rebarrows
//
// Input: a rebar list file.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/sys/rebarrows/rebar_list_file.h"
#include "tolvek/sys/rebarrows/rebar_row_map.h"
#include "tolvek/sys/rebarrows/rebar_row_table.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace {

struct State {
    fuzz::ScratchFolder scratch;
    std::string input;
    std::wstring inputPath;
};

State* g_state = nullptr;

std::vector<std::uint8_t> Written(sys::RebarRowTable& table) {
    sys::MemoryStream out;
    table.Write(out);
    return {out.Data(), out.Data() + out.Size()};
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static State state; // goes at the end of the run, and its scratch folder with it
    g_state = &state;
    g_state->input = g_state->scratch.File("料表.lb");
    g_state->inputPath = fuzz::ScratchFolder::Wide(g_state->input);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Each input is a project of its own: a file kept from the one before is not this one's.
    sys::ForgetKeptFiles();
    if (size > (1u << 20)) return 0;
    State& s = *g_state;
    if (!fuzz::ScratchFolder::Put(s.input, data, size))
        fuzz::Fail("rebarrows_fuzz", "the scratch file cannot be written");
    sys::RebarRowMap rows;
    sys::LoadRebarRows(rows, s.inputPath.c_str());

    for (auto& [member, tables] : rows.Members()) {
        for (const std::unique_ptr<sys::RebarRowTable>& table : tables) {
            if (!table) fuzz::Fail("rebarrows_fuzz", "a member holds a null table");
            const std::vector<std::uint8_t> first = Written(*table);
            sys::MemoryStream in(first.data(), static_cast<std::uint32_t>(first.size()));
            sys::RebarRowTable back;
            try {
                back.Read(in);
            } catch (const char*) {
                fuzz::Fail("rebarrows_fuzz", "a written table does not read back");
            }
            if (in.Tell() != in.Size()) fuzz::Fail("rebarrows_fuzz", "a written table reads back shorter");
            if (Written(back) != first)
                fuzz::Fail("rebarrows_fuzz", "a written table is written back differently");
        }
    }
    return 0;
}
