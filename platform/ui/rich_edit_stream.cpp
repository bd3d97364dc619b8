// EM_STREAMIN and EM_STREAMOUT: the rich edit's text read from and written to the caller's
// callback, as RTF or as code page 932 text.
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <vector>

#include "platform/ui/rich_edit_state.h"
#include "platform/ui/rtf_reader.h"
#include "platform/ui/rtf_writer.h"

namespace {

constexpr LONG kChunk = 4096;

// Everything the callback gives, up to the stream limit; false with dwError set when the
// callback failed or gave too much.
bool ReadAll(EDITSTREAM& stream, std::string* data) {
  std::vector<BYTE> buffer(kChunk);
  for (;;) {
    LONG done = 0;
    DWORD error = stream.pfnCallback(stream.dwCookie, buffer.data(), kChunk, &done);
    if (error != 0) {
      stream.dwError = error;
      return false;
    }
    if (done <= 0) return true;
    done = std::min(done, kChunk);
    if (data->size() + size_t(done) > kMaxRichEditStream) {
      stream.dwError = kStreamTooLong;
      return false;
    }
    data->append(reinterpret_cast<const char*>(buffer.data()), size_t(done));
  }
}

}  // namespace

LRESULT StreamIn(RichEditState& s, WPARAM format, EDITSTREAM* stream) {
  if (stream == nullptr || stream->pfnCallback == nullptr) return 0;
  stream->dwError = 0;
  std::string data;
  // Nothing is taken from a stream that failed: the text stays as it was.
  if (!ReadAll(*stream, &data)) return 0;
  bool selection = (format & SFF_SELECTION) != 0;
  CharacterFormat base = selection ? CharacterFormatOf(s.editor->currentCharFormat(), s.defaultFormat)
                                   : s.defaultFormat;
  std::unique_ptr<QTextDocument> document;
  WPARAM kind = format & 0x3;
  // What is not RTF is read as text even when RTF was asked for, as the rich edit does.
  if ((kind == SF_RTF || kind == SF_RTFNOOBJS) && LooksLikeRtf(data)) {
    document = std::make_unique<QTextDocument>();
    if (!ReadRtf(data, base, document.get(), nullptr)) {
      stream->dwError = kStreamDamagedRtf;
      return 0;
    }
  } else {
    document = PlainDocument(data, base);
  }
  if (selection) {
    InsertAtSelection(s, *document);
    s.editor->document()->setModified(true);
  } else {
    ReplaceDocument(s, std::move(document));
  }
  return LRESULT(data.size());
}

LRESULT StreamOut(RichEditState& s, WPARAM format, EDITSTREAM* stream) {
  if (stream == nullptr || stream->pfnCallback == nullptr) return 0;
  stream->dwError = 0;
  QTextCursor cursor = s.editor->textCursor();
  const TextPositions& positions = Positions(s);
  int from = 0, to = int(positions.Text().size());
  if (format & SFF_SELECTION) {
    from = cursor.selectionStart();
    to = cursor.selectionEnd();
  }
  WPARAM kind = format & 0x3;
  std::string data = kind == SF_TEXT ? Cp932OfRange(positions.Text(), from, to)
                                     : WriteRtf(*s.editor->document(), from, to, s.defaultFormat, kind == SF_RTF);
  size_t written = 0;
  while (written < data.size()) {
    LONG chunk = LONG(std::min<size_t>(data.size() - written, kChunk));
    LONG done = 0;
    auto* bytes = reinterpret_cast<LPBYTE>(data.data() + written);
    DWORD error = stream->pfnCallback(stream->dwCookie, bytes, chunk, &done);
    if (error != 0) {
      stream->dwError = error;
      break;
    }
    if (done <= 0) break;
    written += size_t(std::min(done, chunk));
  }
  return LRESULT(written);
}
