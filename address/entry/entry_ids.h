// The templates and control ids of the address entry dialog and its pages, and the commands
// between the entry controls and the pages.
#pragma once

#include "platform/base/types.h"
#include "util/module_messages.h"

// Templates.
inline constexpr UINT IDD_ADDRESS_ENTRY = 20308;
inline constexpr UINT IDD_HOME_PAGE = 20310;
inline constexpr UINT IDD_WORK_PAGE = 20311;
inline constexpr UINT IDD_JOINT_NAMES_PAGE = 20312;
inline constexpr UINT IDD_HISTORY_PAGE = 20313;
inline constexpr UINT IDD_PICTURE_PAGE = 20314;
inline constexpr UINT IDD_OTHER_INFO_PAGE = 197;
inline constexpr UINT IDD_SHOP_PAGE = 199;
inline constexpr UINT IDD_FOREIGN_HOME_PAGE = 202;
inline constexpr UINT IDD_FOREIGN_WORK_PAGE = 203;
inline constexpr UINT IDD_FOREIGN_SHOP_PAGE = 204;

// Commands the candidate list and the forwarding edit send to their page.
inline constexpr UINT kLookupTakeCommand = 40555;
inline constexpr UINT kLookupTabCommand = 40556;
inline constexpr UINT kLookupEscapeCommand = 40557;
inline constexpr UINT kForwardUpCommand = 40559;
inline constexpr UINT kForwardDownCommand = 40560;

// Commands to the application's main window (its messages are in util/module_messages.h).
inline constexpr UINT kReloadScheduleCommand = 40162;
inline constexpr UINT kReloadAddressesCommand = 40164;

// The dialog's own controls.
inline constexpr UINT IDC_PERSON_KIND = 20319;
inline constexpr UINT IDC_COMPANY_KIND = 20320;
inline constexpr UINT IDC_GROUP_KIND = 20321;
inline constexpr UINT IDC_SHOP_KIND = 20329;
inline constexpr UINT IDC_GROUP_COMBO = 20322;
inline constexpr UINT IDC_NAME_LABEL = 1065;
inline constexpr UINT IDC_NAME_EDIT = 20324;
inline constexpr UINT IDC_READING_LABEL = 1066;
inline constexpr UINT IDC_READING_EDIT = 20325;
inline constexpr UINT IDC_SECRET_CHECK = 20323;
inline constexpr UINT IDC_FORM_TOGGLE = 20327;
inline constexpr UINT IDC_PAGE_TABS = 20318;
inline constexpr UINT IDC_SAVE_AND_STAY = 20315;
inline constexpr UINT IDC_SAVE_AND_COPY = 20317;
inline constexpr UINT IDC_ENTRY_HELP = 9;
inline constexpr UINT IDC_FIRST_RECORD = 20603;
inline constexpr UINT IDC_PREVIOUS_RECORD = 20604;
inline constexpr UINT IDC_START_RECORD = 20605;
inline constexpr UINT IDC_NEXT_RECORD = 20606;
inline constexpr UINT IDC_LAST_RECORD = 20607;

