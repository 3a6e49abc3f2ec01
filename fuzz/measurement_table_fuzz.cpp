// Fuzz target: the import of a column measurement table ("*.mt", 导入桩长表), the file as the
// column module reads it. Reading never throws past the reader; a file that does not read
// leaves the table as it was; a file that reads gives the same table each time.
// fuzz-link: pellimor_members
// fuzz-source: plugins/pellimor/commands/measurement_table.cpp
//
// Input: the file, JSON-like text in UTF-8.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "plugins/pellimor/commands/measurement_table.h"
#include "tolvek/sys/xml/xml_node.h"

namespace {

const fuzz::ScratchFolder& Scratch() {
    static const fuzz::ScratchFolder folder;
    return folder;
}

std::string Written(const pellimor::MeasurementTable& table) {
    sys::XmlNode root;
    table.WriteTree(root);
    std::vector<char> out;
    root.WriteJson(out, 0, CP_UTF8);
    std::string text(out.begin(), out.end());
    // The measured values are not in the export's tree.
    for (const pellimor::MeasurementEntry& entry : table.entries)
        for (const pellimor::MeasurementBar& bar : entry.bars) text += "," + std::to_string(bar.value);
    for (const wchar_t c : table.floorName) text += ";" + std::to_string(static_cast<unsigned>(c));
    return text;
}

pellimor::MeasurementTable Sample() {
    pellimor::MeasurementTable table;
    table.floorName = L"一层";
    table.entries.push_back({L"1", L"KZ1", {pellimor::MeasurementBar{{}, 1250}}});
    return table;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    const std::string input = Scratch().File("input.mt");
    if (!fuzz::ScratchFolder::Put(input, data, size)) fuzz::Fail("measurement_table_fuzz", "the scratch file cannot be written");
    const std::wstring path = fuzz::ScratchFolder::Wide(input);
    pellimor::MeasurementTable table = Sample();
    const std::string untouched = Written(table);
    pellimor::MeasurementTable::LoadResult load = pellimor::MeasurementTable::LoadResult::kNoFile;
    try {
        load = table.Load(path.c_str());
    } catch (...) {
        fuzz::Fail("measurement_table_fuzz", "reading the file threw");
    }
    if (load != pellimor::MeasurementTable::LoadResult::kRead) {
        if (Written(table) != untouched) fuzz::Fail("measurement_table_fuzz", "a file that did not read changed the table");
        return 0;
    }
    pellimor::MeasurementTable again;
    if (again.Load(path.c_str()) != pellimor::MeasurementTable::LoadResult::kRead || Written(again) != Written(table))
        fuzz::Fail("measurement_table_fuzz", "the same file read twice gave two tables");
    return 0;
}
