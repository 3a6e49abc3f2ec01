/*
 * Stores, draws, cuts and edits one longitudinal bar entity. The length of the first run, the lap
 * and the stock length become the pieces, which DescribeShape turns into shape records and
 * ApplyListEdit lets a user overwrite. Both use one row order, start extension, pieces, end
 * extension, so a change to it must be made in both. Moving or merging runs does not work the
 * pieces out again; SplitIntoStockLengths does, and it needs the runs and the bar type set first.
 */
#include "plugins/pellimor/node/czao_xing_sp_jin.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cwchar>
#include <new>
#include <string>
#include <string_view>

#include "plugins/pellimor/caps/cap_bar_list_edit.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/typed_refusal.h"
#include "plugins/pellimor/rules/column_formulas.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace pellimor {
namespace {

// Runs whose lengths differ by less than this are one bar.
constexpr double kMergeLengthTolerance = 10;
// The shortest lap between stock lengths.
constexpr std::int32_t kShortestLap = 300;

// Compares index by index, so the same polyline listed from its other end counts as different.
bool CzaoXingSpJinSameVertices(const std::vector<sys::PolyVertex>& a, const std::vector<sys::PolyVertex>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!a[i].Equals(b[i])) return false;
    return true;
}

// The order of the runs matters and elevations must match exactly; no tolerance is applied to them
// here.
bool SameRuns(const std::vector<NodeBarRun>& a, const std::vector<NodeBarRun>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].elevation != b[i].elevation || !CzaoXingSpJinSameVertices(a[i].vertices, b[i].vertices)) return false;
    return true;
}

// A piece's record text: 搭 and the lap, whose digits fit only when there are at most four.
void SetLapText(sys::RebarShapeVertex& record, std::int32_t lap) {
    // A lap of 500 gives 搭500. A negative lap or one above 9999 leaves the mark alone, without
    // digits.
    record.text[0] = u'搭';
    if (lap < 0 || lap > 9999) return;
    char digits[8] = {};
    const int n = std::snprintf(digits, sizeof digits, "%d", static_cast<int>(lap));
    for (int i = 0; i < n && i < 4; ++i) record.text[1 + i] = static_cast<char16_t>(digits[i]);
}

// The edited row: the low byte, plus the third byte less one when that is set.
int CzaoXingSpJinEditRow(int code) {
    // Code 0x020105 has page 2 and low byte 5, so the row is 5 + 1 = 6. Pages 0 and 1 both add
    // nothing.
    const int page = (code >> 16) & 0xFF;
    return (code & 0xFF) + (page != 0 ? page - 1 : 0);
}

// A length typed into the list: the whole number at the start of the text, 0 when there is none.
std::int32_t TypedLength(std::wstring_view text) {
    // The copy gives the reader a terminated string: a view cut off before a sign is not
    // terminated there, and reading its raw pointer would run on into the rest of the text.
    return sys::ReadTypedLeadingInt32(std::wstring(text).c_str());
}

// m with the sign of the extension it replaces, turned when the typed number is negative.
std::int32_t SignedLike(std::int32_t extension, std::int32_t v) {
    // The least int has no magnitude an int holds: it is held at the longest one there is.
    const std::int32_t m = v < 0 ? (v == INT32_MIN ? INT32_MAX : -v) : v;
    // With an extension of -200, typing 300 gives -300 and keeps the direction, while typing -300
    // gives 300 and turns it. An extension of 0 counts as positive.
    const std::int32_t signedM = extension < 0 ? -m : m;
    return v < 0 ? -signedM : signedM;
}

} // namespace

double NodeRunLength(const std::vector<sys::PolyVertex>& vertices) {
    double total = 0;
    for (std::size_t i = 0; i + 1 < vertices.size(); ++i) {
        const sys::PolyVertex& a = vertices[i];
        const sys::Point2d& b = vertices[i + 1].point;
        double length = a.point.Subtract(b).Length();
        sys::Arc2d arc;
        // The straight distance stays in use for a nearly flat bulge and also when no arc can be
        // built from the two points and the bulge.
        if (std::fabs(a.bulge) > 0.001 && sys::Arc2d::FromBulge(a.point, b, a.bulge, arc)) length = arc.Length();
        // Two straight segments of 3000 and 4000 give 7001. Fewer than two vertices give 0.
        total += length + 0.5;
    }
    return total;
}

