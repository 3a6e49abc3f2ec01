// AfxEnableControlContainer: accepted; see the header.
#include "platform/afx/control_container.h"

void AfxEnableControlContainer() {}
