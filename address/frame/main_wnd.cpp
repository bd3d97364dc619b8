// The frame object: its view, the view's place in the host's client area, the switch between
// functions, the loading on new, open and import, focus and the module's end.
#include "address/frame/main_wnd.h"

#include <cstring>
#include <memory>

#include "address/data/address_book.h"
#include "address/data/address_clipboard.h"
#include "address/entry/address_page.h"
#include "address/entry/entry_host.h"
#include "address/frame/address_commands.h"
#include "address/frame/postal_dictionary.h"
#include "address/frame/printing_library.h"
#include "address/table/adrs_list_pane.h"
#include "address/table/list_column_layouts.h"
#include "address/view/map_dlg.h"
#include "data/settings/app_prefs.h"
#include "data/store/record_bookkeeping.h"
#include "platform/afx/cwinapp.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/ui.h"
#include "util/main_frame_requests.h"
#include "util/module_messages.h"
#include "util/records/prefs_tables.h"

namespace {

// Each of the two texts is put before the progress bar while its loading step runs.
constexpr char kDictionaryText[] = "郵便番号辞書を初期化中...";
constexpr char kLoadingText[] = "住所録ﾃﾞｰﾀを読み込み中...";

// The id serves twice: it is the command and also the control id by which the constructor finds
// the button in the view.
struct ToolText {
  UINT id;
  const char* text;
};
constexpr ToolText kToolTexts[] = {
    {kATabCommand, "ｱ行の表示"}, {kKaTabCommand, "ｶ行の表示"}, {kSaTabCommand, "ｻ行の表示"},
    {kTaTabCommand, "ﾀ行の表示"}, {kNaTabCommand, "ﾅ行の表示"}, {kHaTabCommand, "ﾊ行の表示"},
    {kMaTabCommand, "ﾏ行の表示"}, {kYaTabCommand, "ﾔ行の表示"}, {kRaTabCommand, "ﾗ行の表示"},
    {kWaTabCommand, "ﾜ行の表示"}, {kLetterTabCommand, "ｱﾙﾌｧﾍﾞｯﾄの表示"}, {kOtherTabCommand, "その他の表示"},
    {kAllTabCommand, "すべて表示"}, {kDetailListCommand, "住所録明細の表示"}, {kCardCommand, "名刺の表示"},
    {kLabelCommand, "宛名の表示"}, {kPictureCommand, "画像の表示"}, {kPreviousTabCommand, "前のｲﾝﾃﾞｯｸｽを表示"},
    {kPreviousRowCommand, "前の行へ移動"}, {kNextRowCommand, "次の行へ移動"}, {kNextTabCommand, "次のｲﾝﾃﾞｯｸｽを表示"},
    {kListEditCommand, "一覧編集ﾓｰﾄﾞ"},
};

// MoveWindow takes a width and height, so the edges are subtracted: left 10 and right 110 give a
// width of 100.
void MoveView(CWnd& view, const RECT& r, BOOL repaint = TRUE) {
  ::MoveWindow(view.m_hWnd, r.left, r.top, r.right - r.left, r.bottom - r.top, repaint);
}

// The entry pages' map button: the entry dialog's own map window, made on first use and kept
// (and destroyed) by the dialog, or the web map at once as the switch says.
void ShowAddressOnMap(AddressEntryHost* host, CWnd*, const char* address) {
  // A host without a map window and one that keeps some other kind of window both give null here,
  // and a new map window is made.
  auto* map = host != nullptr ? dynamic_cast<CMapDlg*>(host->MapDialog()) : nullptr;
  if (map == nullptr && host != nullptr) {
    auto made = std::make_unique<CMapDlg>();
    // The plain pointer is taken before the move, because made is empty afterwards.
    map = made.get();
    host->KeepMapDialog(std::move(made));
  }
  // Without a host there is nobody to keep a map window, so the address goes to the static call.
  if (map != nullptr) map->ShowAddress(address);
  else CMapDlg::ShowWebMap(address);
}

// Sets the progress bar to 0 and the text of the window before it.
void StartProgress(HWND progress, const char* text) {
  // A null or already destroyed bar is accepted: loading goes on without any display.
  if (progress == 0 || !::IsWindow(progress)) return;
  ::SendMessageA(progress, PBM_SETPOS, 0, 0);
  // The label is found by sibling order, so it has to stand directly before the bar in its dialog.
  if (HWND label = ::GetWindow(progress, GW_HWNDPREV); label != 0) ::SetWindowTextA(label, text);
}

}  // namespace

