#include "host/frame/r_separator.h"

RSeparator::RSeparator() : CMFCRibbonSeparator(FALSE) {}

std::unique_ptr<CMFCRibbonBaseElement> RSeparator::Clone() const {
    return std::make_unique<RSeparator>();
}
