/*
 * Keeps one process-wide copy of the clipboard that is loaded on opening, edited in memory and
 * written back on closing. OpenClipboard takes a lock that spans processes and fills the state;
 * setting, getting, emptying and enumerating then work on that state and need the thread that
 * opened it. CloseClipboard stores the entries if something changed and only then gives up the
 * lock. Queries that need no open clipboard read the store afresh while it is closed here. The
 * shared state is reached under its mutex.
 */
#include "platform/ui/clipboard.h"

#include <atomic>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "platform/base/global_memory.h"
#include "platform/base/last_error.h"
#include "platform/base/text_encoding.h"
#include "platform/ui/clipboard_metafile.h"
#include "platform/ui/clipboard_store.h"
#include "platform/ui/desktop_clipboard.h"
#include "platform/ui/dib.h"
#include "platform/ui/gdi_bitmaps.h"
#include "platform/ui/gdi_objects.h"
#include "platform/ui/window_lifetime.h"

namespace {

struct Entry {
  UINT format;
  HGLOBAL block;  // owned by the clipboard
};

// This process's view of the session's clipboard. While it is open here, `entries` are the
// contents; they are read from the store when it opens and written back when it closes.
struct ClipboardState {
  std::mutex mutex;
  bool open = false;
  HWND openWindow = 0;
  std::thread::id openThread;
  ClipboardOpenLock lock;
  std::vector<Entry> entries;
  std::vector<HGLOBAL> pictures;  // CF_METAFILEPICT blocks made for readers, with their metafiles
  std::vector<HBITMAP> bitmaps;   // CF_BITMAP made for readers from CF_DIB
  uint64_t desktopDigest = 0;  // of what the desktop clipboard held when they were written
  HWND owner = 0;
  bool changed = false;
  bool textChanged = false;
};

ClipboardState& State() {
  static ClipboardState state;
  return state;
}

std::atomic<int> desktopShared{-1};  // -1: decided by the platform

bool DesktopShared() {
  if (!DesktopClipboardReachable()) return false;
  if (desktopShared >= 0) return desktopShared == 1;
  return DesktopClipboardIsTheSystems();
}

// Line ends: "\r\n" in the system's text, "\n" on the desktop.
std::string DesktopLines(const std::string& text) {
  std::string out;
  // Only a '\r' directly before '\n' is dropped: "a\r\nb" becomes "a\nb" and a lone '\r' stays.
  // Bytes can be compared one at a time because a code page 932 trail byte is 0x40 or above and so
  // never looks like a line end.
  for (size_t i = 0; i < text.size(); ++i) {
    if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out.push_back(text[i]);
  }
  return out;
}

std::string SystemLines(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    // The look back keeps an existing "\r\n" from becoming "\r\r\n"; "a\nb" becomes "a\r\nb".
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out.push_back('\r');
    out.push_back(text[i]);
  }
  return out;
}

// The store's contents, unless another desktop program has put text on the desktop clipboard
// since they were written: then that text alone.
ClipboardContents CurrentContents() {
  ClipboardContents contents = ReadClipboardContents();
  if (!DesktopShared()) return contents;
  std::string desktop = DesktopClipboardText();
  // An empty desktop clipboard is what the writer's exit leaves; it does not replace anything.
  if (desktop.empty() || DesktopTextDigest(desktop) == contents.desktopDigest) return contents;
  ClipboardContents outside;
  // With the digest of this very text kept, a later close that changed only another format stores
  // it, and the desktop's text then counts as already taken in.
  outside.desktopDigest = DesktopTextDigest(desktop);
  std::string text = SystemLines(Utf8ToCp932(desktop));
  text.push_back('\0');
  outside.items.push_back({CF_TEXT, std::move(text)});
  return outside;
}

HGLOBAL BlockOf(const std::string& bytes) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, bytes.size());
  if (block == 0) return 0;
  if (!bytes.empty()) {
    std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
    GlobalUnlock(block);
  }
  return block;
}

// Takes the block's whole size rather than stopping at a NUL, so binary formats survive; a block
// that cannot be locked gives an empty string.
std::string BytesOf(HGLOBAL block) {
  SIZE_T size = GlobalSize(block);
  auto* data = static_cast<const char*>(GlobalLock(block));
  std::string bytes = data != nullptr ? std::string(data, size) : std::string();
  if (data != nullptr) GlobalUnlock(block);
  return bytes;
}

// Ends the life of every handle GetClipboardData has returned, so it runs only when the clipboard
// is opened anew or emptied. Entries are plain bytes, but a picture block also names a metafile
// that has to go with it.
void FreeEntries(ClipboardState& state) {
  for (const Entry& entry : state.entries) GlobalFree(entry.block);
  state.entries.clear();
  for (HGLOBAL picture : state.pictures) FreeMetafilePicture(picture);
  state.pictures.clear();
  for (HBITMAP bitmap : state.bitmaps) DeleteObject(bitmap);
  state.bitmaps.clear();
}

