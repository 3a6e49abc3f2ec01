// Fuzz target: the wall settings file 墙设置.xml as the wall module reads it (the project
// settings; the floor records need an open project). The input is the file, put in a
// project folder of its own. Reading never throws; a file that is not read changes no
// setting; what a file gives, written out and read back, writes out the same again.
// fuzz-link: durvane_members
//
// Input: a file in code page 936.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/settings/wall_settings_file.h"
#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/sys/xml/xml_node.h"

namespace {

const fuzz::ScratchFolder& Scratch() {
    static const fuzz::ScratchFolder folder;
    return folder;
}

std::string Written(const durvane::QiangSetting& settings) {
    sys::XmlNode root(L"墙设置");
    durvane::WriteWallProjectSettings(settings, root);
    std::vector<char> out;
    root.Serialize(out, 0, 936);
    return std::string(out.begin(), out.end());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    // Each input is a project of its own: a file kept from the one before is not this one's.
    sys::ForgetKeptFiles();
    const std::filesystem::path folder = Scratch().Path() / "project";
    std::error_code ignored;
    std::filesystem::create_directories(folder / std::filesystem::path(u8"墙"), ignored);
    const std::string file = (folder / std::filesystem::path(u8"墙") / std::filesystem::path(u8"墙设置.xml")).string();
    if (!fuzz::ScratchFolder::Put(file, data, size)) fuzz::Fail("wall_settings_fuzz", "the scratch file cannot be written");

    durvane::QiangSetting& settings = durvane::ModuleWallSettings();
    settings = durvane::MakeDefaultWallSettings();
    const durvane::QiangSetting untouched = settings;
    durvane::WallSettingsLoad load = durvane::WallSettingsLoad::kMissing;
    try {
        load = durvane::LoadWallSettingsXml(fuzz::ScratchFolder::Wide(folder.string()).c_str(), false);
    } catch (...) {
        fuzz::Fail("wall_settings_fuzz", "reading the file threw");
    }
    if (load != durvane::WallSettingsLoad::kLoaded) {
        if (!(settings == untouched)) fuzz::Fail("wall_settings_fuzz", "a file that was not read changed a setting");
        return 0;
    }
    // What was read, written out and read again, holds still.
    const std::string first = Written(settings);
    sys::XmlNode root(L"墙设置");
    durvane::WriteWallProjectSettings(settings, root);
    durvane::QiangSetting again = durvane::MakeDefaultWallSettings();
    durvane::ReadWallProjectSettings(again, root);
    if (Written(again) != first) fuzz::Fail("wall_settings_fuzz", "the settings written out read back differently");
    return 0;
}
