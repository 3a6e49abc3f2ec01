// beamyuanwei_bottom: the bottom-middle in-situ annotation of a span, a text and the span's
// own notation, whose empty members stand for the beam's.
#pragma once

#include "plugins/korvath/beam_model/beamyuanwei.h"
#include "plugins/korvath/beam_model/span_notation_block.h"

namespace korvath {

class beamyuanwei_bottom : public beamyuanwei {
public:
    const SpanNotationBlock& Notation() const { return notation_; }
    SpanNotationBlock& Notation() { return notation_; }

    // A leading 0 byte, the text, then the notation.
    void Write(sys::WriteStream& stream) const;
    void Read(sys::ReadStream& stream);

    bool operator==(const beamyuanwei_bottom& other) const
    {
        return beamyuanwei::operator==(other) && notation_ == other.notation_;
    }

private:
    SpanNotationBlock notation_;
};

} // namespace korvath
