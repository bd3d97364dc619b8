// What the simple and the detailed search dialog share: the item list with the telephone items
// of the data file, the value lists of the items chosen from a list, and the small combo and
// group-key helpers both use.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/afx/afx.h"

// The item labels, with the telephone items of the data file; "全て" leads when asked for.
void FillSearchItems(CComboBox& combo, bool withAll);
// Whether the item's value is chosen from a list rather than typed.
bool IsListItem(const std::string& item);
// Fills the value list of a list item; other items leave the combo empty.
void FillItemValues(CComboBox& combo, const std::string& item);
// Whether a typed item opens the input method in hiragana when its edit takes the focus.
bool TakesJapaneseInput(const std::string& item);
// The "区分" item with a value that names groups: the group button is offered.
bool IsGroupKindChoice(const std::string& item, const std::string& value);

// The honorifics offered by the searches (the module's list less its "無し").
inline constexpr const char* kSearchHonorifics[] = {"様", "殿", "御中", "行", "宛", "先生", "係",
                                                    "君", "くん", "さん", "ちゃん", "各位", "大兄", "尊台"};

// The text of the selected line; empty with none.
std::string ComboText(const CComboBox& combo);
// The first line that begins with the text, letter case ignored; -1 for none.
int LineBeginningWith(const CComboBox& combo, const char* text);
// The text cut to the field, always terminated.
void CopyText(char* to, size_t size, const std::string& text);
// A zero-terminated copy of a fixed text field that may fill its whole size.
std::string FieldText(const char* field, size_t size);

// A new block of the keys of `source`; none (count -1) when there are none or memory fails.
HGLOBAL CopyGroupKeys(HGLOBAL source, int16_t count, int16_t* copiedCount);
