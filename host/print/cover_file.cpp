/*
 * Turns the cover page's shape list into the bytes of its project file and back, and guards that
 * file against careless overwriting. Loading parses the bytes into shapes, or appends a built-in
 * page when nothing was read; for a file that cannot be fully used it also records what was shown
 * in its place. Saving runs only while coverModified is set, and compares the page with that
 * record before replacing a kept file. CoverFileBytes and ReadCoverBytes describe the same layout,
 * so they must change together.
 */
#include "host/print/cover_file.h"

#include <algorithm>
#include <cstring>
#include <memory>

#include "platform/windows.h"
#include "tolvek/sys/stream/damaged_file.h"
#include "tolvek/sys/stream/kept_file.h"
#include "tolvek/sys/stream/kept_file_replace.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace host::print {

bool coverModified = false;

namespace {

// Five characters without a terminator, so it is written and compared by length, never as a
// string.
constexpr char kMagic[5] = {'Z', '3', 'D', 'F', 'M'};
// Checked against both the file header and the first byte of each known record's payload.
constexpr std::uint8_t kFileVersion = 0;

bool IsFolder(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    // INVALID_FILE_ATTRIBUTES has every bit set, so without the first test a missing path would
    // pass as a folder.
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

std::unique_ptr<CoverText> Text(float x, float y, const wchar_t* text, const wchar_t* font,
                                int size, int alignment) {
    auto t = std::make_unique<CoverText>();
    t->x = x;
    t->y = y;
    t->text = text;
    t->fontName = font;
    t->fontSize = size;
    t->alignment = alignment;
    return t;
}

std::unique_ptr<CoverLine> Line(float x1, float y1, float x2, float y2) {
    auto l = std::make_unique<CoverLine>();
    l->startX = x1;
    l->startY = y1;
    l->endX = x2;
    l->endY = y2;
    return l;
}

} // namespace

std::wstring CoverFilePath(const std::wstring& projectFolder) {
    return projectFolder + L"\\楼层\\封面.fm";
}

std::vector<std::uint8_t> CoverFileBytes(const CoverShapeList& shapes) {
    sys::MemoryStream file;
    file.Write(kMagic, 5);
    file.WriteByte(kFileVersion);
    file.WriteInt32(static_cast<std::int32_t>(shapes.size()));
    // A record's length stands before its data, so each shape is first written here to learn its
    // size. The buffer must be cleared for each shape, or a record would repeat the ones before
    // it.
    sys::MemoryStream payload;
    for (const auto& shape : shapes) {
        payload.Clear();
        shape->Write(payload);
        file.Write(shape->TypeTag(), 4);
        file.WriteInt32(static_cast<std::int32_t>(payload.Size()));
        file.Write(payload.Data(), payload.Size());
    }
    // Four closing zero bytes; ReadCoverBytes stops after the counted records and does not look at
    // them.
    file.WriteInt32(0);
    return {file.Data(), file.Data() + file.Size()};
}

CoverLoad ReadCoverBytes(const std::uint8_t* bytes, std::uint32_t n, CoverShapeList& shapes) {
    // Ten bytes are the mark (5), the version (1) and the record count (4). Testing the size first
    // also keeps memcmp and bytes[5] inside the buffer.
    if (n < 10 || std::memcmp(bytes, kMagic, 5) != 0) return CoverLoad::Foreign;
    if (bytes[5] > kFileVersion) return CoverLoad::Newer;
    sys::MemoryStream in(bytes, n);
    in.Seek(6);
    // Shapes gather here first, so that a Newer result met halfway leaves the caller's list
    // untouched.
    CoverShapeList read;
    try {
        const std::uint32_t count = in.ReadUInt32();
        for (std::uint32_t i = 0; i < count; ++i) {
            char tag[4];
            if (in.Read(tag, 4) != 4) throw "err";
            const std::uint32_t length = in.ReadUInt32();
            const std::uint32_t start = in.Tell();
            // Compared by subtraction because a 32-bit sum could wrap: the first payload starts at
            // 18, and a length of 0xFFFFFFF0 would add up to 2 and seem to fit.
            if (length > in.Size() - start) throw "err";
            // The shape reads only its own payload, so that a short one cannot reach into
            // the next record.
            sys::MemoryStream payload(bytes + start, length);
            if (auto shape = MakeCoverShape(tag)) {
                // A record of a newer version refuses the whole page, as a newer file does:
                // reading the rest and saving it back would lose what the newer one holds.
                if (length > 0 && bytes[start] > kFileVersion) return CoverLoad::Newer;
                shape->Read(payload);
                read.push_back(std::move(shape));
            }
            // Moves on by the stored length, not by what the shape consumed, so an unknown tag or
            // a partly read payload still leaves the stream at the next record.
            in.Seek(start + length);
        }
    } catch (const char*) {
        // The shapes completed before the damage are still handed over; the one being read is
        // dropped, as it joins the list only after its Read returns.
        for (auto& s : read) shapes.push_back(std::move(s));
        return CoverLoad::Damaged;
    }
    for (auto& s : read) shapes.push_back(std::move(s));
    return CoverLoad::Stored;
}

void AppendDefaultCoverPage(CoverShapeList& shapes) {
    // The picture (180 to 240) and the table (60 to 360) both have their middle at x 210, the x of
    // the centred title, so a shift must move all three.
    shapes.push_back(std::make_unique<CoverImage>(180.f, 45.f, 240.f, 105.f));
    shapes.push_back(Text(210, 132, L"Morlet有限公司", L"$楷体", 28, CoverText::kCentre));
    shapes.push_back(Text(150, 184, L"项 目：[项目][栋号]", L"宋体", 12, CoverText::kLeft));
    shapes.push_back(Text(150, 212, L"部 位：[料表]", L"宋体", 12, CoverText::kLeft));
    // Each rule lies 16 below the y of the text it belongs to: 184 and 200, 212 and 228, 482 and
    // 498.
    shapes.push_back(Line(192, 200, 276, 200));
    shapes.push_back(Line(192, 228, 276, 228));
    shapes.push_back(Text(63, 289, L"重量统计表", L"宋体", 12, CoverText::kLeft));
    shapes.push_back(std::make_unique<CoverTableG>(60.f, 307.f, 360.f, 367.f));
    shapes.push_back(Text(63, 482, L"审核：", L"宋体", 12, CoverText::kLeft));
    shapes.push_back(Text(233, 482, L"翻样：", L"宋体", 12, CoverText::kLeft));
    shapes.push_back(Line(90, 498, 170, 498));
    shapes.push_back(Line(265, 498, 341, 498));
    shapes.push_back(Text(277, 536, L"[日期]", L"宋体", 12, CoverText::kLeft));
}

CoverLoad LoadCoverFile(const std::wstring& projectFolder, CoverShapeList& shapes) {
    // A cover file that is there but does not read, or is damaged, is kept from the saves
    // (the user is told once, with the reason): the page is the designer's work. What it
    // showed of the file is what a save compares with.
    const std::wstring path = CoverFilePath(projectFolder);
    sys::MemoryStream file;
    const sys::ProjectFileRead read = sys::ReadProjectFile(path.c_str(), &file);
    if (read != sys::ProjectFileRead::kRead) {
        AppendDefaultCoverPage(shapes);
        if (read == sys::ProjectFileRead::kKept) {
            // The bytes cover the whole list, not just what was appended, so the caller should
            // pass an empty one.
            const auto bytes = CoverFileBytes(shapes);
            sys::HoldKeptContent(path.c_str(), bytes.data(), bytes.size());
        }
        return CoverLoad::Default;
    }
    const CoverLoad load = ReadCoverBytes(file.Data(), file.Size(), shapes);
    const wchar_t* damage = nullptr;
    switch (load) {
    case CoverLoad::Stored:
    // ReadCoverBytes does not return this; it is listed to complete the enum.
    case CoverLoad::Default:
        return load;
    case CoverLoad::Damaged: damage = sys::kDamageCutShort; break;
    case CoverLoad::Newer: damage = sys::kDamageNewerVersion; break;
    case CoverLoad::Foreign:
        // Foreign also covers files too short for a header. Three bytes that match the start of
        // the mark count as cut short, while three others count as a wrong header.
        damage = file.Size() < 10 && std::memcmp(file.Data(), kMagic, std::min<std::uint32_t>(file.Size(), 5)) == 0
                     ? sys::kDamageCutShort
                     : sys::kDamageWrongHeader;
        break;
    }
    sys::KeepDamagedFile(path.c_str(), damage);
    const auto bytes = CoverFileBytes(shapes);
    sys::HoldKeptContent(path.c_str(), bytes.data(), bytes.size());
    return load;
}

bool SaveCoverFile(const std::wstring& projectFolder, const CoverShapeList& shapes) {
    if (!coverModified) return true;
    if (!IsFolder(projectFolder + L"\\楼层")) return false;
    const std::wstring path = CoverFilePath(projectFolder);
    if (shapes.empty()) {
        sys::RemoveProjectFile(path.c_str());
        return false;
    }
    const auto bytes = CoverFileBytes(shapes);
    // A kept file is replaced only when the user lets the edited page replace it.
    if (sys::IsKeptFile(path.c_str()) && !sys::MayReplaceKeptFile(path.c_str(), bytes.data(), bytes.size())) {
        // The page counts as settled once the file is left alone; otherwise each later save would
        // come back to this check without a new edit.
        coverModified = false;
        return true;
    }
    sys::MemoryStream stream(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    // A failed write returns before the flag is cleared, so the next save tries again.
    if (!stream.SaveFile(path.c_str())) return false;
    coverModified = false;
    return true;
}

} // namespace host::print
