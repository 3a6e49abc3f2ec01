// RBElement: what the ribbon elements that modules register have in common beside their
// framework class: their kind, and a fresh copy to put into the ribbon each time the
// module category that lists them is shown. Also the counter that numbers registered check
// boxes and combo boxes.
#pragma once

#include <cstdint>
#include <memory>

class CMFCRibbonBaseElement;

class RBElement {
public:
    enum : int { KindButton = 1, KindCheckBox = 2, KindComboBox = 3, KindSeparator = 4 };

    // 1 RButton, 2 RCheckBox, 3 RComboBox, 4 RSeparator.
    virtual int Kind() const = 0;
    // A new framework element of the same kind and settings; the ribbon panel it is added
    // to owns it.
    virtual std::unique_ptr<CMFCRibbonBaseElement> Clone() const = 0;

    virtual ~RBElement() = default;
};

// The command id the next registered check box or combo box gets (clones included):
// counts down from 0xFFFFFFFF, so that it never meets a framework command id.
extern std::uint32_t RegisteredElementId;
std::uint32_t TakeRegisteredElementId();
