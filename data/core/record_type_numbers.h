// Record type numbers: the first argument of every record call, and the working-file kinds
// that are named like record types.
#pragma once

// Stored record types.
inline constexpr int kScheduleType = 1;
inline constexpr int kPeriodScheduleType = 2;
inline constexpr int kTodoType = 3;
inline constexpr int kRepeatType = 4;
inline constexpr int kHolidayType = 5;
inline constexpr int kStampType = 6;
inline constexpr int kSoundType = 7;
inline constexpr int kAddressType = 11;
inline constexpr int kHistoryType = 12;
inline constexpr int kPictureType = 13;
inline constexpr int kJointNamesType = 14;
inline constexpr int kMemoType = 21;
inline constexpr int kMemoTreeType = 22;
inline constexpr int kLinkType = 31;
inline constexpr int kSynchroType = 41;
inline constexpr int kPdaInfoType = 42;
inline constexpr int kDivisionType = 51;
inline constexpr int kGroupManagementType = 52;
inline constexpr int kServerType = 61;
inline constexpr int kDeleteInfoType = 71;
inline constexpr int kNetDeleteInfoType = 72;
inline constexpr int kReservedType = 95;

// Every stored type at once.
inline constexpr int kAllTypes = 99;

// Table record types: their items live in lists of the data-file preferences.
inline constexpr int kScheduleCategoryType = 101;
inline constexpr int kPeriodCategoryType = 102;
inline constexpr int kTodoCategoryType = 103;
inline constexpr int kAddressCategoryType = 104;
inline constexpr int kTelTypeTableType = 110;

// Working files named like a record type: the large-object store and the user-ID file.
inline constexpr int kLargeObjectType = 81;
inline constexpr int kUserIdType = 91;

// Types given plus this are changed locally only.
inline constexpr int kLocalOnlyType = 1000;
