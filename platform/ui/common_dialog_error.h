// The error of the last common dialog call of the thread, as CommDlgExtendedError reports it:
// 0 after success and after the user cancelled.
#pragma once

#include "platform/base/types.h"

inline constexpr DWORD CDERR_STRUCTSIZE = 0x0001;
inline constexpr DWORD CDERR_INITIALIZATION = 0x0002;
inline constexpr DWORD CDERR_FINDRESFAILURE = 0x0006;
inline constexpr DWORD CFERR_NOFONTS = 0x2001;
inline constexpr DWORD FNERR_INVALIDFILENAME = 0x3002;
inline constexpr DWORD FNERR_BUFFERTOOSMALL = 0x3003;

VRN_API DWORD CommDlgExtendedError();
// Sets what CommDlgExtendedError reports next on this thread.
void SetCommonDialogError(DWORD error);
