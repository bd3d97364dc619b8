// The map link of the address book: an address shown on the web map service in the desktop's
// browser. The map program that could show it in a window of the module is not reachable on
// this platform (the opener refuses its links), so every address goes to the web map.
#pragma once

#include <string>
#include <string_view>

// Where the web map service is and the referrer it is given: "Address" and "Referrer" of the
// section [WebMap] of vrnadrs.ini (a missing address is the service's own).
inline constexpr char kMapSettingsFile[] = "vrnadrs.ini";
inline constexpr char kMapSettingsSection[] = "WebMap";
inline constexpr char kDefaultWebMapAddress[] = "https://www.mapfan.com";
inline constexpr char kDefaultWebMapReferrer[] = "vornap4";

class CMapDlg {
 public:
  // Opens the web map of the address (code page 932; line breaks allowed); nothing for an
  // empty text. A launch the desktop refuses is not reported, as no answer comes back from it.
  void ShowAddress(std::string_view address);
  // The service's query for the address: "<address>/index.cgi?REF=<referrer>&SRCHKIND=SRCH_ADR&PARAM=<address>".
  void ShowWebMap(std::string_view address);
  // The whole text in EUC-JP, percent-encoded: ASCII letters, digits and "*-.@_" as they are, a
  // blank as "+", every other byte as "%" and two upper-case hexadecimal digits.
  static std::string EncodeForWebMap(std::string_view text);
};
