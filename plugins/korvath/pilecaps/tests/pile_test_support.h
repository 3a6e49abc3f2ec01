// What the pile-cap tests share: a transaction that keeps a copy of every entity a
// calculation appends (in the fake database, so that the caps find their bars again), the
// bytes of a record, and reading a record back.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"
#include "tolvek/sys/stream/file_stream.h"

namespace korvath::testing {

// The bar ids a member hands over when asked for its bars.
class IdList final : public sys::HandledTableOnlyAdd {
public:
    std::vector<std::uint64_t> ids;
    void AddRebar(sys::ZrRebarBase*) override {}
    void AddRebarId(std::uint64_t id) override { ids.push_back(id); }
};

class KeepingTransaction final : public sys::Transaction {
public:
    explicit KeepingTransaction(HostFixture& host) : host_(host) {}

    sys::HandledObject* GetObject(std::uint64_t handle, bool forWrite) override
    {
        return host_.database.GetObject(handle, forWrite);
    }
    std::uint64_t AddObject(sys::HandledObject* object) override
    {
        if (object == nullptr) return 0;
        std::unique_ptr<sys::HandledObject> copy(object->Clone(nullptr));
        const std::uint64_t id = host_.database.AddObject(copy.get());
        object->SetHandle(id);
        kept.push_back(std::move(copy));
        return id;
    }
    void Commit() override {}

    // The kept entities of the class, in the order they were added.
    template <class T> std::vector<const T*> Of() const
    {
        std::vector<const T*> out;
        for (const auto& object : kept)
            if (auto* t = dynamic_cast<const T*>(object.get())) out.push_back(t);
        return out;
    }

    std::vector<std::unique_ptr<sys::HandledObject>> kept;

private:
    HostFixture& host_;
};

using Bytes = std::vector<std::uint8_t>;

template <class T> Bytes Written(const T& object)
{
    sys::FileStream s;
    object.Write(&s);
    return Bytes(s.Data(), s.Data() + s.Size());
}

template <class T> void ReadInto(const Bytes& bytes, T* object)
{
    sys::FileStream s;
    s.Write(bytes.data(), static_cast<int>(bytes.size()));
    s.Seek(0);
    object->Read(&s);
}

} // namespace korvath::testing