const sys::ClassDescriptor CZaoXing_SpJin::ClassDesc{"CZaoXing_SpJin", &sys::ZrRebar::ClassDesc,
                                                     &CZaoXing_SpJin::Create};

sys::HandledObject* CZaoXing_SpJin::Create() {
    // Gives null instead of throwing when memory runs out.
    return new (std::nothrow) CZaoXing_SpJin();
}

const sys::ClassDescriptor* CZaoXing_SpJin::GetClassDesc() const {
    return &ClassDesc;
}

sys::HandledObject* CZaoXing_SpJin::Clone(sys::HandledObject* target) const {
    // The fields are listed by hand here and again in IsEqual, Write and Read, so a new field has
    // to be added in all four.
    return sys::CloneWith(*this, target, [this](CZaoXing_SpJin& b) {
        b.ownerId_ = ownerId_;
        b.barType = barType;
        b.label = label;
        b.startExtension = startExtension;
        b.endExtension = endExtension;
        b.pieces = pieces;
        b.runs = runs;
    });
}

bool CZaoXing_SpJin::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const CZaoXing_SpJin& o) {
        return ownerId_ == o.ownerId_ && barType.grade == o.barType.grade &&
               barType.diameter == o.barType.diameter && label == o.label &&
               startExtension == o.startExtension && endExtension == o.endExtension && pieces == o.pieces &&
               SameRuns(runs, o.runs);
    });
}

void CZaoXing_SpJin::Write(sys::WriteStream* stream) const {
    NodeBarRecord record;
    record.ownerId = ownerId_;
    record.label = label;
    record.grade = barType.grade;
    record.diameter = barType.diameter;
    record.runs = runs;
    record.startExtension = startExtension;
    record.endExtension = endExtension;
    record.pieces = pieces;
    record.Write(*stream);
}

void CZaoXing_SpJin::Read(sys::ReadStream* stream) {
    NodeBarRecord record;
    // Reading goes into a local record first, so an exception thrown here leaves the members
    // untouched.
    record.Read(*stream);
    ownerId_ = record.ownerId;
    label = std::move(record.label);
    barType.grade = record.grade;
    barType.diameter = record.diameter;
    runs = std::move(record.runs);
    startExtension = record.startExtension;
    endExtension = record.endExtension;
    pieces = std::move(record.pieces);
    // Must come last, because the split measures the runs and looks up the lap and stock length by
    // the bar type just assigned. It also depends on the host's current floor at the time of
    // loading.
    if (record.readVersion == 2) SplitIntoStockLengths();
}

void CZaoXing_SpJin::WorldDraw(sys::WorldDraw* draw, int colourMode) {
    if (draw == nullptr) return;
    if (colourMode == 2)
        draw->SetColor(255, 0, 0);
    else
        draw->SetColor(124, 122, 65);
    draw->PushMatrix();
    for (const NodeBarRun& run : runs) {
        // Each run gets its own matrix level so that elevations do not add up: after a run at 100,
        // one at 250 would otherwise be drawn at 350.
        draw->PushMatrix();
        draw->Translate(0, 0, run.elevation);
        draw->DrawBulgeTube(run.vertices.data(), static_cast<int>(run.vertices.size()), 4.0, 6.0, 0, 0, 10, false);
        draw->PopMatrix();
    }
    draw->PopMatrix();
}

sys::GradeDiameter* CZaoXing_SpJin::GetGradeDiameter(sys::GradeDiameter* out) const {
    if (out != nullptr) *out = barType;
    return out;
}

