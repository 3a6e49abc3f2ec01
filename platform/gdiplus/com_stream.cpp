// Streams over memory: a growing buffer of their own, or a caller's global memory block.
#include "platform/gdiplus/com_stream.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <new>
#include <vector>

#include "platform/kernel/global_memory.h"

namespace {

// Streams never grow beyond this: image data of GDI+ is far smaller.
constexpr ULONGLONG kMaxStream = 1ull << 31;

// One position, pos_, is shared by Read, Write, Seek and CopyTo, and Size, Lock and Unlock hide
// which storage is behind it. Own storage grows on Write or SetSize, whereas a caller's block
// keeps its size and refuses anything beyond it. Only the reference count is atomic, so threads
// that share a stream must take turns. The destructor is private: the object has to live on the
// heap and end through Release.
class MemoryStream final : public IStream {
public:
    // Own storage.
    MemoryStream() = default;
    // Over a caller's block.
    MemoryStream(HGLOBAL block, bool freeOnRelease) : block_(block), freeOnRelease_(freeOnRelease) {}

    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID riid, void** ppv) override {
        if (!ppv)
            return E_POINTER;
        if (riid == IID_IUnknown || riid == IID_ISequentialStream || riid == IID_IStream) {
            *ppv = static_cast<IStream*>(this);
            AddRef();
            return S_OK;
        }
        *ppv = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is kept in a local because the object may be gone by the return.
        ULONG left = --refs_;
        if (left == 0)
            delete this;
        return left;
    }

    HRESULT STDMETHODCALLTYPE Read(void* pv, ULONG cb, ULONG* pcbRead) override {
        if (!pv && cb)
            return STG_E_INVALIDPOINTER;
        ULONGLONG size = Size();
        // The position may lie past the end after Seek or SetSize; testing that first keeps the
        // unsigned subtraction from wrapping. With size 10, position 8 and cb 5, two bytes are
        // copied and the result is S_FALSE.
        ULONG n = pos_ >= size ? 0 : static_cast<ULONG>(std::min<ULONGLONG>(cb, size - pos_));
        if (n) {
            const BYTE* data = Lock();
            if (!data)
                return E_FAIL;
            std::memcpy(pv, data + pos_, n);
            Unlock();
        }
        pos_ += n;
        if (pcbRead)
            *pcbRead = n;
        return n == cb ? S_OK : S_FALSE;
    }

    // Writes all of cb or nothing. The count is zeroed first so that each failure reports 0 bytes.
    HRESULT STDMETHODCALLTYPE Write(const void* pv, ULONG cb, ULONG* pcbWritten) override {
        if (pcbWritten)
            *pcbWritten = 0;
        if (!pv && cb)
            return STG_E_INVALIDPOINTER;
        if (cb == 0)
            return S_OK;
        // Added in 64 bits, so a large cb cannot wrap round and slip under the limit.
        ULONGLONG end = pos_ + cb;
        if (end > kMaxStream)
            return STG_E_MEDIUMFULL;
        if (block_) {
            // With a block of 100 bytes and the position at 90, writing 20 fails and leaves the
            // last 10 untouched.
            if (end > Size())
                return STG_E_MEDIUMFULL;
            BYTE* data = Lock();
            if (!data)
                return E_FAIL;
            std::memcpy(data + pos_, pv, cb);
            Unlock();
        } else {
            try {
                // resize zero-fills any gap left by seeking past the end: with size 4 and position
                // 10, writing 3 bytes gives size 13 with bytes 4 to 9 zero.
                if (end > own_.size())
                    own_.resize(static_cast<size_t>(end));
            } catch (const std::bad_alloc&) {
                return E_OUTOFMEMORY;
            }
            std::memcpy(own_.data() + pos_, pv, cb);
        }
        pos_ = end;
        if (pcbWritten)
            *pcbWritten = cb;
        return S_OK;
    }

