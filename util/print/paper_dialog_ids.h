// The template and controls of the paper dialog.
#pragma once

#include "platform/base/types.h"

inline constexpr UINT IDD_PAPER = 500;

// The paper dialog.
inline constexpr int IDC_PAPER_NAME = 1013;
// The six number edits all lie from 617 (height) to 624 (right), the range that the dialog's
// single EN_KILLFOCUS map entry covers. An edit numbered outside it would no longer be brought
// into range when the focus leaves it.
inline constexpr int IDC_PAPER_HEIGHT = 617;
inline constexpr int IDC_PAPER_WIDTH = 619;
inline constexpr int IDC_PAPER_MARGINS = 612;
inline constexpr int IDC_PAPER_TOP = 621;
inline constexpr int IDC_PAPER_BOTTOM = 623;
inline constexpr int IDC_PAPER_LEFT = 622;
inline constexpr int IDC_PAPER_RIGHT = 624;
inline constexpr int IDC_PAPER_HEIGHT_SPIN = 2556;
inline constexpr int IDC_PAPER_WIDTH_SPIN = 2557;
inline constexpr int IDC_PAPER_TOP_SPIN = 2558;
inline constexpr int IDC_PAPER_LEFT_SPIN = 2559;
inline constexpr int IDC_PAPER_BOTTOM_SPIN = 2560;
inline constexpr int IDC_PAPER_RIGHT_SPIN = 2561;
