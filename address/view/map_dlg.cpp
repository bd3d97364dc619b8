/*
 * Turns an address into a web link and opens it in the browser, at once or from a window where a
 * scale is picked first. ShowAddress chooses between the two by the preferences; the window keeps
 * the address and the scale code, and its button hands both to ShowScaledWebMap. The link builders
 * read the settings anew for each link and prefer the CGI service to the search, each with its own
 * text encoding. The window is made hidden in the constructor and from then on only shown and
 * hidden, and it is laid out only after OnInitDialog has measured its controls.
 */
#include "address/view/map_dlg.h"

#include <algorithm>

#include "address/entry/address_help.h"
#include "address/view/euc_text.h"
#include "data/settings/app_prefs.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/profile.h"
#include "platform/base/shell_execute.h"
#include "platform/base/show_commands.h"
#include "platform/base/text_encoding.h"
#include "platform/ui/controls.h"
#include "platform/ui/dialog_item_styles.h"
#include "platform/ui/window_styles.h"

namespace {

// A longer setting is cut to 511 bytes and the closing null.
constexpr DWORD kSettingBytes = 512;

// What the map area says where the map program would draw the map.
constexpr char kBrowserNote[] = "この画面には地図を表示できません。\r\n縮尺を選んで［ﾌﾞﾗｳｻﾞで表示］を押すと、\r\n"
                                "ブラウザで地図を開きます。";

// Places and sizes here are dialog units, so the pixel sizes are known only once the window
// exists; OnInitDialog measures them for LayOut.
const DialogTemplate kTemplate = {
    WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_SETFONT | DS_3DLOOK,
    60, 40, 260, 170, "地図",
    {
        // The band behind the tools: a button that takes no input.
        {kMapBand, "Button", "", BS_PUSHBUTTON | WS_DISABLED, 0, 0, 260, 20},
        {kMapScaleList, "ComboBox", "", kDropList, 4, 4, 56, 150},
        {kMapProgramButton, "Button", "ﾌﾞﾗｳｻﾞで表示(&B)", BS_DEFPUSHBUTTON | WS_TABSTOP, 64, 4, 68, 13},
        {kMapCloseButton, "Button", "閉じる", kPush, 212, 4, 44, 13},
        {kMapArea, "Static", "", SS_CENTER, 0, 21, 260, 149, WS_EX_CLIENTEDGE},
    },
    "ＭＳ Ｐゴシック", 9};

std::string MapSetting(const char* key, const char* missing) {
  char value[kSettingBytes] = {};
  GetPrivateProfileStringA(kMapSettingsSection, key, missing, value, sizeof value, kMapSettingsFile);
  return value;
}

// Bytes as a query value: letters and digits kept, with the marks each form keeps (the CGI
// form's "*-.@_" with its blank as "+", a search's "-._~"), every other byte as "%XX".
std::string PercentEncoded(std::string_view bytes, bool cgiForm) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  const std::string_view marks = cgiForm ? "*-.@_" : "-._~";
  std::string encoded;
  encoded.reserve(bytes.size() * 3);
  for (char byte : bytes) {
    // Unsigned, so that c >> 4 stays within 0 to 15; a negative char would index in front of kHex.
    const auto c = static_cast<unsigned char>(byte);
    const bool kept = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                      (c != 0 && marks.find(char(c)) != std::string_view::npos);
    if (kept) {
      encoded.push_back(byte);
    } else if (cgiForm && c == ' ') {
      encoded.push_back('+');
    } else {
      encoded.push_back('%');
      encoded.push_back(kHex[c >> 4]);
      encoded.push_back(kHex[c & 0x0F]);
    }
  }
  return encoded;
}

// The lines of a text joined by one blank.
std::string OneLine(std::string_view text) {
  std::string joined;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') {
      // A blank is added only after other text, so "a\r\n\r\nb" becomes "a b" and leading line
      // breaks vanish.
      if (!joined.empty() && joined.back() != ' ') joined.push_back(' ');
      if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else {
      joined.push_back(text[i]);
    }
  }
  return joined;
}

