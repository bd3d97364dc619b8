// Text import and export. A file is foreign input: it is read whole (within a limit) and made
// into a memo in a hidden control first, so that damaged RTF, or a text that would not fit
// in a record, leaves the shown memo as it was. No temporary file is written.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "memo/editor/edit_streams.h"
#include "memo/editor/memo_edit_view.h"
#include "memo/editor/memo_editor_texts.h"
#include "platform/base/atomic_file.h"

namespace {

// An RTF file may be far larger than the memo it gives (pictures are left out), but not
// without bound.
constexpr size_t kLargestRtfFile = 16u << 20;

bool BeginsAsRtf(std::string_view data) {
  size_t at = data.find_first_not_of(" \t\r\n");
  return at != std::string_view::npos && data.substr(at, 5) == "{\\rtf";
}

// A rich edit that no one sees, for the time of one conversion.
class HiddenRichEdit {
 public:
  HiddenRichEdit() {
    window_ = CreateWindowExA(0, RICHEDIT_CLASSA, "", WS_POPUP | ES_MULTILINE, 0, 0, 50, 50, 0, 0, 0, nullptr);
    if (window_ != 0) SendMessageA(window_, EM_EXLIMITTEXT, 0, LPARAM(kMaxRichEditStream));
  }
  ~HiddenRichEdit() {
    if (window_ != 0) DestroyWindow(window_);
  }
  HiddenRichEdit(const HiddenRichEdit&) = delete;
  HiddenRichEdit& operator=(const HiddenRichEdit&) = delete;

  HWND window() const { return window_; }
  // The stream's error, 0 when the data was read.
  DWORD In(std::string_view data, WPARAM format) {
    StreamReadCursor cursor{data, 0};
    EDITSTREAM stream{DWORD_PTR(&cursor), 0, ReadStreamChunk};
    SendMessageA(window_, EM_STREAMIN, format, LPARAM(&stream));
    return stream.dwError;
  }
  std::string Out(WPARAM format) {
    std::string out;
    EDITSTREAM stream{DWORD_PTR(&out), 0, AppendStreamChunk};
    SendMessageA(window_, EM_STREAMOUT, format, LPARAM(&stream));
    return out;
  }

 private:
  HWND window_ = 0;
};

}  // namespace

BOOL CMemoEditView::ImportFile(const std::string& path, int format) {
  bool rtf = format == kMemoFileRtf;
  std::string data;
  // A text longer than a record cannot become a memo; an RTF file may shrink on the way.
  int error = ReadWholeFileLimited(path, rtf ? kLargestRtfFile : kLargestMemoRecord, &data);
  if (error == EFBIG) {
    ShowBox(kMemoImportTooLongText);
    return FALSE;
  }
  if (error != 0) {
    char text[160];
    std::snprintf(text, sizeof text, kMemoImportFailedText, error);
    ShowBox(text);
    return FALSE;
  }
  if (rtf && !BeginsAsRtf(data)) {
    ShowBox(kMemoImportNotRtfText);
    return FALSE;
  }
  HiddenRichEdit scratch;
  if (scratch.window() == 0) return FALSE;
  // Text without formats of its own takes the editor's default.
  CHARFORMAT defaults{};
  defaults.cbSize = sizeof defaults;
  GetRichEditCtrl().GetDefaultCharFormat(defaults);
  SendMessageA(scratch.window(), EM_SETCHARFORMAT, SCF_DEFAULT, LPARAM(&defaults));
  if (scratch.In(data, rtf ? SF_RTF : SF_TEXT) != 0) {
    ShowBox(rtf ? kMemoImportDamagedText : kMemoImportTooLongText);
    return FALSE;
  }
  // Embedded objects and pictures are left out.
  std::string memo = scratch.Out(SF_RTFNOOBJS);
  if (kMemoTextAt + memo.size() > kLargestMemoRecord) {
    ShowBox(kMemoImportTooLongText);
    return FALSE;
  }
  if (StreamIn(memo, SF_RTF) != 0) return FALSE;
  ApplyRtfIndents(memo);
  GetRichEditCtrl().SetModify(TRUE);
  return TRUE;
}

BOOL CMemoEditView::ExportFile(const std::string& path, int format) {
  std::string data = StreamOut(format == kMemoFileRtf ? SF_RTF : SF_TEXT);
  // The memo's own edits stay modified: exporting them does not store them in the memo.
  int error = ReplaceFileAtomically(path, data);
  if (error != 0) {
    char text[160];
    std::snprintf(text, sizeof text, kMemoExportFailedText, error);
    ShowBox(text);
    return FALSE;
  }
  return TRUE;
}
