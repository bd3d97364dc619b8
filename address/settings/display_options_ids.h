// Control ids of the display options dialog, its pages and the item list.
#pragma once

inline constexpr int kDisplayOptionsTabs = 20207;
inline constexpr int kDisplayOptionsHelp = 9;

// The list-columns page.
inline constexpr int kColumnKindGroup = 20224;
inline constexpr int kColumnPersonRadio = 20227;
inline constexpr int kColumnCompanyRadio = 20228;
inline constexpr int kColumnGroupRadio = 20229;
inline constexpr int kColumnShopRadio = 20231;
inline constexpr int kFirstColumnCombo = 20215;
inline constexpr int kColumnList = 20217;
inline constexpr int kColumnUp = 20709;
inline constexpr int kColumnDown = 20710;
inline constexpr int kColumnAdd = 20208;
inline constexpr int kColumnChange = 20209;
inline constexpr int kColumnDelete = 20210;

// The item list.
inline constexpr int kItemListOk = 20221;
inline constexpr int kItemListCancel = 20223;
inline constexpr int kItemListBox = 20222;

// The detail page.
inline constexpr int kDetailHomeRadio = 20230;
inline constexpr int kDetailWorkRadio = 20232;
inline constexpr int kDetailList = 20218;

// The input-item page.
inline constexpr int kInputPersonRadio = 20211;
inline constexpr int kInputCompanyRadio = 20212;
inline constexpr int kInputGroupRadio = 20213;
inline constexpr int kInputShopRadio = 20216;
inline constexpr int kInputList = 20220;

// The kind-priority page: the rank boxes 20700 (highest) to 20703, the order box and its label.
inline constexpr int kFirstRankCombo = 20700;
inline constexpr int kOrderCombo = 20219;
inline constexpr int kOrderLabel = 20237;

// The font page.
inline constexpr int kListFaceCombo = 2548;
inline constexpr int kListSizeCombo = 2551;
inline constexpr int kDetailFaceCombo = 2550;
inline constexpr int kDetailSizeCombo = 2552;
