// beamyuanwei: an in-situ annotation item of a span at a support, a short text.
#pragma once

#include <string>

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace korvath {

class beamyuanwei {
public:
    static constexpr std::size_t kMaxText = 29;

    virtual ~beamyuanwei() = default;
    beamyuanwei() = default;
    beamyuanwei(const beamyuanwei&) = default;
    beamyuanwei& operator=(const beamyuanwei&) = default;

    virtual bool IsEmpty() const { return text_.empty(); }
    const std::wstring& Text() const { return text_; }
    // Cut to kMaxText characters.
    void SetText(std::wstring text);

    void Write(sys::WriteStream& stream) const;
    void Read(sys::ReadStream& stream);

    bool operator==(const beamyuanwei& other) const { return text_ == other.text_; }

private:
    std::wstring text_;
};

} // namespace korvath
