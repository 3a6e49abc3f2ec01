// Fuzz target: the raft panel's settings file 基础筏板设置.xml as the panel reads it when its
// window is created. The input is the file. Reading never throws; a file that does not parse
// or cannot be read changes no value; what a file gives, written out and read back, settles
// within one round (a stored bar text without a notation leaves its box empty, an empty box is
// written as no attribute, and no attribute reads as the default) and then writes out the same
// again.
// fuzz-link: nostrel_members
// fuzz-source: plugins/nostrel/forms/raft_settings_file.cpp plugins/nostrel/forms/raft_panel_edit_check.cpp
//
// Input: a file in code page 936.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "plugins/nostrel/forms/raft_panel_settings.h"
#include "plugins/nostrel/forms/raft_settings_file.h"
#include "tolvek/sys/xml/xml_node.h"

namespace {

const fuzz::ScratchFolder& Scratch() {
    static const fuzz::ScratchFolder folder;
    return folder;
}

std::string Written(const nostrel::RaftPanelSettings& settings) {
    sys::XmlNode root;
    nostrel::WriteRaftSettings(settings, root);
    std::vector<char> out;
    root.Serialize(out, 0, 936);
    return std::string(out.begin(), out.end());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    const std::string input = Scratch().File("input.xml");
    if (!fuzz::ScratchFolder::Put(input, data, size)) fuzz::Fail("raft_settings_fuzz", "the scratch file cannot be written");
    nostrel::RaftPanelSettings settings;
    const std::string untouched = Written(settings);
    nostrel::RaftSettingsLoad load = nostrel::RaftSettingsLoad::kMissing;
    try {
        load = nostrel::LoadRaftSettingsFile(fuzz::ScratchFolder::Wide(input), settings);
    } catch (...) {
        fuzz::Fail("raft_settings_fuzz", "reading the file threw");
    }
    if (load != nostrel::RaftSettingsLoad::kLoaded) {
        if (Written(settings) != untouched) fuzz::Fail("raft_settings_fuzz", "a file that was not read changed a value");
        return 0;
    }
    sys::XmlNode root;
    nostrel::WriteRaftSettings(settings, root);
    nostrel::ReadRaftSettings(root, settings);
    const std::string settled = Written(settings);
    nostrel::WriteRaftSettings(settings, root);
    nostrel::ReadRaftSettings(root, settings);
    if (Written(settings) != settled) fuzz::Fail("raft_settings_fuzz", "the values written out read back differently");
    return 0;
}
