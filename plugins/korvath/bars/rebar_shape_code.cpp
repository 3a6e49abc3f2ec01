// RebarShapeCode: reading, changing, measuring, comparing, sketching and storing an end
// code. The standard ends are in rebar_shape_code_ends.cpp, the point paths in
// rebar_shape_code_paths.cpp.
#include "plugins/korvath/bars/rebar_shape_code.h"

#include <cstdlib>

#include "plugins/korvath/bars/rebar_shape_word.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath {

namespace {

// The raw field, 0..7, neither clamped nor adjusted for symbol ends as SegmentCount is. Header 58
// is 7 * 8 + 2, so its count is 2 and its kind 7.
int CountField(std::int16_t header) { return header & 7; }

// The project's bend adjustment (a factor of the diameter) for a turn of this magnitude;
// 0 while no project is open.
float BendAdjustment(int magnitude)
{
    sys::Application* app = sys::AppInstance();
    if (!app) return 0.0f;
    sys::Document* document = app->GetDocument();
    if (!document) return 0.0f;
    // Starts at 0 so that a query that writes nothing adds no adjustment.
    float value = 0.0f;
    document->Query(14, &value, magnitude);
    return value;
}

} // namespace

// A zero header already makes the code empty; the words are zeroed too because SetSegment reads
// the old length and turn back from them.
void RebarShapeCode::Clear()
{
    header = 0;
    for (std::int32_t& w : words) w = 0;
}

int RebarShapeCode::SegmentCount() const
{
    if (IsSymbolEnd()) return 0;
    const int n = CountField(header);
    // A count field of 6 or 7 would reach past the five words.
    return n > kMaxSegments ? kMaxSegments : n;
}

int RebarShapeCode::DrawnSegmentCount() const { return IsHook() ? 2 : SegmentCount(); }

bool RebarShapeCode::IsSymbolEnd() const
{
    // The kind alone does not decide: header 41 is kind 5 with count 1, a symbol, while header 42
    // is kind 5 with count 2, a real two-segment end.
    if (CountField(header) != 1) return false;
    const int k = Kind();
    return k == 4 || k == 5 || k == 6 || k == 7 || k == 9;
}

bool RebarShapeCode::IsHook() const
{
    if (CountField(header) != 1) return false;
    const int k = Kind();
    // Header 145, the standard hook, is 18 * 8 + 1. It stores a single word, but AppendSymbolPath
    // draws a tick and a slanted stroke from it, hence the two in DrawnSegmentCount.
    if (k != 18 && k != 3) return false;
    int turn = 0;
    WordTurn(words[0], &turn);
    return turn == 180 || turn == 135;
}

void RebarShapeCode::SegmentLength(int i, int* out) const
{
    *out = 0;
    if (i >= 0 && i < SegmentCount()) WordLength(words[i], out);
}

int RebarShapeCode::SegmentTurn(int i) const
{
    int turn = 0;
    if (i >= 0 && i < SegmentCount()) WordTurn(words[i], &turn);
    return turn;
}

bool RebarShapeCode::Lengths(std::vector<int>& out) const
{
    const int n = SegmentCount();
    if (n == 0) return false;
    for (int i = 0; i < n; ++i) {
        int length = 0;
        WordLength(words[i], &length);
        out.push_back(length);
    }
    return true;
}

// The header is untouched, so the segment count does not change. With 300 mm at +90 stored, (0, 0,
// -45) gives 300 mm at -45, and the same call again gives +45.
void RebarShapeCode::SetSegment(int i, int length, int turn)
{
    int t = 0;
    int l = 0;
    WordTurn(words[i], &t);
    WordLength(words[i], &l);
    // A stored turn of 0 counts as the negative sense, so on a cleared word a turn of 90 is stored
    // as -90 and a turn of -90 as +90.
    bool positive = t > 0;
    if ((turn == -180 && length < 0) || (turn != -180 && turn != 360 && turn < 0)) positive = !positive;
    if (turn != -180 && turn != 360) t = turn;
    if (length != 0) l = length;
    words[i] = MakeShapeWord(std::llabs(static_cast<long long>(l)), positive, std::llabs(static_cast<long long>(t)));
}

void RebarShapeCode::SetSingleSegment(int length, int turn)
{
    header = 1;
    words[0] = MakeShapeWord(length, turn < 0, std::llabs(static_cast<long long>(turn)));
}

void RebarShapeCode::SetBend(const int lengths[2], int type)
{
    if (type == 1) {
        header = 9;
        words[0] = MakeShapeWord(lengths[0], true, 90);
    } else if (type == 2) {
        // 7 * 8 + 2. The count of 2 keeps kind 7 from being taken for a symbol end.
        header = 58;
        words[0] = MakeShapeWord(lengths[0], true, 90);
        words[1] = MakeShapeWord(lengths[1], false, 90);
    }
}

void RebarShapeCode::Length(int diameter, int* out) const
{
    *out = 0;
    // The factors are summed first and converted to whole mm once. Two bends of factor 0.3 at
    // diameter 25 add 15 mm, where truncating each would add 14.
    float adjustment = 0.0f;
    const int n = SegmentCount();
    for (int i = 0; i < n; ++i) {
        int length = 0;
        WordLength(words[i], &length);
        // A segment without length adds no bend adjustment either.
        if (length == 0) continue;
        // The low byte is the magnitude without the sense, so left and right bends are adjusted
        // alike.
        adjustment += BendAdjustment(words[i] & 0xFF);
        *out += length;
    }
    *out += TruncateToInt(adjustment * static_cast<float>(diameter));
}

