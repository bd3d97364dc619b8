// The control ids of the work and shop pages of the address entry dialog, in the Japanese and
// the foreign layout.
#pragma once

#include "platform/base/types.h"

// The work page, Japanese layout.
inline constexpr UINT IDC_WORK_COMPANY = 20363;
inline constexpr UINT IDC_WORK_READING = 20365;
inline constexpr UINT IDC_WORK_DEPARTMENT = 20361;
inline constexpr UINT IDC_WORK_TITLE = 20366;
inline constexpr UINT IDC_WORK_EXTENSION = 20368;
inline constexpr UINT IDC_WORK_POSTAL = 20350;
inline constexpr UINT IDC_WORK_ZIP_LOOKUP = 20304;
inline constexpr UINT IDC_WORK_CANDIDATES = 20358;
inline constexpr UINT IDC_WORK_ADDRESS = 20305;
inline constexpr UINT IDC_WORK_ADDRESS_LOOKUP = 20306;
inline constexpr UINT IDC_WORK_MAP = 20371;
inline constexpr UINT IDC_WORK_TEL = 1084;
inline constexpr UINT IDC_WORK_TEL_DIAL = 1087;
inline constexpr UINT IDC_WORK_MOBILE = 1093;
inline constexpr UINT IDC_WORK_MOBILE_DIAL = 1096;
inline constexpr UINT IDC_WORK_FAX = 1145;
inline constexpr UINT IDC_WORK_MAIL = 1099;
inline constexpr UINT IDC_WORK_MAIL_BUTTON = 1103;
inline constexpr UINT IDC_WORK_URL = 1109;
inline constexpr UINT IDC_WORK_URL_BUTTON = 1114;
inline constexpr UINT IDC_WORK_OTHER_SLOTS = 20609;
inline constexpr UINT IDC_WORK_OTHER_TYPE = 20359;
inline constexpr UINT IDC_WORK_OTHER_VALUE = 20360;

// The work page, foreign layout.
inline constexpr UINT IDC_FWORK_COMPANY = 1139;
inline constexpr UINT IDC_FWORK_READING = 1140;
inline constexpr UINT IDC_FWORK_DEPARTMENT = 1141;
inline constexpr UINT IDC_FWORK_TITLE = 1142;
inline constexpr UINT IDC_FWORK_EXTENSION = 1143;
inline constexpr UINT IDC_FWORK_STREET = 1128;
inline constexpr UINT IDC_FWORK_CITY = 1130;
inline constexpr UINT IDC_FWORK_STATE = 1131;
inline constexpr UINT IDC_FWORK_POSTAL = 1133;
inline constexpr UINT IDC_FWORK_COUNTRY = 1136;
inline constexpr UINT IDC_FWORK_TEL = 1082;
inline constexpr UINT IDC_FWORK_TEL_DIAL = 1090;
inline constexpr UINT IDC_FWORK_MOBILE = 1092;
inline constexpr UINT IDC_FWORK_MOBILE_DIAL = 1095;
inline constexpr UINT IDC_FWORK_FAX = 1144;
inline constexpr UINT IDC_FWORK_MAIL = 1098;
inline constexpr UINT IDC_FWORK_MAIL_BUTTON = 1106;
inline constexpr UINT IDC_FWORK_URL = 1108;
inline constexpr UINT IDC_FWORK_URL_BUTTON = 1113;
inline constexpr UINT IDC_FWORK_OTHER_SLOTS = 1147;
inline constexpr UINT IDC_FWORK_OTHER_TYPE = 1148;
inline constexpr UINT IDC_FWORK_OTHER_VALUE = 1149;

// The shop page, Japanese layout (its classification combos and other block are named with the
// dialog's ids).
inline constexpr UINT IDC_SHOP_POSTAL = 1134;
inline constexpr UINT IDC_SHOP_ZIP_LOOKUP = 1068;
inline constexpr UINT IDC_SHOP_CANDIDATES = 1079;
inline constexpr UINT IDC_SHOP_ADDRESS = 1069;
inline constexpr UINT IDC_SHOP_ADDRESS_LOOKUP = 1070;
inline constexpr UINT IDC_SHOP_MAP = 1080;
inline constexpr UINT IDC_SHOP_TEL = 1085;
inline constexpr UINT IDC_SHOP_TEL_DIAL = 1089;
inline constexpr UINT IDC_SHOP_FAX = 1146;
inline constexpr UINT IDC_SHOP_MAIL = 1101;
inline constexpr UINT IDC_SHOP_MAIL_BUTTON = 1105;
inline constexpr UINT IDC_SHOP_URL = 1111;
inline constexpr UINT IDC_SHOP_URL_BUTTON = 1116;
inline constexpr UINT IDC_SHOP_NOTES = 1072;

// The shop page, foreign layout.
inline constexpr UINT IDC_FSHOP_STREET = 1127;
inline constexpr UINT IDC_FSHOP_CITY = 1129;
inline constexpr UINT IDC_FSHOP_STATE = 1132;
inline constexpr UINT IDC_FSHOP_POSTAL = 1135;
inline constexpr UINT IDC_FSHOP_COUNTRY = 1137;
inline constexpr UINT IDC_FSHOP_TEL = 1083;
inline constexpr UINT IDC_FSHOP_TEL_DIAL = 1088;
inline constexpr UINT IDC_FSHOP_FAX = 1067;
inline constexpr UINT IDC_FSHOP_MAIL = 1100;
inline constexpr UINT IDC_FSHOP_MAIL_BUTTON = 1104;
inline constexpr UINT IDC_FSHOP_URL = 1110;
inline constexpr UINT IDC_FSHOP_URL_BUTTON = 1115;
inline constexpr UINT IDC_FSHOP_NOTES = 1138;