// The CGI form's link, or empty when no such service is set.
std::string CgiMapUrl(std::string_view address) {
  std::string service = MapSetting("Address", "");
  // The empty result tells both link builders to use the search form instead.
  if (service.empty()) return {};
  while (!service.empty() && service.back() == '/') service.pop_back();
  return service + "/index.cgi?REF=" + CMapDlg::EncodeForWebMap(MapSetting("Referrer", kDefaultWebMapReferrer)) +
         "&SRCHKIND=SRCH_ADR&PARAM=" + CMapDlg::EncodeForWebMap(address);
}

// The opener gets the link as one argument of its own and refuses all but web links.
void OpenLink(const std::string& url) { ShellExecuteA(0, "open", url.c_str(), nullptr, nullptr, SW_SHOW); }

const MapScale* ScaleOf(DWORD code) {
  for (const MapScale& scale : kMapScales)
    if (scale.code == code) return &scale;
  return nullptr;
}

}  // namespace

BEGIN_MESSAGE_MAP(CMapDlg, CHelpDialog)
  ON_WM_SIZE()
  ON_WM_GETMINMAXINFO()
  ON_WM_CLOSE()
  ON_BN_CLICKED(kMapCloseButton, OnHide)
  ON_BN_CLICKED(kMapProgramButton, OnMapProgram)
  ON_CBN_SELCHANGE(kMapScaleList, OnScaleChange)
END_MESSAGE_MAP()

CMapDlg::CMapDlg() : CHelpDialog(&kTemplate, nullptr, ShowAddressHelp) {
  // WM_INITDIALOG arrives during this call, when the members already have their defaults and
  // m_ready is still false.
  CreateDialogIndirectParamA(0, &kTemplate, 0, AfxDialogProc, LPARAM(this));
}

CMapDlg::~CMapDlg() {
  if (m_hWnd != 0) DestroyWindow();
}

BOOL CMapDlg::OnInitDialog() {
  CHelpDialog::OnInitDialog();
  ShowWindow(SW_HIDE);
  // The list must keep the order of kMapScales, since SyncScaleList and OnScaleChange use a list
  // position as an index into that table.
  for (const MapScale& scale : kMapScales) SendDlgItemMessage(kMapScaleList, CB_ADDSTRING, 0, LPARAM(scale.text));
  ::GetClientRect(::GetDlgItem(m_hWnd, kMapBand), &m_bandRect);
  ::GetClientRect(::GetDlgItem(m_hWnd, kMapCloseButton), &m_closeRect);
  SyncScaleList();
  // Set only now that both rectangles are measured, and before LayOut, which does nothing without
  // it.
  m_ready = true;
  LayOut();
  return TRUE;
}

void CMapDlg::LayOut() {
  // WM_SIZE can come before OnInitDialog has measured the controls; the empty rectangles would
  // then shrink the band to nothing.
  if (!m_ready) return;
  RECT client;
  GetClientRect(&client);
  // A client rectangle starts at 0, 0 in the control's own coordinates, so its bottom is the
  // band's height.
  const int bandBottom = m_bandRect.bottom;
  ::MoveWindow(::GetDlgItem(m_hWnd, kMapBand), m_bandRect.left, m_bandRect.top, client.right, bandBottom, TRUE);
  ::MoveWindow(::GetDlgItem(m_hWnd, kMapArea), client.left, bandBottom + 1, client.right,
               std::max<int>(0, client.bottom - bandBottom - 1), TRUE);
  const int closeWidth = m_closeRect.right - m_closeRect.left;
  const int closeHeight = m_closeRect.bottom - m_closeRect.top;
  ::MoveWindow(::GetDlgItem(m_hWnd, kMapCloseButton), client.right - closeWidth - 7, bandBottom - closeHeight - 4,
               closeWidth, closeHeight, TRUE);
}

void CMapDlg::OnSize(UINT, int, int) {
  Default();
  LayOut();
}

void CMapDlg::OnGetMinMaxInfo(MINMAXINFO* info) { info->ptMinTrackSize = {kMapMinimumSize.cx, kMapMinimumSize.cy}; }

