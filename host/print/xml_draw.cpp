/*
 * Builds the whole exchange document as bytes in one growing buffer. The calls must come in the
 * order header, rows, footer, because text is only ever appended and the buffer is not cleared
 * between documents. For a row with a shape, WriteRows opens a Shape element and passes this
 * object to the row's describeShape, which calls back into one of the visitor methods. The flag
 * shapeOpen_ links the two sides: a visitor method writes only while it is set and clears it when
 * it closes the element, so a row gets one shape at most.
 */
#include "host/print/xml_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cwchar>
#include <cstddef>
#include <cstring>

#include "host/quantity/free_shape_fit.h"
#include "platform/windows.h"
#include "tolvek/sys/geometry/number_text.h"

namespace host::print {
namespace {

constexpr UINT kGb2312 = 936;

// The flag word of a vertex, as read here: bit 0 joint, bits 1-2 length form, bits 3-6 end code,
// bits 12-15 joint code. WriteVertex also tests bits 7 to 11 directly.
int LengthForm(const sys::RebarShapeVertex& v) { return (v.flags >> 1) & 3; }
int EndCode(const sys::RebarShapeVertex& v) { return (v.flags >> 3) & 15; }
int JointCode(const sys::RebarShapeVertex& v) { return (v.flags >> 12) & 15; }
bool IsJoint(const sys::RebarShapeVertex& v) { return (v.flags & 1u) != 0; }
// A 64-bit length holds two 32-bit values. With 200 in the low half and 3 in the high half, Low
// gives 200 and High gives 3.
std::uint32_t Low(std::int64_t word) { return static_cast<std::uint32_t>(static_cast<std::uint64_t>(word)); }
std::uint32_t High(std::int64_t word) { return static_cast<std::uint32_t>(static_cast<std::uint64_t>(word) >> 32); }

// Compares the whole field, so units behind a terminating zero count as well.
bool SameText(const sys::RebarShapeVertex& a, const sys::RebarShapeVertex& b) {
    return std::memcmp(a.text, b.text, sizeof a.text) == 0;
}

std::wstring VertexText(const sys::RebarShapeVertex& v) {
    // The record is packed: its units are copied out rather than read in place.
    char16_t units[5];
    std::memcpy(units, reinterpret_cast<const unsigned char*>(&v) + offsetof(sys::RebarShapeVertex, text), sizeof units);
    std::wstring t;
    for (char16_t c : units) {
        // A text that fills all five units has no terminating zero; the loop then ends with the
        // array.
        if (c == 0) break;
        t += static_cast<wchar_t>(c);
    }
    return t;
}

int MapStirrupEnd(int code) {
    switch (code) {
    case 0: return 2;
    case 1: return 3;
    case 14: return 12;
    case 15: return 10;
    default: return 1;
    }
}

std::wstring TwoDigits(int code) {
    wchar_t buf[16];
    std::swprintf(buf, 16, L"%02d", code);
    return buf;
}

} // namespace

// Takes at most 256 bytes, so it suits short fixed pieces only. Text of open length, such as the
// Base64 of a drawing, has to be added to buffer_ directly.
void XmlDraw::AppendLiteral(const char* bytes) { buffer_.append(bytes, strnlen(bytes, 256)); }

void XmlDraw::AppendText(const std::wstring& text, char lineFeed) {
    const std::size_t n = std::min<std::size_t>(text.size(), 65535);
    for (std::size_t i = 0; i < n; ++i) {
        const wchar_t c = text[i];
        // A zero unit ends the text even if the string goes on behind it.
        if (c == 0) break;
        switch (c) {
        // Each "continue" here belongs to the for loop, not to the switch: the character is
        // finished and must not reach the code page conversion below.
        case L'<': buffer_ += "&lt;"; continue;
        case L'>': buffer_ += "&gt;"; continue;
        case L'"': buffer_ += "&quot;"; continue;
        case L'\'': buffer_ += "&apos;"; continue;
        case L'&': buffer_ += "&amp;"; continue;
        case L'\r': continue;
        case L'\n':
            if (lineFeed) buffer_ += lineFeed;
            continue;
        default: break;
        }
        if (c < 128) {
            buffer_ += static_cast<char>(c);
            continue;
        }
        char bytes[8];
        const int k = WideCharToMultiByte(kGb2312, 0, &c, 1, bytes, 6, nullptr, nullptr);
        if (k > 0) buffer_.append(bytes, static_cast<std::size_t>(k));
    }
}

// The value goes out as unsigned, so callers turn a negative number positive first where the sign
// has a meaning of its own, as StraightBar and Special do.
void XmlDraw::AppendInteger(int value) { buffer_ += std::to_string(static_cast<std::uint32_t>(value)); }

void XmlDraw::AppendNumber(double value) {
    wchar_t buf[sys::kFormatNumberBufferSize];
    const int n = sys::FormatNumber(value, 3, buf);
    // Narrowing keeps just the low byte of each unit, which relies on the formatted number being
    // plain ASCII.
    for (int i = 0; i < n; ++i) buffer_ += static_cast<char>(buf[i]);
}

void XmlDraw::Attribute(const char* name, const std::wstring& text, char lineFeed) {
    buffer_ += ' ';
    buffer_ += name;
    buffer_ += "=\"";
    AppendText(text, lineFeed);
    buffer_ += '"';
}

void XmlDraw::AttributeInteger(const char* name, int value) {
    buffer_ += ' ';
    buffer_ += name;
    buffer_ += "=\"";
    AppendInteger(value);
    buffer_ += '"';
}

// Writes a value that may be a range packed into two halves: low 300 and high 500 give "300~500",
// while a high half of 0 or 300 gives "300".
void XmlDraw::AttributeWord(const char* name, std::uint64_t word) {
    const auto low = static_cast<std::uint32_t>(word);
    const auto high = static_cast<std::uint32_t>(word >> 32);
    buffer_ += ' ';
    buffer_ += name;
    buffer_ += "=\"" + std::to_string(low);
    if (high != 0 && high != low) buffer_ += "~" + std::to_string(high);
    buffer_ += '"';
}

void XmlDraw::WriteHeader(const std::wstring& positionText, const std::wstring& projectText,
                          const std::wstring& title, const std::tm& t, int floorCount) {
    AppendLiteral("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<Document");
    Attribute("Name", positionText);
    if (floorCount > 1) AttributeInteger("Floor", floorCount);
    Attribute("Project", projectText);
    Attribute("Title", title);
    // std::tm counts years from 1900 and months from 0, hence the two additions; the parts are not
    // padded with zeros.
    buffer_ += " Time=\"" + std::to_string(t.tm_year + 1900) + "," + std::to_string(t.tm_mon + 1) + "," +
               std::to_string(t.tm_mday) + "," + std::to_string(t.tm_hour) + "," + std::to_string(t.tm_min) +
               "\">";
}

void XmlDraw::WriteFooter() { AppendLiteral("\n</Document>"); }

// Start and Child elements are written only when their key differs from the last one written, so
// rows of one member must stand next to each other to share a Start. A MemberHeader row writes
// nothing itself; it only makes the next ordinary row carry the Name attribute.
void XmlDraw::WriteRows(const std::vector<ExchangeRow>& rows) {
    bool pendingName = false;
    bool haveStart = false, haveChild = false;
    std::wstring lastStart;
    std::string lastChild;
    for (const ExchangeRow& row : rows) {
        if (row.kind == ExchangeRowKind::MemberHeader) {
            pendingName = true;
            continue;
        }
        if (row.hasMember) {
            // haveStart lets the first member open a Start even when its display name is empty and
            // so equals the initial lastStart.
            if (!haveStart || row.displayName != lastStart) {
                AppendLiteral("\n <Start>");
                AppendText(row.displayName, ',');
                AppendLiteral("</Start>");
                lastStart = row.displayName;
                haveStart = true;
            }
            // Only names that begin with "板" and have no colon right after it get a Child: "板1"
            // does, "板:1" does not.
            if (row.displayName.size() >= 1 && row.displayName[0] == L'板' &&
                (row.displayName.size() < 2 || row.displayName[1] != L':') &&
                (!haveChild || row.className != lastChild)) {
                AppendLiteral("\n <Child>");
                AppendText(row.slabBarName, ',');
                AppendLiteral("</Child>");
                lastChild = row.className;
                haveChild = true;
            }
        }
        if (row.kind == ExchangeRowKind::Layout) {
            // A skipped or written drawing leaves pendingName set, so the name moves on to the
            // next row that is not a drawing.
            if (row.layoutBase64.empty()) continue;
            AppendLiteral("\n <Row>\n  <Image W=\"");
            AppendNumber(row.layoutWidth);
            AppendLiteral("\" H=\"");
            AppendNumber(row.layoutHeight);
            AppendLiteral("\">");
            buffer_ += row.layoutBase64;
            AppendLiteral("</Image>\n </Row>");
            continue;
        }
        AppendLiteral("\n <Row");
        if (pendingName) {
            pendingName = false;
            std::wstring name = row.label.empty() ? L"未知" : row.label;
            if (!row.label.empty() && !row.categoryText.empty()) {
                // Label "A" with category "B" gives "A(B)". A category starting with "&" replaces
                // the label by what follows its first four units: "&123C" gives "C", and "&123"
                // gives an empty name, for which no attribute is written.
                if (row.categoryText[0] == L'&')
                    name = row.categoryText.size() > 4 ? row.categoryText.substr(4) : std::wstring();
                else
                    name += L"(" + row.categoryText + L")";
            }
            if (name.empty() || name[0] != L'&') Attribute("Name", name);
        }
        static constexpr struct {
            const char* name;
            // Column 1, the sketch, is absent because the Shape element stands for it. The array
            // order is the order of the attributes in the output.
            int column;
        } kCells[] = {{"Diam", 0}, {"Lenght", 2}, {"Count", 4}, {"Part", 3}, {"Weight", 5}, {"Explain", 6}};
        for (const auto& cell : kCells) {
            const std::wstring& text = row.cells[cell.column];
            // Line feeds become commas, except in column 6, where they are dropped.
            if (!text.empty()) Attribute(cell.name, text, cell.column == 6 ? '\0' : ',');
        }
        AppendLiteral(">\n  <Shape");
        // Has to be set before describeShape runs, or the visitor methods would return without
        // writing.
        shapeOpen_ = true;
        if (row.describeShape) row.describeShape(*this);
        // A shape that wrote nothing, or one of a kind this document has no form for, still
        // closes its element, so that every document is well-formed XML.
        if (shapeOpen_) CloseShapeElement();
        AppendLiteral("\n </Row>");
    }
}

void XmlDraw::CloseShapeElement() {
    AppendLiteral("/>");
    shapeOpen_ = false;
}

// Polyline uses these counts to tell the vertices of the two ends from the joints between them.
// The result is at least 1, also for an unknown code, so Polyline can look at the vertex before a
// joint without leaving the array.
int XmlDraw::HookVertexCount(int code) {
    if (code == 0) return 1;
    if (code >= 1 && code <= 4) return 2;
    if (code >= 5 && code <= 8) return 3;
    if (code == 9) return 4;
    if (code == 10) return 5;
    if (code >= 11 && code <= 14) return 3;
    if (code == 15 || code == 16) return 4;
    if (code == 17) return 5;
    if (code == 18 || code == 19) return 2;
    return 1;
}

// A length belongs to the segment that starts at its vertex, so each vertex is written with the
// length of the one before it, p. The first vertex has no p and gets no length attributes.
void XmlDraw::WriteVertex(const sys::RebarShapeVertex& v, const sys::RebarShapeVertex* p, bool coordinates) {
    AppendLiteral(IsJoint(v) ? "\n   <J" : "\n   <P");
    if (coordinates) {
        AppendLiteral(" X=\"");
        AppendNumber(v.x);
        AppendLiteral("\" Y=\"");
        AppendNumber(v.y);
        buffer_ += '"';
        if (v.bulge != 0) {
            AppendLiteral(" B=\"");
            AppendNumber(v.bulge);
            buffer_ += '"';
        }
    }
    if (p) {
        const std::uint32_t low = Low(p->length), high = High(p->length);
        buffer_ += " L=\"";
        // With low 200 and high 3 the forms 0, 1 and 2 give "200", "200*3" and "200~3". The last
        // form writes a star and the lowest byte only, here "*200".
        switch (LengthForm(*p)) {
        case 0: buffer_ += std::to_string(low); break;
        case 1: buffer_ += std::to_string(low) + "*" + std::to_string(high); break;
        case 2: buffer_ += std::to_string(low) + "~" + std::to_string(high); break;
        default: buffer_ += "*" + std::to_string(low & 0xFF); break;
        }
        buffer_ += '"';
        if (p->secondLength != 0) {
            AppendLiteral(" Lm=\"");
            AppendNumber(p->secondLength);
            buffer_ += '"';
        }
        if (p->flags & 0x100u) AppendLiteral(" Lf=\"1\"");
        if (p->flags & 0x200u) AppendLiteral(" Lh=\"1\"");
    }
    if (IsJoint(v)) {
        AttributeInteger("C", JointCode(v));
    } else if (EndCode(v) != 0) {
        // The end code takes precedence over the angle: bit 7 means Ef beside an end code, but
        // without one it announces the angle in A.
        AttributeInteger("E", EndCode(v));
        if (v.flags & 0x80u) AppendLiteral(" Ef=\"1\"");
    } else if (v.flags & 0x80u) {
        AttributeInteger("A", v.angle);
        const int at = (v.flags >> 10) & 3;
        if (at != 0) AttributeInteger("Af", at);
    }
    const std::wstring text = VertexText(v);
    if (!text.empty()) Attribute("Ct", text);
    AppendLiteral("/>");
}

void XmlDraw::FreeShape(const sys::RebarShapeVertex* v, int n, int, int) {
    if (!shapeOpen_) return;
    AppendLiteral(" Style=\"0\">");
    for (int i = 0; i < n; ++i) WriteVertex(v[i], i > 0 ? &v[i - 1] : nullptr, true);
    AppendLiteral("\n  </Shape>");
    shapeOpen_ = false;
}

void XmlDraw::Polyline(const sys::RebarShapeVertex* given, int n, int a, int b) {
    if (!shapeOpen_ || !given || n <= 0) return;
    // Works on a copy, since the joint flags and merged lengths set below must not reach the
    // caller's vertices.
    std::vector<sys::RebarShapeVertex> v(given, given + n);
    if (a == 255 || b == 255) {
        // A bar without end codes hands its vertices at real size: fitted into the box of the
        // sketch, as the drawn sketch is. Both records are the same 37 bytes.
        static_assert(sizeof(ui::SketchVertex) == sizeof(sys::RebarShapeVertex));
        std::vector<ui::SketchVertex> items(v.size());
        std::memcpy(items.data(), v.data(), v.size() * sizeof v[0]);
        float fittedWidth = 0, fittedHeight = 0;
        FitFreeShape(items, 300, &fittedWidth, &fittedHeight);
        // The fit takes the vector itself and may change its length, so the count is taken again
        // from items.
        v.resize(items.size());
        std::memcpy(static_cast<void*>(v.data()), items.data(), v.size() * sizeof v[0]);
        FreeShape(v.data(), static_cast<int>(v.size()), 0, 0);
        return;
    }
    const int s = HookVertexCount(a), t = HookVertexCount(b);
    // Marks the vertices between the two ends as joints, which WriteVertex then writes as J
    // instead of P. With 6 vertices and one at each end, these are 1 to 4.
    for (int i = s; i < n - t; ++i) v[i].flags |= 1u;
    AppendLiteral(" Style=\"");
    // Two digits per end keep the style readable without a separator: codes 5 and 10 give "0510".
    AppendText(TwoDigits(a) + TwoDigits(b), 0);
    AppendLiteral("\">");
    sys::RebarShapeVertex* previous = nullptr;
    for (int i = 0; i < n; ++i) {
        if (i > s) {
            int r = 0;
            // Counts how many following segments repeat the one before vertex i, with equal
            // length, joint code, bulge and text. With 6 vertices, one at each end and joints 1 to
            // 4 all alike, i = 2 finds r = 2: i moves on to 4 and vertices 2 and 3 are not
            // written.
            for (int j = i; j < n - t - 1; ++j) {
                const auto &c = v[j], &before = v[j - 1], &after = v[j + 1];
                const bool same = LengthForm(c) == 0 && LengthForm(before) == 0 && c.length == before.length &&
                                  JointCode(c) == JointCode(before) && JointCode(c) == JointCode(after) &&
                                  c.bulge == before.bulge && SameText(c, before) && SameText(c, after);
                if (!same) break;
                ++r;
            }
            if (r > 0 && previous) {
                i += r;
                // Switches the previous vertex to length form 1 and puts the number of equal
                // segments into its high half. In the case above r + 1 = 3, so a length of 200 is
                // written as "200*3" at vertex 4.
                previous->flags = static_cast<std::uint16_t>((previous->flags & ~0x6u) | (1u << 1));
                previous->length = static_cast<std::int64_t>(static_cast<std::uint64_t>(previous->length) |
                                                             (static_cast<std::uint64_t>(r + 1) << 32));
            }
        }
        WriteVertex(v[i], previous, false);
        previous = &v[i];
    }
    AppendLiteral("\n  </Shape>");
    shapeOpen_ = false;
}

void XmlDraw::Stirrup(std::uint64_t w, std::uint64_t h, int start, int end, int) {
    if (!shapeOpen_) return;
    AppendLiteral(" Style=\"1\"");
    // An end that maps to 3 is left out of the output; that is code 1, so a missing L or R stands
    // for it.
    if (MapStirrupEnd(start) != 3) AttributeInteger("L", MapStirrupEnd(start));
    if (MapStirrupEnd(end) != 3) AttributeInteger("R", MapStirrupEnd(end));
    AttributeWord("W", w);
    AttributeWord("H", h);
    CloseShapeElement();
}

void XmlDraw::StraightBar(std::uint64_t length, int e1, int e2, int) {
    if (!shapeOpen_) return;
    // Two negative ends count as two positive ones, so only a difference in sign selects style 7:
    // -3 and 5 give style 7 with L 3 and R 5, while -3 and -5 give style 2.
    if (e1 < 0 && e2 < 0) {
        e1 = -e1;
        e2 = -e2;
    }
    AttributeInteger("Style", (e1 < 0) != (e2 < 0) ? 7 : 2);
    AttributeInteger("L", std::abs(e1));
    AttributeInteger("R", std::abs(e2));
    AttributeWord("W", length);
    CloseShapeElement();
}

void XmlDraw::Special(const int values[4], int kind) {
    if (!shapeOpen_ || !values) return;
    switch (kind) {
    case 1:
        // The drop bar hands five values: its height follows the four of the signature.
        AttributeInteger("Style", 5);
        // The first three values go out in reverse order here, unlike kind 2.
        AttributeInteger("L1", values[2]);
        AttributeInteger("L2", values[1]);
        AttributeInteger("L3", values[0]);
        AttributeInteger("A", values[3]);
        AttributeInteger("H", values[4]);
        break;
    case 2:
        AttributeInteger("Style", 6);
        AttributeInteger("L1", values[0]);
        AttributeInteger("L2", values[1]);
        AttributeInteger("L3", values[2]);
        break;
    case 3:
        // Returning before anything is written leaves the element open, and WriteRows then closes
        // it as an empty Shape. The size checks therefore have to stay ahead of the first
        // attribute.
        if (values[0] <= 0) return;
        AttributeInteger("Style", 3);
        AttributeInteger("R", values[0]);
        // The sign picks the attribute: 250 is written as J 250, and -250 as H 250.
        if (values[1] >= 0) AttributeInteger("J", values[1]);
        else AttributeInteger("H", -values[1]);
        break;
    case 4:
        if (values[0] <= 0 || values[1] <= 0 || values[2] <= 0) return;
        AttributeInteger("Style", 4);
        AttributeInteger("R", values[0]);
        AttributeInteger("Q", values[1]);
        AttributeInteger("L", values[2]);
        break;
    default: return;
    }
    CloseShapeElement();
}

} // namespace host::print
