// Fuzz target: the reader of the hidden-beam stirrup bar of older model files (ZGuJinSteel), the
// current layout and the old one. A record that reads must save, read back and save again to
// the same bytes (from the second save: an old record gains the current layout); a newer
// version must fail with the class's own L"Err" and leave the bar as it was.
// fuzz-link: gravik_members
//
// Input: the record bytes as the model file holds them, from the version byte on.
#include <cstddef>
#include <cstdint>

#include "fuzz/record_round_trip.h"
#include "plugins/gravik/bars/zgujin_steel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    if (size > 0 && data[0] > gravik::ZGuJinSteel::kVersion) {
        gravik::ZGuJinSteel bar;
        const auto before = fuzz::SavedRecord(bar);
        sys::FileStream s;
        s.Write(data, static_cast<int>(size));
        s.Seek(0);
        try {
            bar.Read(&s);
            fuzz::Fail("stirrup_bar_record_fuzz", "a newer record was read");
        } catch (const wchar_t*) {
        }
        if (fuzz::SavedRecord(bar) != before) fuzz::Fail("stirrup_bar_record_fuzz", "a newer record changed the bar");
        return 0;
    }
    fuzz::CheckRecordRoundTrip<gravik::ZGuJinSteel>("stirrup_bar_record_fuzz", data, size,
                                                    fuzz::CompareFrom::kSecondSave);
    return 0;
}
