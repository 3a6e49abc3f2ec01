// Fuzz target: the reader of the beam settings file 梁设置.xml. The input is the file: it is
// read into fresh settings and floor records as a project open reads it; what was read is
// saved, must read back, and its second save must give the same bytes as the first.
// fuzz-link: korvath_members
//
// Input: a file in code page 936.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/fuzz_support.h"
#include "plugins/korvath/rules/beam_rule_host.h"
#include "plugins/korvath/settings/beam_settings_file.h"
#include "tolvek/sys/stream/kept_file.h"

namespace {

const fuzz::ScratchFolder& Scratch() {
    static const fuzz::ScratchFolder folder;
    return folder;
}

// Every floor id names a floor, so that every record read is written again.
class AllFloorsHost final : public korvath::BeamRuleHost {
public:
    int LaFactor(int, int, bool) override { return 35; }
    int LaeFactor(int, int, int, bool) override { return 40; }
    std::uint64_t CurrentFloorId() override { return 0; }
    int CurrentFloorSeismicGrade() override { return 0; }
    int WeldFactor(int) override { return 0; }
    int JointLengthChange(int) override { return 0; }
    bool ProjectFolder(std::wstring*) override { return false; }
    bool FloorName(std::uint64_t, std::wstring* name) override {
        *name = L"楼层";
        return true;
    }
};

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Reads `from` into fresh objects and saves them to `to`; false when nothing was read.
bool ReadAndSave(const std::string& from, const std::string& to, AllFloorsHost& host) {
    korvath::BeamSettings settings;
    korvath::FloorBeamSettingsStore floors;
    const korvath::SettingsLoad result =
        korvath::LoadBeamSettingsFile(fuzz::ScratchFolder::Wide(from), &settings, &floors);
    if (result != korvath::SettingsLoad::kLoaded) return false;
    if (!korvath::SaveBeamSettingsFile(fuzz::ScratchFolder::Wide(to), settings, floors, host))
        fuzz::Fail("beam_settings_fuzz", "settings that were read do not save");
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Each input is a project of its own: a file kept from the one before is not this one's.
    sys::ForgetKeptFiles();
    if (size > (1u << 20)) return 0;
    const std::string input = Scratch().File("input.xml");
    const std::string first = Scratch().File("first.xml");
    const std::string second = Scratch().File("second.xml");
    if (!fuzz::ScratchFolder::Put(input, data, size))
        fuzz::Fail("beam_settings_fuzz", "the scratch file cannot be written");

    AllFloorsHost host;
    if (!ReadAndSave(input, first, host)) return 0;
    if (!ReadAndSave(first, second, host)) fuzz::Fail("beam_settings_fuzz", "saved settings do not read back");
    if (Bytes(first) != Bytes(second)) fuzz::Fail("beam_settings_fuzz", "saved settings are saved back differently");
    return 0;
}
