#include "schedule/tests/view/view_test_support.h"

#include <cstring>

#include "data/settings/prefs_handles.h"
#include "platform/base/global_memory.h"

std::vector<UINT> RecordingFrame::Commands() const {
  std::vector<UINT> ids;
  for (const SentMessage& m : sent)
    if (m.message == WM_COMMAND) ids.push_back(UINT(m.wParam));
  return ids;
}

LPARAM RecordingFrame::LastCommandSource() const {
  // Searches from the newest message back; -1 means that no command was recorded.
  for (auto m = sent.rbegin(); m != sent.rend(); ++m)
    if (m->message == WM_COMMAND) return m->lParam;
  return -1;
}

int RecordingFrame::Count(UINT message) const {
  int n = 0;
  for (const SentMessage& m : sent) n += m.message == message ? 1 : 0;
  return n;
}

LRESULT RecordingFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // Commands and private messages; the notifications of the frame's own controls are not the
  // parts' doing.
  bool notification = message == WM_COMMAND && HIWORD(wParam) != 0;
  if (!notification && (message == WM_COMMAND || (message >= WM_USER && message < 0x0800))) {
    // Recorded before it is answered, and not passed on to CWnd. Commands return 0, three private
    // messages return the test's own values, and other private messages return 1.
    sent.push_back({message, wParam, lParam});
    if (message == 0x0401) return overTrash;
    if (message == 0x0405) return groupAnswer;
    if (message == 0x040B) return serverId;
    if (message == WM_COMMAND) return 0;
    return 1;
  }
  if (message == WM_MEASUREITEM && lParam != 0 && onMenuOpening) {
    auto* item = reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam);
    if (item->CtlType == ODT_MENU && item->itemData != 0) {
      // Taken out and cleared before the call, so that it runs once even if further menu items are
      // measured meanwhile; a moved-from callable is not sure to be empty.
      auto opening = std::move(onMenuOpening);
      onMenuOpening = nullptr;
      opening(static_cast<const char*>(*reinterpret_cast<const CString*>(item->itemData)));
    }
  }
  return CWnd::WindowProc(message, wParam, lParam);
}

LRESULT BroadcastListener::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NULL && wParam == 0 && lParam == 0) ++heard;
  return CWnd::WindowProc(message, wParam, lParam);
}

const char* TestWindowClass() {
  // The static initialiser registers the class on the first call only; registering the same name
  // again would fail.
  static const char* name = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.hbrBackground = HBRUSH(COLOR_WINDOW + 1);
    wc.lpszClassName = "VrnViewPartsHost";
    RegisterClassA(&wc);
    return "VrnViewPartsHost";
  }();
  return name;
}

RecordingViewHost::RecordingViewHost(int width, int height) {
  frame.CreateEx(0, TestWindowClass(), "", WS_POPUP | WS_VISIBLE, 0, 0, width, height, 0, 0);
  // The listener is a child of the frame, so the frame must exist first.
  listener.CreateEx(0, TestWindowClass(), "", WS_CHILD, 0, 0, 10, 10, frame.m_hWnd, 0);
  SetViewHost(this);
}

RecordingViewHost::~RecordingViewHost() {
  // Unregistered before its windows go, so no view code reaches a host with a destroyed frame.
  // Destroying the frame destroys the listener's window too.
  SetViewHost(nullptr);
  frame.DestroyWindow();
}

void RecordingViewHost::KeepToDoUndo(const void* record, DWORD size) {
  const char* bytes = static_cast<const char*>(record);
  // Copies the bytes, so the record may change or be freed after the call.
  undoCopies.emplace_back(bytes, bytes + size);
}

void SetCategories(int kind, const std::vector<CategoryEntry>& entries) {
  auto* prefs = static_cast<DataPrefs*>(GetDataPrefsPtr());
  // The extra byte keeps the size above zero for an empty list: a movable block of zero bytes is
  // created discarded and could not be locked.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, entries.size() * sizeof(CategoryEntry) + 1);
  std::memcpy(GlobalLock(block), entries.data(), entries.size() * sizeof(CategoryEntry));
  GlobalUnlock(block);
  // The fields are packed: set them by name, not through pointers.
  auto replace = [&](HGLOBAL old) {
    // The preferences own their block, so the former one is freed before its handle is
    // overwritten.
    if (old != 0) GlobalFree(old);
  };
  uint16_t count = uint16_t(entries.size());
  if (kind == 1) {
    replace(prefs->scheduleCategories);
    prefs->scheduleCategories = block;
    prefs->scheduleCategoryCount = count;
  } else if (kind == 2) {
    replace(prefs->periodCategories);
    prefs->periodCategories = block;
    prefs->periodCategoryCount = count;
  } else {
    replace(prefs->todoCategories);
    prefs->todoCategories = block;
    prefs->todoCategoryCount = count;
  }
}

CategoryEntry Category(DWORD id, const char* name, COLORREF colour) {
  CategoryEntry entry{};
  entry.key = id;
  // Copies at most one byte less than the field holds; the zeroed entry then supplies the
  // terminator, and a longer name is cut.
  std::strncpy(entry.name, name, sizeof entry.name - 1);
  entry.colour = colour;
  return entry;
}

// The caller owns the block, unless it hands it on, and frees it with GlobalFree.
HGLOBAL BlockOf(const StoredEntry& entry) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, entry.size());
  std::memcpy(GlobalLock(block), entry.data(), entry.size());
  GlobalUnlock(block);
  return block;
}

StoredEntry Stored(int16_t type, RecKey key) { return StoredEntry::Read(type, key); }

std::string Text(const CString& text) { return static_cast<const char*>(text); }
