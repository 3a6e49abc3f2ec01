// Fuzz target: the slab settings file 板设置.xml as the slab module reads it at project open.
// The input is the file. Reading never throws; a file that does not parse, or cannot be
// read, changes no value; what a file gives, written out and read back, writes out the same
// again.
// fuzz-link: gravik_members
//
// Input: a file in code page 936.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "plugins/gravik/settings/slab_floor_settings.h"
#include "plugins/gravik/settings/slab_layout_settings.h"
#include "plugins/gravik/settings/slab_project_settings.h"
#include "plugins/gravik/settings/slab_rebar_page_data.h"
#include "plugins/gravik/settings/slab_settings_file.h"
#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/sys/xml/xml_node.h"

namespace {

const fuzz::ScratchFolder& Scratch() {
    static const fuzz::ScratchFolder folder;
    return folder;
}

void Reset() {
    gravik::ModuleSlabProjectSettings() = gravik::SlabProjectSettings{};
    gravik::ModuleSlabFloorSettings().clear();
    gravik::ModuleSlabLayoutSettings() = gravik::SlabLayoutSettings{};
    gravik::ModuleSlabRebarPageData() = gravik::SlabRebarPageData{};
}

// Everything the module holds, as the file would hold it (floors by id, every one).
std::string Written() {
    sys::XmlNode root(L"板设置");
    gravik::WriteProjectSettings(gravik::ModuleSlabProjectSettings(), root);
    gravik::WriteSlabLayoutSettings(gravik::ModuleSlabLayoutSettings(), root);
    gravik::WritePageData(gravik::ModuleSlabRebarPageData(), root);
    std::vector<char> out;
    root.Serialize(out, 0, 936);
    std::string text(out.begin(), out.end());
    for (const auto& [id, floor] : gravik::ModuleSlabFloorSettings()) {
        text += std::to_string(id) + ":" + std::to_string(floor.Thickness) + ":" +
                std::to_string(floor.BottomBars.rows.size()) + "\n";
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Each input is a project of its own: a file kept from the one before is not this one's.
    sys::ForgetKeptFiles();
    if (size > (1u << 20)) return 0;
    const std::string input = Scratch().File("input.xml");
    if (!fuzz::ScratchFolder::Put(input, data, size)) fuzz::Fail("slab_settings_fuzz", "the scratch file cannot be written");
    Reset();
    const std::string untouched = Written();
    gravik::SlabSettingsLoad load = gravik::SlabSettingsLoad::kMissing;
    try {
        load = gravik::LoadSlabSettingsFile(fuzz::ScratchFolder::Wide(input).c_str());
    } catch (...) {
        fuzz::Fail("slab_settings_fuzz", "reading the file threw");
    }
    if (load == gravik::SlabSettingsLoad::kDamaged) {
        // None of a damaged file's values is taken; the strengthening-bar history still gets
        // the two notations an empty tree gives it.
        const std::string now = Written();
        Reset();
        gravik::ReadPageData(gravik::ModuleSlabRebarPageData(), sys::XmlNode());
        if (now != Written()) fuzz::Fail("slab_settings_fuzz", "a damaged file changed a value");
        return 0;
    }
    if (load == gravik::SlabSettingsLoad::kUnreadable || load == gravik::SlabSettingsLoad::kMissing) {
        if (Written() != untouched) fuzz::Fail("slab_settings_fuzz", "a file that was not read changed a value");
        return 0;
    }
    // What was read, written out and read again, holds still.
    const std::string first = Written();
    sys::XmlNode root(L"板设置");
    gravik::WriteProjectSettings(gravik::ModuleSlabProjectSettings(), root);
    gravik::WriteSlabLayoutSettings(gravik::ModuleSlabLayoutSettings(), root);
    gravik::WritePageData(gravik::ModuleSlabRebarPageData(), root);
    gravik::ReadProjectSettings(gravik::ModuleSlabProjectSettings(), root);
    gravik::ReadSlabLayoutSettings(gravik::ModuleSlabLayoutSettings(), root);
    gravik::ReadPageData(gravik::ModuleSlabRebarPageData(), root);
    if (Written() != first) fuzz::Fail("slab_settings_fuzz", "the values written out read back differently");
    return 0;
}
