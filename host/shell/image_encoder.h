// The GDI+ image encoder of a MIME type ("image/png"), for saving pictures.
#pragma once

#include "platform/types.h"

// The index of the first encoder whose MIME type equals the text exactly, its class id in
// *clsid; -1 when there is none or the encoders cannot be listed.
int GetImageEncoderClsid(const wchar_t* mimeType, CLSID* clsid);
