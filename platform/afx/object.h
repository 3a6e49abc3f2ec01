// The root of the framework's classes: a virtual destructor and the kind test by descriptor.
#pragma once

#include "platform/afx/afx_common.h"
#include "platform/afx/runtime_class.h"

class PLATFORM_API CObject {
public:
    virtual ~CObject() = default;
    static const CRuntimeClass* GetThisClass();
    virtual const CRuntimeClass* GetRuntimeClass() const;
    BOOL IsKindOf(const CRuntimeClass* pClass) const;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};
