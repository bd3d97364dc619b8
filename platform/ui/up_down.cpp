// The "msctls_updown32" class: two arrow buttons drawn with GDI, stepping a position that the
// control keeps and, with UDS_SETBUDDYINT, writes into and reads back from its buddy's text.
#include "platform/ui/up_down.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/tick_count.h"
#include "platform/ui/control_states.h"
#include "platform/ui/control_support.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_watch.h"

namespace {

// What one control keeps between messages. Minimum may be greater than maximum, so code that needs
// the bounds in order uses Low and High.
struct UpDownState {
  int minimum = 100;  // the range starts reversed: the up arrow counts down
  int maximum = 0;
  int position = 0;
  HWND buddy = 0;
  // Seconds held and the step from then on: 1 at once, 5 after 2 seconds, 20 after 5.
  std::vector<UDACCEL> accel{{0, 1}, {2, 5}, {5, 20}};
  int pressed = 0;  // +1 the up (right) button held, -1 the down (left) one, 0 none
  DWORD pressedSince = 0;
};

// The first repeat of a held button, then the rest.
constexpr UINT kRepeatTimer = 1;
// Milliseconds: the first repeat comes after 400, the later ones every 80.
constexpr UINT kFirstRepeat = 400;
constexpr UINT kRepeat = 80;

// Allocated once and not destroyed at exit, so messages arriving that late still find the map.
ControlStates<UpDownState>& States() {
  static auto* states = new ControlStates<UpDownState>;
  return *states;
}

DWORD StyleOf(HWND hwnd) { return DWORD(GetWindowLongA(hwnd, GWL_STYLE)); }

// With the starting range of 100 to 0, Low is 0 and High is 100.
int Low(const UpDownState& s) { return std::min(s.minimum, s.maximum); }
int High(const UpDownState& s) { return std::max(s.minimum, s.maximum); }

std::string Format(HWND hwnd, int value) {
  // Widened before the sign is changed, because the lowest int has no positive counterpart in int.
  std::string digits = std::to_string(value < 0 ? -static_cast<long long>(value) : static_cast<long long>(value));
  bool grouped = !(StyleOf(hwnd) & UDS_NOTHOUSANDS);
  std::string text = value < 0 ? "-" : "";
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes before a digit when the digits left, this one included, are a multiple of
    // three: 1234567 gets one with 6 left and one with 3 left, giving 1,234,567.
    if (grouped && i > 0 && (digits.size() - i) % 3 == 0) text.push_back(',');
    text.push_back(digits[i]);
  }
  return text;
}

// The number a buddy's text shows (blanks and thousands separators allowed), or none.
std::optional<long long> Parse(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = i < text.size() && text[i] == '-';
  if (negative) ++i;
  long long value = 0;
  bool any = false;
  for (; i < text.size(); ++i) {
    char c = text[i];
    // Separators are skipped wherever they stand; their grouping is not checked.
    if (c == ',') continue;
    if (c == ' ') break;
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Tested after each digit, so a long run of digits ends here before value can overflow.
    if (value > 0x7FFFFFFFLL) return std::nullopt;
    any = true;
  }
  // After the first blank only blanks may follow: "12 " is 12, but "1 2" is no number.
  for (; i < text.size(); ++i) {
    if (text[i] != ' ') return std::nullopt;
  }
  // Empty text, blanks or a lone minus sign hold no digit.
  if (!any) return std::nullopt;
  return negative ? -value : value;
}

bool ShowsInBuddy(HWND hwnd, const UpDownState& s) { return s.buddy != 0 && (StyleOf(hwnd) & UDS_SETBUDDYINT) && IsWindow(s.buddy); }

void ShowInBuddy(HWND hwnd, const UpDownState& s) {
  if (ShowsInBuddy(hwnd, s)) SetWindowTextA(s.buddy, Format(hwnd, s.position).c_str());
}

// Takes the position from the buddy's text; false when the text is no position in range.
bool ReadBuddy(HWND hwnd, UpDownState& s) {
  // Without a buddy that shows the number, the kept position is the truth.
  if (!ShowsInBuddy(hwnd, s)) return true;
  int length = GetWindowTextLengthA(s.buddy);
  // One more than the length, for the terminating null that GetWindowTextA writes.
  std::string text(size_t(std::max(length, 0)) + 1, '\0');
  text.resize(size_t(std::max(GetWindowTextA(s.buddy, text.data(), int(text.size())), 0)));
  std::optional<long long> value = Parse(text);
  // The position stays as it was when the text cannot be used.
  if (!value || *value < Low(s) || *value > High(s)) return false;
  s.position = int(*value);
  return true;
}

