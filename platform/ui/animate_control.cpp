// The "SysAnimate32" class: opens a clip, shows its frames and steps through them on a timer.
#include "platform/ui/animate_control.h"

#include <QPainter>
#include <algorithm>
#include <memory>
#include <vector>

#include "platform/base/files.h"
#include "platform/base/resources.h"
#include "platform/ui/avi_clip.h"
#include "platform/ui/control_states.h"
#include "platform/ui/control_support.h"
#include "platform/ui/device_context_object.h"
#include "platform/ui/gdi_object.h"
#include "platform/ui/ui.h"

namespace {

constexpr UINT_PTR kFrameTimer = 1;
// The largest clip file read; the clips the control plays are far smaller.
constexpr DWORD kMaxClipFile = 32u << 20;

// `frame` is the picture on show. `first`, `last` and `repeats` mean something only while
// `playing` is true, since Play sets them together just before it starts the timer.
struct AnimateState {
  std::shared_ptr<const AviClip> clip;
  QRgb background = 0;  // the clip's own background: the first frame's top-left pixel
  int frame = 0;
  int first = 0;
  int last = 0;
  int repeats = 0;  // plays still to come after this one; -1 for ever
  bool playing = false;
};

ControlStates<AnimateState>& States() {
  static auto* states = new ControlStates<AnimateState>;
  return *states;
}

// Empty on any failure: no such file, a size over the limit or a read that falls short. The caller
// therefore needs no other error sign.
std::vector<BYTE> ReadClipFile(LPCSTR path) {
  HANDLE file = CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, 0);
  if (file == INVALID_HANDLE_VALUE) return {};
  DWORD high = 0, size = GetFileSize(file, &high);
  std::vector<BYTE> bytes;
  if (high == 0 && size != INVALID_FILE_SIZE && size <= kMaxClipFile) {
    bytes.resize(size);
    DWORD read = 0;
    if (!ReadFile(file, bytes.data(), size, &read, nullptr) || read != size) bytes.clear();
  }
  CloseHandle(file);
  return bytes;
}

// The clip a module's resource or a file holds; null when there is none or it is no clip.
std::shared_ptr<const AviClip> LoadClip(HINSTANCE module, LPCSTR name) {
  auto clip = std::make_shared<AviClip>();
  // A resource takes precedence over a file of the same name. Once found it decides the result:
  // damaged resource data gives null and the name is not tried as a path.
  if (HRSRC found = FindResourceA(module, name, "AVI")) {
    const void* data = LockResource(LoadResource(module, found));
    if (data != nullptr && ReadAviClip(data, SizeofResource(module, found), clip.get())) return clip;
    return nullptr;
  }
  // A numeric id is not a pointer to text, so it must not reach the file functions.
  if (IS_INTRESOURCE(name)) return nullptr;
  std::vector<BYTE> bytes = ReadClipFile(name);
  if (!bytes.empty() && ReadAviClip(bytes.data(), bytes.size(), clip.get())) return clip;
  return nullptr;
}

// Safe to call when nothing plays: ACN_STOP goes out only if a play was running. `playing` is
// cleared before the parent hears of it, so a handler that asks ACM_ISPLAYING gets FALSE and one
// that sends ACM_STOP causes no second notice.
void Stop(HWND hwnd, AnimateState& s) {
  KillTimer(hwnd, kFrameTimer);
  if (!std::exchange(s.playing, false)) return;
  NotifyParent(hwnd, ACN_STOP);
}

void Show(HWND hwnd, AnimateState& s, int frame) {
  s.frame = frame;
  InvalidateRect(hwnd, nullptr, TRUE);
}

// The old clip is closed before the new one is looked for, so a failed load leaves the control
// empty rather than showing the previous clip.
BOOL Open(HWND hwnd, AnimateState& s, HINSTANCE module, LPCSTR name) {
  Stop(hwnd, s);
  s.clip.reset();
  s.frame = 0;
  InvalidateRect(hwnd, nullptr, TRUE);
  if (name == nullptr) return FALSE;
  std::shared_ptr<const AviClip> clip = LoadClip(module, name);
  if (!clip) return FALSE;
  s.clip = clip;
  // ReadAviClip refuses a clip without frames, so there is a first one here.
  s.background = clip->frames.front().pixel(0, 0);
  DWORD style = DWORD(GetWindowLongA(hwnd, GWL_STYLE));
  if (!(style & ACS_CENTER)) SetWindowPos(hwnd, 0, 0, 0, clip->width, clip->height, SWP_NOMOVE | SWP_NOZORDER);
  // The high word -1 travels as 0xFFFF and is read back as a signed -1, the clip's last frame.
  if (style & ACS_AUTOPLAY) SendMessageA(hwnd, ACM_PLAY, WPARAM(-1), MAKELPARAM(0, -1));
  return TRUE;
}

// The range is checked before Stop, so a refused call leaves a running play alone. In a clip of 10
// frames, a `last` of 20 becomes 9, while a `first` of 12 is then past it and gives FALSE.
BOOL Play(HWND hwnd, AnimateState& s, int repeats, int first, int last) {
  if (!s.clip) return FALSE;
  int frames = int(s.clip->frames.size());
  if (last < 0 || last >= frames) last = frames - 1;
  if (first < 0 || first > last) return FALSE;
  Stop(hwnd, s);
  Show(hwnd, s, first);
  if (first == last || repeats == 0) return TRUE;
  s.first = first;
  s.last = last;
  // The play now starting is already counted: 3 leaves 2 to come.
  s.repeats = repeats < 0 ? -1 : repeats - 1;
  s.playing = true;
  SetTimer(hwnd, kFrameTimer, UINT(s.clip->millisecondsPerFrame), nullptr);
  // Sent last, when the state is complete, so that a parent which stops the play from its handler
  // is not overruled afterwards.
  NotifyParent(hwnd, ACN_START);
  return TRUE;
}

