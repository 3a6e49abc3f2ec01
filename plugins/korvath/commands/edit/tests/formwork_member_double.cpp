/*
 * Answers the formwork requests of the edit commands from plain test data and keeps a record of
 * the edits asked for. GetProperty is the meeting point: outline queries are filled from the spans
 * and return at once, while edit requests are copied into a list shared by all members and leave
 * the spans as they are. Write and Read carry the same data through the database's streams and
 * must stay in step.
 */
#include "plugins/korvath/commands/edit/tests/formwork_member_double.h"

#include <new>

#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace korvath::testing {

// The class name is what commands match on, and the ZrRebarOwner parent lets the member pass their
// kind test, after which its lock is read.
const sys::ClassDescriptor FormworkMemberDouble::ClassDesc = {"ZrdMBFouces", &sys::ZrRebarOwner::ClassDesc,
                                                               &FormworkMemberDouble::Create};

sys::HandledObject* FormworkMemberDouble::Create() { return new (std::nothrow) FormworkMemberDouble(); }

std::vector<FormworkRequestRecord>& FormworkMemberDouble::Requests()
{
    // One list for the whole process: records stay from test to test until a test clears it.
    static std::vector<FormworkRequestRecord> requests;
    return requests;
}

void FormworkMemberDouble::Write(sys::WriteStream* stream) const
{
    // Read takes the fields in exactly this order, each count ahead of its items; a field added
    // here must be added there at the same place. The lock and the join answer are written too, so
    // a member rebuilt from the stream behaves as before.
    stream->WriteUInt32(ColorLayerWord());
    stream->WriteByte(locked ? 1 : 0);
    stream->WriteByte(joinErases ? 1 : 0);
    stream->WriteInt32(static_cast<std::int32_t>(spans.size()));
    for (const FormworkOutline& span : spans) {
        stream->WriteInt32(span.width);
        stream->WriteInt32(static_cast<std::int32_t>(span.points.size()));
        for (const sys::Point2d& p : span.points) stream->WritePoint2d(p);
    }
}

void FormworkMemberDouble::Read(sys::ReadStream* stream)
{
    SetColorLayerWord(stream->ReadUInt32());
    locked = stream->ReadByte() != 0;
    joinErases = stream->ReadByte() != 0;
    // Resizing to the stored count first also drops surplus spans when an existing member is read
    // over.
    spans.resize(static_cast<std::size_t>(stream->ReadInt32()));
    for (FormworkOutline& span : spans) {
        span.width = stream->ReadInt32();
        span.points.resize(static_cast<std::size_t>(stream->ReadInt32()));
        for (sys::Point2d& p : span.points) p = stream->ReadPoint2d();
    }
}

// What out points to depends on the key: a place for the answer in the queries, the request itself
// in the edits.
bool FormworkMemberDouble::GetProperty(int key, void* out) const
{
    FormworkRequestRecord record;
    record.key = key;
    record.member = Handle();
    switch (key) {
    case 2: {
        sys::Bound2d box;
        for (const FormworkOutline& span : spans) {
            for (const sys::Point2d& p : span.points) box.Extend(p);
            // The points lie on the centre line, so the box is widened by the span width to take
            // in the sides.
            if (!box.IsEmpty()) box = box.Inflate(span.width, span.width);
        }
        *static_cast<sys::Bound2d*>(out) = box;
        return true;
    }
    case kFormworkOutlines: *static_cast<std::vector<FormworkOutline>*>(out) = spans; return true;
    case kFormworkSpanPolygons: {
        // Straight two-point spans: the rectangle around each.
        auto* polygons = static_cast<std::vector<std::vector<sys::Point2d>>*>(out);
        for (const FormworkOutline& span : spans) {
            // Needs at least one point in the span, and two distinct ones for a direction.
            const sys::Point2d a = span.points.front();
            const sys::Point2d b = span.points.back();
            const sys::Point2d u = b.Subtract(a).Normalized();
            // The left normal at half the width. From (0,0) to (3000,0) with width 300, n is
            // (0,150) and the corners are (0,150), (3000,150), (3000,-150) and (0,-150).
            const sys::Point2d n = sys::Point2d(-u.y, u.x).Multiply(span.width / 2.0);
            polygons->push_back({a.Add(n), b.Add(n), b.Subtract(n), a.Subtract(n)});
        }
        return true;
    }
    case kFormworkToggleArc: record.start = *static_cast<sys::Point2d*>(out); break;
    case kFormworkAlignEdge: {
        const auto* pair = static_cast<FormworkEdgePair*>(out);
        // Of the edge and the target line just the first point each is kept, as start and end.
        record.start = {pair->edge[0].x, pair->edge[0].y};
        record.end = {pair->line[0].x, pair->line[0].y};
        break;
    }
    case kFormworkAlignEnds:
        for (sys::HandledObject* member : *static_cast<std::vector<sys::HandledObject*>*>(out))
            record.members.push_back(member->Handle());
        break;
    case kFormworkBreak: {
        const auto* request = static_cast<FormworkBreakRequest*>(out);
        // Reduced to a flag, because the transaction may be over when the test looks at the
        // record.
        record.hadTransaction = request->transaction != nullptr;
        record.span = request->span;
        record.kind = request->kind;
        record.start = request->start;
        record.end = request->end;
        break;
    }
    case kFormworkJoin: {
        auto* request = static_cast<FormworkJoinRequest*>(out);
        record.other = request->other != nullptr ? request->other->Handle() : 0;
        record.first = request->first;
        record.second = request->second;
        // The answer goes back through the request. Joining two spans of the same member leaves
        // erase alone, as that member must survive.
        if (joinErases && request->other != this) request->erase = 1;
        break;
    }
    default: return sys::ZrRebarOwner::GetProperty(key, out);
    }
    // Reached by the edit requests alone; queries and keys passed to the base class have returned
    // and leave no record.
    Requests().push_back(record);
    return true;
}

} // namespace korvath::testing
