// What the simple and the detailed search dialog share: the item list with the telephone items
// of the data file, the value lists of the items chosen from a list, and the small combo and
// group-key helpers both use.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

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

// The words of the history entries' years, the joint-name slots with the print-all flag last,
// the items of a joint name and the relations offered for one.
inline constexpr std::array<const char*, 4> kYearWords = {"今年の", "昨年の", "一昨年の", "来年の"};
inline constexpr std::array<const char*, 7> kJointSlots = {"連名１", "連名２", "連名３", "連名４",
                                                           "連名５", "連名６", "御一同様印刷"};
inline constexpr char kAllJointPrint[] = "御一同様印刷";
inline constexpr std::array<const char*, 5> kJointItems = {"名前", "生年月日", "続柄", "敬称", "印刷有無"};
inline constexpr std::array<const char*, 23> kRelations = {"　", "妻", "夫", "父", "母", "長男", "長女", "次男",
                                                           "次女", "三男", "三女", "祖父", "祖母", "兄", "姉", "妹",
                                                           "弟", "孫", "叔父", "叔母", "姪", "甥", "従兄弟"};
// The marks offered by each history kind: both halves, the issued half, the received half.
inline const std::array<std::vector<const char*>, 3> kHistoryMarks = {{
    {"　", "受", "喪", "出"},
    {"　", "喪", "出"},
    {"　", "受", "喪"},
}};
// Whether a joint-name item's value is chosen from a list rather than typed.
bool IsJointListItem(const std::string& item);

// Fills the combo with the lines, in order.
void FillLines(CComboBox& combo, const char* const* lines, size_t count);
template <class Lines>
void FillLines(CComboBox& combo, const Lines& lines) {
  FillLines(combo, std::data(lines), std::size(lines));
}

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
