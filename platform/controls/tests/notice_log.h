// Test helpers of the header, list view, toolbar and up-down: a parent that writes every
// notice of its controls as one short line ("ITEMCHANGED 2 sel+ foc+", "HDN_TRACK 0 w=110",
// "COMMAND 101", "VSCROLL THUMBPOSITION 49"), read as it arrives, so that a test compares
// the order of the notices with a table. Every test runs on the null driver.
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "platform/controls/tests/list_fixture.h"

namespace nltest {

// A null pointer gives an empty string, and each character outside ASCII becomes one '?', so the
// lines stay plain text.
inline std::string Narrow(const wchar_t* text) {
    std::string out;
    for (; text && *text; ++text)
        out += *text < 128 ? static_cast<char>(*text) : '?';
    return out;
}

// The bits that changed between two list-item states: "sel+", "foc-", "check1" (state image).
inline std::string StateChange(UINT oldState, UINT newState) {
    std::string out;
    // Writes only bits that differ, each with a leading space to follow the item number. From
    // focused to selected gives " sel+ foc-"; a bit set in both states gives nothing.
    const auto bit = [&](UINT mask, const char* name) {
        if ((newState & mask) && !(oldState & mask)) out += std::string(" ") + name + "+";
        if (!(newState & mask) && (oldState & mask)) out += std::string(" ") + name + "-";
    };
    bit(LVIS_SELECTED, "sel");
    bit(LVIS_FOCUSED, "foc");
    // The state image index sits in bits 12 to 15, so a new state of 0x2000 gives " check2". The
    // new index is written, not the old one.
    if ((oldState ^ newState) & LVIS_STATEIMAGEMASK)
        out += " check" + std::to_string((newState & LVIS_STATEIMAGEMASK) >> 12);
    return out;
}

// A sub-item stage is an item stage with CDDS_SUBITEM added, so the combined values need cases of
// their own.
inline std::string Stage(DWORD stage) {
    switch (stage) {
    case CDDS_PREPAINT:
        return "PREPAINT";
    case CDDS_POSTPAINT:
        return "POSTPAINT";
    case CDDS_ITEMPREPAINT:
        return "ITEMPREPAINT";
    case CDDS_ITEMPOSTPAINT:
        return "ITEMPOSTPAINT";
    case CDDS_ITEMPREPAINT | CDDS_SUBITEM:
        return "SUBITEMPREPAINT";
    case CDDS_ITEMPOSTPAINT | CDDS_SUBITEM:
        return "SUBITEMPOSTPAINT";
    default:
        return "STAGE?";
    }
}

inline std::string ScrollCode(WORD code) {
    switch (code) {
    case SB_THUMBPOSITION:
        return "THUMBPOSITION";
    case SB_ENDSCROLL:
        return "ENDSCROLL";
    default:
        // Other codes show as their number, so an unexpected one can still be seen in the log.
        return "code" + std::to_string(code);
    }
}

// One line for a notice, read while its records are alive.
inline std::string Line(UINT m, WPARAM w, LPARAM l) {
    std::ostringstream out;
    if (m == WM_COMMAND) {
        out << "COMMAND " << LOWORD(w);
        switch (HIWORD(w)) {
        case 0:
            break; // BN_CLICKED, a toolbar button's command
        case EN_SETFOCUS:
            out << " EN_SETFOCUS";
            break;
        case EN_KILLFOCUS:
            out << " EN_KILLFOCUS";
            break;
        case EN_CHANGE:
            out << " EN_CHANGE";
            break;
        case EN_UPDATE:
            out << " EN_UPDATE";
            break;
        default:
            out << " code" << HIWORD(w);
            break;
        }
        return out.str();
    }
    if (m == WM_VSCROLL || m == WM_HSCROLL) {
        out << (m == WM_VSCROLL ? "VSCROLL " : "HSCROLL ") << ScrollCode(LOWORD(w));
        // The position travels in 16 bits and may be negative: 0xFFFF has to read as -1 and not
        // 65535. It is written for SB_THUMBPOSITION only.
        if (LOWORD(w) == SB_THUMBPOSITION) out << " " << static_cast<short>(HIWORD(w));
        return out.str();
    }
    if (m == WM_DRAWITEM) {
        const auto* d = reinterpret_cast<const DRAWITEMSTRUCT*>(l);
        out << "DRAWITEM " << d->CtlType << " " << d->itemID;
        return out.str();
    }
    if (m != WM_NOTIFY) return "MSG " + std::to_string(m);
    // Each WM_NOTIFY record starts with an NMHDR, so the code can be read before the real type is
    // known. lv and hd are only views of the same pointer; each may be read only in the cases
    // whose code carries that type.
    const auto* h = reinterpret_cast<const NMHDR*>(l);
    const UINT code = h->code;
    const auto* lv = reinterpret_cast<const NMLISTVIEW*>(l);
    const auto* hd = reinterpret_cast<const NMHEADERW*>(l);
    // The width is valid only if pitem is set and its mask names HDI_WIDTH; otherwise nothing is
    // added. The lambda is called only in header cases.
    const auto width = [&] {
        return hd->pitem && (hd->pitem->mask & HDI_WIDTH) ? " w=" + std::to_string(hd->pitem->cxy)
                                                          : std::string();
    };
    switch (code) {
    case LVN_ITEMCHANGING:
    case LVN_ITEMCHANGED:
        out << (code == LVN_ITEMCHANGING ? "ITEMCHANGING " : "ITEMCHANGED ") << lv->iItem;
        // uChanged tells which parts of the record count, and one notice may add several of them.
        if (lv->uChanged & LVIF_STATE) out << StateChange(lv->uOldState, lv->uNewState);
        if (lv->uChanged & LVIF_TEXT) out << " text";
        if (lv->uChanged & LVIF_PARAM) out << " param";
        return out.str();
    case LVN_INSERTITEM:
        out << "INSERTITEM " << lv->iItem;
        return out.str();
    case LVN_DELETEITEM:
        out << "DELETEITEM " << lv->iItem;
        return out.str();
    case LVN_DELETEALLITEMS:
        return "DELETEALLITEMS";
    case LVN_COLUMNCLICK:
        out << "COLUMNCLICK " << lv->iSubItem;
        return out.str();
    case LVN_GETDISPINFOW: {
        const auto* d = reinterpret_cast<const NMLVDISPINFOW*>(l);
        out << "GETDISPINFO " << d->item.iItem << "." << d->item.iSubItem;
        return out.str();
    }
    case LVN_ODCACHEHINT: {
        const auto* c = reinterpret_cast<const NMLVCACHEHINT*>(l);
        out << "ODCACHEHINT " << c->iFrom << "-" << c->iTo;
        return out.str();
    }
    case LVN_ITEMACTIVATE:
    case NM_CLICK:
    case NM_DBLCLK:
    case NM_RCLICK: {
        const auto* a = reinterpret_cast<const NMITEMACTIVATE*>(l);
        const char* name = code == LVN_ITEMACTIVATE ? "ITEMACTIVATE "
                           : code == NM_CLICK       ? "NM_CLICK "
                           : code == NM_DBLCLK      ? "NM_DBLCLK "
                                                    : "NM_RCLICK ";
        out << name << a->iItem << "." << a->iSubItem;
        return out.str();
    }
    case LVN_KEYDOWN:
        out << "KEYDOWN " << reinterpret_cast<const NMLVKEYDOWN*>(l)->wVKey;
        return out.str();
    case NM_RETURN:
        return "NM_RETURN";
    case NM_SETFOCUS:
        return "NM_SETFOCUS";
    case NM_KILLFOCUS:
        return "NM_KILLFOCUS";
    case NM_CUSTOMDRAW: {
        const auto* cd = reinterpret_cast<const NMCUSTOMDRAW*>(l);
        out << "CUSTOMDRAW " << Stage(cd->dwDrawStage);
        // The item number means something only in item stages, and iSubItem lies behind the common
        // part, in the list view's longer record. Sub-item 1 of item 3 reads "CUSTOMDRAW
        // SUBITEMPREPAINT 3.1".
        if (cd->dwDrawStage & CDDS_ITEM) out << " " << cd->dwItemSpec;
        if (cd->dwDrawStage & CDDS_SUBITEM)
            out << "." << reinterpret_cast<const NMLVCUSTOMDRAW*>(l)->iSubItem;
        return out.str();
    }
    case HDN_BEGINTRACKW:
        out << "HDN_BEGINTRACK " << hd->iItem << width();
        return out.str();
    case HDN_TRACKW:
        out << "HDN_TRACK " << hd->iItem << width();
        return out.str();
    case HDN_ENDTRACKW:
        out << "HDN_ENDTRACK " << hd->iItem << width();
        return out.str();
    case HDN_ITEMCHANGINGW:
        out << "HDN_ITEMCHANGING " << hd->iItem << width();
        return out.str();
    case HDN_ITEMCHANGEDW:
        out << "HDN_ITEMCHANGED " << hd->iItem << width();
        return out.str();
    case HDN_ITEMCLICKW:
        out << "HDN_ITEMCLICK " << hd->iItem;
        return out.str();
    case HDN_ITEMDBLCLICKW:
        out << "HDN_ITEMDBLCLICK " << hd->iItem;
        return out.str();
    case HDN_DIVIDERDBLCLICKW:
        out << "HDN_DIVIDERDBLCLICK " << hd->iItem;
        return out.str();
    case TBN_DROPDOWN:
        out << "TBN_DROPDOWN " << reinterpret_cast<const NMTOOLBARW*>(l)->iItem;
        return out.str();
    case TBN_HOTITEMCHANGE: {
        const auto* hot = reinterpret_cast<const NMTBHOTITEM*>(l);
        out << "HOTITEMCHANGE " << hot->idOld << ">" << hot->idNew;
        return out.str();
    }
    case TTN_GETDISPINFOW:
        out << "TTN_GETDISPINFO " << h->idFrom;
        return out.str();
    case UDN_DELTAPOS: {
        const auto* ud = reinterpret_cast<const NMUPDOWN*>(l);
        // A negative step brings its own sign, so only the plus is added: "DELTAPOS 5 +1" and
        // "DELTAPOS 5 -1".
        out << "DELTAPOS " << ud->iPos << (ud->iDelta >= 0 ? " +" : " ") << ud->iDelta;
        return out.str();
    }
    default:
        // Notification codes count down from zero in an unsigned field; the cast shows them as
        // small negative numbers.
        out << "NOTIFY " << static_cast<int>(code);
        return out.str();
    }
}

// Lines that painting sends; left out of Lines() unless asked for.
inline bool PaintLine(const std::string& line) {
    // rfind with position 0 tests the start of the line only, so "TTN_GETDISPINFO" does not count
    // as a painting line although it contains "GETDISPINFO".
    for (const char* prefix : {"CUSTOMDRAW", "GETDISPINFO", "ODCACHEHINT", "DRAWITEM"})
        if (line.rfind(prefix, 0) == 0) return true;
    return false;
}

using Lines = std::vector<std::string>;

// Fixture that logs what the parent window receives. A test acts on a control, then compares the
// result of Take() or TakeOnly() with the lines it expects; answer_ lets it reply to a notice.
class NoticeTest : public lctest::ListControlTest {
protected:
    void SetUp() override {
        ListControlTest::SetUp();
        // The line is written before the notice is answered, so a refused notice is in the log
        // too. An empty result leaves the notice to its default handling.
        onNotice_ = [this](UINT m, WPARAM w, LPARAM l) -> std::optional<LRESULT> {
            lines_.push_back(Line(m, w, l));
            if (answer_) return answer_(m, w, l);
            return std::nullopt;
        };
    }
    void TearDown() override {
        // Cleared first, because notices may still arrive while the base class takes the windows
        // down, and a test's own function may refer to locals that are gone by then.
        answer_ = nullptr;
        ListControlTest::TearDown();
    }
    // The lines since the last call, without those of painting (with them when `paint`).
    Lines Take(bool paint = false) {
        Lines out;
        for (const std::string& s : lines_)
            if (paint || !PaintLine(s)) out.push_back(s);
        // The whole log is emptied, so painting lines that were left out here cannot be asked for
        // later.
        lines_.clear();
        return out;
    }
    // Only the lines that start with `prefix`.
    Lines TakeOnly(const std::string& prefix) {
        Lines out;
        for (const std::string& s : lines_)
            if (s.rfind(prefix, 0) == 0) out.push_back(s);
        // Lines with other prefixes are dropped as well; a test that needs two kinds has to use
        // Take().
        lines_.clear();
        return out;
    }
    // Answers notices of one WM_NOTIFY code with `value` (others get the default).
    void AnswerNotify(UINT code, LRESULT value) {
        // There is one answer at a time: a second call replaces the first. Code and value are held
        // by copy.
        answer_ = [code, value](UINT m, WPARAM, LPARAM l) -> std::optional<LRESULT> {
            if (m == WM_NOTIFY && reinterpret_cast<const NMHDR*>(l)->code == code) return value;
            return std::nullopt;
        };
    }
    // One press, a move to each point in order, then the release. An empty path makes it a plain
    // click at `from`.
    static void Drag(HWND w, POINT from, std::initializer_list<POINT> path) {
        Press(w, from.x, from.y);
        for (POINT p : path)
            MoveTo(w, p.x, p.y);
        Release();
    }

    Lines lines_;
    // While this is empty, each notice is only logged and gets the default answer.
    std::function<std::optional<LRESULT>(UINT, WPARAM, LPARAM)> answer_;
};

} // namespace nltest