bool RebarShapeCode::NotEqual(const RebarShapeCode& other) const
{
    if (header != other.header) return true;
    // Equal headers imply equal counts, so one count serves both codes. Words beyond it may hold
    // leftovers and are not compared.
    const int n = SegmentCount();
    for (int i = 0; i < n; ++i)
        if (words[i] != other.words[i]) return true;
    return false;
}

// Kinds play no part here. Lengths must agree exactly, while turn magnitudes may differ by 2
// degrees: 300 mm at +90 against 300 mm at -89 gives 2, the mirror image.
int RebarShapeCode::CompareSingle(const RebarShapeCode& a, const RebarShapeCode& b)
{
    const int na = a.SegmentCount();
    const int nb = b.SegmentCount();
    if (na == 1 && nb == 1) {
        int la = 0, lb = 0;
        WordLength(a.words[0], &la);
        WordLength(b.words[0], &lb);
        if (la != lb) return -1;
        if (std::abs((a.words[0] & 0xFF) - (b.words[0] & 0xFF)) > 2) return -1;
        return (a.words[0] & kPositiveTurn) != (b.words[0] & kPositiveTurn) ? 2 : 1;
    }
    return na == 0 && nb == 0 ? 1 : 0;
}

bool RebarShapeCode::Matches(const RebarShapeCode& a, const RebarShapeCode& b)
{
    if (a.IsSymbolEnd() && b.IsSymbolEnd()) return a.Kind() == b.Kind();
    const int n = a.SegmentCount();
    if (n != b.SegmentCount()) return false;
    // Signed turns are compared, so +90 and -90 differ by 180 and do not match. Kinds are not
    // compared once there are segments.
    for (int i = 0; i < n; ++i) {
        int la = 0, lb = 0, ta = 0, tb = 0;
        WordLength(a.words[i], &la);
        WordLength(b.words[i], &lb);
        WordTurn(a.words[i], &ta);
        WordTurn(b.words[i], &tb);
        if (std::llabs(static_cast<long long>(la) - lb) > 1) return false;
        if (std::abs(ta - tb) > 2) return false;
    }
    return true;
}

// The caller provides room for up to five more vertices and passes the same index on for the next
// end.
void RebarShapeCode::AppendSketch(bool mirrored, RebarSketchVertex* vertices, int* vertexIndex, int* symbol) const
{
    *symbol = Kind();
    const int n = SegmentCount();
    // The end that opens the sketch is listed from its far end inward.
    const bool reversed = *vertexIndex == 0;
    int lastTurn = 0;
    for (int k = 0; k < n; ++k) {
        const int i = reversed ? n - 1 - k : k;
        int length = 0;
        WordLength(words[i], &length);
        // Skipped segments take no vertex and leave lastTurn alone, so it ends as the turn of the
        // last segment listed.
        if (length == 0) continue;
        vertices[*vertexIndex].length = std::llabs(static_cast<long long>(length));
        ++*vertexIndex;
        WordTurn(words[i], &lastTurn);
    }
    if (*symbol == 0 && n == 1) *symbol = 1;
    // Mirroring and a negative turn each swap symbols 1 and 2, and together they cancel out. In
    // the other branch, a mirrored crank with header 58 and a first turn of +90 goes from 7 to 8;
    // symbol ends report a turn of 0 and stay as they are.
    if (n == 1 && *symbol == 1) {
        *symbol = mirrored != (lastTurn < 0) ? 2 : 1;
    } else if (mirrored && (*symbol == 5 || *symbol == 7 || *symbol == 11) && SegmentTurn(0) > 0) {
        *symbol += 1;
    }
}

void RebarShapeCode::Write(sys::WriteStream* stream) const
{
    stream->WriteInt16(header);
    const int n = SegmentCount();
    // The header goes first because Read derives the number of words from it.
    for (int i = 0; i < n; ++i) stream->WriteInt32(words[i]);
}

void RebarShapeCode::Read(sys::ReadStream* stream)
{
    header = stream->ReadInt16();
    // The raw field is tested, as SegmentCount would clamp 6 or 7 to five and hide the bad header.
    if (CountField(header) > kMaxSegments) {
        // No writer makes such a header; the record around it cannot be trusted either.
        Clear();
        throw "err";
    }
    const int n = SegmentCount();
    for (int i = 0; i < n; ++i) words[i] = stream->ReadInt32();
}

// 300 mm at +90 is stored as 300 * 512 + 256 + 90 = 153946, and shifting right by 9 gives 300
// again. The shift keeps the sign, so negative lengths survive.
void RebarShapeCode::WordLength(int word, int* out) { *out = word >> 9; }

void RebarShapeCode::WordTurn(int word, int* out)
{
    *out = word & 0xFF;
    // A clear bit 8 means a negative turn; a magnitude of 0 reads as 0 either way.
    if ((word & kPositiveTurn) == 0) *out = -*out;
}

} // namespace korvath
