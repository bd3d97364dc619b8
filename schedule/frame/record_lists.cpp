/*
 * Links the lines of list boxes to records: a line's text gives the record type, and its item data
 * is a block that begins with the record's key. The helpers talk to the control through list box
 * messages and tell single-selection from multiple-selection lists by which messages fail. Nothing
 * is kept between calls.
 */
#include "schedule/frame/record_lists.h"

#include <cstring>

#include "data/core/record_type_numbers.h"
#include "data/store/record_read.h"
#include "platform/base/global_memory.h"
#include "platform/ui/controls.h"
#include "platform/ui/window_class.h"
#include "platform/ui/window_tree.h"

bool IsListBox(const CWnd* window) {
  if (window == nullptr || window->m_hWnd == 0) return false;
  char name[32] = {};
  GetClassNameA(window->m_hWnd, name, sizeof name);
  return strcasecmp(name, "ListBox") == 0;
}

std::vector<int> SelectedLines(const CWnd* list) {
  std::vector<int> lines;
  if (!IsListBox(list)) return lines;
  LRESULT count = list->SendMessage(LB_GETSELCOUNT);
  // A single-selection list answers LB_GETSELCOUNT with LB_ERR, so its one line comes from
  // LB_GETCURSEL, which is negative when nothing is selected.
  if (count == LB_ERR) {
    LRESULT line = list->SendMessage(LB_GETCURSEL);
    if (line >= 0) lines.push_back(int(line));
    return lines;
  }
  if (count <= 0) return lines;
  lines.resize(size_t(count));
  LRESULT got = list->SendMessage(LB_GETSELITEMS, WPARAM(count), LPARAM(lines.data()));
  lines.resize(got > 0 ? size_t(got) : 0);
  return lines;
}

void SelectLine(CWnd* list, int line, bool selected) {
  if (!IsListBox(list)) return;
  // LB_SETSEL fails on a single-selection list; there, deselecting sets the current line to -1,
  // which clears the selection whichever line was passed.
  if (list->SendMessage(LB_SETSEL, selected ? TRUE : FALSE, line) != LB_ERR) return;
  list->SendMessage(LB_SETCURSEL, selected ? WPARAM(line) : WPARAM(-1));
}

std::string LineText(const CWnd* list, int line) {
  LRESULT length = list->SendMessage(LB_GETTEXTLEN, WPARAM(line));
  if (length <= 0) return {};
  std::string text(size_t(length) + 1, '\0');
  list->SendMessage(LB_GETTEXT, WPARAM(line), LPARAM(text.data()));
  // The length reported may exceed the text copied, so the string is cut at its first null.
  text.resize(std::strlen(text.c_str()));
  return text;
}

int16_t LineRecordType(const std::string& text) {
  if (text.size() < 2) return 0;
  switch (text[0]) {
    case '1': return kScheduleType;
    case '2': return kPeriodScheduleType;
    case '3': return text.back() == 'R' ? int16_t(kRepeatType) : int16_t(kTodoType);
    default: return 0;
  }
}

HGLOBAL LineRecord(const CWnd* list, int line) {
  LRESULT data = list->SendMessage(LB_GETITEMDATA, WPARAM(line));
  return data == LB_ERR ? 0 : HGLOBAL(data);
}

HGLOBAL ReadRecordBlock(int16_t type, const RecKey& key) { return ReadDBRecord(type, &key); }

RecKey KeyOfBlock(HGLOBAL block) {
  RecKey key{};
  // A block too small to hold a key gives a zeroed key instead of a read past its end.
  if (block == 0 || GlobalSize(block) < sizeof key) return key;
  const void* bytes = GlobalLock(block);
  if (bytes != nullptr) std::memcpy(&key, bytes, sizeof key);
  GlobalUnlock(block);
  return key;
}

std::vector<CWnd*> ListsInside(CWnd* root) {
  std::vector<CWnd*> lists;
  if (root == nullptr || !::IsWindow(root->m_hWnd)) return lists;
  EnumChildWindows(
      root->m_hWnd,
      [](HWND child, LPARAM found) {
        CWnd* window = CWnd::FromHandle(child);
        if (IsListBox(window)) reinterpret_cast<std::vector<CWnd*>*>(found)->push_back(window);
        return TRUE;
      },
      LPARAM(&lists));
  return lists;
}
