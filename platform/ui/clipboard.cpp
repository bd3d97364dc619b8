#include "platform/ui/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <cstring>
#include <map>
#include <string>

#include "platform/base/global_memory.h"
#include "platform/base/last_error.h"
#include "platform/base/text_encoding.h"
#include "platform/ui/message_queue.h"

namespace {

HWND openBy = 0;
bool isOpen = false;
HWND owner = 0;
std::map<UINT, HGLOBAL> handedOut;  // blocks GetClipboardData made, freed when emptied
std::map<UINT, HGLOBAL> takenOver;  // blocks SetClipboardData was given, freed likewise

// Registered formats are numbered from a hash of the name, so that every process of the
// session gives a name the same number without asking the others.
UINT NumberOf(const std::string& name) {
  uint32_t hash = 2166136261u;
  for (unsigned char c : name) {
    hash ^= (c >= 'a' && c <= 'z') ? c - 'a' + 'A' : c;
    hash *= 16777619u;
  }
  return 0xC000u + hash % 0x3FFFu;
}

std::map<UINT, std::string>& Names() {
  static auto* names = new std::map<UINT, std::string>;
  return *names;
}

QString MimeOf(UINT format) {
  auto it = Names().find(format);
  if (it == Names().end()) return QStringLiteral("application/x-vrn-format-%1").arg(format);
  return QStringLiteral("application/x-vrn-") + QString::fromStdString(Cp932ToUtf8(it->second));
}

QClipboard* Clipboard() {
  EnsureApplication();
  return QGuiApplication::clipboard();
}

void ForgetHandedOut() {
  for (auto& [format, block] : handedOut) GlobalFree(block);
  handedOut.clear();
  for (auto& [format, block] : takenOver) GlobalFree(block);
  takenOver.clear();
}

std::string BlockBytes(HGLOBAL block) {
  SIZE_T size = GlobalSize(block);
  const char* data = static_cast<const char*>(GlobalLock(block));
  if (data == nullptr) return {};
  std::string bytes(data, size);
  GlobalUnlock(block);
  return bytes;
}

HGLOBAL BlockOf(const std::string& bytes, bool terminate) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, bytes.size() + (terminate ? 1 : 0));
  if (block == 0) return 0;
  char* data = static_cast<char*>(GlobalLock(block));
  std::memcpy(data, bytes.data(), bytes.size());
  if (terminate) data[bytes.size()] = '\0';
  GlobalUnlock(block);
  return block;
}

}  // namespace

BOOL OpenClipboard(HWND window) {
  if (isOpen) return FailWith(ERROR_ACCESS_DENIED);
  isOpen = true;
  openBy = window;
  return TRUE;
}

BOOL CloseClipboard() {
  if (!isOpen) return FALSE;
  isOpen = false;
  openBy = 0;
  return TRUE;
}

BOOL EmptyClipboard() {
  if (!isOpen) return FALSE;
  ForgetHandedOut();
  Clipboard()->setMimeData(new QMimeData);
  owner = openBy;
  return TRUE;
}

HANDLE SetClipboardData(UINT format, HANDLE data) {
  if (!isOpen || data == 0) return 0;
  std::string bytes = BlockBytes(data);
  const QMimeData* current = Clipboard()->mimeData();
  auto* next = new QMimeData;
  if (current != nullptr) {
    for (const QString& type : current->formats()) next->setData(type, current->data(type));
  }
  if (format == CF_TEXT || format == CF_OEMTEXT) {
    bytes = bytes.substr(0, strnlen(bytes.c_str(), bytes.size()));
    next->setText(QString::fromStdString(Cp932ToUtf8(bytes)));
  } else {
    next->setData(MimeOf(format), QByteArray(bytes.data(), qsizetype(bytes.size())));
  }
  Clipboard()->setMimeData(next);
  // The block is the clipboard's now; it lives until the clipboard is next emptied, in case
  // its giver still looks at it.
  auto it = takenOver.find(format);
  if (it != takenOver.end() && it->second != data) GlobalFree(it->second);
  takenOver[format] = data;
  return data;
}

HANDLE GetClipboardData(UINT format) {
  if (!isOpen) return 0;
  const QMimeData* data = Clipboard()->mimeData();
  if (data == nullptr) return 0;
  std::string bytes;
  bool text = format == CF_TEXT || format == CF_OEMTEXT;
  if (text) {
    if (!data->hasText()) return 0;
    bytes = Utf8ToCp932(data->text().toStdString());
  } else {
    QByteArray raw = data->data(MimeOf(format));
    if (!data->hasFormat(MimeOf(format))) return 0;
    bytes.assign(raw.constData(), size_t(raw.size()));
  }
  auto it = handedOut.find(format);
  if (it != handedOut.end()) GlobalFree(it->second);
  HGLOBAL block = BlockOf(bytes, text);
  handedOut[format] = block;
  return block;
}

BOOL IsClipboardFormatAvailable(UINT format) {
  const QMimeData* data = Clipboard()->mimeData();
  if (data == nullptr) return FALSE;
  if (format == CF_TEXT || format == CF_OEMTEXT) return data->hasText() ? TRUE : FALSE;
  return data->hasFormat(MimeOf(format)) ? TRUE : FALSE;
}

UINT RegisterClipboardFormatA(LPCSTR name) {
  if (name == nullptr || *name == '\0') return 0;
  UINT number = NumberOf(name);
  Names()[number] = name;
  return number;
}

HWND GetClipboardOwner() { return owner; }
