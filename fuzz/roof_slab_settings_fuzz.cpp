// Fuzz target: the roof-slab settings file 屋面板设置.xml as the beam module reads it at
// project open. A file that reads must save, and what was saved must read back to settings
// that save to the same bytes; a file that does not parse must be kept aside whole.
// fuzz-link: korvath_members
//
// Input: a file in code page 936.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/fuzz_support.h"
#include "plugins/korvath/settings/roof_slab_settings.h"
#include "plugins/korvath/settings/roof_slab_settings_file.h"
#include "tolvek/sys/stream/kept_file.h"

namespace {

using korvath::RoofSlabSettings;
using korvath::RoofSlabSettingsLoad;

const fuzz::ScratchFolder& Scratch() {
    static const fuzz::ScratchFolder folder;
    return folder;
}

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Each input is a project of its own: a file kept from the one before is not this one's.
    sys::ForgetKeptFiles();
    if (size > (1u << 20)) return 0;
    const std::string input = Scratch().File("input.xml");
    const std::string saved = Scratch().File("saved.xml");
    const std::string again = Scratch().File("again.xml");
    std::remove((input + ".damaged").c_str());
    if (!fuzz::ScratchFolder::Put(input, data, size))
        fuzz::Fail("roof_slab_settings_fuzz", "no scratch file");

    RoofSlabSettings settings;
    const RoofSlabSettingsLoad load =
        korvath::LoadRoofSlabSettingsFile(fuzz::ScratchFolder::Wide(input), &settings);
    if (load == RoofSlabSettingsLoad::kDamaged) {
        if (Bytes(input + ".damaged") != Bytes(input))
            fuzz::Fail("roof_slab_settings_fuzz", "the file kept aside is not the file");
        return 0;
    }
    if (load != RoofSlabSettingsLoad::kLoaded) return 0;
    if (!korvath::SaveRoofSlabSettingsFile(fuzz::ScratchFolder::Wide(saved), settings))
        fuzz::Fail("roof_slab_settings_fuzz", "read settings do not save");
    RoofSlabSettings back;
    if (korvath::LoadRoofSlabSettingsFile(fuzz::ScratchFolder::Wide(saved), &back) !=
        RoofSlabSettingsLoad::kLoaded)
        fuzz::Fail("roof_slab_settings_fuzz", "the saved file does not read back");
    if (!korvath::SaveRoofSlabSettingsFile(fuzz::ScratchFolder::Wide(again), back))
        fuzz::Fail("roof_slab_settings_fuzz", "read-back settings do not save");
    if (Bytes(saved) != Bytes(again))
        fuzz::Fail("roof_slab_settings_fuzz", "the settings do not read back as saved");
    return 0;
}