IMPLEMENT_DYNAMIC(CMainWnd, CFrameWnd)

CMainWnd::CMainWnd(HWND host) {
  m_layoutPending = 0;
  // The view is made further down, so a handler that runs before that finds m_view null and has to
  // test it.
  AttachToHostWindow(host);
  m_clipboardFormat = RegisterClipboardFormatA(kAddressClipFormat);
  m_hasPending = 0;
  m_zipLoaded = FALSE;
  SetMapOpener(&ShowAddressOnMap);
  ThePrintingLibrary().Init(::SendMessageA(host, WM_MAIN_GETPRINTERDEFAULTS, 0, 0));
  m_view = std::make_unique<CAdrsView>();
  // The view's window has to exist before the tool tip loop, which looks up the buttons as its
  // children.
  m_view->CreateView(this);
  m_toolTip.Create(this);
  for (const ToolText& tool : kToolTexts) {
    // An id without a button in the view is skipped, so the table may name more commands than
    // there are buttons.
    if (HWND button = ::GetDlgItem(m_view->m_hWnd, int(tool.id)); button != 0)
      m_toolTip.AddTool(CWnd::FromHandle(button), tool.text);
  }
}

// A view that still exists means WM_DESTROY has not been handled, so the same clean-up runs from
// here. OnDestroy resets m_view, which keeps it from running twice.
CMainWnd::~CMainWnd() {
  if (m_view != nullptr) OnDestroy();
  if (::IsWindow(m_toolTip.m_hWnd)) m_toolTip.DestroyWindow();
}

// Keeps the lParam of a WM_COMMAND before the message is dispatched, because the command handlers
// receive just the id. They read m_lastCommandParam as a key pointer or as a progress window,
// depending on the command.
LRESULT CMainWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COMMAND) {
    if (m_hasPending) {
      // A key left by ParkRecord replaces this command's own lParam, once. The pointer is to a
      // member, so it stays good after the request that parked the key has returned.
      m_lastCommandParam = LPARAM(&m_pendingKey);
      m_hasPending = 0;
    } else {
      m_lastCommandParam = lParam;
    }
  }
  if (IsAddressImageCommand(message)) return OnImageCommand(message, wParam, lParam);
  if (message == WM_DESTROY) {
    // OnDestroy has detached the object from the window by the time it returns, so the base class
    // is not called.
    OnDestroy();
    return 0;
  }
  if (message == WM_PALETTECHANGED || message == WM_QUERYNEWPALETTE) {
    if (m_view != nullptr) m_view->RealizePalettes(this);
    return message == WM_QUERYNEWPALETTE ? TRUE : 0;
  }
  return CFrameWnd::WindowProc(message, wParam, lParam);
}

// The host's window is not ours: what the module does not handle, it leaves to the host.
LRESULT CMainWnd::DefWindowProc(UINT, WPARAM, LPARAM) { return 0; }

BOOL CMainWnd::PreTranslateMessage(MSG* message) {
  // The tool tip watches mouse messages and does not consume them, so it comes before the calls
  // that may end the processing.
  if (::IsWindow(m_toolTip.m_hWnd)) m_toolTip.RelayEvent(message);
  // Only the module's own windows are offered the message.
  if (m_view != nullptr && message->hwnd != 0 &&
      (message->hwnd == m_view->m_hWnd || ::IsChild(m_view->m_hWnd, message->hwnd)) &&
      AfxPreTranslateWindows(message->hwnd, m_view->m_hWnd, message)) {
    return TRUE;
  }
  return ThePrintingLibrary().FilterDllMsg(message);
}

