// Form description texts: the attribute readers, the dialog template written for a table of
// texts (read back field by field), and malformed or mutated texts failing cleanly.
#include <climits>
#include <cstdint>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "tolvek/sys/xml/xml_node.h"
#include "tolvek/ui/control/attribute_readers.h"
#include "tolvek/ui/control/dialog_text_template.h"

namespace {

// ---- a reader of the written template, refusing anything out of place ----

struct ItemRecord {
    DWORD style = 0;
    DWORD exStyle = 0;
    int bounds[4] = {};
    int id = 0;
    int atom = 0; // 0 when the class is named
    std::wstring className;
    std::wstring text;
};

struct TemplateRecord {
    DWORD style = 0;
    DWORD exStyle = 0;
    int count = 0;
    int frame[4] = {};
    std::wstring title;
    int pointSize = 0;
    std::wstring face;
    std::vector<ItemRecord> items;
};

class Reader {
public:
    explicit Reader(const std::vector<BYTE>& bytes) : bytes_(bytes) {}
    unsigned U16() {
        if (pos_ + 2 > bytes_.size()) throw std::string("past the end");
        const unsigned v = bytes_[pos_] | (bytes_[pos_ + 1] << 8);
        pos_ += 2;
        return v;
    }
    DWORD U32() {
        const DWORD lo = U16();
        return lo | (static_cast<DWORD>(U16()) << 16);
    }
    std::wstring Text() {
        std::wstring out;
        for (unsigned u = U16(); u != 0; u = U16()) {
            if (u >= 0xD800 && u <= 0xDBFF) {
                const unsigned low = U16();
                if (low < 0xDC00 || low > 0xDFFF) throw std::string("bad surrogate");
                out += static_cast<wchar_t>(0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
            } else if (u >= 0xDC00 && u <= 0xDFFF) {
                throw std::string("lone surrogate");
            } else {
                out += static_cast<wchar_t>(u);
            }
        }
        return out;
    }
    void Align4() {
        while (pos_ % 4 != 0) {
            if (pos_ >= bytes_.size() || bytes_[pos_] != 0) throw std::string("bad padding");
            ++pos_;
        }
    }
    bool AtEnd() const { return pos_ == bytes_.size(); }

private:
    const std::vector<BYTE>& bytes_;
    std::size_t pos_ = 0;
};

TemplateRecord DecodeAll(const std::vector<BYTE>& bytes) {
    Reader in(bytes);
    TemplateRecord t;
    t.style = in.U32();
    t.exStyle = in.U32();
    t.count = static_cast<int>(in.U16());
    for (int& v : t.frame)
        v = static_cast<int>(in.U16());
    if (in.U16() != 0) throw std::string("menu");
    if (in.U16() != 0) throw std::string("class");
    t.title = in.Text();
    t.pointSize = static_cast<int>(in.U16());
    t.face = in.Text();
    in.Align4();
    for (int i = 0; i < t.count; ++i) {
        ItemRecord item;
        item.style = in.U32();
        item.exStyle = in.U32();
        for (int& v : item.bounds)
            v = static_cast<int>(in.U16());
        item.id = static_cast<int>(in.U16());
        const unsigned first = in.U16();
        if (first == 0xFFFF) {
            item.atom = static_cast<int>(in.U16());
        } else {
            if (first == 0) throw std::string("empty class");
            item.className = static_cast<wchar_t>(first);
            item.className += in.Text();
        }
        item.text = in.Text();
        if (in.U16() != 0) throw std::string("creation data");
        in.Align4();
        t.items.push_back(item);
    }
    if (!in.AtEnd()) throw std::string("bytes after the last item");
    return t;
}

constexpr DWORD kChild = WS_CHILD | WS_VISIBLE;

const wchar_t kRenameText[] = L"<Dialog size='215,129' fontSize='9' Text='楼栋重命名'>"
                              L"<Button id='1' Text='确定' size='146,98,50,14'/>"
                              L"<Button id='2' Text='取消' size='84,98,50,14'/>"
                              L"<TextBox id='3' size='65,40,112,12'/>"
                              L"<Label Text='楼栋名称' size='32,42,32,8'/></Dialog>";

TEST(FormDescriptionTest, RenameDialogTemplateReadsBackFieldByField) {
    const TemplateRecord t = DecodeAll(ui::DialogTemplateFromText(kRenameText));
    EXPECT_EQ(t.style, static_cast<DWORD>(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT |
                                          DS_FIXEDSYS));
    EXPECT_EQ(t.exStyle, static_cast<DWORD>(WS_EX_DLGMODALFRAME));
    EXPECT_EQ(t.count, 4);
    EXPECT_EQ(std::vector<int>(t.frame, t.frame + 4), (std::vector<int>{0, 0, 215, 129}));
    EXPECT_EQ(t.title, L"楼栋重命名");
    EXPECT_EQ(t.pointSize, 9);
    EXPECT_EQ(t.face, L"MS Shell Dlg");
    ASSERT_EQ(t.items.size(), 4u);
    EXPECT_EQ(t.items[0].atom, 0x80);
    EXPECT_EQ(t.items[0].style, kChild);
    EXPECT_EQ(t.items[0].id, 1);
    EXPECT_EQ(t.items[0].text, L"确定");
    EXPECT_EQ(std::vector<int>(t.items[0].bounds, t.items[0].bounds + 4),
              (std::vector<int>{146, 98, 50, 14}));
    EXPECT_EQ(t.items[1].text, L"取消");
    EXPECT_EQ(t.items[2].atom, 0x81);
    EXPECT_EQ(t.items[2].style, kChild | WS_BORDER | ES_AUTOHSCROLL);
    EXPECT_EQ(t.items[2].text, L"");
    EXPECT_EQ(t.items[3].atom, 0x82);
    EXPECT_EQ(t.items[3].id, 0);
    EXPECT_EQ(t.items[3].text, L"楼栋名称");
    for (const ItemRecord& item : t.items)
        EXPECT_EQ(item.exStyle, 0u);
}

struct ItemCase {
    const wchar_t* element; // one child element
    int atom;               // 0: named class
    const wchar_t* className;
    DWORD style; // added to WS_CHILD | WS_VISIBLE
};

// Stable names for the test runner: the element's name.
void PrintTo(const ItemCase& c, std::ostream* os) {
    for (const wchar_t* p = c.element + 1; *p != L'\0' && *p != L' ' && *p < 0x80; ++p)
        *os << static_cast<char>(*p);
}

class ItemKindTest : public ::testing::TestWithParam<ItemCase> {};

TEST_P(ItemKindTest, ElementGivesClassAndStyle) {
    const ItemCase& c = GetParam();
    const std::wstring text = std::wstring(L"<D>") + c.element + L"</D>";
    const TemplateRecord t = DecodeAll(ui::DialogTemplateFromText(text.c_str()));
    ASSERT_EQ(t.count, 1);
    EXPECT_EQ(t.items[0].atom, c.atom);
    EXPECT_EQ(t.items[0].className, c.className != nullptr ? c.className : L"");
    EXPECT_EQ(t.items[0].style, kChild | c.style);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ItemKindTest,
    ::testing::Values(
        ItemCase{L"<button size='1,2,3,4'/>", 0x80, nullptr, 0},
        ItemCase{L"<GroupBox size='1,2,3,4'/>", 0x80, nullptr, BS_GROUPBOX},
        ItemCase{L"<CheckBox size='1,2,3,4'/>", 0x80, nullptr, BS_AUTOCHECKBOX},
        ItemCase{L"<Radio size='1,2,3,4'/>", 0x80, nullptr, BS_RADIOBUTTON},
        ItemCase{L"<TextBox size='1,2,3,4' Align='1'/>", 0x81, nullptr,
                 WS_BORDER | ES_AUTOHSCROLL | ES_CENTER},
        ItemCase{L"<TextBox size='1,2,3,4' Align='2'/>", 0x81, nullptr,
                 WS_BORDER | ES_AUTOHSCROLL | ES_RIGHT},
        ItemCase{L"<TextBox size='1,2,3,4' Align='3'/>", 0x81, nullptr,
                 WS_BORDER | ES_AUTOHSCROLL | ES_CENTER},
        ItemCase{L"<TextBox size='1,2,3,4' Multi='true' Scroll='3'/>", 0x81, nullptr,
                 WS_BORDER | ES_AUTOHSCROLL | ES_MULTILINE | ES_AUTOVSCROLL | WS_HSCROLL | WS_VSCROLL},
        ItemCase{L"<TextBox size='1,2,3,4' Multi='1' Scroll='3'/>", 0x81, nullptr,
                 WS_BORDER | ES_AUTOHSCROLL},
        ItemCase{L"<Label size='1,2,3,4' Align='6'/>", 0x82, nullptr, SS_RIGHT | SS_CENTERIMAGE},
        ItemCase{L"<Label size='1,2,3,4' Align='5'/>", 0x82, nullptr, SS_CENTER | SS_CENTERIMAGE},
        ItemCase{L"<ListBox size='1,2,3,4' Scroll='2'/>", 0x83, nullptr,
                 WS_TABSTOP | LBS_NOTIFY | LBS_HASSTRINGS | WS_VSCROLL},
        ItemCase{L"<VScrollBar size='1,2,3,4'/>", 0x84, nullptr, SBS_VERT},
        ItemCase{L"<HScrollBar size='1,2,3,4'/>", 0x84, nullptr, 0},
        ItemCase{L"<ComboBox size='1,2,3,4' CanEdit='True'/>", 0x85, nullptr,
                 CBS_HASSTRINGS | CBS_AUTOHSCROLL | CBS_DROPDOWN},
        ItemCase{L"<ComboBox size='1,2,3,4'/>", 0x85, nullptr,
                 CBS_HASSTRINGS | CBS_AUTOHSCROLL | CBS_DROPDOWNLIST},
        ItemCase{L"<Tab size='1,2,3,4'/>", 0, L"SysTabControl32", WS_TABSTOP | WS_CLIPSIBLINGS},
        ItemCase{L"<TreeView size='1,2,3,4' CheckBox='tRuE' CanEdit='TRUE' NoScroll='true'/>", 0,
                 L"SysTreeView32",
                 TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_HSCROLL |
                     WS_VSCROLL | TVS_CHECKBOXES | TVS_EDITLABELS | TVS_NOSCROLL},
        ItemCase{L"<TreeView size='1,2,3,4' CheckBox='1'/>", 0, L"SysTreeView32",
                 TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS | WS_HSCROLL |
                     WS_VSCROLL},
        ItemCase{L"<ShapeControl size='1,2,3,4'/>", 0, L"sys_ShapeControl", 0}));

TEST(FormDescriptionTest, RootAttributesAndTheirDefaults) {
    TemplateRecord t = DecodeAll(ui::DialogTemplateFromText(L"<Form/>"));
    EXPECT_EQ(std::vector<int>(t.frame, t.frame + 4), (std::vector<int>{0, 0, 198, 100}));
    EXPECT_EQ(t.title, L"");
    EXPECT_EQ(t.pointSize, 8);
    EXPECT_EQ(t.face, L"MS Shell Dlg");
    EXPECT_EQ(t.count, 0);

    t = DecodeAll(ui::DialogTemplateFromText(L"<a SIZE='7, 7, 248, 187' FontSize='264' fontname='宋体'/>"));
    EXPECT_EQ(std::vector<int>(t.frame, t.frame + 4), (std::vector<int>{7, 7, 248, 187}));
    EXPECT_EQ(t.pointSize, 8); // only the low byte of 264
    EXPECT_EQ(t.face, L"宋体");

    t = DecodeAll(ui::DialogTemplateFromText(L"<a size='262, 221, 5'/>"));
    EXPECT_EQ(std::vector<int>(t.frame, t.frame + 4), (std::vector<int>{0, 0, 262, 221}));
    t = DecodeAll(ui::DialogTemplateFromText(L"<a size='262'/>"));
    EXPECT_EQ(t.frame[2], 198);
}

TEST(FormDescriptionTest, ItemsWithoutFourNumbersOrOfUnknownKindAreLeftOut) {
    const TemplateRecord t = DecodeAll(ui::DialogTemplateFromText(
        L"<D><Button id='1' size='1,2,3'/><Slider id='2' size='1,2,3,4'/><Button id='0x10' size='1,2,3,4'/>"
        L"<Label id='70000' size='-5，6，7，8' Text='😀'/></D>"));
    ASSERT_EQ(t.count, 2);
    EXPECT_EQ(t.items[0].id, 16);
    EXPECT_EQ(t.items[1].id, 70000 & 0xFFFF);
    EXPECT_EQ(t.items[1].bounds[0], 0xFFFB); // -5 in 16 bits
    EXPECT_EQ(t.items[1].bounds[1], 6);
    EXPECT_EQ(t.items[1].text, L"😀");
}

TEST(FormDescriptionTest, MalformedTextsThrowTheReadersError) {
    std::wstring deep;
    for (int i = 0; i < 100000; ++i)
        deep += L"<a>";
    const std::wstring texts[] = {L"",
                                  L"<",
                                  L"<Dialog",
                                  L"<Dialog size='1,2>",
                                  L"<Dialog><Button size='1,2,3,4'></Dialog>",
                                  L"<Dialog Text='a&bogus;b'/>",
                                  deep};
    for (const std::wstring& text : texts) {
        try {
            ui::DialogTemplateFromText(text.c_str());
            ADD_FAILURE() << "no throw for a text of " << text.size() << " characters";
        } catch (const char* error) {
            EXPECT_STREQ(error, sys::kXmlError);
        }
    }
    EXPECT_THROW(ui::DialogTemplateFromText(nullptr), const char*);
}

// Mutated texts either fail with the reader's error or give a template that reads back whole
// and that the dialog manager accepts or refuses without harm.
TEST(FormDescriptionTest, MutatedTextsFailCleanlyOrReadBack) {
    ASSERT_TRUE(PlatformUseNullDriver());
    const std::wstring base = kRenameText;
    const wchar_t alphabet[] = L"<>/='\",，0x-9 &;aTSizeID楼\U0001F600";
    std::mt19937 random(20240917u);
    int built = 0;
    for (int round = 0; round < 1500; ++round) {
        std::wstring text = base;
        const int edits = 1 + static_cast<int>(random() % 4);
        for (int e = 0; e < edits && !text.empty(); ++e) {
            const std::size_t at = random() % text.size();
            switch (random() % 3) {
            case 0:
                text.erase(at, 1 + random() % 3);
                break;
            case 1:
                text.insert(at, 1, alphabet[random() % (std::size(alphabet) - 1)]);
                break;
            default:
                text[at] = alphabet[random() % (std::size(alphabet) - 1)];
                break;
            }
        }
        std::vector<BYTE> bytes;
        try {
            bytes = ui::DialogTemplateFromText(text.c_str());
        } catch (const char* error) {
            EXPECT_STREQ(error, sys::kXmlError);
            continue;
        }
        ++built;
        TemplateRecord t;
        EXPECT_NO_THROW(t = DecodeAll(bytes));
        if (round % 10 == 0) {
            HWND dialog = CreateDialogIndirectParamW(nullptr, reinterpret_cast<LPCDLGTEMPLATEW>(bytes.data()),
                                                     nullptr, nullptr, 0);
            if (dialog != nullptr) DestroyWindow(dialog);
        }
    }
    EXPECT_GT(built, 0);
}

// ---- the attribute readers ----

struct SizeListCase {
    const wchar_t* text;
    std::vector<int> values;
};

TEST(AttributeReadersTest, SizeListsReadAlikeWhateverTheSeparators) {
    const SizeListCase cases[] = {
        {L"215,129", {215, 129}},
        {L"262, 221", {262, 221}},
        {L"7, 7, 248, 187", {7, 7, 248, 187}},
        {L"1，2， 3 ，4", {1, 2, 3, 4}},
        {L"1 2 3", {1, 2, 3}},
        {L"1;2", {1}},
        {L"1,,2", {1}},
        {L" -5 , 3", {-5, 3}},
        {L"+8", {8}},
        {L"1,2,3,4,5", {1, 2, 3, 4}},
        {L"4294967297,2", {-1, 2}}, // beyond 32 bits
        {L"", {}},
        {L"abc", {}},
    };
    for (const SizeListCase& c : cases) {
        int values[4] = {99, 99, 99, 99};
        const int count = ui::ParseSizeList(c.text, values);
        EXPECT_EQ(std::vector<int>(values, values + count), c.values)
            << static_cast<int>(std::wcslen(c.text));
    }
    int values[4] = {};
    EXPECT_EQ(ui::ParseSizeList(nullptr, values), 0);
}

int ParseTwice(const wchar_t* text) {
    return 2 * static_cast<int>(std::wcslen(text));
}

TEST(AttributeReadersTest, IntegerAndBooleanAttributes) {
    sys::XmlNode node;
    node.Parse(L"<e hex='0x10' HEX2='0X1f' neg=' -12' tail='12abc' word='abc' big='99999999999' "
               L"t1='True' t2='TRUE' t3='tRuE' f1='1' f2='yes' f3='Truex'/>");
    EXPECT_EQ(ui::GetIntAttribute(&node, L"hex", 5), 16);
    EXPECT_EQ(ui::GetIntAttribute(&node, L"hex2", 5), 31);
    EXPECT_EQ(ui::GetIntAttribute(&node, L"NEG", 5), -12);
    EXPECT_EQ(ui::GetIntAttribute(&node, L"tail", 5), 12);
    EXPECT_EQ(ui::GetIntAttribute(&node, L"word", 5), 0);
    EXPECT_EQ(ui::GetIntAttribute(&node, L"big", 5), INT_MAX);
    EXPECT_EQ(ui::GetIntAttribute(&node, L"absent", 5), 5);
    EXPECT_EQ(ui::GetIntAttribute(&node, L"word", 5, &ParseTwice), 6);
    EXPECT_EQ(ui::GetIntAttribute(nullptr, L"hex", 5), 5);

    for (const wchar_t* name : {L"t1", L"t2", L"t3"})
        EXPECT_TRUE(ui::GetBoolAttribute(&node, name, false));
    for (const wchar_t* name : {L"f1", L"f2", L"f3", L"hex"})
        EXPECT_FALSE(ui::GetBoolAttribute(&node, name, true));
    EXPECT_TRUE(ui::GetBoolAttribute(&node, L"absent", true));
    EXPECT_TRUE(ui::GetBoolAttribute(&node, L"f1", false, &ParseTwice));
}

} // namespace