// A bitmap of a packed DIB block (header, colours, rows); 0 when the block is damaged.
HBITMAP BitmapOfDib(HGLOBAL block) {
  const SIZE_T size = GlobalSize(block);
  const auto* bytes = static_cast<const BYTE*>(GlobalLock(block));
  if (bytes == nullptr) return 0;
  HBITMAP bitmap = 0;
  DibLayout layout;
  if (ReadDibLayout(bytes, size, &layout) && !layout.core) {
    const size_t rows = layout.headerBytes + layout.colorCount * layout.paletteBytes;
    const auto* info = reinterpret_cast<const BITMAPINFO*>(bytes);
    // Rows start after the header and colours: a 40-byte header with 256 four-byte colours puts
    // them at 40 + 1024 = 1064. The block has to hold them all, or CreateDIBitmap would read past
    // its end.
    if (rows + layout.imageBytes <= size)
      bitmap = CreateDIBitmap(0, &info->bmiHeader, CBM_INIT, bytes + rows, info, DIB_RGB_COLORS);
  }
  GlobalUnlock(block);
  return bitmap;
}

bool OpenedHere(const ClipboardState& state) {
  return state.open && state.openThread == std::this_thread::get_id();
}

bool SupportedFormat(UINT format) {
  switch (format) {
    case 0:
    case CF_BITMAP:
    case CF_PALETTE:
    case CF_ENHMETAFILE:
      return false;
    default:
      // Standard numbers pass as they are; one from the registered range needs a name, since the
      // store writes such formats by name.
      return format < kFirstRegisteredFormat || !RegisteredFormatName(format).empty();
  }
}

// Carries CF_TEXT to the desktop clipboard (or clears it when there is none) and returns the
// digest of the desktop's text afterwards.
uint64_t ShareText(const ClipboardState& state) {
  for (const Entry& entry : state.entries) {
    if (entry.format != CF_TEXT) continue;
    std::string text = BytesOf(entry.block);
    // Cuts at the first NUL, so neither the terminator nor anything after it reaches the desktop:
    // a block of "hi\0xy" gives "hi".
    text.resize(std::strlen(text.c_str()));
    std::string utf8 = Cp932ToUtf8(DesktopLines(text));
    SetDesktopClipboardText(utf8);
    return DesktopTextDigest(utf8);
  }
  SetDesktopClipboardText({});
  return DesktopTextDigest({});
}

}  // namespace

UINT RegisterClipboardFormatA(LPCSTR name) {
  if (name == nullptr) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  UINT format = RegisterFormatName(name);
  if (format == 0) SetLastError(ERROR_INVALID_PARAMETER);
  return format;
}

BOOL OpenClipboard(HWND window) {
  if (window != 0 && !IsWindow(window)) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return FALSE;
  }
  ClipboardState& state = State();
  std::lock_guard guard(state.mutex);
  // This check has to come before TryAcquire, which succeeds when this process already holds the
  // lock. Opening again is not counted: it reloads nothing, and one CloseClipboard ends it.
  if (state.open) {
    if (OpenedHere(state) && state.openWindow == window) return TRUE;
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  if (!state.lock.TryAcquire()) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  state.open = true;
  state.openWindow = window;
  state.openThread = std::this_thread::get_id();
  state.changed = false;
  state.textChanged = false;
  // The blocks of the last opening were kept past its close so that handles from GetClipboardData
  // stayed valid; they go here, before the reload.
  FreeEntries(state);
  ClipboardContents contents = CurrentContents();
  state.desktopDigest = contents.desktopDigest;
  state.owner = contents.owner;
  for (const ClipboardItem& item : contents.items) {
    if (HGLOBAL block = BlockOf(item.bytes)) state.entries.push_back({item.format, block});
  }
  return TRUE;
}

BOOL CloseClipboard() {
  ClipboardState& state = State();
  std::lock_guard guard(state.mutex);
  if (!OpenedHere(state)) {
    SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
    return FALSE;
  }
  bool stored = true;
  if (state.changed) {
    ClipboardContents contents;
    contents.desktopDigest = state.desktopDigest;
    contents.owner = state.owner;
    // Runs only when the text was set or emptied, so a change to another format leaves the
    // desktop's text alone and keeps the digest from opening.
    if (state.textChanged && DesktopShared()) contents.desktopDigest = ShareText(state);
    for (const Entry& entry : state.entries) {
      contents.items.push_back({entry.format, BytesOf(entry.block)});
    }
    // Stored while the lock is still held, so the next process to open reads the new contents. On
    // failure the clipboard is closed all the same.
    stored = WriteClipboardContents(&contents);
  }
  state.open = false;
  state.openWindow = 0;
  state.lock.Release();
  if (!stored) {
    SetLastError(ERROR_WRITE_FAULT);
    return FALSE;
  }
  return TRUE;
}