void CMainWnd::InitZipDictionary() {
  EnsurePostalDictionary();
  m_zipLoaded = TRUE;
}

// Without data-file preferences the result is a default SplitState. The companion fields are
// filled for the schedule, to-do and memo functions and keep their defaults otherwise.
SplitState CMainWnd::CurrentSplit() const {
  SplitState split;
  const DataPrefs* prefs = CurrentDataPrefs();
  if (prefs == nullptr) return split;
  split.function = prefs->activeFunction;
  split.addressSplit = prefs->addressSplit;
  split.addressPercent = prefs->addressSplitPosition;
  switch (split.function) {
    case kScheduleFunction:
      split.companionKind = prefs->scheduleSplit;
      split.companionPercent = prefs->scheduleSplitPosition;
      break;
    case kToDoFunction:
      split.companionKind = prefs->todoSplit;
      split.companionPercent = prefs->todoSplitPosition;
      break;
    case kMemoFunction:
      split.companionKind = prefs->memoSplit;
      split.companionPercent = prefs->memoSplitPosition;
      break;
    default: break;
  }
  return split;
}

void CMainWnd::OnSize(UINT, int cx, int cy) {
  auto* app = static_cast<AppPrefs*>(GetAppPrefsPtr());
  int32_t margins[4];
  if (app != nullptr) {
    // The margins go through a local array and back, so that whatever ViewAreaOf leaves in them is
    // kept in the preferences.
    std::memcpy(margins, app->margins, sizeof margins);
    m_viewRect = ViewAreaOf(margins, cx, cy);
    std::memcpy(app->margins, margins, sizeof margins);
  } else {
    m_viewRect = ViewAreaOf(nullptr, cx, cy);
  }
  if (m_view == nullptr) return;
  m_view->SetFrameArea(m_viewRect.right, m_viewRect.bottom);
  // Remembered for OnPaint, which does the full layout after a resize of a visible view.
  m_viewWasVisible = m_view->IsWindowVisible();
  // A hidden view stays where it is unless m_layoutPending asks for one placement; the flag is
  // cleared once that is done.
  if (!m_viewWasVisible && m_layoutPending == 0) return;
  RECT place;
  if (ViewPlacement(m_viewRect, CurrentSplit(), &place)) MoveView(*m_view, place);
  m_layoutPending = 0;
}

void CMainWnd::OnPaint() {
  ::ValidateRect(m_hWnd, nullptr);
  if (!m_viewWasVisible || m_view == nullptr) return;
  // No repaint here, because ShowModuleView places and shows the view again.
  MoveView(*m_view, m_viewRect, FALSE);
  CAdrsListPane* table = m_view->Table();
  table->m_skipNextRefresh = 1;
  // ShowModuleView hands this value to the view as a key pointer, so the last command's parameter
  // must not linger.
  m_lastCommandParam = 0;
  // Read before the table is refilled, and selected again afterwards; -1 means there was no
  // current record.
  int current = table->CurrentRecord();
  ShowModuleView(0);
  if (current != -1) table->SelectRow(current, FALSE);
  // Later paints without a resize in between return early.
  m_viewWasVisible = FALSE;
}

