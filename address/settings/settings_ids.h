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