BOOL EmptyClipboard() {
  ClipboardState& state = State();
  std::lock_guard guard(state.mutex);
  if (!OpenedHere(state)) {
    SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
    return FALSE;
  }
  FreeEntries(state);
  state.owner = state.openWindow;
  state.changed = true;
  state.textChanged = true;  // the desktop's text goes too
  return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE block) {
  ClipboardState& state = State();
  std::lock_guard guard(state.mutex);
  if (!OpenedHere(state)) {
    SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
    return 0;
  }
  if (!SupportedFormat(format) || block == 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (GlobalFlags(block) == GMEM_INVALID_HANDLE) {
    SetLastError(ERROR_INVALID_HANDLE);
    return 0;
  }
  // A metafile picture is kept as bytes; once it is taken, its block and metafile are the
  // clipboard's, and go.
  HGLOBAL picture = 0;
  if (format == CF_METAFILEPICT) {
    // The arguments are evaluated first, so `picture` gets the caller's block and `block` the kept
    // form. If no kept form can be made, the caller's block is untouched.
    picture = std::exchange(block, KeepMetafilePicture(block));
    if (block == 0) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return 0;
    }
  }
  // Adds up the new block and the entries that stay. The one being replaced is left out: with
  // entries of 10 and 20 bytes, replacing the 20 with 30 gives 30 + 10 = 40.
  size_t total = GlobalSize(block);
  Entry* replaced = nullptr;
  for (Entry& entry : state.entries) {
    if (entry.format == format) {
      replaced = &entry;
      continue;
    }
    if (entry.block == block) {  // one block cannot be owned twice
      SetLastError(ERROR_INVALID_PARAMETER);
      return 0;
    }
    total += GlobalSize(entry.block);
  }
  if (total > kMaxClipboardDataBytes || (replaced == nullptr && state.entries.size() >= kMaxClipboardItems)) {
    // Only the kept form made here is freed; the caller still owns the picture it passed.
    if (picture != 0) GlobalFree(block);
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return 0;
  }
  // Comes after the last check that can fail, because the caller keeps its block on failure.
  if (picture != 0) FreeMetafilePicture(picture);
  if (replaced != nullptr) {
    // Setting the very block a format already has must not free it.
    if (replaced->block != block) GlobalFree(replaced->block);
    replaced->block = block;
  } else {
    state.entries.push_back({format, block});
  }
  state.changed = true;
  if (format == CF_TEXT) state.textChanged = true;
  return block;
}

HANDLE GetClipboardData(UINT format) {
  ClipboardState& state = State();
  std::lock_guard guard(state.mutex);
  if (!OpenedHere(state)) {
    SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
    return 0;
  }
  for (const Entry& entry : state.entries) {
    // A bitmap is made from the device-independent one, as the clipboard offers it.
    if (format == CF_BITMAP && entry.format == CF_DIB) {
      HBITMAP bitmap = BitmapOfDib(entry.block);
      // Each call makes a new bitmap, remembered so that FreeEntries can delete it.
      if (bitmap != 0) state.bitmaps.push_back(bitmap);
      else SetLastError(ERROR_INVALID_DATA);
      return bitmap;
    }
    if (entry.format != format) continue;
    if (format != CF_METAFILEPICT) return entry.block;
    HGLOBAL picture = MakeMetafilePicture(entry.block);
    if (picture != 0) state.pictures.push_back(picture);
    else SetLastError(ERROR_INVALID_DATA);
    return picture;
  }
  // Tells a missing format apart from a clipboard that is not open, which also returns 0.
  SetLastError(NO_ERROR);
  return 0;
}

BOOL IsClipboardFormatAvailable(UINT format) {
  ClipboardState& state = State();
  std::lock_guard guard(state.mutex);
  // A bitmap is offered wherever a device-independent bitmap is.
  const UINT stored = format == CF_BITMAP ? CF_DIB : format;
  // While the clipboard is open in this process, by whichever thread, the entries not yet stored
  // give the answer.
  if (state.open) {
    for (const Entry& entry : state.entries) {
      if (entry.format == stored) return TRUE;
    }
    return FALSE;
  }
  for (const ClipboardItem& item : CurrentContents().items) {
    if (item.format == stored) return TRUE;
  }
  return FALSE;
}

UINT EnumClipboardFormats(UINT format) {
  ClipboardState& state = State();
  std::lock_guard guard(state.mutex);
  if (!OpenedHere(state)) {
    SetLastError(ERROR_CLIPBOARD_NOT_OPEN);
    return 0;
  }
  SetLastError(NO_ERROR);
  size_t next = 0;
  if (format != 0) {
    while (next < state.entries.size() && state.entries[next].format != format) ++next;
    // Steps past the match. With formats 1 and 8, asking after 1 gives 8 and after 8 gives 0; a
    // format not found ends at size + 1 and also gives 0.
    ++next;
  }
  return next < state.entries.size() ? state.entries[next].format : 0;
}

int CountClipboardFormats() {
  ClipboardState& state = State();
  std::lock_guard guard(state.mutex);
  if (state.open) return int(state.entries.size());
  return int(CurrentContents().items.size());
}

HWND GetClipboardOwner() {
  ClipboardState& state = State();
  HWND owner;
  {
    std::lock_guard guard(state.mutex);
    // Read from the store itself, not through CurrentContents, which does not carry the owner over
    // when desktop text takes the place of the contents.
    owner = state.open ? state.owner : ReadClipboardContents().owner;
  }
  return owner != 0 && IsWindow(owner) ? owner : 0;
}

void SetDesktopClipboardShared(bool shared) { desktopShared = shared ? 1 : 0; }
