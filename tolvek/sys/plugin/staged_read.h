// ReadStaged: a member's stored record read over it through a copy, so that a record that ends
// early or is refused (the reader throws) leaves the member as it was rather than half
// overwritten.
#pragma once

namespace sys {

class ReadStream;

// T's Clone copies every field the record holds; readRecord reads the record from its version
// byte on and throws on a record it refuses.
template <class T> void ReadStaged(T& self, ReadStream& stream, void (T::*readRecord)(ReadStream&)) {
    T staged;
    self.Clone(&staged);
    (staged.*readRecord)(stream);
    staged.Clone(&self);
}

} // namespace sys
