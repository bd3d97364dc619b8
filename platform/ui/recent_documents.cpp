#include "platform/ui/recent_documents.h"

#include <unistd.h>

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QSaveFile>
#include <QUrl>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include "platform/base/clock.h"
#include "platform/base/native_path.h"

namespace {

constexpr char kBookmarkNamespace[] = "http://www.freedesktop.org/standards/desktop-bookmarks";
constexpr char kMimeNamespace[] = "http://www.freedesktop.org/standards/shared-mime-info";
// A list larger than this is no list of ours to rewrite: it is left as it is.
constexpr qint64 kLargestList = 16 * 1024 * 1024;

std::string Env(const char* name) {
  const char* value = getenv(name);
  return value != nullptr ? value : "";
}

QString Now() {
  const timespec now = ClockNow();
  const QDateTime moment = QDateTime::fromMSecsSinceEpoch(qint64(now.tv_sec) * 1000 + now.tv_nsec / 1000000, Qt::UTC);
  return moment.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) + QStringLiteral("000Z");
}

QString ProgramName() {
  char self[4096];
  ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return QStringLiteral("vrn");
  return QFileInfo(QString::fromUtf8(self, int(n))).fileName();
}

// What is written for the document and for this program.
struct Entry {
  QString href;
  QString mimeType;
  QString program;
  QString now;
};

void WriteApplication(QXmlStreamWriter& out, const Entry& entry, int count) {
  out.writeEmptyElement(kBookmarkNamespace, QStringLiteral("application"));
  out.writeAttribute(QStringLiteral("name"), entry.program);
  out.writeAttribute(QStringLiteral("exec"), QStringLiteral("'%1 %u'").arg(entry.program));
  out.writeAttribute(QStringLiteral("modified"), entry.now);
  out.writeAttribute(QStringLiteral("count"), QString::number(count));
}

void WriteNewBookmark(QXmlStreamWriter& out, const Entry& entry) {
  out.writeCharacters(QStringLiteral("  "));
  out.writeStartElement(QStringLiteral("bookmark"));
  out.writeAttribute(QStringLiteral("href"), entry.href);
  out.writeAttribute(QStringLiteral("added"), entry.now);
  out.writeAttribute(QStringLiteral("modified"), entry.now);
  out.writeAttribute(QStringLiteral("visited"), entry.now);
  out.writeCharacters(QStringLiteral("\n    "));
  out.writeStartElement(QStringLiteral("info"));
  out.writeCharacters(QStringLiteral("\n      "));
  out.writeStartElement(QStringLiteral("metadata"));
  out.writeAttribute(QStringLiteral("owner"), QStringLiteral("http://freedesktop.org"));
  out.writeCharacters(QStringLiteral("\n        "));
  out.writeEmptyElement(kMimeNamespace, QStringLiteral("mime-type"));
  out.writeAttribute(QStringLiteral("type"), entry.mimeType);
  out.writeCharacters(QStringLiteral("\n        "));
  out.writeStartElement(kBookmarkNamespace, QStringLiteral("applications"));
  out.writeCharacters(QStringLiteral("\n          "));
  WriteApplication(out, entry, 1);
  out.writeCharacters(QStringLiteral("\n        "));
  out.writeEndElement();
  out.writeCharacters(QStringLiteral("\n      "));
  out.writeEndElement();
  out.writeCharacters(QStringLiteral("\n    "));
  out.writeEndElement();
  out.writeCharacters(QStringLiteral("\n  "));
  out.writeEndElement();
  out.writeCharacters(QStringLiteral("\n"));
}

void WriteRoot(QXmlStreamWriter& out, const QXmlStreamReader* in) {
  out.writeStartElement(QStringLiteral("xbel"));
  bool hasBookmark = false, hasMime = false;
  if (in != nullptr) {
    for (const QXmlStreamNamespaceDeclaration& d : in->namespaceDeclarations()) {
      out.writeNamespace(d.namespaceUri().toString(), d.prefix().toString());
      hasBookmark |= d.namespaceUri() == QLatin1String(kBookmarkNamespace);
      hasMime |= d.namespaceUri() == QLatin1String(kMimeNamespace);
    }
    out.writeAttributes(in->attributes());
  } else {
    out.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
  }
  // Readers of the list match the prefixed names, so the usual prefixes are declared at the top.
  if (!hasBookmark) out.writeNamespace(kBookmarkNamespace, QStringLiteral("bookmark"));
  if (!hasMime) out.writeNamespace(kMimeNamespace, QStringLiteral("mime"));
  out.writeCharacters(QStringLiteral("\n"));
}

