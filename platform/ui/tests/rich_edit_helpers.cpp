/*
 * Drives rich edit controls through window messages and turns their answers into values that tests
 * can compare. Streams run through callbacks that get a pointer to the caller's string or read
 * position as their cookie. Formats can only be asked for the selection here, so the format
 * readers select the range first and leave it selected. The walk over characters and the
 * comparison of two controls build on them and therefore move the selection too.
 */
#include "platform/ui/tests/rich_edit_helpers.h"

#include <algorithm>
#include <cstring>

namespace {

// The read position of one stream. It does not own the string, which must outlive the stream.
struct Source {
  const std::string* data;
  size_t at;
  LONG chunk;
};

// Gives the least of the room in the buffer, the chunk size and what is left. Ten bytes in chunks
// of 4 arrive as 4, 4 and 2; the next call gives 0, which ends the stream. Returning 0 reports no
// error.
DWORD ReadSource(DWORD_PTR cookie, LPBYTE buffer, LONG bytes, LONG* done) {
  auto* source = reinterpret_cast<Source*>(cookie);
  size_t n = std::min<size_t>({size_t(bytes), size_t(source->chunk), source->data->size() - source->at});
  std::memcpy(buffer, source->data->data() + source->at, n);
  source->at += n;
  *done = LONG(n);
  return 0;
}

DWORD WriteSink(DWORD_PTR cookie, LPBYTE buffer, LONG bytes, LONG* done) {
  reinterpret_cast<std::string*>(cookie)->append(reinterpret_cast<const char*>(buffer), size_t(bytes));
  *done = bytes;
  return 0;
}

std::string Describe(const CHARFORMATA& f) {
  return std::string(f.szFaceName) + " h" + std::to_string(f.yHeight) + " o" + std::to_string(f.yOffset) + " e" +
         std::to_string(f.dwEffects) + " c" + std::to_string(f.crTextColor) + " s" + std::to_string(f.bCharSet) +
         " p" + std::to_string(f.bPitchAndFamily);
}

// With CFE_AUTOCOLOR set the stored colour has no meaning and is left out. The effects are
// compared as well, so an automatic colour still differs from an explicit black.
bool SameChars(const CHARFORMATA& a, const CHARFORMATA& b) {
  DWORD colorA = (a.dwEffects & CFE_AUTOCOLOR) ? 0 : a.crTextColor;
  DWORD colorB = (b.dwEffects & CFE_AUTOCOLOR) ? 0 : b.crTextColor;
  return std::strcmp(a.szFaceName, b.szFaceName) == 0 && a.yHeight == b.yHeight && a.yOffset == b.yOffset &&
         a.dwEffects == b.dwEffects && colorA == colorB && a.bCharSet == b.bCharSet &&
         a.bPitchAndFamily == b.bPitchAndFamily;
}

// The tab counts are compared before the tabs, so only tabs in use on both sides are read.
bool SameParagraph(const PARAFORMAT& a, const PARAFORMAT& b) {
  return a.dxStartIndent == b.dxStartIndent && a.dxRightIndent == b.dxRightIndent && a.dxOffset == b.dxOffset &&
         a.wAlignment == b.wAlignment && a.cTabCount == b.cTabCount &&
         std::equal(a.rgxTabs, a.rgxTabs + a.cTabCount, b.rgxTabs);
}

}  // namespace

HWND MakeRichEdit(HWND parent, int id, int x, int y, int width, int height, DWORD style) {
  return CreateWindowExA(0, RICHEDIT_CLASSA, "", WS_CHILD | WS_VISIBLE | style, x, y, width, height, parent,
                         HMENU(id), 0, nullptr);
}

LRESULT StreamInString(HWND edit, WPARAM format, const std::string& data, DWORD* error, LONG chunk) {
  Source source{&data, 0, chunk};
  // The error starts as a value other than 0, so a caller that finds 0 knows the control wrote it.
  // The source may live on the stack because the whole stream runs inside SendMessageA.
  EDITSTREAM stream{DWORD_PTR(&source), 0xDEAD, ReadSource};
  LRESULT read = SendMessageA(edit, EM_STREAMIN, format, LPARAM(&stream));
  if (error != nullptr) *error = stream.dwError;
  return read;
}

