// FootFormPages: what the isolated-footing form keeps behind its three pages (矩形, 坡形,
// 阶形 in tab order): one footing record per section kind, taken from the project's
// foundation settings when the form opens and written back when it closes, and the rules by
// which the page's name, bar and size boxes change a record and show it again.
#pragma once

#include <string>
#include <string_view>

#include "plugins/korvath/foundation/footing_params.h"

namespace korvath {

class FoundationSettings;

class FootFormPages {
public:
    static constexpr int kPageCount = 3;
    // Box texts are taken up to this many characters.
    static constexpr std::size_t kBoxCapacity = 255;

    // The tab of a page and the section kind of its record: 0 rectangular, 1 sloped,
    // 2 stepped.
    static int KindOfTab(int tab);
    // The tab that shows records of the kind (kind 3 has none: -1).
    static int TabOfKind(int kind);
    static const wchar_t* TabText(int tab);
    static const wchar_t* SizeHint(int tab);

    FootFormPages();

    FootingParams& Page(int tab) { return pages_[tab]; }
    const FootingParams& Page(int tab) const { return pages_[tab]; }

    // The page records from the settings' sections 矩形独立, 坡形独立 and 阶形独立, and back.
    void TakeFrom(const FoundationSettings& settings);
    void PutInto(FoundationSettings& settings) const;
    // Loads the open project's settings into the pages; the settings file stays as it is.
    void Load();
    // Loads the open project's settings again, puts the pages into them and saves the whole
    // file, so its other sections keep what the file holds; false when nothing was written.
    bool Save() const;
    // The same with the settings file named.
    void LoadFile(const std::wstring& path);
    bool SaveFile(const std::wstring& path) const;

    // The box edits: each changes the page record and answers the text the box shows
    // afterwards; a text that does not parse shows the record's previous value again.
    std::wstring EditName(int tab, std::wstring_view text);
    std::wstring EditBars(int tab, std::wstring_view text);
    std::wstring EditSize(int tab, std::wstring_view text);

    // A copy of the record of the kind's page with the three box texts applied (the page
    // record itself unchanged), as a placement tool takes it.
    FootingParams ReadPage(int kind, std::wstring_view name, std::wstring_view bars,
                           std::wstring_view size) const;

    // The texts a page shows for a record.
    static std::wstring NameText(const FootingParams& record) { return record.name; }
    static std::wstring BarsText(const FootingParams& record);
    static std::wstring SizeText(const FootingParams& record) { return record.SizeText(); }

private:
    FootingParams pages_[kPageCount];
};

} // namespace korvath
