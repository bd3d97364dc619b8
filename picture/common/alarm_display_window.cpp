/*
 * Runs one alarm as a modal dialog whose state lives on the stack of the call that opened it and
 * reaches the dialog procedure through DWLP_USER. WM_INITDIALOG fills the items, opens the media,
 * lays the window out and starts a timer, and the timer's first tick starts playback. OK or Cancel
 * stops the players and ends the dialog, and WM_DESTROY then posts the notice to the owner. The
 * set of open windows and the shown hook are shared by the whole process.
 */
#include "picture/common/alarm_display_window.h"

#include <algorithm>
#include <set>

#include "picture/common/library_setup.h"
#include "platform/base/files.h"
#include "platform/base/threads.h"
#include "platform/ui/ui.h"

namespace {

constexpr UINT_PTR kPlaybackTimer = 1;
constexpr UINT kPlaybackDelayMs = 100;
constexpr int kClipInset = 6;  // bevel and border of the panel around the clip
// The path as given, then up to 100 longer spellings of it.
constexpr int kAttempts = 101;

// The alarm windows of this process, so that OK keeps the others above other programs.
std::set<HWND>& OpenAlarmWindows() {
  // A window is listed from WM_INITDIALOG until WM_DESTROY, so the loop over the set on OK meets
  // no destroyed windows.
  static std::set<HWND> windows;
  return windows;
}

void (*g_shownHook)(HWND) = nullptr;

// One per window, owned by ShowAlarmWindow, which does not return before the dialog has ended; the
// stored pointer stays valid that long.
struct AlarmWindowState {
  HWND owner = 0;
  // Borrowed from the caller of ShowAlarmWindow, not copied.
  const AlarmWindowTexts* texts = nullptr;
  bool clipOpen = false;
  // Set once the clip has been sent back to its first frame. That short play stops too, and
  // without this flag its stop notice would start another.
  bool clipEnded = false;
  MCIDEVICEID soundDevice = 0;  // the opened sound; 0 when none opened
  HFONT font = 0;
};

bool IsFile(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// Opens a media file through `open`; a device that refuses a second opening of one path is
// given the same file through one more ".\" step of its folder. A missing file is not tried.
template <typename Open>
bool OpenMedia(const std::string& path, Open open) {
  if (path.empty() || !IsFile(path)) return false;
  size_t slash = path.find_last_of("/\\");
  // Keeps its trailing slash. "C:\a.avi" is tried as "C:\a.avi", then "C:\.\a.avi", then
  // "C:\.\.\a.avi"; a bare "a.wav" goes on to ".\a.wav".
  std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  const std::string name = path.substr(folder.size());
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    if (open(folder + name)) return true;
    folder += ".\\";
  }
  return false;
}

// The flags make the zero position and size ignored and leave the activation alone; only the
// stacking order changes.
void SetTopmost(HWND window) { SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE); }

void Place(HWND dialog, int id, int x, int y, int width, int height) {
  MoveWindow(GetDlgItem(dialog, id), x, y, width, height, FALSE);
}

