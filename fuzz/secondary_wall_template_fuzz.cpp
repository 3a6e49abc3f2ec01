// Fuzz target: the reader of the secondary wall's reinforcement templates (".zqmb"). The input
// is the file. A template that does not read (unreadable, refused markup, a foreign root) must
// leave the wall it is read into as it was, failing only with the parser's error text; one
// that reads must save, and what was saved must read back with as many items.
// fuzz-link: durvane_members
//
// Input: a file in code page 936.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "plugins/durvane/secondarywall/erci_cggqiang_gj.h"
#include "plugins/durvane/secondarywall/erci_template_file.h"

namespace {

const fuzz::ScratchFolder& Scratch() {
    static const fuzz::ScratchFolder folder;
    return folder;
}

void Place(durvane::ErCiCGGQiangGj& wall) {
    wall.path = {{sys::PolyVertex(0, 0), {}}, {sys::PolyVertex(3000, 0), {}}};
    wall.barItems.emplace_back();
    wall.barItems.back().owner = &wall;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    const std::string input = Scratch().File("input.zqmb");
    const std::string saved = Scratch().File("saved.zqmb");
    if (!fuzz::ScratchFolder::Put(input, data, size))
        fuzz::Fail("secondary_wall_template_fuzz", "the scratch file cannot be written");

    durvane::ErCiCGGQiangGj wall;
    Place(wall);
    const wchar_t* reason = nullptr;
    const durvane::TemplateLoad loaded =
        durvane::LoadSecondaryWallTemplate(wall, fuzz::ScratchFolder::Wide(input), &reason);
    if (loaded != durvane::TemplateLoad::kLoaded) {
        if (wall.barItems.size() != 1) fuzz::Fail("secondary_wall_template_fuzz", "a refused template changed the wall");
        return 0;
    }
    std::vector<const durvane::ErCiXYJ*> items;
    for (std::size_t i = 1; i < wall.barItems.size(); ++i) items.push_back(&wall.barItems[i]);
    const std::wstring savedPath = fuzz::ScratchFolder::Wide(saved);
    if (!durvane::SaveSecondaryWallTemplate(items, savedPath))
        fuzz::Fail("secondary_wall_template_fuzz", "a template that read does not save");
    durvane::ErCiCGGQiangGj again;
    Place(again);
    const durvane::TemplateLoad reread = durvane::LoadSecondaryWallTemplate(again, savedPath, nullptr);
    // A template without items saves as an empty file, which reads back as a template of none.
    if (reread != durvane::TemplateLoad::kLoaded || again.barItems.size() != wall.barItems.size())
        fuzz::Fail("secondary_wall_template_fuzz", "a saved template reads back differently");
    return 0;
}
