// What the tests of the shared view parts stand on: a frame window that records what the parts
// send it, with a child that counts the records-changed broadcasts, as the view host; category
// tables put into the data-file preferences; records copied into movable blocks.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "data/settings/data_prefs.h"
#include "platform/afx/afx.h"
#include "schedule/view/view_host.h"
#include "util/records/stored_entry.h"

struct SentMessage {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

// The host's frame window: answers WM_MAIN_TRASHHITTEST with `overTrash` and records the
// commands and private messages it gets.
class RecordingFrame : public CWnd {
 public:
  std::vector<SentMessage> sent;
  int overTrash = 0;
  LRESULT serverId = 0;
  LRESULT groupAnswer = 1;
  // Called once, with the item's text, when an owner-drawn menu item (of a CString) is
  // measured: the menu is opening.
  std::function<void(const std::string&)> onMenuOpening;
  // The commands (wParam of WM_COMMAND) in order.
  std::vector<UINT> Commands() const;
  // The lParam of the last command (the source window's handle, or 0).
  LPARAM LastCommandSource() const;
  // How many of a message came.
  int Count(UINT message) const;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

// A window under the frame that counts the records-changed broadcasts it hears.
class BroadcastListener : public CWnd {
 public:
  int heard = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class RecordingViewHost : public ViewHost {
 public:
  // Makes the frame (`width` x `height`, shown) and its listener, and sets itself as the host.
  RecordingViewHost(int width = 480, int height = 320);
  ~RecordingViewHost() override;

  HWND GetFrameWindow() override { return frame.m_hWnd; }
  void SetPostponeAllowed(int allowed) override { postponeAllowed.push_back(allowed); }
  void KeepToDoUndo(const void* record, DWORD size) override;
  void KeepRepeatUndo(const void* record, DWORD size) override { KeepToDoUndo(record, size); }
  void KeepEntryUndo(int16_t, const void* record, DWORD size) override { KeepToDoUndo(record, size); }
  void KeepRemovedLinks(const std::vector<LinkRecord>& links) override { removedLinks.insert(removedLinks.end(), links.begin(), links.end()); }
  void KeepNewToDo(const RecKey& key) override { newToDos.push_back(key); }
  void FreeBuffers() override { ++buffersFreed; }
  void RunEntryDialog(int kind, HGLOBAL record) override { entryDialogs.push_back({kind, record}); }

  RecordingFrame frame;
  BroadcastListener listener;
  std::vector<int> postponeAllowed;
  std::vector<std::vector<char>> undoCopies;
  std::vector<RecKey> newToDos;
  std::vector<LinkRecord> removedLinks;
  int buffersFreed = 0;
  std::vector<std::pair<int, HGLOBAL>> entryDialogs;
};

// The window class of plain host windows of the tests.
const char* TestWindowClass();

// Puts `entries` in as the category table of a kind (1 schedule, 2 period, 3 to-do).
void SetCategories(int kind, const std::vector<CategoryEntry>& entries);
CategoryEntry Category(DWORD id, const char* name, COLORREF colour);
// A movable copy of the record; the caller (or the list line) frees it.
HGLOBAL BlockOf(const StoredEntry& entry);
// A copy of the record as stored now.
StoredEntry Stored(int16_t type, RecKey key);
// Text of a CString as std::string.
std::string Text(const CString& text);
