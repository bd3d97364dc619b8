// Control ids of the item-names dialog and its pages.
#pragma once

inline constexpr int kItemNamesTabs = 20006;

inline constexpr int kTitleList = 20016;
inline constexpr int kTitleEdit = 20021;
inline constexpr int kTitleAdd = 20018;
inline constexpr int kTitleChange = 20019;
inline constexpr int kTitleDelete = 20020;
inline constexpr int kTitleUp = 1078;
inline constexpr int kTitleDown = 1077;

// The eight issue-history name edits, in the order of the names.
inline constexpr int kHistoryNameEdits[8] = {20035, 20023, 20025, 20027, 20028, 20030, 20032, 20034};

inline constexpr int kCompanyList = 20013;
inline constexpr int kCompanyDelete = 20009;

// A set of the lists these pages edit holds at most this many entries.
inline constexpr int kSettingsListLimit = 200;

// The 登録先 label of the classification and telephone item pages.
inline constexpr int kTargetLabel = 1019;

inline constexpr int kClassList = 20036;
inline constexpr int kClassTarget = 1049;
inline constexpr int kClassEdit = 20012;
inline constexpr int kClassColour = 20037;
inline constexpr int kClassMakeColour = 20017;
inline constexpr int kClassAdd = 20007;
inline constexpr int kClassChange = 20008;
inline constexpr int kClassDelete = 20038;
inline constexpr int kClassUp = 1074;
inline constexpr int kClassDown = 1075;

inline constexpr int kPhoneList = 20022;
inline constexpr int kPhoneTarget = 1048;
inline constexpr int kPhoneEdit = 20024;
inline constexpr int kPhoneKind = 20033;
inline constexpr int kPhoneAdd = 20026;
inline constexpr int kPhoneChange = 20029;
inline constexpr int kPhoneDelete = 20031;
inline constexpr int kPhoneUp = 20011;
inline constexpr int kPhoneDown = 20015;

// Telephone items are shown as display items 100 + n and 200 + n: more than this many would
// make the two ranges meet.
inline constexpr int kPhoneItemLimit = 100;
