// Fuzz target: the model file reader. Every input is read twice (settings only, then
// whole); a model that reads whole is written, and what was written must read back whole
// and be written again to the same bytes (the added buildings' handles aside, which a read
// gives anew). The shaped-node classes of the column module are known too, so that their
// records (a node and its bars, filed under "PELLIMOR") are read and written as the host does
// with the module loaded.
// fuzz-link: sys_model sys_builtin sys_formwork pellimor_members
//
// Input: a model file.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "plugins/pellimor/node/czao_xing_gou_jian.h"
#include "plugins/pellimor/node/czao_xing_gu_jin.h"
#include "plugins/pellimor/node/czao_xing_sp_jin.h"
#include "tolvek/sys/builtin/builtin_classes.h"
#include "tolvek/sys/classes/class_module_map.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/formwork/zr_mold_polyline.h"
#include "tolvek/sys/model/model_image.h"
#include "tolvek/sys/stream/file_stream.h"

namespace {

void Fail(const char* what) {
    std::fprintf(stderr, "model_fuzz: %s\n", what);
    std::abort();
}

std::vector<std::uint8_t> Write(sys::ModelImage& image) {
    sys::FileStream out;
    sys::WriteModelImage(out, *image.database, image.database->DefaultBuilding().View(), image.settings,
                         image.anchorages, 0, sys::ModelMessages{});
    return {out.Data(), out.Data() + out.Size()};
}

// The first image with the second database's building handles in place of the first's.
void ReplaceBuildingHandles(std::vector<std::uint8_t>& bytes, const sys::InDatabase& from,
                            const sys::InDatabase& to) {
    const auto& a = from.AddedBuildings();
    const auto& b = to.AddedBuildings();
    if (a.size() != b.size()) Fail("the written model reads back with another number of buildings");
    for (std::size_t i = 0; i < a.size(); ++i) {
        const std::uint64_t h = a[i]->Handle();
        const std::uint64_t k = b[i]->Handle();
        for (std::size_t p = 0; p + 8 <= bytes.size(); ++p) {
            if (std::memcmp(bytes.data() + p, &h, 8) == 0) std::memcpy(bytes.data() + p, &k, 8);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    sys::RegisterBuiltinClasses();
    sys::RegisterClassModule(&sys::ZrMoldPolyline::ClassDesc, "");
    for (const sys::ClassDescriptor* node : {&pellimor::CZaoXingGouJian::ClassDesc, &pellimor::CZaoXing_SpJin::ClassDesc,
                                             &pellimor::CZaoXing_GuJin::ClassDesc})
        sys::RegisterClassModule(node, "PELLIMOR");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    const sys::MemoryStream input(data, static_cast<std::uint32_t>(size));
    sys::ModelImage settings;
    sys::ReadModelImage(input, true, nullptr, nullptr, settings);

    sys::ModelImage first;
    if (sys::ReadModelImage(input, false, nullptr, nullptr, first) !=
        sys::ModelReadResult::kRead)
        return 0;
    if (!first.database) Fail("a whole read without a database");
    std::vector<std::uint8_t> written = Write(first);

    const sys::MemoryStream again(written.data(), static_cast<std::uint32_t>(written.size()));
    sys::ModelImage second;
    if (sys::ReadModelImage(again, false, nullptr, nullptr, second) !=
        sys::ModelReadResult::kRead)
        Fail("a written model does not read back");
    if (second.failedRecords != 0) Fail("a record of a written model does not read back");
    const std::vector<std::uint8_t> rewritten = Write(second);
    ReplaceBuildingHandles(written, *first.database, *second.database);
    if (written != rewritten) Fail("a written model is written back differently");
    return 0;
}
