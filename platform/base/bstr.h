// Automation texts (BSTR): UTF-16 with their byte length kept in front of the first character
// and a NUL after the last, so that they may hold NULs and still read as C strings. Made here,
// freed with SysFreeString by whoever owns them last; a null BSTR is the empty text.
#pragma once

#include <string>

#include "platform/base/types.h"

using OLECHAR = WCHAR;
using LPOLESTR = OLECHAR*;
using LPCOLESTR = const OLECHAR*;
using BSTR = OLECHAR*;

// A copy of a NUL-terminated text; null for a null text or when memory runs out.
VRN_API BSTR SysAllocString(const OLECHAR* text);
// A text of `length` characters copied from `text`, or zero characters when `text` is null.
VRN_API BSTR SysAllocStringLen(const OLECHAR* text, UINT length);
// A BSTR holding `length` bytes (copied from `bytes`, or zeros when it is null) and a NUL
// after them: the form in which bytes of another encoding travel packed in a BSTR.
VRN_API BSTR SysAllocStringByteLen(LPCSTR bytes, UINT length);
// Frees a BSTR; null is ignored.
VRN_API void SysFreeString(BSTR text);
// The length in characters, and in bytes; 0 for null.
VRN_API UINT SysStringLen(BSTR text);
VRN_API UINT SysStringByteLen(BSTR text);

// A BSTR of code page 932 text (`length` bytes, or up to its NUL when -1); bytes that are no
// character become U+FFFD.
BSTR SysAllocStringFromCp932(const char* text, int length = -1);
// The code page 932 form of a BSTR, all of its characters (NULs included); a character code
// page 932 cannot hold becomes "?".
std::string Cp932FromBstr(BSTR text);
