// Helpers of the rich edit tests: streaming strings in and out, reading the format of a range.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/rich_edit.h"
#include "platform/ui/ui.h"

// A rich edit child of `parent`.
HWND MakeRichEdit(HWND parent, int id, int x, int y, int width, int height,
                  DWORD style = ES_MULTILINE | WS_VSCROLL | WS_BORDER);
// Streams `data` in (in `chunk`-byte pieces); returns EM_STREAMIN's answer and the error.
LRESULT StreamInString(HWND edit, WPARAM format, const std::string& data, DWORD* error = nullptr,
                       LONG chunk = 4096);
// Streams the control out.
std::string StreamOutString(HWND edit, WPARAM format);
std::string TextOf(HWND edit);
CHARRANGE SelectionOf(HWND edit);
void SelectRange(HWND edit, LONG cpMin, LONG cpMax);
// The character format of a range (its mask tells what the range agrees in).
CHARFORMATA CharFormatOf(HWND edit, LONG cpMin, LONG cpMax);
PARAFORMAT ParaFormatAt(HWND edit, LONG cp);
// The byte positions where characters start.
std::vector<LONG> CharacterStarts(HWND edit);
// Whether two controls hold the same text with the same character format at every character
// and the same paragraph format at every paragraph; the first difference in `difference`.
bool SameTextAndFormats(HWND a, HWND b, std::string* difference);