// Copies the document's bookmark element, where the reader stands, into `out` with its times
// and this program's use brought up to date.
void CopyTouchedBookmark(QXmlStreamReader& in, QXmlStreamWriter& out, const Entry& entry) {
  out.writeStartElement(QStringLiteral("bookmark"));
  for (const QXmlStreamAttribute& a : in.attributes()) {
    QStringView name = a.qualifiedName();
    if (name == QLatin1String("modified") || name == QLatin1String("visited")) continue;
    out.writeAttribute(a);
  }
  out.writeAttribute(QStringLiteral("modified"), entry.now);
  out.writeAttribute(QStringLiteral("visited"), entry.now);
  int depth = 1;
  bool applicationSeen = false;
  while (depth > 0 && !in.atEnd()) {
    in.readNext();
    if (in.isStartElement()) {
      ++depth;
      if (in.namespaceUri() == QLatin1String(kBookmarkNamespace) && in.name() == QLatin1String("application") &&
          in.attributes().value(QStringLiteral("name")) == entry.program) {
        applicationSeen = true;
        int count = in.attributes().value(QStringLiteral("count")).toInt();
        WriteApplication(out, entry, count + 1);
        in.skipCurrentElement();
        --depth;
        continue;
      }
    } else if (in.isEndElement()) {
      --depth;
      if (!applicationSeen && in.namespaceUri() == QLatin1String(kBookmarkNamespace) &&
          in.name() == QLatin1String("applications")) {
        WriteApplication(out, entry, 1);
        applicationSeen = true;
      }
    }
    out.writeCurrentToken(in);
  }
  out.writeCharacters(QStringLiteral("\n"));
}

bool IsDocumentBookmark(const QXmlStreamReader& in, int depth, const Entry& entry) {
  return depth == 1 && in.name() == QLatin1String("bookmark") &&
         in.attributes().value(QStringLiteral("href")) == entry.href;
}

// The new list: the old one read as a whole, the document's bookmark moved to the end. False
// when the old one does not read as a list of bookmarks.
bool Rewrite(const QByteArray& old, const Entry& entry, QByteArray* result) {
  QXmlStreamWriter out(result);
  out.setAutoFormatting(false);
  if (old.isEmpty()) {
    out.writeStartDocument();
    out.writeCharacters(QStringLiteral("\n"));
    WriteRoot(out, nullptr);
    WriteNewBookmark(out, entry);
    out.writeEndElement();
    out.writeEndDocument();
    return !out.hasError();
  }
  // First everything but the document's bookmark, up to the root's end.
  QXmlStreamReader in(old);
  bool rootSeen = false, bookmarkSeen = false;
  int depth = 0;
  while (!in.atEnd()) {
    in.readNext();
    if (in.hasError()) return false;
    if (in.isStartElement()) {
      if (depth == 0) {
        if (rootSeen || in.name() != QLatin1String("xbel") || !in.namespaceUri().isEmpty()) return false;
        rootSeen = true;
        WriteRoot(out, &in);
        ++depth;
        continue;
      }
      if (IsDocumentBookmark(in, depth, entry)) {
        bookmarkSeen = true;
        in.skipCurrentElement();
        continue;
      }
      ++depth;
    } else if (in.isEndElement() && --depth == 0) {
      break;  // the root's end: the moved or new bookmark goes before it
    }
    out.writeCurrentToken(in);
  }
  if (in.hasError() || !rootSeen || depth != 0) return false;
  // Whatever follows the root must still be well formed.
  while (!in.atEnd()) in.readNext();
  if (in.hasError()) return false;
  if (bookmarkSeen) {
    // Then the document's bookmark again, read a second time, touched and at the end.
    QXmlStreamReader again(old);
    int level = 0;
    while (!again.atEnd()) {
      again.readNext();
      if (again.isStartElement()) {
        if (IsDocumentBookmark(again, level, entry)) {
          out.writeCharacters(QStringLiteral("  "));
          CopyTouchedBookmark(again, out, entry);
          break;
        }
        ++level;
      } else if (again.isEndElement()) {
        --level;
      }
    }
    if (again.hasError()) return false;
  } else {
    WriteNewBookmark(out, entry);
  }
  out.writeEndElement();
  out.writeCharacters(QStringLiteral("\n"));
  out.writeEndDocument();
  return !out.hasError();
}

}  // namespace

std::string RecentDocumentsFile() {
  std::string base = Env("XDG_DATA_HOME");
  if (base.empty()) base = Env("HOME") + "/.local/share";
  return base + "/recently-used.xbel";
}

void SHAddToRecentDocs(UINT flags, const void* path) {
  if (flags != SHARD_PATHA || path == nullptr) return;
  QString native = QString::fromStdString(NativePath(static_cast<const char*>(path)));
  if (native.isEmpty()) return;
  QFileInfo document(native);
  Entry entry{QString::fromUtf8(QUrl::fromLocalFile(document.absoluteFilePath()).toEncoded()),
              QMimeDatabase().mimeTypeForFile(document).name(), ProgramName(), Now()};
  QString listPath = QString::fromStdString(RecentDocumentsFile());
  QByteArray old;
  QFile list(listPath);
  if (list.exists()) {
    if (list.size() > kLargestList || !list.open(QIODevice::ReadOnly)) return;
    old = list.readAll();
    list.close();
    if (old.isEmpty()) return;  // an empty file is no list; someone may be writing it
  }
  QByteArray updated;
  if (!Rewrite(old, entry, &updated)) return;
  QDir().mkpath(QFileInfo(listPath).absolutePath());
  // Written beside the list and renamed over it, so that no reader sees half a list.
  QSaveFile out(listPath);
  if (!out.open(QIODevice::WriteOnly)) return;
  out.write(updated);
  out.commit();
}
