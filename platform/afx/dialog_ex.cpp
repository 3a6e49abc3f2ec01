// CDialogEx: the dialog of the extended look.
#include "platform/afx/dialog_ex.h"

IMPLEMENT_DYNAMIC(CDialogEx, CDialog)
