// Control ids of the sender dialog and of its two pages, which differ only in their ids.
#pragma once

#include "platform/base/types.h"

inline constexpr UINT IDD_SENDER = 20100;
inline constexpr UINT IDD_SENDER_PAGE1 = 20102;
inline constexpr UINT IDD_SENDER_PAGE2 = 20103;

inline constexpr int kSenderTabs = 20104;
inline constexpr int kSenderUseLabel = 20126;
inline constexpr int kSenderUseFirst = 20105;
inline constexpr int kSenderUseSecond = 20106;
inline constexpr int kSenderHelpButton = 9;

// The command the dialog sends its children when its own surface is clicked: the pages close
// their lookup lists.
inline constexpr UINT kSenderSurfaceClicked = 20100;

inline constexpr int kSenderJointNames = 6;

// The controls of one page, each with its help id.
struct SenderPageIds {
  UINT name;
  UINT printCompany;  // check box: print the company name
  UINT company;
  UINT postalCode;
  UINT zipLookup;  // "▼": postal code to address
  UINT affiliation;
  UINT address;
  UINT addressLookup;  // "▼": address to postal code
  UINT lookupList;
  UINT tel;
  UINT fax;
  UINT jointNames[kSenderJointNames];
};

inline constexpr SenderPageIds kSenderPage1Ids = {20137, 20138, 20139, 20141, 20551, 20145, 20146, 20552,
                                                  20147, 20148, 20149, {20150, 20151, 20152, 20153, 20155, 20157}};
inline constexpr SenderPageIds kSenderPage2Ids = {20107, 20117, 20108, 20110, 20554, 20111, 20118, 20555,
                                                  20121, 20112, 20113, {20114, 20115, 20116, 20119, 20120, 20122}};