// Lays the items out in pixels; without the clip the panel goes and the rest moves left.
void Layout(HWND dialog, bool withClip) {
  const int left = withClip ? kAlarmClipPanelWidth : 0;
  Place(dialog, IDC_ALARM_CLIP_PANEL, 0, 0, kAlarmClipPanelWidth, kAlarmWindowHeight);
  Place(dialog, IDC_ALARM_CLIP, kClipInset, kClipInset, kAlarmClipPanelWidth - 2 * kClipInset,
        kAlarmWindowHeight - 2 * kClipInset);
  Place(dialog, IDC_ALARM_TITLE, left + 8, 8, 256, 20);
  Place(dialog, IDC_ALARM_TIME, left + 8, 32, 256, 20);
  Place(dialog, IDC_ALARM_MESSAGE, left + 1, 56, 269, 65);
  Place(dialog, IDOK, left + 190, 124, 76, 24);
  ShowWindow(GetDlgItem(dialog, IDC_ALARM_CLIP_PANEL), withClip ? SW_SHOW : SW_HIDE);
  ShowWindow(GetDlgItem(dialog, IDC_ALARM_CLIP), withClip ? SW_SHOW : SW_HIDE);
  // The client area wanted: 425 pixels wide with the clip, 425 - 153 = 272 without it.
  RECT frame{0, 0, kAlarmWindowWidth - (withClip ? 0 : kAlarmClipPanelWidth), kAlarmWindowHeight};
  RECT window{}, client{};
  GetWindowRect(dialog, &window);
  GetClientRect(dialog, &client);
  // Window size minus client size is what the caption and borders take. With a window 6 pixels
  // wider than its client area, a client width of 272 needs a window width of 278.
  int width = frame.right + (window.right - window.left) - (client.right - client.left);
  int height = frame.bottom + (window.bottom - window.top) - (client.bottom - client.top);
  // Centred on the screen.
  int x = std::max(0, (GetSystemMetrics(SM_CXSCREEN) - width) / 2);
  // The lower bound of 0 keeps the top edge on a screen smaller than the window.
  int y = std::max(0, (GetSystemMetrics(SM_CYSCREEN) - height) / 2);
  SetWindowPos(dialog, 0, x, y, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

void OpenPlayers(HWND dialog, AlarmWindowState* state) {
  HWND clip = GetDlgItem(dialog, IDC_ALARM_CLIP);
  state->clipOpen = OpenMedia(state->texts->aviFile, [&](const std::string& path) {
    return SendMessageA(clip, ACM_OPEN, 0, LPARAM(path.c_str())) != 0;
  });
  // By command structures: the path goes to the device as it is, whatever quotes it holds.
  OpenMedia(state->texts->wavFile, [&](const std::string& path) {
    MCI_OPEN_PARMSA open{};
    open.lpstrDeviceType = "waveaudio";
    open.lpstrElementName = path.c_str();
    // MCI_WAIT holds the call until the device is open, so the result and `wDeviceID` are final
    // when they are read.
    if (mciSendCommandA(0, MCI_OPEN, MCI_OPEN_TYPE | MCI_OPEN_ELEMENT | MCI_WAIT, DWORD_PTR(&open)) != 0) return false;
    state->soundDevice = open.wDeviceID;
    return true;
  });
}

void StartPlayback(HWND dialog, AlarmWindowState* state) {
  if (state->clipOpen) {
    // Repeat 1 plays until the window closes; else once, then back to the first frame.
    WPARAM times = state->texts->repeat == 1 ? WPARAM(-1) : 1;
    SendMessageA(GetDlgItem(dialog, IDC_ALARM_CLIP), ACM_PLAY, times, MAKELPARAM(0, -1));
  }
  if (state->soundDevice != 0) {
    MCI_PLAY_PARMS play{};
    // Without MCI_WAIT the call returns while the sound plays, so the dialog goes on handling
    // messages.
    mciSendCommandA(state->soundDevice, MCI_PLAY, 0, DWORD_PTR(&play));
  }
}

// Runs on OK or Cancel and again on WM_DESTROY. Clearing `clipOpen` and `soundDevice` makes the
// second run do nothing.
void StopPlayers(HWND dialog, AlarmWindowState* state) {
  if (state->clipOpen) {
    HWND clip = GetDlgItem(dialog, IDC_ALARM_CLIP);
    SendMessageA(clip, ACM_STOP, 0, 0);
    // ACM_OPEN with a null name closes the clip.
    SendMessageA(clip, ACM_OPEN, 0, 0);
    state->clipOpen = false;
  }
  if (state->soundDevice != 0) {
    // Errors here are no reason to keep the window: it closes all the same.
    MCI_GENERIC_PARMS generic{};
    mciSendCommandA(state->soundDevice, MCI_STOP, MCI_WAIT, DWORD_PTR(&generic));
    mciSendCommandA(state->soundDevice, MCI_CLOSE, MCI_WAIT, DWORD_PTR(&generic));
    state->soundDevice = 0;
  }
}

INT_PTR CALLBACK AlarmWindowProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
  // Null for messages that arrive before WM_INITDIALOG, hence the null checks below.
  auto* state = reinterpret_cast<AlarmWindowState*>(GetWindowLongPtrA(dialog, DWLP_USER));
  switch (message) {
    case WM_INITDIALOG: {
      state = reinterpret_cast<AlarmWindowState*>(lParam);
      SetWindowLongPtrA(dialog, DWLP_USER, LONG_PTR(state));
      OpenAlarmWindows().insert(dialog);
      // The negative height asks for characters 12 units high. The items use the font without
      // owning it; ShowAlarmWindow deletes it after the dialog has gone.
      state->font = CreateFontA(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, SHIFTJIS_CHARSET, 0, 0, 0, 0, "ＭＳ Ｐゴシック");
      for (int id : {IDC_ALARM_TITLE, IDC_ALARM_TIME, IDC_ALARM_MESSAGE, IDOK})
        SendDlgItemMessageA(dialog, id, WM_SETFONT, WPARAM(state->font), FALSE);
      SetDlgItemTextA(dialog, IDC_ALARM_TITLE, state->texts->title.c_str());
      SetDlgItemTextA(dialog, IDC_ALARM_TIME, state->texts->timeText.c_str());
      SetDlgItemTextA(dialog, IDC_ALARM_MESSAGE, state->texts->message.c_str());
      OpenPlayers(dialog, state);
      // Must follow OpenPlayers, which finds out whether there is a clip to make room for.
      Layout(dialog, state->clipOpen);
      SetTopmost(dialog);
      SetTimer(dialog, kPlaybackTimer, kPlaybackDelayMs, nullptr);
      // Posted, not called, so the hook runs only after WM_INITDIALOG has returned and may close
      // the window itself.
      if (g_shownHook != nullptr) PostMessageA(dialog, WM_APP, 0, 0);
      return TRUE;
    }
    case WM_APP:
      ShowWindow(dialog, SW_SHOW);
      if (g_shownHook != nullptr) g_shownHook(dialog);
      return TRUE;
    case WM_TIMER:
      if (wParam == kPlaybackTimer && state != nullptr) {
        // The timer would go on ticking; stopping it here makes playback start only once.
        KillTimer(dialog, kPlaybackTimer);
        StartPlayback(dialog, state);
      }
      return TRUE;
    case WM_COMMAND:
      if (LOWORD(wParam) == IDC_ALARM_CLIP && HIWORD(wParam) == ACN_STOP && state != nullptr && state->clipOpen &&
          state->texts->repeat != 1 && !state->clipEnded) {
        // A clip played once ends on its first frame.
        state->clipEnded = true;
        SendMessageA(GetDlgItem(dialog, IDC_ALARM_CLIP), ACM_PLAY, 1, MAKELPARAM(0, 0));
        return TRUE;
      }
      if ((LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL) && state != nullptr) {
        for (HWND other : OpenAlarmWindows()) SetTopmost(other);
        // Hidden first, because stopping the sound waits for its device.
        ShowWindow(dialog, SW_HIDE);
        KillTimer(dialog, kPlaybackTimer);
        StopPlayers(dialog, state);
        EndDialog(dialog, LOWORD(wParam) == IDOK ? IDOK : IDCANCEL);
        return TRUE;
      }
      return FALSE;
    case WM_DESTROY:
      OpenAlarmWindows().erase(dialog);
      if (state != nullptr) {
        StopPlayers(dialog, state);
        // Posted here and not on OK, so the owner is told whichever way the window goes.
        if (state->owner != 0) PostMessageA(state->owner, WM_ALARM_CLOSED_NOTICE, 0, 0);
        state->owner = 0;
      }
      return FALSE;
    default:
      return FALSE;
  }
}

// Sizes here are in dialog units and hold only until Layout places everything in pixels.
const DialogTemplate& AlarmWindowTemplate() {
  static const DialogTemplate dialog{
      DS_MODALFRAME | WS_POPUP | WS_CAPTION,
      0,
      0,
      283,
      102,
      "ｱﾗｰﾑ",
      {
          {IDC_ALARM_CLIP_PANEL, "Static", "", SS_SUNKEN, 0, 0, 102, 102, WS_EX_CLIENTEDGE},
          {IDC_ALARM_CLIP, ANIMATE_CLASSA, "", ACS_CENTER, 4, 4, 94, 94},
          {IDC_ALARM_TITLE, "Edit", "", ES_READONLY | ES_AUTOHSCROLL | WS_BORDER, 108, 6, 170, 13},
          {IDC_ALARM_TIME, "Edit", "", ES_READONLY | ES_AUTOHSCROLL | WS_BORDER, 108, 22, 170, 13},
          {IDC_ALARM_MESSAGE, "Edit", "", ES_READONLY | ES_MULTILINE | ES_AUTOVSCROLL | WS_VSCROLL | WS_BORDER, 103,
           38, 179, 43},
          {IDOK, "Button", "OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 230, 83, 50, 16},
      },
      "ＭＳ Ｐゴシック",
      9,
      WS_EX_TOPMOST,
  };
  return dialog;
}

}  // namespace

bool ShowAlarmWindow(HWND owner, const AlarmWindowTexts& texts) {
  AlarmWindowState state;
  state.owner = owner;
  state.texts = &texts;
  DWORD process = 0;
  // A window of another process is told, but owns nothing here.
  HWND parent = owner != 0 && GetWindowThreadProcessId(owner, &process) != 0 && process == GetCurrentProcessId() ? owner : 0;
  INT_PTR result = DialogBoxIndirectParamA(0, &AlarmWindowTemplate(), parent, AlarmWindowProc, LPARAM(&state));
  if (state.font != 0) DeleteObject(state.font);
  // A dialog that could not be created also gives false.
  return result == IDOK;
}

void SetAlarmWindowShownHook(void (*hook)(HWND window)) { g_shownHook = hook; }
