// Fuzz target: the whole-model reader of the foundation settings file 基础设置.xml. The input is the
// file: it is read into a fresh settings model as a form or a project save reads it; what was
// read is saved, must read back, and its second save must give the same bytes as the first.
// fuzz-link: korvath_members
//
// Input: a file in code page 936.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

#include "fuzz/fuzz_support.h"
#include "plugins/korvath/foundation/foundation_settings.h"
#include "plugins/korvath/settings/foundation_settings_file.h"
#include "tolvek/sys/stream/kept_file.h"

namespace {

const fuzz::ScratchFolder& Scratch() {
    static const fuzz::ScratchFolder folder;
    return folder;
}

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Reads `from` into a fresh model and saves it to `to`; false when nothing was read.
bool ReadAndSave(const std::string& from, const std::string& to) {
    korvath::FoundationSettings model;
    if (korvath::LoadFoundationSettingsFile(fuzz::ScratchFolder::Wide(from), &model) !=
        korvath::FoundationSettingsLoad::kLoaded)
        return false;
    if (korvath::SaveFoundationSettingsFile(fuzz::ScratchFolder::Wide(to), model) !=
        korvath::FoundationFileSave::kSaved)
        fuzz::Fail("foundation_settings_model_fuzz", "settings that were read do not save");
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
        fuzz::Fail("foundation_settings_model_fuzz", "the scratch file cannot be written");
    if (!ReadAndSave(input, first)) return 0;
    if (!ReadAndSave(first, second)) fuzz::Fail("foundation_settings_model_fuzz", "saved settings do not read back");
    if (Bytes(first) != Bytes(second))
        fuzz::Fail("foundation_settings_model_fuzz", "saved settings are saved back differently");
    return 0;
}
