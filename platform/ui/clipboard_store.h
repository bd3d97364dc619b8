// The session's clipboard kept as files in the per-user runtime folder, so that every process
// of the session sees one clipboard: the names of the registered formats, and the contents with
// registered formats stored by name. The files are foreign input to the reader: every size and
// count is checked.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/types.h"

// Registered formats are numbered from here upwards.
inline constexpr UINT kFirstRegisteredFormat = 0xC000;
inline constexpr size_t kMaxFormatNameBytes = 255;
// Limits of the contents file: formats at once, the whole file, and the data it can carry
// beside the marks, numbers and names of the most formats.
inline constexpr size_t kMaxClipboardItems = 256;
inline constexpr size_t kMaxClipboardBytes = size_t(256) << 20;
inline constexpr size_t kMaxClipboardDataBytes =
    kMaxClipboardBytes - 28 - kMaxClipboardItems * (10 + kMaxFormatNameBytes);

// The number of the format registered under `name` (ASCII case ignored), registering it when it
// is new; one name has one number in every process of the session. 0 when the name is empty or
// longer than kMaxFormatNameBytes, every number is taken, or the registry cannot be written.
UINT RegisterFormatName(std::string_view name);
// The name a registered format number stands for; empty when it stands for none.
std::string RegisteredFormatName(UINT format);

struct ClipboardItem {
  UINT format;
  std::string bytes;
};

struct ClipboardContents {
  uint32_t sequence = 0;    // raised by every write; 0 when nothing was ever written
  HWND owner = 0;           // the window that last emptied the clipboard
  uint64_t desktopDigest = 0;  // DesktopTextDigest of the desktop clipboard after the write
  std::vector<ClipboardItem> items;
};

// A digest of the desktop clipboard's text, the same in every process.
uint64_t DesktopTextDigest(std::string_view utf8);

// The file form of the contents; registered formats go by name.
std::string EncodeClipboardContents(const ClipboardContents& contents);
// Reads the file form. False, with `contents` empty, when the bytes are damaged: a wrong mark,
// a size or count beyond the limits or beyond the end, a name that is not registrable.
bool DecodeClipboardContents(std::string_view bytes, ClipboardContents* contents);

// The current contents of the session's clipboard; empty when there are none or the file is
// damaged (the file is then left as it is).
ClipboardContents ReadClipboardContents();
// Replaces the session's contents atomically with `contents`, whose sequence is set to follow
// the one replaced. Only while this process holds the ClipboardOpenLock. False on failure (the
// old contents then stay).
bool WriteClipboardContents(ClipboardContents* contents);

// The session-wide mark that some window has the clipboard open; a process that ends releases
// it with its descriptors.
class ClipboardOpenLock {
 public:
  ClipboardOpenLock() = default;
  ~ClipboardOpenLock() { Release(); }
  ClipboardOpenLock(const ClipboardOpenLock&) = delete;
  ClipboardOpenLock& operator=(const ClipboardOpenLock&) = delete;

  // Takes the mark without waiting; false when another process holds it.
  bool TryAcquire();
  void Release();
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};
