// RSeparator: a vertical ribbon separator that a module registered.
#pragma once

#include "host/frame/rb_element.h"
#include "platform/afx/ribbon_separator.h"

class RSeparator final : public CMFCRibbonSeparator, public RBElement {
public:
    RSeparator();

    int Kind() const override { return KindSeparator; }
    std::unique_ptr<CMFCRibbonBaseElement> Clone() const override;
};
