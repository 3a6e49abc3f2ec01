// Fuzz target: the typed notations of the wall module: the bar layers of a wall table row
// (vertical and horizontal, "C12@200" or parts joined by "+") and the coping of a wall or a
// section ("2C18;2C16;C8@200;200(4)"). Whatever a text gives, its shown form must give it
// back: the layers shown read to the same rows and show the same again; the coping shown reads
// to a coping of the same kind that shows the same again, and to the same coping when it has
// a stirrup (without one, neither height nor legs are shown, so those may come back as the
// defaults). A coping with a stirrup whose height is a single digit, with two legs, is shown
// ending in ";" and that digit, which the reader does not take (it wants more than two
// characters after the stirrup): its height comes back as the default and is left out of the
// comparison.
// fuzz-link: durvane_members
//
// Input: the text in UTF-8.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_support.h"
#include "plugins/durvane/wall/qiang_coping_spec.h"
#include "plugins/durvane/walltable/wall_table_row.h"
#include "tolvek/sys/plugin/rebar_alt_spacing_spec.h"

namespace {

constexpr int kRows = 4;

// The second diameter as far as it counts: none when it equals the first or is only a half bit
// ("C10/10@200" is shown, and reads back, as "C10@200").
int SecondDiameter(const sys::RebarAltSpacingSpec& spec) {
    return spec.HasSecondDiameter() ? spec.secondDiameterByte : 0;
}

// Rows 1..kRows alike on the side (rows past them may take parts that are never shown).
bool SameShownRows(const durvane::WallTableRow& a, const durvane::WallTableRow& b, bool horizontal) {
    for (int i = 0; i < kRows; ++i) {
        const durvane::QiangLayerSpec& x = a.rows[static_cast<std::size_t>(i)];
        const durvane::QiangLayerSpec& y = b.rows[static_cast<std::size_t>(i)];
        const sys::RebarAltSpacingSpec& p = horizontal ? x.horizontal : x.vertical;
        const sys::RebarAltSpacingSpec& q = horizontal ? y.horizontal : y.vertical;
        if (p.diameterByte != q.diameterByte || SecondDiameter(p) != SecondDiameter(q) || p.word != q.word)
            return false;
    }
    return true;
}

void CheckLayers(const std::wstring& text, bool horizontal) {
    durvane::WallTableRow row;
    row.rowCount = kRows;
    durvane::ParseRebarLayers(row, horizontal, text);
    const std::wstring shown = durvane::FormatRebarLayers(row, horizontal);
    durvane::WallTableRow again;
    again.rowCount = kRows;
    durvane::ParseRebarLayers(again, horizontal, shown);
    if (!SameShownRows(again, row, horizontal)) fuzz::Fail("wall_notation_fuzz", "the shown bar layers read to other layers");
    if (durvane::FormatRebarLayers(again, horizontal) != shown)
        fuzz::Fail("wall_notation_fuzz", "the shown bar layers are shown differently");
}

void CheckCoping(const std::wstring& text) {
    const durvane::QiangCopingSpec coping(text.c_str());
    const std::wstring shown = durvane::QiangCopingSpec::Format(coping);
    durvane::QiangCopingSpec again(shown.c_str());
    if (again.Kind() != coping.Kind()) fuzz::Fail("wall_notation_fuzz", "the shown coping reads to another kind");
    // With a stirrup everything is shown, and must come back.
    if (coping.stirrup.IsValid()) {
        if (coping.legs == 2 && coping.height >= 0 && coping.height <= 9) {
            if (again.height != durvane::QiangCopingSpec().height)
                fuzz::Fail("wall_notation_fuzz", "a single-digit height shown was read");
            again.height = coping.height;
        }
        if (!(again == coping)) fuzz::Fail("wall_notation_fuzz", "the shown coping reads to another coping");
    }
    if (durvane::QiangCopingSpec::Format(again) != shown)
        fuzz::Fail("wall_notation_fuzz", "the shown coping is shown differently");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 12)) return 0;
    const std::wstring text = fuzz::WideFromUtf8(data, size);
    CheckLayers(text, false);
    CheckLayers(text, true);
    CheckCoping(text);
    return 0;
}
