// The registry paths of the preference stores below HKEY_CURRENT_USER, built from the product
// key of GetIniFileKey.
#pragma once

// "SOFTWARE" + product key: the root of the program's stores.
const char* PrefsRegistryRoot();
// "SOFTWARE" + product key + "\": the prefix of a store named by a preference file name.
const char* PrefsRegistryPrefix();
// "SOFTWARE" + product key + " ｻｰﾊﾞ\VrnSrvr\": the server program's key.
const char* ServerRegistryRoot();
