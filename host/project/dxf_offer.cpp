#include "host/project/dxf_offer.h"

#include <cwctype>

#include "host/project/dwg_helper.h"
#include "platform/windows.h"

bool IsDwgPath(const std::wstring& path) {
    if (path.size() < 4) return false;
    std::wstring end = path.substr(path.size() - 4);
    for (wchar_t& c : end)
        c = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(c)));
    return end == L".dwg";
}

std::wstring DxfPathFor(const std::wstring& dwgPath) {
    if (!IsDwgPath(dwgPath)) return dwgPath + L".dxf";
    return dwgPath.substr(0, dwgPath.size() - 4) + L".dxf";
}

DxfOffer OfferDxfInstead(HWND owner, const std::wstring& dwgPath, const wchar_t* caption,
                         const std::function<bool(const wchar_t*)>& write, std::wstring* written) {
    const std::wstring refusal = DwgWriteRefusal();
    if (!IsDwgPath(dwgPath) || refusal.empty() || !write) return DxfOffer::kNotOffered;
    const std::wstring dxf = DxfPathFor(dwgPath);
    const std::size_t cut = dxf.find_last_of(L"\\/");
    const std::wstring name = cut == std::wstring::npos ? dxf : dxf.substr(cut + 1);
    std::wstring text = refusal + L"。\n是否改存为DXF文件“" + name + L"”？";
    if (GetFileAttributesW(dxf.c_str()) != INVALID_FILE_ATTRIBUTES) text += L"\n（将替换已有的同名文件）";
    if (::MessageBoxW(owner, text.c_str(), caption, MB_YESNO | MB_ICONQUESTION) != IDYES)
        return DxfOffer::kDeclined;
    if (!write(dxf.c_str())) return DxfOffer::kFailed;
    if (written) *written = dxf;
    return DxfOffer::kWritten;
}
