// The question an editing dialog asks before it changes the division of an entry whose server
// is not connected: may the data be changed locally only?
#pragma once

#include "platform/base/types.h"

// Outcomes of UpdateNoConnectServerDataOnLocalDB.
inline constexpr int kLocalChangeAgreed = 0;
inline constexpr int kLocalChangeDeclined = 1;
inline constexpr int kNoQuestionNeeded = 2;
inline constexpr int kOtherServerRefused = 3;

// For a change of `division` (to `newDivision`, or 0 for none): 2 no question needed, 0 the
// user agreed to change the local data only, 1 declined, 3 refused (server data cannot become
// data of another server).
VRN_API int UpdateNoConnectServerDataOnLocalDB(int division, int newDivision);
