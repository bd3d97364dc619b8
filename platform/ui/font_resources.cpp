#include "platform/ui/font_resources.h"

#include <QFontDatabase>
#include <QStringList>

#include <atomic>
#include <map>
#include <mutex>
#include <string>

#include "platform/base/text_encoding.h"
#include "platform/ui/font_mapping.h"

namespace {

struct RegisteredFile {
  int id;
  QStringList families;
};

std::mutex& Lock() {
  static std::mutex lock;
  return lock;
}

std::map<std::string, RegisteredFile>& Files() {
  static std::map<std::string, RegisteredFile> files;
  return files;
}

std::atomic<unsigned> g_generation{0};

}  // namespace

int AddFontResourceExA(LPCSTR path, DWORD, void*) {
  if (path == nullptr || *path == '\0') return 0;
  std::lock_guard<std::mutex> guard(Lock());
  const std::string key(path);
  if (auto found = Files().find(key); found != Files().end()) return int(found->second.families.size());
  const int id = QFontDatabase::addApplicationFont(QString::fromStdString(Cp932ToUtf8(key)));
  if (id < 0) return 0;
  QStringList families = QFontDatabase::applicationFontFamilies(id);
  if (families.isEmpty()) {
    QFontDatabase::removeApplicationFont(id);
    return 0;
  }
  Files()[key] = RegisteredFile{id, families};
  ++g_generation;
  return int(families.size());
}

BOOL RemoveFontResourceExA(LPCSTR path, DWORD, void*) {
  if (path == nullptr) return FALSE;
  std::lock_guard<std::mutex> guard(Lock());
  auto found = Files().find(path);
  if (found == Files().end()) return FALSE;
  QFontDatabase::removeApplicationFont(found->second.id);
  Files().erase(found);
  ++g_generation;
  return TRUE;
}

unsigned FontResourceGeneration() { return g_generation.load(); }

bool IsRegisteredFontFamily(const QString& family) {
  std::lock_guard<std::mutex> guard(Lock());
  for (const auto& [path, file] : Files()) {
    if (file.families.contains(family, Qt::CaseInsensitive)) return true;
  }
  return false;
}
