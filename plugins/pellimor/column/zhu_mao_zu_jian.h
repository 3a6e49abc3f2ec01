// CZhuMao_ZuJian: the column-cap component every column holds by value. The column has a
// cap exactly when the component names it as owner.
//
// STUB: the cap itself (its shape, bars, stream form, drawing and editing form) comes with
// the column caps. Until then nothing gives a column a cap: the component only knows its
// owner, compares equal when both have or lack an owner, and refuses to read a stored cap
// ("err"), since its form is not known here and the column record could not go on after it.
#pragma once

#include <cstdint>
#include <vector>

namespace sys {
class ReadStream;
class Transaction;
class WorldDraw;
class WriteStream;
} // namespace sys

namespace pellimor {

class CZhuGouJian;

class CZhuMao_ZuJian {
public:
    CZhuGouJian* Owner() const { return owner_; }
    void SetOwner(CZhuGouJian* owner) { owner_ = owner; }
    bool Equals(const CZhuMao_ZuJian& other) const { return (owner_ != nullptr) == (other.owner_ != nullptr); }
    void Write(sys::WriteStream& stream) const;
    void Read(sys::ReadStream& stream, CZhuGouJian* owner);
    // Marks the cap's bars erased through the transaction and empties their list.
    void ClearBars(sys::Transaction* transaction);
    const std::vector<std::uint64_t>& BarIds() const { return barIds_; }
    // STUB (the column caps): the cap's drawing and its levels; nothing to draw and no depth
    // while no cap has a shape.
    void Draw(sys::WorldDraw*) const {}
    std::int32_t TopLevel() const { return 0; }
    std::int32_t BottomLevel() const { return 0; }

private:
    CZhuGouJian* owner_ = nullptr;
    std::vector<std::uint64_t> barIds_;
};

} // namespace pellimor
