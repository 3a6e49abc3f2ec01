/*
 * Keeps one footing record per tab between the project's settings file and the form's boxes.
 * Loading copies three sections of the settings into the pages; saving reads the file again,
 * replaces those three sections and writes the whole. A box edit goes into the page's record and
 * returns that record's own text, so the box shows what was taken. ReadPage applies the box texts
 * to a copy instead.
 */
#include "plugins/korvath/forms/foot_form/foot_form_pages.h"

#include <algorithm>
#include <vector>

#include "plugins/korvath/foundation/bar_pair_text.h"
#include "plugins/korvath/foundation/foundation_settings.h"
#include "plugins/korvath/settings/foundation_settings_file.h"
#include "plugins/korvath/settings/settings_xml_path.h"

namespace korvath {

namespace {

// The index is the tab and the value its kind. TabText, TakeFrom and PutInto count the tabs by
// hand, so their order must change together with this table.
constexpr int kTabKinds[FootFormPages::kPageCount] = {FootingBlock::kRectangular, FootingBlock::kSloped,
                                                      FootingBlock::kStepped};

// A text of 300 characters gives its first 255; a shorter one passes whole. The result is a view
// into the caller's text and must be used while that text lives.
std::wstring_view Boxed(std::wstring_view text) {
    return text.substr(0, std::min(text.size(), FootFormPages::kBoxCapacity));
}

bool ValidTab(int tab) {
    return tab >= 0 && tab < FootFormPages::kPageCount;
}

} // namespace

int FootFormPages::KindOfTab(int tab) {
    return ValidTab(tab) ? kTabKinds[tab] : FootingBlock::kRectangular;
}

int FootFormPages::TabOfKind(int kind) {
    for (int tab = 0; tab < kPageCount; ++tab)
        if (kTabKinds[tab] == kind) return tab;
    return -1;
}

const wchar_t* FootFormPages::TabText(int tab) {
    static const wchar_t* const texts[kPageCount] = {L"矩形", L"坡形", L"阶形"};
    return ValidTab(tab) ? texts[tab] : L"";
}

// Any tab other than 0, even one out of range, gets the two-height hint.
const wchar_t* FootFormPages::SizeHint(int tab) {
    return tab == 0 ? L"支持格式：长x宽x高" : L"支持格式：长x宽x高+高";
}

FootFormPages::FootFormPages() {
    for (int tab = 0; tab < kPageCount; ++tab)
        pages_[tab] = FootingParams::ForKind(kTabKinds[tab]);
}

void FootFormPages::TakeFrom(const FoundationSettings& settings) {
    pages_[0] = settings.rectangularFooting;
    pages_[1] = settings.slopedFooting;
    pages_[2] = settings.steppedFooting;
}

void FootFormPages::PutInto(FoundationSettings& settings) const {
    settings.rectangularFooting = pages_[0];
    settings.slopedFooting = pages_[1];
    settings.steppedFooting = pages_[2];
}

void FootFormPages::Load() {
    LoadFile(SettingsXmlPath(L"基础设置", nullptr));
}

bool FootFormPages::Save() const {
    return SaveFile(SettingsXmlPath(L"基础设置", nullptr));
}

void FootFormPages::LoadFile(const std::wstring& path) {
    FoundationSettings settings;
    LoadFoundationSettingsFile(path, &settings);
    TakeFrom(settings);
}

bool FootFormPages::SaveFile(const std::wstring& path) const {
    // A damaged or unreadable file is kept or left alone by the save itself.
    FoundationSettings settings;
    // The sections this form does not own come from this fresh read; without it the save would
    // write them from a default-made object.
    LoadFoundationSettingsFile(path, &settings);
    PutInto(settings);
    const FoundationFileSave saved = SaveFoundationSettingsFile(path, settings);
    return saved == FoundationFileSave::kSaved || saved == FoundationFileSave::kSavedDamagedKeptAside;
}

std::wstring FootFormPages::BarsText(const FootingParams& record) {
    return record.BarsText(kBarPairBoth);
}

std::wstring FootFormPages::EditName(int tab, std::wstring_view text) {
    if (!ValidTab(tab)) return {};
    pages_[tab].name = std::wstring(Boxed(text));
    return pages_[tab].name;
}

std::wstring FootFormPages::EditBars(int tab, std::wstring_view text) {
    // Page indexing has no bounds check of its own, so a bad tab stops here and the box gets an
    // empty text.
    if (!ValidTab(tab)) return {};
    pages_[tab].SetBarsText(Boxed(text), kBarPairBoth);
    return BarsText(pages_[tab]);
}

std::wstring FootFormPages::EditSize(int tab, std::wstring_view text) {
    if (!ValidTab(tab)) return {};
    pages_[tab].SetSizeText(Boxed(text));
    return SizeText(pages_[tab]);
}

FootingParams FootFormPages::ReadPage(int kind, std::wstring_view name, std::wstring_view bars,
                                      std::wstring_view size) const {
    const int tab = TabOfKind(kind);
    // A kind without a page borrows the record of tab 0, so the -1 never reaches the array.
    FootingParams record = pages_[tab < 0 ? 0 : tab];
    record.name = std::wstring(Boxed(name));
    record.SetBarsText(Boxed(bars), kBarPairBoth);
    record.SetSizeText(Boxed(size));
    return record;
}

} // namespace korvath