void CMapDlg::OnHide() { ShowWindow(SW_HIDE); }

void CMapDlg::SyncScaleList() {
  int position = -1;
  for (size_t i = 0; i < kMapScales.size(); ++i)
    if (kMapScales[i].code == m_scaleCode) position = int(i);
  SendDlgItemMessage(kMapScaleList, CB_SETCURSEL, WPARAM(position), 0);
}

void CMapDlg::OnScaleChange() {
  const LRESULT position = SendDlgItemMessage(kMapScaleList, CB_GETCURSEL, 0, 0);
  // With nothing selected the position is CB_ERR (-1), and the scale chosen before is kept.
  if (position >= 0 && size_t(position) < kMapScales.size()) m_scaleCode = kMapScales[size_t(position)].code;
}

void CMapDlg::OnMapProgram() {
  // Until ShowAddress has put an address in the window, the button and Enter do nothing.
  if (!m_address.empty()) ShowScaledWebMap(m_address, m_scaleCode);
}

void CMapDlg::ShowAddress(std::string_view address) {
  if (address.empty()) return;
  const auto* app = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  // The null test must stay first, as the next one reads through app. On this way out m_address is
  // not touched, so the window keeps its earlier address.
  if (app == nullptr || app->mapLinkChoice != kMapWindowSource || m_hWnd == 0) {
    ShowWebMap(address);
    return;
  }
  m_address.assign(address);
  // The title takes the address on one line, while the map area below keeps its line breaks.
  SetWindowText(OneLine(address).c_str());
  SetDlgItemText(kMapArea, ("\r\n" + m_address + "\r\n\r\n" + kBrowserNote).c_str());
  // The selection is set again from m_scaleCode, so the list and the scale used for the link
  // agree.
  SyncScaleList();
  ShowWindow(SW_SHOWNORMAL);
  ::BringWindowToTop(m_hWnd);
}

void CMapDlg::ShowWebMap(std::string_view address) {
  if (!address.empty()) OpenLink(WebMapUrl(address));
}

void CMapDlg::ShowScaledWebMap(std::string_view address, DWORD scaleCode) {
  if (!address.empty()) OpenLink(ScaledWebMapUrl(address, scaleCode));
}

std::string CMapDlg::WebMapUrl(std::string_view address) {
  std::string url = CgiMapUrl(address);
  return url.empty() ? MapSetting("Search", kDefaultWebMapSearch) + EncodeForWebSearch(address) : url;
}

std::string CMapDlg::ScaledWebMapUrl(std::string_view address, DWORD scaleCode) {
  // The CGI form takes no scale: its own page offers one.
  if (std::string url = CgiMapUrl(address); !url.empty()) return url;
  std::string url = MapSetting("Search", kDefaultWebMapSearch) + EncodeForWebSearch(address);
  // With "&z=" as the zoom key, the code of 1/25000 adds "&z=14"; without a key the scale has no
  // effect on the link.
  if (std::string zoomKey = MapSetting("Zoom", ""); !zoomKey.empty()) url += zoomKey + std::to_string(ZoomOf(scaleCode));
  return url;
}

int CMapDlg::ZoomOf(DWORD scaleCode) {
  if (scaleCode == 0x00080000) return 7;
  const MapScale* scale = ScaleOf(scaleCode);
  // kDefaultMapScale must stay a code of kMapScales, because the fallback reads straight through
  // the pointer ScaleOf returns.
  return scale != nullptr ? scale->zoom : ScaleOf(kDefaultMapScale)->zoom;
}

// The lines can be joined byte by byte before the conversion, as no second byte of a code page 932
// character is below 0x40. "あ" comes out as "%E3%81%82".
std::string CMapDlg::EncodeForWebSearch(std::string_view text) { return PercentEncoded(Cp932ToUtf8(OneLine(text)), false); }

// Here "あ" comes out as "%A4%A2", so the two encoders cannot stand in for each other.
std::string CMapDlg::EncodeForWebMap(std::string_view text) { return PercentEncoded(ConvertSjisToEuc(text), true); }