int CZaoXing_SpJin::GetCount(std::uint16_t* multiplier, int) const {
    if (multiplier != nullptr) *multiplier = 1;
    // Counts whole runs; a run cut into three pieces still counts as one bar.
    return static_cast<int>(runs.size());
}

void CZaoXing_SpJin::AppendDescription(std::wstring* text) const {
    if (text != nullptr) *text += label;
}

void CZaoXing_SpJin::DescribeShape(Perform* visitor, int, int) const {
    if (visitor == nullptr) return;
    const std::int32_t lap = LapLength();
    std::vector<sys::RebarShapeVertex> records;
    int startKind = 0, endKind = 0;
    if (startExtension != 0) {
        // Widened before abs, since the least 32-bit value has no positive counterpart in 32 bits.
        records.emplace_back().length = std::abs(static_cast<std::int64_t>(startExtension));
        startKind = startExtension > 0 ? 1 : 2;
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        sys::RebarShapeVertex& record = records.emplace_back();
        record.length = pieces[i];
        if (i > 0) SetLapText(record, lap);
    }
    // The closing record ends the last piece. With an end extension it carries that length instead
    // and one more record closes the shape: a start extension, two pieces and an end extension
    // make five records.
    records.emplace_back();
    if (endExtension != 0) {
        records.back().length = std::abs(static_cast<std::int64_t>(endExtension));
        records.emplace_back();
        endKind = endExtension > 0 ? 1 : 2;
    }
    visitor->Polyline(records.data(), static_cast<int>(records.size()), startKind, endKind);
}

bool CZaoXing_SpJin::ApplyListEdit(int code, const wchar_t* text) {
    // Done before the text is examined, so the cached drawing is dropped even for an edit that is
    // then refused.
    if (sys::Editor* editor = sys::OpenEditor()) editor->DropCachedDrawing(this);
    if (ApplyCapBarListEdit(code, text, barType, label)) return true;
    if (((code >> 8) & 0xFF) != 1 || text == nullptr) return false;
    const int row = CzaoXingSpJinEditRow(code);
    const std::wstring_view typed(text);
    // The letter is accepted just while that end has no extension. A letter with no number after
    // it stores 0, which still means no extension, yet the edit counts as handled.
    if (startExtension == 0 && typed.starts_with(L's')) {
        startExtension = TypedLength(typed.substr(1));
        return true;
    }
    if (endExtension == 0 && typed.starts_with(L'e')) {
        endExtension = TypedLength(typed.substr(1));
        return true;
    }
    // A plus is looked for before a minus, so "-150+9000" splits at the plus and keeps -150 as its
    // first number.
    std::size_t sign = typed.find(L'+');
    if (sign == std::wstring_view::npos) sign = typed.find(L'-');
    // A start extension takes row 0 and shifts the rest by one: with three pieces they are rows 1
    // to 3, and an end extension is row 4.
    const int before = startExtension != 0 ? 1 : 0;
    // The text is one plain number when there is no sign, when the sign leads it, or when both
    // ends are taken and nothing can be added.
    if ((startExtension != 0 && endExtension != 0) || sign == std::wstring_view::npos || sign == 0) {
        const bool startRow = row == 0 && startExtension != 0;
        if (startRow || (row == static_cast<int>(pieces.size()) + before && endExtension != 0)) {
            std::int32_t& extension = startRow ? startExtension : endExtension;
            // Typing 0 removes the extension; at the start this also moves the pieces up one row.
            extension = SignedLike(extension, TypedLength(typed));
            return true;
        }
        const int k = row - before;
        // A row past the pieces is no piece.
        if (k < 0 || k >= static_cast<int>(pieces.size())) return false;
        // A piece is kept unsigned: a negative one would come back as a piece of some four
        // thousand kilometres. Refused, aloud.
        const std::int32_t v = TypedLength(typed);
        if (v < 0) {
            SayTypedOutOfRange(L"长度", std::to_wstring(v).c_str(), L"0～2147483647");
            return false;
        }
        pieces[static_cast<std::size_t>(k)] = static_cast<std::uint32_t>(v);
        return true;
    }
    const int k = row - before;
    if (k < 0 || k >= static_cast<int>(pieces.size())) return false;
    // The number before the sign, and the signed one from the sign on.
    const std::int32_t a = TypedLength(typed.substr(0, sign));
    const std::int32_t b = TypedLength(typed.substr(sign));
    // Widened to 64 bits so that a large unsigned piece cannot equal a negative typed number.
    const std::int64_t piece = pieces[static_cast<std::size_t>(k)];
    // The number equal to the row's piece tells which end the other belongs to. On a piece of
    // 9000, "9000+150" sets the end to 150 and "150+9000" sets the start to 150. If both numbers
    // equal the piece, a free end wins. When neither matches, nothing changes and the edit is
    // refused.
    if (a == piece && endExtension == 0) {
        endExtension = b;
        return true;
    }
    if (b == piece && startExtension == 0) {
        startExtension = a;
        return true;
    }
    return false;
}