void SendScroll(HWND hwnd, WORD code, int position) {
  UINT message = (StyleOf(hwnd) & UDS_HORZ) ? WM_HSCROLL : WM_VSCROLL;
  // The message has 16 bits for the position, so 70000 arrives as 4464; UDM_GETPOS32 gives the
  // whole value.
  SendMessageA(GetParent(hwnd), message, MAKEWPARAM(code, position), LPARAM(hwnd));
}

int Increment(const UpDownState& s) {
  // Unsigned subtraction stays right when the tick count wraps round to 0.
  DWORD seconds = (GetTickCount() - s.pressedSince) / 1000;
  int increment = 1;
  for (const UDACCEL& a : s.accel) {
    // The last entry reached wins, so the list has to be in rising order of seconds: held for 3
    // seconds, the starting list gives 5. A step of 0 counts as 1.
    if (seconds >= a.nSec) increment = int(std::max<UINT>(a.nInc, 1));
  }
  return increment;
}

// One step towards the maximum (`direction` +1) or the minimum (-1), as a person's click.
void Step(HWND hwnd, UpDownState& s, int direction) {
  // Picks up a number typed into the buddy; if it is unusable, the step starts from the last good
  // position.
  ReadBuddy(hwnd, s);
  NMUPDOWN change{};
  change.iPos = s.position;
  // In a reversed range the sign flips: with 100 to 0, the up button asks for -1.
  change.iDelta = direction * Increment(s) * (s.maximum >= s.minimum ? 1 : -1);
  // A nonzero answer refuses the step. The parent may also rewrite iDelta, which is why the target
  // is worked out afterwards.
  if (SendNotify(hwnd, change.hdr, UDN_DELTAPOS) != 0 || !IsWindow(hwnd)) return;
  long long target = static_cast<long long>(s.position) + change.iDelta;
  // Wrapping happens only from the very end: in 0 to 100, 98 plus 5 stops at 100, and the next
  // step up goes to 0 with UDS_WRAP or stays at 100 without it.
  if (target > High(s)) target = (StyleOf(hwnd) & UDS_WRAP) && s.position == High(s) ? Low(s) : High(s);
  if (target < Low(s)) target = (StyleOf(hwnd) & UDS_WRAP) && s.position == Low(s) ? High(s) : Low(s);
  // At the end of the range nothing changes, so the parent gets no scroll message.
  if (target == s.position) return;
  s.position = int(target);
  ShowInBuddy(hwnd, s);
  SendScroll(hwnd, SB_THUMBPOSITION, s.position);
}

// The arrow keys of the buddy step the control with UDS_ARROWKEYS.
void WatchBuddy(HWND hwnd, UpDownState& s) {
  if (s.buddy == 0 || !(StyleOf(hwnd) & UDS_ARROWKEYS)) return;
  // Captures the window handle and not the state, so the callback holds no reference that could
  // outlive it. The keys are handled by this control's own WM_KEYDOWN and WM_KEYUP cases.
  WatchWindow(s.buddy, hwnd, [hwnd](HWND, UINT message, WPARAM key, LPARAM, LRESULT* result) {
    if ((message != WM_KEYDOWN && message != WM_KEYUP) || (key != VK_UP && key != VK_DOWN)) return false;
    SendMessageA(hwnd, message, key, 0);
    *result = 0;
    return true;
  });
}

// Places the control inside its buddy's left or right edge, the buddy made narrower by it.
void Align(HWND hwnd, const UpDownState& s) {
  DWORD style = StyleOf(hwnd);
  if (s.buddy == 0 || !(style & (UDS_ALIGNRIGHT | UDS_ALIGNLEFT))) return;
  HWND parent = GetParent(hwnd);
  RECT buddy{}, self{};
  GetWindowRect(s.buddy, &buddy);
  GetWindowRect(hwnd, &self);
  // Turns the screen rectangle into the parent's coordinates, which MoveWindow expects, treating
  // it as two points. Self needs no mapping, since just its width is used.
  MapWindowPoints(0, parent, reinterpret_cast<POINT*>(&buddy), 2);
  int width = self.right - self.left, height = buddy.bottom - buddy.top;
  // A buddy narrower than the control shrinks to 0, not below. On the right, a buddy from 10 to
  // 110 with a control 16 wide ends at 94, where the control begins.
  int buddyWidth = std::max(0, int(buddy.right - buddy.left) - width);
  if (style & UDS_ALIGNRIGHT) {
    MoveWindow(s.buddy, buddy.left, buddy.top, buddyWidth, height, TRUE);
    MoveWindow(hwnd, buddy.left + buddyWidth, buddy.top, width, height, TRUE);
  } else {
    MoveWindow(hwnd, buddy.left, buddy.top, width, height, TRUE);
    MoveWindow(s.buddy, buddy.left + width, buddy.top, buddyWidth, height, TRUE);
  }
}