// The home page, Japanese layout.
inline constexpr UINT IDC_HOME_POSTAL = 20334;
inline constexpr UINT IDC_HOME_ZIP_LOOKUP = 20302;
inline constexpr UINT IDC_CANDIDATES = 20300;
inline constexpr UINT IDC_HOME_ADDRESS = 20434;
inline constexpr UINT IDC_HOME_ADDRESS_LOOKUP = 20339;
inline constexpr UINT IDC_HOME_MAP = 20362;
inline constexpr UINT IDC_HOME_TEL = 1059;
inline constexpr UINT IDC_HOME_TEL_DIAL = 1063;
inline constexpr UINT IDC_HOME_MOBILE = 1060;
inline constexpr UINT IDC_HOME_MOBILE_DIAL = 20352;
inline constexpr UINT IDC_HOME_MAIL = 1061;
inline constexpr UINT IDC_HOME_MAIL_BUTTON = 20355;
inline constexpr UINT IDC_HOME_URL = 1062;
inline constexpr UINT IDC_HOME_URL_BUTTON = 20357;
inline constexpr UINT IDC_OTHER_SLOTS = 20608;
inline constexpr UINT IDC_OTHER_TYPE = 20341;
inline constexpr UINT IDC_OTHER_VALUE = 20342;
inline constexpr UINT IDC_HOME_BIRTHDAY = 20343;
inline constexpr UINT IDC_HOME_AGE = 20344;
inline constexpr UINT IDC_HOME_BIRTHDAY_ENTRY = 1064;
inline constexpr UINT IDC_HOME_BLOOD = 20345;
inline constexpr UINT IDC_HOME_SIGN = 20346;
inline constexpr UINT IDC_HOME_ZODIAC = 20349;

// The home page, foreign layout.
inline constexpr UINT IDC_FHOME_POSTAL = 1054;
inline constexpr UINT IDC_FHOME_COUNTRY = 1055;
inline constexpr UINT IDC_FHOME_STATE = 1056;
inline constexpr UINT IDC_FHOME_CITY = 1057;
inline constexpr UINT IDC_FHOME_STREET = 1058;
inline constexpr UINT IDC_FHOME_TEL = 1081;
inline constexpr UINT IDC_FHOME_TEL_DIAL = 1086;
inline constexpr UINT IDC_FHOME_MOBILE = 1091;
inline constexpr UINT IDC_FHOME_MOBILE_DIAL = 1094;
inline constexpr UINT IDC_FHOME_MAIL = 1097;
inline constexpr UINT IDC_FHOME_MAIL_BUTTON = 1102;
inline constexpr UINT IDC_FHOME_URL = 1107;
inline constexpr UINT IDC_FHOME_URL_BUTTON = 1112;
inline constexpr UINT IDC_FHOME_OTHER_SLOTS = 1117;
inline constexpr UINT IDC_FHOME_OTHER_TYPE = 1118;
inline constexpr UINT IDC_FHOME_OTHER_VALUE = 1119;
inline constexpr UINT IDC_FHOME_BIRTHDAY = 1120;
inline constexpr UINT IDC_FHOME_AGE = 1121;
inline constexpr UINT IDC_FHOME_BIRTHDAY_ENTRY = 1123;
inline constexpr UINT IDC_FHOME_BLOOD = 1124;
inline constexpr UINT IDC_FHOME_SIGN = 1125;
inline constexpr UINT IDC_FHOME_ZODIAC = 1126;

// The other-information page.
inline constexpr UINT IDC_CLASS_1 = 20326;
inline constexpr UINT IDC_CLASS_2 = 20331;
inline constexpr UINT IDC_CLASS_3 = 20333;
inline constexpr UINT IDC_ADDRESSEE_HOME = 20328;
inline constexpr UINT IDC_ADDRESSEE_WORK = 20307;
inline constexpr UINT IDC_HONORIFIC = 20330;
inline constexpr UINT IDC_MAIDEN_NAME = 1044;
inline constexpr UINT IDC_NOTES = 1046;

// The shop pages' classification combos (Japanese, foreign layout).
inline constexpr UINT IDC_SHOP_CLASS_1 = 1150;
inline constexpr UINT IDC_SHOP_CLASS_2 = 1151;
inline constexpr UINT IDC_SHOP_CLASS_3 = 1152;
inline constexpr UINT IDC_FSHOP_CLASS_1 = 1153;
inline constexpr UINT IDC_FSHOP_CLASS_2 = 1154;
inline constexpr UINT IDC_FSHOP_CLASS_3 = 1155;

// The picture page's paste button, which the dialog's clipboard poll enables.
inline constexpr UINT IDC_PICTURE_PASTE = 20428;