// Three cases: the address book is the function on screen, it is the companion beside another
// function, or it is hidden. m_lastCommandParam must be null or point to a RecKey when this is
// called.
BOOL CMainWnd::ShowModuleView(UINT commandId) {
  if (m_view == nullptr) return TRUE;
  SplitState split = CurrentSplit();
  CAdrsView& view = *m_view;
  CAdrsListPane* table = view.Table();
  bool companion = (split.function == kScheduleFunction || split.function == kToDoFunction ||
                    split.function == kMemoFunction) &&
                   split.companionKind == kAddressFunction;
  if (split.function == kAddressFunction) {
    view.ShowWindow(SW_HIDE);
    MoveView(view, m_viewRect);
    view.SetSplitMode(split.addressSplit);
    RECT left;
    LeftPartOf(m_viewRect, split.addressPercent, &left);
    MoveView(view, left);
    // With no split the view gets the whole area back in place of the left part just set.
    if (split.addressSplit == 0) MoveView(view, m_viewRect);
  } else if (companion) {
    view.SetSplitMode(3);
    view.ShowWindow(SW_HIDE);
    MoveView(view, m_viewRect);
    RECT right;
    if (RightPartOf(m_viewRect, split.companionPercent, &right)) MoveView(view, right);
  } else {
    view.ShowWindow(SW_HIDE);
    ThePrintingLibrary().ImageShow(0);
    return TRUE;
  }
  view.SetRecordToShow(reinterpret_cast<const RecKey*>(m_lastCommandParam));
  if (commandId != 0 && GetDisplayCount() > 0) table->m_skipNextRefresh = 1;
  table->m_skipNextRefresh = 0;
  // Sent, not posted, so the view has handled the command before its window is shown.
  view.SendMessage(WM_COMMAND, kShowAddressBook, 0);
  view.ShowWindow(SW_SHOW);
  ThePrintingLibrary().ImageShow(1);
  return TRUE;
}

// For this command the parameter is the progress window, not a key.
BOOL CMainWnd::OnFileNewOpen(UINT commandId) {
  const auto* app = static_cast<const AppPrefs*>(GetAppPrefsPtr());
  HWND progress = HWND(m_lastCommandParam);
  if (progress != 0 && !::IsWindow(progress)) progress = 0;
  // The dictionary is loaded once at most from here, and not when the preferences ask for
  // seven-digit postal codes.
  if (!PostalDictionaryTried() && (app == nullptr || app->sevenDigitPostal == 0)) {
    StartProgress(progress, kDictionaryText);
    LoadPostalDictionary(progress);
    m_zipLoaded = TRUE;
  }
  StartProgress(progress, kLoadingText);
  LoadAddressRecords(progress, 0, 100);
  m_lastCommandParam = 0;
  if (m_view != nullptr) m_view->SendMessage(WM_COMMAND, commandId, 0);
  return TRUE;
}

void CMainWnd::OnFileImport() {
  HWND progress = HWND(m_lastCommandParam);
  if (progress != 0 && !::IsWindow(progress)) progress = 0;
  StartProgress(progress, kLoadingText);
  LoadAddressRecords(progress, 0, 100);
  if (m_view != nullptr) m_view->SendMessage(WM_COMMAND, kFileOpenCommand, 0);
  // Cleared first, or ShowModuleView would read the progress window's handle as a key pointer.
  m_lastCommandParam = 0;
  ShowModuleView(0);
}

void CMainWnd::OnSetFocus(CWnd*) {
  if (m_view != nullptr && m_view->IsWindowVisible()) m_view->SetFocus();
}

// The key moves the focus to the table; the key press itself is not passed on.
void CMainWnd::OnKeyDown(UINT, UINT, UINT) {
  const DataPrefs* prefs = CurrentDataPrefs();
  if (prefs != nullptr && prefs->activeFunction == kAddressFunction && m_view != nullptr) m_view->Table()->SetFocus();
}

void CMainWnd::OnLButtonDown(UINT flags, CPoint point) {
  if (m_view != nullptr) m_view->PostMessage(WM_LBUTTONDOWN, flags, MAKELPARAM(point.x, point.y));
}

void CMainWnd::OnDestroy() {
  if (m_view == nullptr) return;
  // The file keeps the user's layout, not the one of list-edit mode.
  if (DataPrefs* prefs = CurrentDataPrefs(); prefs != nullptr && prefs->addressEditMode != 0) {
    RestoreListColumns();
    SetFileDirty(99, 1);
  }
  ThePrintingLibrary().ImageShow(0);
  // The view goes while the frame is still attached to the host's window; Detach comes last.
  m_view.reset();
  // The host's window stays: it is the host's to destroy.
  Detach();
}
