// The map link of the address book: the map window, where the user picks a scale and opens the
// place from there, or the web map at once. No map program or map control exists on this
// platform, so the window shows the address and the map itself opens in the desktop's browser.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/ui/min_max_info.h"
#include "util/dialogs/help_dialog.h"

inline constexpr UINT kMapTemplate = 220;
inline constexpr int kMapArea = 1156;
inline constexpr int kMapBand = 1157;
inline constexpr int kMapScaleList = 1158;
inline constexpr int kMapCloseButton = 20542;
inline constexpr int kMapProgramButton = 20707;
// The smallest size the window may be dragged to, in pixels.
inline constexpr SIZE kMapMinimumSize = {300, 200};

// The web map is set in the section [WebMap] of vrnadrs.ini. By default an address is searched
// with OpenStreetMap's search ("Search", the query's start, the address appended in UTF-8).
// "Zoom", when set, is put after the address with the zoom of the chosen scale by the map
// window's button, for a search service that takes one (OpenStreetMap's search frames the found
// place itself and has none). An "Address" there names a map service of the older CGI form
// instead, given the address in EUC-JP and the "Referrer", without a scale.
inline constexpr char kMapSettingsFile[] = "vrnadrs.ini";
inline constexpr char kMapSettingsSection[] = "WebMap";
inline constexpr char kDefaultWebMapSearch[] = "https://www.openstreetmap.org/search?query=";
inline constexpr char kDefaultWebMapReferrer[] = "vornap4";

// The map source switch of the application preferences: the map window, or the web map at once.
inline constexpr uint8_t kMapWindowSource = 0;
inline constexpr uint8_t kWebMapSource = 1;

// One scale of the window's list: its text, the map program's code and real scale, and the zoom
// of a tiled web map (OpenStreetMap's levels) that shows about as much: at 96 dots per inch and
// Japan's latitude (35 degrees) zoom z shows 1 : 485,000,000 / 2^z, so 1/12500 is zoom 15 and
// each halving of the scale one level more.
struct MapScale {
  const char* text;
  DWORD code;
  int realScale;
  int zoom;
};
inline constexpr std::array<MapScale, 11> kMapScales = {{
    {"全国図", 0x00040000, 6400000, 6},
    {"1/160万", 0x00100000, 1600000, 8},
    {"1/80万", 0x00200000, 800000, 9},
    {"1/40万", 0x00400000, 400000, 10},
    {"1/20万", 0x00800000, 200000, 11},
    {"1/10万", 0x01000000, 100000, 12},
    {"1/50000", 0x02000000, 50000, 13},
    {"1/25000", 0x04000000, 25000, 14},
    {"1/12500", 0x08000000, 12500, 15},
    {"1/6250", 0x10000000, 6250, 16},
    {"詳細図", 0x20000000, 3125, 17},
}};
// The scale a new window starts at: streets with their names.
inline constexpr DWORD kDefaultMapScale = 0x08000000;

class CMapDlg : public CHelpDialog {
 public:
  // Makes the window, hidden, without an owner.
  CMapDlg();
  ~CMapDlg() override;
  CMapDlg(const CMapDlg&) = delete;
  CMapDlg& operator=(const CMapDlg&) = delete;

  // Shows the address (code page 932; line breaks allowed): the web map at once when the
  // switch says so (or no preferences are loaded), else the window with the address, at the
  // scale chosen last. Nothing for an empty text.
  void ShowAddress(std::string_view address);
  // Opens the web map of the address in the browser. A launch the desktop refuses is not
  // reported, as no answer comes back from it.
  static void ShowWebMap(std::string_view address);
  // Opens the web map of the address at the scale of `scaleCode` (the map program's code).
  static void ShowScaledWebMap(std::string_view address, DWORD scaleCode);

  // The search for the address, "<search><address>"; with a CGI service,
  // "<address>/index.cgi?REF=<referrer>&SRCHKIND=SRCH_ADR&PARAM=<address>".
  static std::string WebMapUrl(std::string_view address);
  // The same at a scale: "<search><address><zoom key><zoom>" when a zoom key is set.
  static std::string ScaledWebMapUrl(std::string_view address, DWORD scaleCode);
  // The web map's zoom of a code (7 for 0x00080000, 1/320万, which the list does not offer);
  // that of 1/12500 for a code not known, as the map program takes such a code.
  static int ZoomOf(DWORD scaleCode);
  // The whole text in UTF-8, percent-encoded as one query value: its lines joined by a blank,
  // letters, digits and "-._~" as they are, every other byte (the blank too) as "%" and two
  // upper-case hexadecimal digits, so that nothing in an address can end the value.
  static std::string EncodeForWebSearch(std::string_view text);
  // The whole text in EUC-JP, percent-encoded: ASCII letters, digits and "*-.@_" as they are, a
  // blank as "+", every other byte as "%" and two upper-case hexadecimal digits.
  static std::string EncodeForWebMap(std::string_view text);

  // The address shown (code page 932) and the scale chosen.
  const std::string& Address() const { return m_address; }
  DWORD ScaleCode() const { return m_scaleCode; }

  BOOL OnInitDialog() override;
  // Enter opens the map as the default button does; Esc hides the window.
  void OnOK() override { OnMapProgram(); }
  void OnCancel() override { OnHide(); }

  void OnSize(UINT type, int cx, int cy);
  void OnGetMinMaxInfo(MINMAXINFO* info);
  // Hides the window; the next ShowAddress shows it again.
  void OnHide();
  void OnClose() { OnHide(); }
  void OnScaleChange();
  // Hands the address on to the web map in the browser at the chosen scale.
  void OnMapProgram();

 protected:
  DECLARE_MESSAGE_MAP()

 private:
  // Selects the list entry of the chosen scale; none for a code the list does not hold.
  void SyncScaleList();
  void LayOut();

  std::string m_address;
  DWORD m_scaleCode = kDefaultMapScale;
  RECT m_bandRect{};
  RECT m_closeRect{};
  bool m_ready = false;
};