// One timer tick. Frames 0 to 2 played twice show 0 1 2 0 1 2, and the tick after that stops the
// play, so the last frame keeps its full time and stays on show.
void NextFrame(HWND hwnd, AnimateState& s) {
  if (!s.playing || !s.clip) return;
  if (s.frame < s.last) {
    Show(hwnd, s, s.frame + 1);
    return;
  }
  if (s.repeats == 0) {
    Stop(hwnd, s);
    return;
  }
  if (s.repeats > 0) --s.repeats;
  Show(hwnd, s, s.first);
}

void Paint(HWND hwnd, AnimateState& s) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT client{};
  GetClientRect(hwnd, &client);
  DWORD style = DWORD(GetWindowLongA(hwnd, GWL_STYLE));
  // The parent chooses the background of a transparent clip; a hollow brush shows the parent.
  HBRUSH brush = 0;
  bool hollow = false;
  COLORREF fill = GetSysColor(COLOR_BTNFACE);
  if (style & ACS_TRANSPARENT) {
    // The parent may set the background colour on `dc` while it answers, so GetBkColor has to come
    // after this message.
    brush = HBRUSH(SendMessageA(GetParent(hwnd), WM_CTLCOLORSTATIC, WPARAM(dc), LPARAM(hwnd)));
    LOGBRUSH lb{};
    hollow = brush == 0 || (GetObjectA(brush, sizeof lb, &lb) == int(sizeof lb) && lb.lbStyle == BS_NULL);
    fill = GetBkColor(dc);
  }
  if (!hollow) {
    HBRUSH solid = brush != 0 ? brush : GetSysColorBrush(COLOR_BTNFACE);
    FillRect(dc, &client, solid);
  }
  std::shared_ptr<DeviceContext> device = FindDeviceContext(dc);
  if (s.clip && device && s.frame < int(s.clip->frames.size())) {
    // The conversion yields an image of the control's own to recolour; the clip's frames stay as
    // they were read. The format's alpha channel is what lets a pixel become transparent.
    QImage frame = s.clip->frames[size_t(s.frame)].convertToFormat(QImage::Format_ARGB32);
    if (style & ACS_TRANSPARENT) {
      // Alpha is forced to opaque on both sides so that only the colours are compared. Under a
      // hollow brush the background becomes 0, fully transparent, and SourceOver then leaves the
      // parent's pixels standing.
      QRgb key = s.background | 0xFF000000u, put = hollow ? 0u : (ColorOf(fill).rgb() | 0xFF000000u);
      for (int y = 0; y < frame.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(frame.scanLine(y));
        for (int x = 0; x < frame.width(); ++x) {
          if ((line[x] | 0xFF000000u) == key) line[x] = put;
        }
      }
    }
    int x = 0, y = 0;
    if (style & ACS_CENTER) {
      // A clip wider than the control gets a negative offset and loses the same on both sides: 100
      // wide with a frame of 120 gives -10.
      x = (client.right - frame.width()) / 2;
      y = (client.bottom - frame.height()) / 2;
    }
    QRect target = device->ToDeviceRect(x, y, x + frame.width(), y + frame.height());
    QPainter painter;
    if (device->Begin(painter, false)) {
      painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
      painter.drawImage(target, frame);
      painter.end();
      device->Touched(target);
    }
  }
  EndPaint(hwnd, &ps);
}

LRESULT AnimateProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Holding this pointer keeps `s` valid until the message is done, even if a parent notified on
  // the way destroys the window.
  std::shared_ptr<AnimateState> keep = States().For(hwnd, message);
  if (!keep || message == WM_NCCREATE || message == WM_NCDESTROY) return DefWindowProcA(hwnd, message, wParam, lParam);
  AnimateState& s = *keep;
  switch (message) {
    case WM_PAINT:
      Paint(hwnd, s);
      return 0;
    case WM_ERASEBKGND:
      return 1;
    case WM_TIMER:
      if (wParam == kFrameTimer) NextFrame(hwnd, s);
      return 0;
    // Ends the play without Stop, so no ACN_STOP is sent from a window that is being destroyed.
    case WM_DESTROY:
      KillTimer(hwnd, kFrameTimer);
      s.playing = false;
      return 0;
    case ACM_OPENA:
      return Open(hwnd, s, HINSTANCE(wParam), reinterpret_cast<LPCSTR>(lParam));
    case ACM_PLAY:
      return Play(hwnd, s, int(wParam), SHORT(LOWORD(lParam)), SHORT(HIWORD(lParam)));
    case ACM_STOP:
      Stop(hwnd, s);
      return TRUE;
    case ACM_ISPLAYING:
      return s.playing ? TRUE : FALSE;
    default:
      return DefWindowProcA(hwnd, message, wParam, lParam);
  }
}

}  // namespace

void RegisterAnimateClass() {
  WNDCLASSA wc{};
  wc.lpfnWndProc = AnimateProc;
  wc.lpszClassName = ANIMATE_CLASSA;
  RegisterBuiltInClass(wc, nullptr);
}
