// The entity clipboard: copying entities to the clipboard in the format "QUARNEL.EntityData"
// and pasting them onto the current floor.
//
// The record (one global memory block, little-endian), in the same class-table-and-records
// frame as the model file:
//
//   bytes  field
//   1      1 when a base point follows, 0 when none
//   24     only after a 1: the base point, three doubles x, y, z
//   4      int32 L: 4 + the byte length of the class entries
//   4      int32 K: the number of class entries
//   var    K class entries {uint16 index, var-uint count, 8-bit class text} (class_table.h)
//   4      int32 N: the number of object records
//   var    N records, each an int32 length R and R bytes: the int64 handle of the copied
//          object (not used by a paste), the uint16 class index, the object's own record
//
// Each object is recorded once, in the order in which the copy met it. A paste keeps that
// order. The reader expects anything: data from another program that is truncated, whose
// counts or lengths run past the block, or whose class texts are too long ends the paste
// with "err" before anything is added.
#include "tolvek/sys/document/command/entity_clipboard.h"

#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "platform/windows.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/object_kinds.h"
#include "tolvek/sys/db/transaction_scope.h"
#include "tolvek/sys/document/command/can_entity_clipboard.h"
#include "tolvek/sys/document/command/command_context.h"
#include "tolvek/sys/document/command/entity_copies.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/document/jig/draw_jig.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace sys {

namespace {

// The record's bytes before its class entries: the length word and the class count.
constexpr std::uint32_t kLengthWordBytes = 4;
// The smallest object record: its length word.
constexpr std::uint32_t kMinRecordBytes = 4;

std::uint32_t Remaining(const MemoryStream& s) {
    return s.Size() - s.Tell();
}

std::wstring WideClassName(const Entity& entity) {
    const char* name = entity.ClassName();
    std::wstring wide;
    for (const char* p = name ? name : ""; *p; ++p)
        wide.push_back(static_cast<wchar_t>(static_cast<unsigned char>(*p)));
    return wide;
}

// The clipboard's block of the format, copied into data (UI thread: the clipboard is the
// view's). Nothing when the clipboard cannot be opened or does not offer the format.
struct ClipboardRead {
    FileStream* data;
};

LRESULT ReadClipboardOnView(LPARAM argument) {
    FileStream& data = *reinterpret_cast<ClipboardRead*>(argument)->data;
    if (!OpenClipboard(nullptr)) return 0;
    if (HANDLE block = GetClipboardData(DocumentA::EntityClipboardFormat())) {
        const SIZE_T size = GlobalSize(block);
        if (size > 0 && size < std::numeric_limits<std::uint32_t>::max()) {
            if (const void* bytes = GlobalLock(block)) {
                data.MemoryStream::Write(bytes, static_cast<std::uint32_t>(size));
                GlobalUnlock(block);
            }
        }
    }
    CloseClipboard();
    return 0;
}

} // namespace

// ---- the record

void CollectClipboardEntity(ClipboardCopyState& state, Entity* entity) {
    if (!entity || state.recorded.count(entity)) return;
    std::uint16_t index = 0;
    try {
        index = state.classes.IndexOf(entity->GetClassDesc(), state.classTable);
    } catch (...) {
        return; // a class that a class table cannot name
    }
    if (index == 0) return;
    state.recorded.insert(entity);
    state.objects.emplace_back(entity, index);
}