    // May move past the end, up to kMaxStream, without growing the stream; only a later Write does
    // that. On failure pos_ is unchanged.
    HRESULT STDMETHODCALLTYPE Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* newPos) override {
        long long base;
        switch (origin) {
        case STREAM_SEEK_SET:
            base = 0;
            break;
        case STREAM_SEEK_CUR:
            base = static_cast<long long>(pos_);
            break;
        case STREAM_SEEK_END:
            base = static_cast<long long>(Size());
            break;
        default:
            return STG_E_INVALIDFUNCTION;
        }
        long long delta = move.QuadPart;
        // From the end of a 10-byte stream, a move of -12 gives -2 and is refused. The forward sum
        // is made unsigned, so a huge move cannot overflow a signed value.
        if ((delta < 0 && base + delta < 0) || (delta > 0 && static_cast<ULONGLONG>(base) + delta > kMaxStream))
            return STG_E_INVALIDFUNCTION;
        pos_ = static_cast<ULONGLONG>(base + delta);
        if (newPos)
            newPos->QuadPart = pos_;
        return S_OK;
    }

    // The position is left alone even if it now lies past the end; Read then returns 0 bytes. For
    // a caller's block this is only a check against its size.
    HRESULT STDMETHODCALLTYPE SetSize(ULARGE_INTEGER size) override {
        if (size.QuadPart > kMaxStream)
            return STG_E_MEDIUMFULL;
        if (block_)
            return size.QuadPart <= Size() ? S_OK : STG_E_MEDIUMFULL;
        try {
            own_.resize(static_cast<size_t>(size.QuadPart));
        } catch (const std::bad_alloc&) {
            return E_OUTOFMEMORY;
        }
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE CopyTo(IStream* target, ULARGE_INTEGER cb, ULARGE_INTEGER* pcbRead,
                                     ULARGE_INTEGER* pcbWritten) override {
        if (!target)
            return STG_E_INVALIDPOINTER;
        ULONGLONG size = Size();
        ULONGLONG n = pos_ >= size ? 0 : std::min(cb.QuadPart, size - pos_);
        ULONG written = 0;
        HRESULT hr = S_OK;
        if (n) {
            const BYTE* data = Lock();
            if (!data)
                return E_FAIL;
            // The bytes are copied out and the storage unlocked before the target is called,
            // because its Write may work on the same memory or make own_ reallocate.
            std::vector<BYTE> copy(data + pos_, data + pos_ + n);
            Unlock();
            hr = target->Write(copy.data(), static_cast<ULONG>(n), &written);
        }
        // The position moves by what was read, even if the target failed or took less; the two
        // counts let the caller tell.
        pos_ += n;
        if (pcbRead)
            pcbRead->QuadPart = n;
        if (pcbWritten)
            pcbWritten->QuadPart = written;
        return hr;
    }

    // Writes go straight to the memory, so there is nothing pending to commit.
    HRESULT STDMETHODCALLTYPE Commit(DWORD) override { return S_OK; }
    HRESULT STDMETHODCALLTYPE Revert() override { return S_OK; }
    HRESULT STDMETHODCALLTYPE LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override {
        return STG_E_INVALIDFUNCTION;
    }
    HRESULT STDMETHODCALLTYPE UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override {
        return STG_E_INVALIDFUNCTION;
    }

    // The flags are ignored. The name stays null, so the caller has no string to free.
    HRESULT STDMETHODCALLTYPE Stat(STATSTG* st, DWORD) override {
        if (!st)
            return STG_E_INVALIDPOINTER;
        *st = STATSTG{};
        st->type = STGTY_STREAM;
        st->cbSize.QuadPart = Size();
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE Clone(IStream** out) override {
        if (!out)
            return STG_E_INVALIDPOINTER;
        *out = nullptr;
        return E_NOTIMPL;
    }

private:
    // The block is freed only if the creator asked for it; otherwise it stays with the caller.
    ~MemoryStream() override {
        if (block_ && freeOnRelease_)
            GlobalFree(block_);
    }

    ULONGLONG Size() const { return block_ ? GlobalSize(block_) : own_.size(); }
    // Pair each successful call with Unlock. An empty own_ may give a null pointer, which is why
    // Read and CopyTo lock only when there are bytes to move.
    BYTE* Lock() { return block_ ? static_cast<BYTE*>(GlobalLock(block_)) : own_.data(); }
    void Unlock() {
        if (block_)
            GlobalUnlock(block_);
    }

    // Starts at 1 for the creator, so the functions below hand the stream out without an AddRef.
    std::atomic<ULONG> refs_{1};
    HGLOBAL block_ = nullptr;
    bool freeOnRelease_ = false;
    std::vector<BYTE> own_;
    ULONGLONG pos_ = 0;
};

} // namespace

extern "C" {

PLATFORM_API HRESULT WINAPI CreateStreamOnHGlobal(HGLOBAL hGlobal, BOOL fDeleteOnRelease, IStream** ppstm) {
    if (!ppstm)
        return E_INVALIDARG;
    *ppstm = nullptr;
    if (hGlobal) {
        // A trial lock rejects a bad handle before a stream is built on it. On any failure the
        // block is not freed and remains the caller's, whatever fDeleteOnRelease says.
        if (!GlobalLock(hGlobal))
            return E_INVALIDARG;
        GlobalUnlock(hGlobal);
    }
    MemoryStream* s = hGlobal ? new (std::nothrow) MemoryStream(hGlobal, fDeleteOnRelease != FALSE)
                              : new (std::nothrow) MemoryStream();
    if (!s)
        return E_OUTOFMEMORY;
    *ppstm = s;
    return S_OK;
}

// Copies the initial bytes, so the caller's buffer is not needed afterwards. A null or empty
// buffer gives an empty stream.
PLATFORM_API IStream* WINAPI SHCreateMemStream(const BYTE* pInit, UINT cbInit) {
    MemoryStream* s = new (std::nothrow) MemoryStream();
    if (!s)
        return nullptr;
    if (pInit && cbInit) {
        ULONG written = 0;
        if (s->Write(pInit, cbInit, &written) != S_OK) {
            // Drops the only reference, which deletes the half-made stream.
            s->Release();
            return nullptr;
        }
        LARGE_INTEGER zero{};
        // Write left the position at the end; without the rewind the first Read would return
        // nothing.
        s->Seek(zero, STREAM_SEEK_SET, nullptr);
    }
    return s;
}

} // extern "C"
