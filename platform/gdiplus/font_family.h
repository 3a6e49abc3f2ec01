// Font families and font collections: the installed fonts and private collections of fonts
// added from files or memory.
#pragma once

#include <string>
#include <vector>

#include "platform/gdiplus/gdiplus_types.h"

#ifndef LF_FACESIZE
#define LF_FACESIZE 32
#endif

namespace Gdiplus {

class FontFamily;

class PLATFORM_API FontCollection {
public:
    FontCollection();
    virtual ~FontCollection();
    INT GetFamilyCount() const;
    // Copies up to numSought families into the caller's array.
    Status GetFamilies(INT numSought, FontFamily* gpfamilies, INT* numFound) const;
    Status GetLastStatus() const;

    // For the layer: whether the collection holds a family of this name (ignoring case),
    // and its name as the collection spells it.
    bool Holds(const std::wstring& name, std::wstring* spelled) const;

protected:
    FontCollection(const FontCollection&) = delete;
    FontCollection& operator=(const FontCollection&) = delete;
    Status SetStatus(Status s) const;
    virtual void Refresh() const {}

    mutable std::vector<std::wstring> families_;
    mutable Status lastStatus_ = Ok;
};

class PLATFORM_API InstalledFontCollection : public FontCollection {
public:
    InstalledFontCollection();
    ~InstalledFontCollection() override;

protected:
    void Refresh() const override;
};

// Fonts added here are private to GDI+ drawing of this process; their families outlive the
// collection (copies obtained from it stay usable after it is deleted).
class PLATFORM_API PrivateFontCollection : public FontCollection {
public:
    PrivateFontCollection();
    ~PrivateFontCollection() override;
    Status AddFontFile(const WCHAR* filename);
    // The bytes of a TrueType or OpenType font; InvalidParameter or FileNotFound when they
    // hold no usable font.
    Status AddMemoryFont(const void* memory, INT length);
};

class PLATFORM_API FontFamily {
public:
    FontFamily();
    // FontFamilyNotFound (GetLastStatus) when no such family is installed or, with a
    // collection, held by that collection.
    FontFamily(const WCHAR* name, const FontCollection* fontCollection = nullptr);
    FontFamily(const FontFamily&) = default;
    FontFamily& operator=(const FontFamily&) = default;
    ~FontFamily();

    static const FontFamily* GenericSansSerif();
    static const FontFamily* GenericSerif();
    static const FontFamily* GenericMonospace();

    FontFamily* Clone() const;
    Status GetFamilyName(WCHAR name[LF_FACESIZE], LANGID language = 0) const;
    BOOL IsAvailable() const { return !face_.empty(); }
    BOOL IsStyleAvailable(INT style) const;
    // Design units of an em of 2048.
    UINT16 GetEmHeight(INT style) const;
    UINT16 GetCellAscent(INT style) const;
    UINT16 GetCellDescent(INT style) const;
    UINT16 GetLineSpacing(INT style) const;
    Status GetLastStatus() const;

    // The face the text engine draws with; empty when the family is not available.
    const std::string& Face() const { return face_; }
    const std::wstring& Name() const { return name_; }

private:
    friend class FontCollection;
    Status SetStatus(Status s) const;

    std::wstring name_;
    std::string face_;
    mutable Status lastStatus_ = Ok;
};

} // namespace Gdiplus