int WriteEntityClipboardRecord(ClipboardCopyState& state, const Point3d* base, MemoryStream& out,
                               const std::function<void(const Entity&)>& failed) {
    out.Clear();
    out.WriteByte(base ? 1 : 0);
    if (base) {
        out.WriteDouble(base->x);
        out.WriteDouble(base->y);
        out.WriteDouble(base->z);
    }
    out.WriteInt32(static_cast<std::int32_t>(state.classTable.Size() + kLengthWordBytes));
    out.WriteInt32(state.classes.Count());
    out.Append(state.classTable);
    const std::uint32_t countAt = out.Tell();
    out.WriteInt32(static_cast<std::int32_t>(state.objects.size()));

    std::int32_t written = 0;
    FileStream record;
    for (const auto& [entity, index] : state.objects) {
        record.Clear();
        try {
            record.WriteInt64(static_cast<std::int64_t>(entity->Handle()));
            record.WriteUInt16(index);
            entity->Write(&record);
        } catch (...) {
            if (failed) failed(*entity);
            continue;
        }
        out.WriteInt32(static_cast<std::int32_t>(record.Size()));
        out.Append(record);
        ++written;
    }
    if (written != static_cast<std::int32_t>(state.objects.size())) {
        const std::uint32_t end = out.Tell();
        out.Seek(countAt);
        out.WriteInt32(written);
        out.Seek(end);
    }
    return written;
}

void ReadEntityClipboardRecord(MemoryStream& in, ClipboardContent& out) {
    ClipboardContent read;
    in.Seek(0);
    read.hasBase = in.ReadByte() == 1;
    if (read.hasBase) {
        read.base.x = in.ReadDouble();
        read.base.y = in.ReadDouble();
        read.base.z = in.ReadDouble();
    }
    const std::uint32_t lengthAt = in.Tell();
    const std::int32_t length = in.ReadInt32();
    const std::int32_t classCount = in.ReadInt32();
    if (length < static_cast<std::int32_t>(kLengthWordBytes) ||
        static_cast<std::uint64_t>(lengthAt) + kLengthWordBytes + static_cast<std::uint64_t>(length) >
            in.Size())
        throw "err";
    ClassIndexTable classes;
    ReadClassTable(in, classCount, classes);
    in.Seek(lengthAt + kLengthWordBytes + static_cast<std::uint32_t>(length));

    const std::int32_t count = in.ReadInt32();
    if (count < 0 || static_cast<std::uint32_t>(count) > Remaining(in) / kMinRecordBytes) throw "err";
    for (std::int32_t i = 0; i < count; ++i) {
        const std::int32_t size = in.ReadInt32();
        if (size < 0 || static_cast<std::uint32_t>(size) > Remaining(in)) throw "err";
        FileStream view;
        in.ReadSubStream(view, static_cast<std::uint32_t>(size));
        view.ReadInt64(); // the handle in the copied database
        std::unique_ptr<HandledObject> object = CreateObjectOfClass(classes, view.ReadUInt16());
        if (!object) continue;
        object->Read(&view);
        // Only entities can be placed on a floor.
        if (!IsEntityObject(object.get())) continue;
        read.entities.emplace_back(static_cast<Entity*>(object.release()));
    }
    out = std::move(read);
}

// ---- copy (UI thread)

void DocumentA::CopyToClipboard() {
    if (!database_ || database_->CurrentFloorId() == 0) return;
    auto* source = static_cast<CanEntityClipboard*>(copySource_);
    if (selection_.empty() && !source) return;
    {
        // The selection is read as it is stored: not while a command works on the model. A
        // copy source needs no lock: its entities are the running command's own (or its
        // transaction's copies), and while the source is set that command is inside the
        // prompt of its preview, which cannot end while this thread is busy here.
        ModelHold hold;
        if (!source) {
            hold = TryLockModelForView();
            if (!hold.Owns()) return;
        }

        ClipboardCopyState state;
        Point3d base;
        if (source) {
            for (Entity* entity : source->Entities(state))
                CollectClipboardEntity(state, entity);
            base = source->BasePoint();
        } else {
            for (std::uint64_t handle : selection_)
                CollectClipboardEntity(state, AsEntity(database_->GetObject(handle)));
        }

        FileStream record;
        const int written =
            WriteEntityClipboardRecord(state, source ? &base : nullptr, record, [this](const Entity& entity) {
                const std::wstring text = L"写入对象 " + WideClassName(entity) + L" 时出错！";
                MessageBoxW(view_, text.c_str(), L"保存文件", MB_OK);
            });
        if (written > 0 && OpenClipboard(nullptr)) {
            EmptyClipboard();
            bool handedOver = false;
            if (HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, record.Size())) {
                if (void* bytes = GlobalLock(block)) {
                    std::memcpy(bytes, record.Data(), record.Size());
                    GlobalUnlock(block);
                    handedOver = SetClipboardData(EntityClipboardFormat(), block) != nullptr;
                }
                if (!handedOver) GlobalFree(block);
            }
            if (handedOver) {
                grips_.Clear();
                Redraw();
                if (Application* app = AppInstance()) app->ShowPrompt(L"数据已复制！");
            }
            CloseClipboard();
        }
    }
    // The copy or move whose preview offered the entities ends its prompt.
    if (source) SetTool(nullptr);
}