HWND SetBuddy(HWND hwnd, UpDownState& s, HWND buddy) {
  HWND previous = s.buddy;
  // The old watch goes before the new one is set, so the former buddy's arrow keys no longer step
  // this control.
  if (previous != 0) UnwatchWindow(previous, hwnd);
  s.buddy = IsWindow(buddy) ? buddy : 0;
  WatchBuddy(hwnd, s);
  Align(hwnd, s);
  ShowInBuddy(hwnd, s);
  return previous;
}

// Returns the position before the change, as the set messages answer, and sends the parent no
// notification.
int SetPosition(HWND hwnd, UpDownState& s, int position) {
  int previous = s.position;
  s.position = std::clamp(position, Low(s), High(s));
  ShowInBuddy(hwnd, s);
  return previous;
}

// +1 for a point on the up (right) button, -1 for one on the down (left) button.
int ButtonAt(HWND hwnd, POINT at) {
  RECT client{};
  GetClientRect(hwnd, &client);
  // Splits at the same middle as Paint, so the button drawn is the button hit.
  if (StyleOf(hwnd) & UDS_HORZ) return at.x >= client.right / 2 ? 1 : -1;
  return at.y < client.bottom / 2 ? 1 : -1;
}

void Paint(HWND hwnd, const UpDownState& s) {
  PAINTSTRUCT ps;
  HDC dc = BeginPaint(hwnd, &ps);
  RECT client{};
  GetClientRect(hwnd, &client);
  bool horizontal = (StyleOf(hwnd) & UDS_HORZ) != 0;
  RECT first = client, second = client;
  if (horizontal) first.right = second.left = client.right / 2;
  else first.bottom = second.top = client.bottom / 2;
  UINT disabled = IsWindowEnabled(hwnd) ? 0 : DFCS_INACTIVE;
  // The first half is the up button, or the left (down) one of a horizontal control.
  UINT firstState = (horizontal ? DFCS_SCROLLLEFT : DFCS_SCROLLUP) | disabled |
                    (s.pressed == (horizontal ? -1 : 1) ? DFCS_PUSHED : 0);
  UINT secondState = (horizontal ? DFCS_SCROLLRIGHT : DFCS_SCROLLDOWN) | disabled |
                     (s.pressed == (horizontal ? 1 : -1) ? DFCS_PUSHED : 0);
  DrawFrameControl(dc, &first, DFC_SCROLL, firstState);
  DrawFrameControl(dc, &second, DFC_SCROLL, secondState);
  EndPaint(hwnd, &ps);
}

void Release(HWND hwnd, UpDownState& s) {
  if (s.pressed == 0) return;
  // Cleared before the capture is released: ReleaseCapture sends WM_CAPTURECHANGED, which comes
  // back here and must find nothing pressed, or SB_ENDSCROLL would go out twice.
  s.pressed = 0;
  KillTimer(hwnd, kRepeatTimer);
  // A press from the arrow keys holds no capture.
  if (GetCapture() == hwnd) ReleaseCapture();
  InvalidateRect(hwnd, nullptr, TRUE);
  SendScroll(hwnd, SB_ENDSCROLL, s.position);
}