bool CZaoXing_SpJin::CanMergeWith(const CZaoXing_SpJin& other) const {
    if (barType.grade != other.barType.grade || barType.diameter != other.barType.diameter) return false;
    if (label != other.label) return false;
    // The first run stands for the whole bar, and a bar without runs counts as length 0.
    // Extensions and pieces are not compared.
    const double mine = runs.empty() ? 0 : NodeRunLength(runs.front().vertices);
    const double theirs = other.runs.empty() ? 0 : NodeRunLength(other.runs.front().vertices);
    return std::fabs(mine - theirs) < kMergeLengthTolerance;
}

void CZaoXing_SpJin::AppendRuns(const CZaoXing_SpJin& other) {
    // Appending at the back keeps an existing first run in place, so the pieces still describe it.
    // The other bar must not be this one, as insert does not allow a range from the vector itself.
    runs.insert(runs.end(), other.runs.begin(), other.runs.end());
}

std::int32_t CZaoXing_SpJin::LapLength() const {
    sys::Database* database = OpenDatabase();
    // Without an open database the query is made with floor 0.
    const std::uint64_t floor = database != nullptr ? database->CurrentFloorId() : 0;
    const std::int32_t la = QuerySlabLa(floor, barType.grade, barType.DiameterInt());
    // The product is truncated before it is rounded to the modulus. An La of 200 gives 280, which
    // the minimum then raises to 300.
    const std::int32_t lap = RoundToModulus(5, 2, static_cast<std::int32_t>(std::trunc(1.4 * la)));
    return lap < kShortestLap ? kShortestLap : lap;
}

void CZaoXing_SpJin::SplitIntoStockLengths() {
    std::int32_t unit = 5;
    const std::int32_t threshold = GetLengthRounding(&unit);
    const std::int32_t lap = LapLength();
    std::int32_t stock = GetStockBarLength(barType);
    if (stock <= 0) stock = 9000;
    pieces.clear();
    const double length = runs.empty() ? 0 : NodeRunLength(runs.front().vertices);
    // Written as a negation so that NaN is caught too. Such a length leaves the pieces empty, and
    // the bound keeps the later narrowing to 32 bits in range.
    if (!(length < 2.0e9)) return;
    std::int64_t total = static_cast<std::int64_t>(std::trunc(length));
    // A lap as long as the stock would never end; such a bar stays in one piece.
    if (lap < stock) {
        // With stock 9000 and lap 500, a length of 20000 leaves 11500, then 3000, giving pieces
        // 9000, 9000 and 3000. Their sum is 21000, the length plus two laps.
        while (total >= stock) {
            pieces.push_back(static_cast<std::uint32_t>(stock));
            total = total - stock + lap;
        }
    }
    // Just the last piece is rounded; the stock pieces before it keep the full stock length.
    if (total >= 0) pieces.push_back(static_cast<std::uint32_t>(RoundToModulus(unit, threshold, static_cast<std::int32_t>(total))));
}

} // namespace pellimor
