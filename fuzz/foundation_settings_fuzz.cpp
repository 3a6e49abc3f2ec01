// Fuzz target: the foundation settings file 基础设置.xml as the beam module reads it at project
// open and rewrites it at save. The input is the file: its options section is read, then the
// options are saved into a copy of it. What a save must keep: every section other than the
// options as the file held it, or, for a file that cannot be read, the whole file beside.
// fuzz-link: korvath_members
//
// Input: a file in code page 936.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "plugins/korvath/settings/foundation_options.h"
#include "plugins/korvath/settings/foundation_settings_file.h"
#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/sys/xml/xml_node.h"

namespace {

using korvath::FoundationFileLoad;
using korvath::FoundationFileSave;

const fuzz::ScratchFolder& Scratch() {
    static const fuzz::ScratchFolder folder;
    return folder;
}

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string Serialised(const sys::XmlNode& node) {
    std::vector<char> out;
    node.Serialize(out, 0, 936);
    return std::string(out.begin(), out.end());
}

// The sections of a file other than the options, each written out.
std::vector<std::string> OtherSections(const std::string& path) {
    sys::XmlNode root;
    try {
        if (!sys::XmlNode::LoadFile(fuzz::ScratchFolder::Wide(path).c_str(), &root)) return {};
    } catch (...) {
        return {};
    }
    std::vector<std::string> sections;
    for (int i = 0; i < root.ChildCount(); ++i) {
        if (!root.Child(i)->NameIs(L"基础工程设置", true)) sections.push_back(Serialised(*root.Child(i)));
    }
    return sections;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Each input is a project of its own: a file kept from the one before is not this one's.
    sys::ForgetKeptFiles();
    if (size > (1u << 20)) return 0;
    const std::string input = Scratch().File("input.xml");
    const std::string saved = Scratch().File("saved.xml");
    std::remove((saved + ".damaged").c_str());
    if (!fuzz::ScratchFolder::Put(input, data, size) || !fuzz::ScratchFolder::Put(saved, data, size))
        fuzz::Fail("foundation_settings_fuzz", "the scratch files cannot be written");

    korvath::FoundationOptions options;
    const FoundationFileLoad load = korvath::LoadFoundationOptionsFile(fuzz::ScratchFolder::Wide(input), &options);
    const FoundationFileSave save = korvath::SaveFoundationOptionsFile(fuzz::ScratchFolder::Wide(saved), options);

    if (load == FoundationFileLoad::kDamaged) {
        if (save != FoundationFileSave::kSavedDamagedKeptAside)
            fuzz::Fail("foundation_settings_fuzz", "a damaged file is not kept aside");
        if (Bytes(saved + ".damaged") != Bytes(input))
            fuzz::Fail("foundation_settings_fuzz", "the file kept aside is not the file");
        return 0;
    }
    if (save != FoundationFileSave::kSaved) fuzz::Fail("foundation_settings_fuzz", "a readable file does not save");
    if (OtherSections(saved) != OtherSections(input))
        fuzz::Fail("foundation_settings_fuzz", "a section other than the options changed");

    korvath::FoundationOptions back;
    if (korvath::LoadFoundationOptionsFile(fuzz::ScratchFolder::Wide(saved), &back) != FoundationFileLoad::kLoaded)
        fuzz::Fail("foundation_settings_fuzz", "the saved file does not read back");
    sys::XmlNode first(L"基础工程设置");
    sys::XmlNode second(L"基础工程设置");
    options.WriteXml(first);
    back.WriteXml(second);
    // Compared as stored: a text that code page 936 cannot hold is stored as the code page
    // writes it, and reads back as that.
    if (Serialised(first) != Serialised(second))
        fuzz::Fail("foundation_settings_fuzz", "the options do not read back as saved");
    return 0;
}
