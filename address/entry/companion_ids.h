// The templates and control ids of the joint-name, history and picture pages of the address
// entry dialog and of the dialogs they open.
#pragma once

#include "platform/base/types.h"

// The joint-name page.
inline constexpr UINT IDC_JOINT_LIST = 1038;
inline constexpr UINT IDC_JOINT_ADD = 1051;
inline constexpr UINT IDC_JOINT_CHANGE = 1052;
inline constexpr UINT IDC_JOINT_DELETE = 1053;
inline constexpr UINT IDC_JOINT_PRINT_ALL = 20369;

// The joint-name dialog.
inline constexpr UINT IDD_JOINT_NAME = 196;
inline constexpr UINT IDC_JOINT_NAME = 1039;
inline constexpr UINT IDC_JOINT_BIRTHDAY = 1040;
inline constexpr UINT IDC_JOINT_AGE = 1122;
inline constexpr UINT IDC_JOINT_RELATION = 20378;
inline constexpr UINT IDC_JOINT_HONORIFIC = 20380;
inline constexpr UINT IDC_JOINT_PRINTED = 1043;
inline constexpr UINT IDC_JOINT_HELP = 9;

// The history page.
inline constexpr UINT IDC_YEARS_BACK = 20383;
inline constexpr UINT IDC_YEARS_ON = 20385;
inline constexpr UINT kYearHeaders[3] = {20387, 20391, 20429};
inline constexpr UINT kHistoryRowLabels[8] = {20389, 20398, 20394, 20400, 20422, 20393, 20487, 20397};
// The mark buttons by item row, then visible year with its received and issued column.
inline constexpr UINT kMarkButtons[8][6] = {
    {20403, 20405, 20414, 20415, 20452, 20463}, {20407, 20409, 20416, 20417, 20453, 20464},
    {20410, 20411, 20418, 20419, 20456, 20468}, {20412, 20413, 20420, 20421, 20459, 20471},
    {20423, 20424, 20425, 20426, 20462, 20474}, {20431, 20437, 20441, 20447, 20476, 20482},
    {20433, 20438, 20443, 20449, 20478, 20484}, {20436, 20439, 20445, 20451, 20480, 20486}};
inline constexpr UINT IDC_LOG_LIST = 20427;

// The log entry dialog.
inline constexpr UINT IDD_LOG_ENTRY = 20316;
inline constexpr UINT IDC_LOG_ITEM = 20560;
inline constexpr UINT IDC_LOG_CONTENT = 20561;
inline constexpr UINT IDC_LOG_DATE = 20562;
inline constexpr UINT IDC_LOG_ADD = 20556;
inline constexpr UINT IDC_LOG_CANCEL = 20557;
inline constexpr UINT IDC_LOG_CHANGE = 20558;
inline constexpr UINT IDC_LOG_DELETE = 20559;

// The picture page (its paste button is in entry_ids.h, as the dialog polls it).
inline constexpr UINT IDC_PICTURE_COPY = 20435;
inline constexpr UINT IDC_PICTURE_LOAD = 20430;
inline constexpr UINT IDC_PICTURE_DELETE = 20432;
inline constexpr UINT IDC_PICTURE_FRAME = 20546;
inline constexpr UINT IDC_PICTURE_DESCRIPTION = 1030;