LRESULT UpDownProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // Held here: the parent may destroy the control while it answers a notification.
  std::shared_ptr<UpDownState> keep = States().For(hwnd, message);
  if (!keep || message == WM_NCCREATE || message == WM_NCDESTROY)
    return DefWindowProcA(hwnd, message, wParam, lParam);
  UpDownState& s = *keep;
  switch (message) {
    case WM_CREATE:
      // The buddy is the window just before this one in the Z order, so it has to exist before the
      // control is created.
      if (StyleOf(hwnd) & UDS_AUTOBUDDY) SetBuddy(hwnd, s, GetWindow(hwnd, GW_HWNDPREV));
      return 0;
    case WM_DESTROY:
      if (s.buddy != 0) UnwatchWindow(s.buddy, hwnd);
      return 0;
    case WM_PAINT:
      Paint(hwnd, s);
      return 0;
    case WM_ERASEBKGND:
      // The two buttons cover the whole client area, so there is no background to erase.
      return 1;
    case WM_LBUTTONDOWN:
    // The second of two quick clicks can arrive as a double click and has to step as well.
    case WM_LBUTTONDBLCLK:
      if (!IsWindowEnabled(hwnd)) return 0;
      s.pressed = ButtonAt(hwnd, POINT{GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      s.pressedSince = GetTickCount();
      // With the capture, the button's release arrives here even when the pointer has left the
      // control.
      SetCapture(hwnd);
      SetTimer(hwnd, kRepeatTimer, kFirstRepeat, nullptr);
      InvalidateRect(hwnd, nullptr, TRUE);
      // Comes last because it calls the parent, which may destroy the window; capture and timer
      // are in place by then.
      Step(hwnd, s, s.pressed);
      return 0;
    case WM_LBUTTONUP:
    case WM_CAPTURECHANGED:
      Release(hwnd, s);
      return 0;
    case WM_TIMER:
      if (wParam != kRepeatTimer || s.pressed == 0) return 0;
      // Setting the same timer again replaces the long first delay with the short one.
      SetTimer(hwnd, kRepeatTimer, kRepeat, nullptr);
      Step(hwnd, s, s.pressed);
      return 0;
    case WM_KEYDOWN:
      if (!(StyleOf(hwnd) & UDS_ARROWKEYS) || (wParam != VK_UP && wParam != VK_DOWN)) break;
      // The keyboard's own repeat sends further key downs; keeping the first one's time lets a
      // held key speed up as a held button does.
      if (s.pressed == 0) s.pressedSince = GetTickCount();
      s.pressed = wParam == VK_UP ? 1 : -1;
      Step(hwnd, s, s.pressed);
      return 0;
    case WM_KEYUP:
      if (!(StyleOf(hwnd) & UDS_ARROWKEYS) || (wParam != VK_UP && wParam != VK_DOWN)) break;
      Release(hwnd, s);
      return 0;
    case WM_GETDLGCODE:
      return DLGC_WANTARROWS;
    case UDM_SETRANGE:
      // The low word is the maximum and the high word the minimum, both signed 16-bit values.
      s.maximum = SHORT(LOWORD(lParam));
      s.minimum = SHORT(HIWORD(lParam));
      return 0;
    case UDM_GETRANGE: return LRESULT(DWORD(MAKELONG(WORD(s.maximum), WORD(s.minimum))));
    case UDM_SETRANGE32:
      s.minimum = int(wParam);
      s.maximum = int(lParam);
      return 0;
    case UDM_GETRANGE32:
      if (wParam != 0) *reinterpret_cast<int*>(wParam) = s.minimum;
      if (lParam != 0) *reinterpret_cast<int*>(lParam) = s.maximum;
      return 0;
    case UDM_SETPOS: return SetPosition(hwnd, s, SHORT(LOWORD(lParam)));
    case UDM_SETPOS32: return SetPosition(hwnd, s, int(lParam));
    case UDM_GETPOS: {
      bool ok = ReadBuddy(hwnd, s);
      // The high word is 1 when the buddy's text was unusable; the low word then still holds the
      // last good position.
      return LRESULT(DWORD(MAKELONG(WORD(s.position), ok ? 0 : 1)));
    }
    case UDM_GETPOS32: {
      bool ok = ReadBuddy(hwnd, s);
      // The flag reports an error, so it is TRUE when reading failed.
      if (lParam != 0) *reinterpret_cast<BOOL*>(lParam) = ok ? FALSE : TRUE;
      return s.position;
    }
    case UDM_SETBUDDY: return LRESULT(SetBuddy(hwnd, s, HWND(wParam)));
    case UDM_GETBUDDY: return LRESULT(s.buddy);
    case UDM_SETACCEL: {
      auto* accel = reinterpret_cast<const UDACCEL*>(lParam);
      // An empty list is refused, so at least one entry remains for Increment.
      if (accel == nullptr || wParam == 0) return FALSE;
      s.accel.assign(accel, accel + wParam);
      return TRUE;
    }
    case UDM_GETACCEL: {
      auto* accel = reinterpret_cast<UDACCEL*>(lParam);
      // Copies no more than the caller has room for, but the answer is the full count, so a caller
      // can ask for the size first.
      if (accel != nullptr) std::copy_n(s.accel.begin(), std::min(size_t(wParam), s.accel.size()), accel);
      return LRESULT(s.accel.size());
    }
    default:
      break;
  }
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace

void RegisterUpDownClass() {
  WNDCLASSA wc{};
  wc.lpfnWndProc = UpDownProc;
  wc.lpszClassName = UPDOWN_CLASSA;
  RegisterBuiltInClass(wc, nullptr);
}