// ---- paste (command thread)

void DocumentA::PasteEntity() {
    // The preview of the pasted entities: moved by cursor - base point. Without base points
    // of its own, so no rubber line is drawn.
    class EntityDrawJig final : public DrawJig {
    public:
        EntityDrawJig(const Point3d& base, const std::vector<std::unique_ptr<Entity>>& entities)
            : base_(base), entities_(entities) {}
        void Draw(const JigCursor& cursor, WorldDraw* draw) override {
            if (!draw) return;
            draw->PushMatrix();
            draw->Translate(cursor.point.x - base_.x, cursor.point.y - base_.y, cursor.point.z - base_.z);
            for (const auto& entity : entities_)
                entity->WorldDraw(draw, 0);
            draw->PopMatrix();
        }

    private:
        Point3d base_;
        const std::vector<std::unique_ptr<Entity>>& entities_;
    };

    CommandContext c;
    if (!c.Valid()) return;
    Editor& editor = c.Editor();
    FileStream data;
    ClipboardRead request{&data};
    editor.RunOnUiThread(&ReadClipboardOnView, reinterpret_cast<LPARAM>(&request));
    if (data.Size() == 0) return;

    // A malformed record throws out of here before anything is added; the command thread
    // shows the failure on the prompt line.
    ClipboardContent content;
    ReadEntityClipboardRecord(data, content);
    if (content.entities.empty()) return;
    const std::uint64_t floor = c.Database().CurrentFloorId();
    Bound3d bounds;
    for (const auto& entity : content.entities) {
        entity->SetBlockHandle(floor);
        Bound3d extent;
        editor.MeasureEntity(extent, entity.get());
        if (!extent.IsEmpty()) bounds.ExtendBox(extent);
        ForgetBars(*entity);
    }
    // Without a stored base point the entities are placed by the lower-left corner of what
    // they draw (the origin when they draw nothing).
    Point3d base = content.base;
    if (!content.hasBase) base = bounds.IsEmpty() ? Point3d() : bounds.Corner(0);

    editor.SetStandardView(0);
    EntityDrawJig jig(base, content.entities);
    PromptPointResult placed;
    editor.GetPoint(placed, L"指定插入点", &jig);
    if (placed.Status() != 1) return;
    Point3d at;
    placed.GetPoint(at);
    const Point3d d = at.Subtract(base);
    const Matrix44 move = Matrix44::Translation(d.x, d.y, d.z);
    std::vector<std::uint64_t> added;
    {
        TransactionScope transaction(c.Database());
        InBlockTable* open = c.OpenCurrentFloor(*transaction.Get());
        for (const auto& entity : content.entities) {
            entity->TransformBy(move);
            added.push_back(c.AddToFloor(*transaction.Get(), *open, *entity));
        }
        transaction.Commit();
    }
    // As a copy does: what was pasted hears of it as stored, so that a member that cuts or is
    // cut by its neighbours does so at once.
    const std::uint32_t stamp = EditStamp();
    for (std::uint64_t handle : added)
        if (auto* entity = dynamic_cast<Entity*>(c.Database().Lookup(handle)))
            entity->OnEditEvent(Entity::kEventCreated, stamp);
}

} // namespace sys
