// The templates and controls of the category and person settings dialog and its pages.
#pragma once

#include "platform/base/types.h"

inline constexpr UINT IDD_CATEGORY_SETTINGS = 182;
// Three pages are made from this one template, so each control id below exists once in every page
// window. Look a control up through its page, not through the dialog.
inline constexpr UINT IDD_CATEGORY_PAGE = 518;
inline constexpr UINT IDD_PERSON_PAGE = 509;
inline constexpr int IDC_CATEGORY_TABS = 2536;

// Both pages.
inline constexpr int IDC_CATEGORY_LIST = 102;
// Add, change, delete and test also stand in the settings dialog's kPageCommands, which passes
// them on to the page shown when they reach the dialog instead.
inline constexpr int IDC_CATEGORY_ADD = 103;
inline constexpr int IDC_CATEGORY_CHANGE = 104;
inline constexpr int IDC_CATEGORY_DELETE = 105;
inline constexpr int IDC_CATEGORY_NAME = 1000;
inline constexpr int IDC_CATEGORY_NAME_LABEL = 1055;
inline constexpr int IDC_CATEGORY_UP = 1065;
inline constexpr int IDC_CATEGORY_DOWN = 1066;

// The category page only.
inline constexpr int IDC_CATEGORY_TEST = 107;
inline constexpr int IDC_CATEGORY_COLOUR_LABEL = 1001;
inline constexpr int IDC_CATEGORY_TARGET = 1024;
inline constexpr int IDC_CATEGORY_TARGET_LABEL = 1058;
inline constexpr int IDC_CATEGORY_MAKE_COLOUR = 1069;
inline constexpr int IDC_CATEGORY_COLOUR = 2643;
inline constexpr int IDC_CATEGORY_SOUND = 2691;
inline constexpr int IDC_CATEGORY_ALARM_GROUP = 2692;
inline constexpr int IDC_CATEGORY_SOUND_LABEL = 2693;
