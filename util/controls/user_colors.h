// The user's own colours of the colour combo's named lines, kept in the registry under
// HKEY_CURRENT_USER "SOFTWARE<product key>\alarm.ini\UserColor": "ColorCnt" (REG_DWORD) and one
// REG_DWORD value "Color#n" per colour, numbered from 1.
#pragma once

#include "util/controls/color_combo.h"

// Stored counts above this are read as this many: a damaged count cannot fill the list.
inline constexpr DWORD kMaxUserColors = 256;

// The registry path of the user colours below HKEY_CURRENT_USER.
const char* UserColorsKey();
// Inserts the stored user colours at the top of the combo, the last stored first; returns the
// line holding `current`, or -1. A missing key reads nothing; a value that cannot be read
// stops the reading with "ｶﾗｰ情報の読み込みに失敗しました。".
int LoadUserColors(CColorCombo* combo, COLORREF current);
// Stores the combo's user colours (its lines above the fixed ones), so that LoadUserColors
// gives them back in the same order. 0 when there are none (nothing is written, an earlier
// list stays), else the result of the last registry write (0 success). A failed write stops
// the writing before the count, and is said with "ｶﾗｰ情報の書き出しに失敗しました。".
LONG SaveUserColors(CColorCombo* combo);
