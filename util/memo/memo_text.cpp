/*
 * Turns a memo's rich text into plain text by passing it through a rich edit window that is never
 * shown. StreamIn feeds the control from a copy of the text, StreamOut gathers what it gives back,
 * and the record is changed only after both directions went through without error.
 */
#include "util/memo/memo_text.h"

#include <cstring>
#include <string>

#include "platform/afx/cwinapp.h"
#include "platform/ui/rich_edit.h"
#include "platform/ui/window_lifetime.h"
#include "platform/ui/window_styles.h"
#include "util/memo/memo_record.h"

namespace {

constexpr int kHiddenEditId = 1300;

struct Stream {
  std::string bytes;
  size_t at = 0;
};

DWORD StreamIn(DWORD_PTR cookie, LPBYTE buffer, LONG bytes, LONG* done) {
  auto* stream = reinterpret_cast<Stream*>(cookie);
  // At the end of the text this comes to 0 bytes, which tells the control that the input is
  // finished.
  size_t count = std::min(static_cast<size_t>(bytes), stream->bytes.size() - stream->at);
  std::memcpy(buffer, stream->bytes.data() + stream->at, count);
  stream->at += count;
  *done = static_cast<LONG>(count);
  return 0;
}

DWORD StreamOut(DWORD_PTR cookie, LPBYTE buffer, LONG bytes, LONG* done) {
  reinterpret_cast<Stream*>(cookie)->bytes.append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(bytes));
  *done = bytes;
  return 0;
}

}  // namespace

VRN_API BOOL U_GetTextFromMemo(void* memo) {
  if (memo == nullptr) return FALSE;
  auto* chain = static_cast<MemoChain*>(memo);
  if (chain->plainText[0] != 0 || chain->plainText[1] != 0 || chain->text[0] == '\0') return FALSE;
  // The copy runs to the first NUL, so its length is also the room the plain text may take.
  Stream rtf{chain->text, 0};
  CWnd* main = AfxGetMainWnd();
  HWND edit = CreateWindowExA(0, RICHEDIT_CLASSA, "", (main != nullptr ? WS_CHILD : WS_POPUP) | ES_MULTILINE, 0, 0,
                              200, 200, main != nullptr ? main->m_hWnd : 0, HMENU(kHiddenEditId), 0, nullptr);
  if (edit == 0) return FALSE;
  EDITSTREAM in{reinterpret_cast<DWORD_PTR>(&rtf), 0, StreamIn};
  SendMessageA(edit, EM_STREAMIN, SF_RTF, reinterpret_cast<LPARAM>(&in));
  Stream plain;
  EDITSTREAM out{reinterpret_cast<DWORD_PTR>(&plain), 0, StreamOut};
  // After a failed read nothing is streamed out, and the error check below leaves the memo as it
  // was.
  if (in.dwError == 0) SendMessageA(edit, EM_STREAMOUT, SF_TEXT, reinterpret_cast<LPARAM>(&out));
  DestroyWindow(edit);
  if (in.dwError != 0 || out.dwError != 0) return FALSE;
  // The plain text takes the rich text's place and never more.
  size_t room = rtf.bytes.size();
  // With 10 bytes of rich text and 4 of plain text, 6 NULs follow. Plain text that fills the room
  // still ends at the old NUL, which lies just past it.
  std::memset(chain->text, 0, room);
  std::memcpy(chain->text, plain.bytes.data(), std::min(plain.bytes.size(), room));
  return TRUE;
}
