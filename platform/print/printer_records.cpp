// Packing printer descriptions into the caller's buffer.
#include "platform/print/printer_records.h"

#include <cstring>
#include <string>

#include "platform/print/winspool.h"

namespace platform::print {

namespace {

// Lays printer records out in one buffer, with pointers from the fixed-size records into the
// device modes and texts behind them. Walk serves both passes: PackedSize runs it with a null
// buffer to count, and Pack runs it again to write, so both go through the same fields and the
// sizes agree. For that the records, their printers and the level must stay the same between the
// two calls.
constexpr std::size_t Align(std::size_t n, std::size_t to) {
    return (n + to - 1) / to * to;
}

// Where each part of a packed buffer goes; with a null buffer only the sizes are counted.
class Packer {
public:
    // Both start offsets are fixed up front, so the number of device modes must be known here.
    // Align rounds up: 10 with an alignment of 8 gives 16. Offsets count from the start of the
    // buffer, which must itself be aligned for the records and for DEVMODEW.
    Packer(BYTE* buffer, std::size_t recordBytes, std::size_t devModes)
        : buffer_(buffer), modes_(Align(recordBytes, alignof(DEVMODEW))),
          texts_(Align(modes_ + devModes * sizeof(DEVMODEW), alignof(wchar_t))) {}

    // Moves on by a whole DEVMODEW in either pass. More calls than the constructor's devModes
    // would run into the texts.
    DEVMODEW* Mode(const PrinterSettings& settings, const std::wstring& name) {
        DEVMODEW* at = buffer_ ? reinterpret_cast<DEVMODEW*>(buffer_ + modes_) : nullptr;
        if (at) FillDevMode(*at, settings, name);
        modes_ += sizeof(DEVMODEW);
        return at;
    }
    LPWSTR Text(const std::wstring& text) {
        auto* at = buffer_ ? reinterpret_cast<wchar_t*>(buffer_ + texts_) : nullptr;
        if (at) {
            // The terminator is copied too: "Office" takes 7 characters and an empty text takes
            // one.
            std::memcpy(at, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
        }
        texts_ += (text.size() + 1) * sizeof(wchar_t);
        return at;
    }
    std::size_t End() const { return texts_; }

private:
    BYTE* buffer_;
    std::size_t modes_;
    std::size_t texts_;
};

// Zero marks an unknown level: KnownLevel tests for it, and Walk then counts and writes nothing.
std::size_t RecordSize(DWORD level) {
    switch (level) {
    case 2:
        return sizeof(PRINTER_INFO_2W);
    case 4:
        return sizeof(PRINTER_INFO_4W);
    case 5:
        return sizeof(PRINTER_INFO_5W);
    default:
        return 0;
    }
}

std::wstring PortOf(const Printer& p) {
    return p.IsFilePrinter() ? L"FILE:" : L"CUPS:" + p.name;
}

// Network and local exclude each other; a remote default printer gets the network and default
// bits.
DWORD AttributesOf(const PrinterRecord& r) {
    DWORD a = r.printer->remote ? PRINTER_ATTRIBUTE_NETWORK : PRINTER_ATTRIBUTE_LOCAL;
    if (r.isDefault) a |= PRINTER_ATTRIBUTE_DEFAULT;
    return a;
}

// Fills the records (when buffer is set) and answers the bytes used.
std::size_t Walk(const std::vector<PrinterRecord>& records, DWORD level, BYTE* buffer) {
    const std::size_t recordBytes = RecordSize(level) * records.size();
    // Level 2 is the one level that calls Mode, once for each record, so the others reserve no
    // room for device modes.
    Packer packer(buffer, recordBytes, level == 2 ? records.size() : 0);
    for (std::size_t i = 0; i < records.size(); ++i) {
        const PrinterRecord& r = records[i];
        const Printer& p = *r.printer;
        BYTE* at = buffer ? buffer + i * RecordSize(level) : nullptr;
        switch (level) {
        case 2: {
            PRINTER_INFO_2W info{};
            info.pPrinterName = packer.Text(p.name);
            info.pShareName = packer.Text(L"");
            info.pPortName = packer.Text(PortOf(p));
            info.pDriverName = packer.Text(p.driver);
            info.pComment = packer.Text(p.comment);
            info.pLocation = packer.Text(p.location);
            // These are the record's own settings, which the caller may have set apart from
            // p.defaults.
            info.pDevMode = packer.Mode(r.settings, p.name);
            info.pSepFile = packer.Text(L"");
            info.pPrintProcessor = packer.Text(L"winprint");
            info.pDatatype = packer.Text(L"RAW");
            info.pParameters = packer.Text(L"");
            info.Attributes = AttributesOf(r);
            info.Priority = 1;
            info.Status = p.stopped ? PRINTER_STATUS_PAUSED : 0;
            // The record is built on the stack in both passes; when counting, its pointers are
            // null and it is dropped.
            if (at) std::memcpy(at, &info, sizeof info);
            break;
        }
        case 4: {
            PRINTER_INFO_4W info{};
            info.pPrinterName = packer.Text(p.name);
            info.Attributes = AttributesOf(r);
            if (at) std::memcpy(at, &info, sizeof info);
            break;
        }
        case 5: {
            PRINTER_INFO_5W info{};
            info.pPrinterName = packer.Text(p.name);
            info.pPortName = packer.Text(PortOf(p));
            info.Attributes = AttributesOf(r);
            info.DeviceNotSelectedTimeout = 15000;
            info.TransmissionRetryTimeout = 45000;
            if (at) std::memcpy(at, &info, sizeof info);
            break;
        }
        default:
            break;
        }
    }
    return records.empty() ? 0 : packer.End();
}

} // namespace

bool KnownLevel(DWORD level) {
    return RecordSize(level) != 0;
}

std::size_t PackedSize(const std::vector<PrinterRecord>& records, DWORD level) {
    return Walk(records, level, nullptr);
}

void Pack(const std::vector<PrinterRecord>& records, DWORD level, BYTE* buffer) {
    Walk(records, level, buffer);
}

} // namespace platform::print