std::string StreamOutString(HWND edit, WPARAM format) {
  std::string out;
  EDITSTREAM stream{DWORD_PTR(&out), 0, WriteSink};
  SendMessageA(edit, EM_STREAMOUT, format, LPARAM(&stream));
  return out;
}

std::string TextOf(HWND edit) {
  LRESULT length = SendMessageA(edit, WM_GETTEXTLENGTH, 0, 0);
  // WM_GETTEXT counts the closing zero in the size it is given, hence one byte more; the string is
  // then cut to what was copied.
  std::string text(size_t(length) + 1, '\0');
  LRESULT copied = SendMessageA(edit, WM_GETTEXT, WPARAM(text.size()), LPARAM(text.data()));
  text.resize(size_t(copied));
  return text;
}

CHARRANGE SelectionOf(HWND edit) {
  CHARRANGE range{};
  SendMessageA(edit, EM_EXGETSEL, 0, LPARAM(&range));
  return range;
}

void SelectRange(HWND edit, LONG cpMin, LONG cpMax) {
  CHARRANGE range{cpMin, cpMax};
  SendMessageA(edit, EM_EXSETSEL, 0, LPARAM(&range));
}

CHARFORMATA CharFormatOf(HWND edit, LONG cpMin, LONG cpMax) {
  SelectRange(edit, cpMin, cpMax);
  CHARFORMATA format{};
  // The message tells the version of the structure by its size, so this is set before asking.
  format.cbSize = sizeof format;
  SendMessageA(edit, EM_GETCHARFORMAT, SCF_SELECTION, LPARAM(&format));
  return format;
}

PARAFORMAT ParaFormatAt(HWND edit, LONG cp) {
  SelectRange(edit, cp, cp);
  PARAFORMAT format{};
  format.cbSize = sizeof format;
  SendMessageA(edit, EM_GETPARAFORMAT, 0, LPARAM(&format));
  return format;
}

// Selects one byte and reads back how far the control widened it. For a two-byte character at 4,
// selecting 4 to 5 gives an end of 6, the next start.
std::vector<LONG> CharacterStarts(HWND edit) {
  std::vector<LONG> starts;
  LONG length = LONG(SendMessageA(edit, WM_GETTEXTLENGTH, 0, 0));
  for (LONG cp = 0; cp < length;) {
    starts.push_back(cp);
    SelectRange(edit, cp, cp + 1);
    LONG next = SelectionOf(edit).cpMax;
    // Steps on by at least one byte, so the loop ends even if the selection did not grow.
    cp = next > cp ? next : cp + 1;
  }
  return starts;
}

bool SameTextAndFormats(HWND a, HWND b, std::string* difference) {
  // The text comes first: once it is equal, positions found in `a` hold for `b` too.
  std::string text = TextOf(a);
  if (text != TextOf(b)) {
    *difference = "text: [" + text + "] against [" + TextOf(b) + "]";
    return false;
  }
  std::vector<LONG> starts = CharacterStarts(a);
  for (size_t i = 0; i < starts.size(); ++i) {
    // A character ends where the next starts, the last one at the end of the text.
    LONG end = i + 1 < starts.size() ? starts[i + 1] : LONG(text.size());
    CHARFORMATA fa = CharFormatOf(a, starts[i], end), fb = CharFormatOf(b, starts[i], end);
    if (!SameChars(fa, fb)) {
      *difference = "character at " + std::to_string(starts[i]) + ": " + Describe(fa) + " against " + Describe(fb);
      return false;
    }
  }
  // Visits each paragraph's first position: 0 and 4 for "ab\r\ncd". A text ending in a line break
  // has its empty last paragraph checked as well, and an empty text is checked once at 0.
  for (LONG cp = 0;;) {
    PARAFORMAT pa = ParaFormatAt(a, cp), pb = ParaFormatAt(b, cp);
    if (!SameParagraph(pa, pb)) {
      *difference = "paragraph at " + std::to_string(cp);
      return false;
    }
    size_t next = text.find("\r\n", size_t(cp));
    if (next == std::string::npos) break;
    cp = LONG(next + 2);
  }
  return true;
}
