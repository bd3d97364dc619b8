#include "platform/base/registry_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <ctime>

#include "platform/base/ascii_fold.h"
#include "platform/base/atomic_file.h"
#include "platform/base/clock.h"
#include "platform/base/file_lock.h"
#include "platform/base/folders.h"
#include "platform/base/last_error.h"
#include "platform/base/string_copy_warnings.h"

RegistryKey* RegistryKey::FindSubKey(std::string_view keyName) const {
  auto it = subKeys.find(FoldAsciiCase(keyName));
  return it == subKeys.end() ? nullptr : it->second.get();
}

RegistryKey& RegistryKey::AddSubKey(std::string_view keyName, bool* created) {
  std::unique_ptr<RegistryKey>& slot = subKeys[FoldAsciiCase(keyName)];
  *created = slot == nullptr;
  if (*created) {
    slot = std::make_unique<RegistryKey>();
    slot->name = std::string(keyName);
  }
  return *slot;
}

RegistryValue* RegistryKey::FindValue(std::string_view valueName) {
  for (RegistryValue& value : values) {
    if (EqualIgnoringAsciiCase(value.name, valueName)) return &value;
  }
  return nullptr;
}

const RegistryValue* RegistryKey::FindValue(std::string_view valueName) const {
  return const_cast<RegistryKey*>(this)->FindValue(valueName);
}

bool RegistryKey::RemoveSubKey(std::string_view keyName) {
  return subKeys.erase(FoldAsciiCase(keyName)) != 0;
}

bool RegistryKey::RemoveValue(std::string_view valueName) {
  for (auto it = values.begin(); it != values.end(); ++it) {
    if (EqualIgnoringAsciiCase(it->name, valueName)) {
      values.erase(it);
      return true;
    }
  }
  return false;
}

namespace {

constexpr std::string_view kHeader = "VRN registry 1\n";
constexpr char kHex[] = "0123456789abcdef";

uint32_t Crc32(std::string_view bytes) {
  uint32_t crc = 0xFFFFFFFFu;
  for (unsigned char byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

std::string Hex32(uint32_t v) {
  std::string text(8, '0');
  for (int i = 7; i >= 0; --i, v >>= 4) text[i] = kHex[v & 0xF];
  return text;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string EscapeName(std::string_view name) {
  if (name.empty()) return "@";
  std::string out;
  for (unsigned char c : name) {
    if (c > 0x20 && c < 0x7F && c != '%' && c != '@') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 0xF];
    }
  }
  return out;
}

bool UnescapeName(std::string_view token, std::string* name) {
  name->clear();
  if (token == "@") return true;
  if (token.empty()) return false;
  for (size_t i = 0; i < token.size(); ++i) {
    unsigned char c = static_cast<unsigned char>(token[i]);
    if (c == '%') {
      if (i + 2 >= token.size()) return false;
      int high = HexDigit(token[i + 1]), low = HexDigit(token[i + 2]);
      if (high < 0 || low < 0) return false;
      *name += static_cast<char>(high * 16 + low);
      i += 2;
    } else if (c > 0x20 && c < 0x7F && c != '@') {
      *name += static_cast<char>(c);
    } else {
      return false;
    }
  }
  return true;
}

std::string HexData(std::string_view data) {
  if (data.empty()) return "-";
  std::string out;
  out.reserve(data.size() * 2);
  for (unsigned char c : data) {
    out += kHex[c >> 4];
    out += kHex[c & 0xF];
  }
  return out;
}

bool UnhexData(std::string_view token, std::string* data) {
  data->clear();
  if (token == "-") return true;
  if (token.empty() || token.size() % 2 != 0 || token.size() / 2 > kMaxValueDataBytes) return false;
  for (size_t i = 0; i < token.size(); i += 2) {
    int high = HexDigit(token[i]), low = HexDigit(token[i + 1]);
    if (high < 0 || low < 0) return false;
    *data += static_cast<char>(high * 16 + low);
  }
  return true;
}

void SerializeKey(const RegistryKey& key, std::string& path, std::string& out) {
  out += "key";
  out += path;
  out += '\n';
  for (const RegistryValue& value : key.values) {
    out += "value " + std::to_string(value.type) + " " + EscapeName(value.name) + " " +
           HexData(value.data) + "\n";
  }
  for (const auto& [folded, sub] : key.subKeys) {
    size_t mark = path.size();
    VRN_STRING_COPY_WARNINGS_OFF
    path += " " + EscapeName(sub->name);
    VRN_STRING_COPY_WARNINGS_ON
    SerializeKey(*sub, path, out);
    path.resize(mark);
  }
}

std::vector<std::string_view> SplitSpaces(std::string_view line) {
  std::vector<std::string_view> tokens;
  size_t start = 0;
  for (;;) {
    size_t space = line.find(' ', start);
    tokens.push_back(line.substr(start, space == std::string_view::npos ? space : space - start));
    if (space == std::string_view::npos) return tokens;
    start = space + 1;
  }
}

bool ParseType(std::string_view token, DWORD* type) {
  if (token.empty() || token.size() > 10) return false;
  uint64_t v = 0;
  for (char c : token) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + static_cast<uint64_t>(c - '0');
  }
  if (v > 0xFFFFFFFFu) return false;
  *type = static_cast<DWORD>(v);
  return true;
}

bool Fail(std::string* reason, std::string text) {
  *reason = std::move(text);
  return false;
}

}  // namespace

std::string SerializeRegistryStore(const RegistryKey& root) {
  std::string out(kHeader);
  std::string path;
  SerializeKey(root, path, out);
  out += "end " + Hex32(Crc32(out)) + "\n";
  return out;
}

bool ParseRegistryStore(std::string_view text, RegistryKey* root, std::string* reason) {
  *root = RegistryKey{};
  if (text.substr(0, kHeader.size()) != kHeader) return Fail(reason, "no store header");
  if (text.empty() || text.back() != '\n') return Fail(reason, "cut short");
  size_t endLine = text.rfind('\n', text.size() - 2) + 1;
  std::string_view trailer = text.substr(endLine, text.size() - 1 - endLine);
  if (trailer.substr(0, 4) != "end " || trailer.size() != 12) return Fail(reason, "cut short");
  if (trailer.substr(4) != Hex32(Crc32(text.substr(0, endLine)))) {
    return Fail(reason, "checksum mismatch");
  }
  std::string_view body = text.substr(kHeader.size(), endLine - kHeader.size());
  RegistryKey* current = nullptr;
  bool sawRoot = false;
  size_t lineNumber = 1;
  while (!body.empty()) {
    ++lineNumber;
    size_t newline = body.find('\n');
    std::string_view line = body.substr(0, newline);
    body.remove_prefix(newline + 1);
    std::vector<std::string_view> tokens = SplitSpaces(line);
    std::string where = "line " + std::to_string(lineNumber) + ": ";
    if (tokens[0] == "key") {
      if (tokens.size() == 1) {
        if (sawRoot) return Fail(reason, where + "second root key");
        sawRoot = true;
        current = root;
        continue;
      }
      if (!sawRoot) return Fail(reason, where + "key before the root");
      RegistryKey* parent = root;
      for (size_t i = 1; i < tokens.size(); ++i) {
        std::string name;
        if (!UnescapeName(tokens[i], &name) || name.empty() || name.size() > kMaxKeyNameBytes ||
            FindBackslash(name, 0) != std::string::npos) {
          return Fail(reason, where + "bad key name");
        }
        if (i + 1 < tokens.size()) {
          parent = parent->FindSubKey(name);
          if (parent == nullptr) return Fail(reason, where + "key before its parent");
        } else {
          bool created = false;
          current = &parent->AddSubKey(name, &created);
          if (!created) return Fail(reason, where + "key listed twice");
        }
      }
    } else if (tokens[0] == "value") {
      RegistryValue value;
      if (current == nullptr) return Fail(reason, where + "value before any key");
      if (tokens.size() != 4 || !ParseType(tokens[1], &value.type) ||
          !UnescapeName(tokens[2], &value.name) || value.name.size() > kMaxValueNameBytes ||
          !UnhexData(tokens[3], &value.data)) {
        return Fail(reason, where + "bad value");
      }
      if (current->FindValue(value.name) != nullptr) return Fail(reason, where + "value listed twice");
      current->values.push_back(std::move(value));
    } else {
      return Fail(reason, where + "unknown record");
    }
  }
  if (!sawRoot) return Fail(reason, "no root key");
  return true;
}

RegistryStore::RegistryStore(std::string stem) : stem_(std::move(stem)) {}

RegistryStore::~RegistryStore() { HoldFile(-1); }

namespace {
std::string StoreFolder() {
  std::string folder = ConfigFolder() + "/registry";
  MakeFolders(folder, 0700);
  return folder;
}

long long Nanoseconds(const struct timespec& t) {
  return static_cast<long long>(t.tv_sec) * 1000000000 + t.tv_nsec;
}
}  // namespace

RegistryStore::FileIdentity RegistryStore::IdentityOf(const struct stat& st) {
  return {static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino),
          static_cast<long long>(st.st_size), Nanoseconds(st.st_mtim), Nanoseconds(st.st_ctim)};
}

void RegistryStore::HoldFile(int fd) {
  if (heldFd_ >= 0) close(heldFd_);
  heldFd_ = fd;
  held_ = FileIdentity{};
  struct stat st;
  if (fd >= 0 && fstat(fd, &st) == 0) {
    held_ = IdentityOf(st);
  } else if (fd >= 0) {
    close(fd);
    heldFd_ = -1;
  }
}

LONG RegistryStore::Load(bool locked) {
  // Reading needs no folder made or checked: a missing one is an empty store. Writers make
  // it first.
  std::string folder = ConfigFolderPath() + "/registry";
  std::string path = folder + "/" + stem_ + ".reg";
  if (path != path_) {
    cached_ = false;
    HoldFile(-1);
    path_ = path;
  }
  struct stat st;
  if (cached_ && !missing_ && heldFd_ >= 0 && stat(path.c_str(), &st) == 0 &&
      IdentityOf(st) == held_) {
    return ERROR_SUCCESS;
  }
  std::string bytes;
  int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  int error = fd < 0 ? errno : ReadOpenFileLimited(fd, kMaxStoreBytes, &bytes);
  std::string damage;
  if (error == ENOENT) {
    root_ = RegistryKey{};
    bytes_.clear();
    missing_ = true;
    cached_ = true;
    HoldFile(-1);
    return ERROR_SUCCESS;
  }
  if (error == EFBIG) {
    damage = "larger than " + std::to_string(kMaxStoreBytes) + " bytes";
  } else if (error != 0) {
    if (fd >= 0) close(fd);
    return static_cast<LONG>(ErrorFromErrno(error));
  } else if (cached_ && !missing_ && bytes == bytes_) {
    HoldFile(fd);
    return ERROR_SUCCESS;
  } else {
    RegistryKey fresh;
    if (ParseRegistryStore(bytes, &fresh, &damage)) {
      root_ = std::move(fresh);
      bytes_ = std::move(bytes);
      missing_ = false;
      cached_ = true;
      HoldFile(fd);
      return ERROR_SUCCESS;
    }
  }
  if (fd >= 0) close(fd);
  if (!locked) {
    // Another process may be setting the same file aside; decide under the lock, on the file
    // as it is then.
    ExclusiveFileLock lock(folder + "/" + stem_ + ".lock");
    if (!lock.locked()) return static_cast<LONG>(ErrorFromErrno(lock.error()));
    return Load(true);
  }
  return SetAsideDamaged(damage);
}

LONG RegistryStore::SetAsideDamaged(const std::string& reason) {
  cached_ = false;
  HoldFile(-1);
  char stamp[32];
  time_t now = ClockSeconds();
  struct tm local;
  localtime_r(&now, &local);
  strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string aside;
  bool kept = false;
  for (int n = 0; n < 1000 && !kept; ++n) {
    VRN_STRING_COPY_WARNINGS_OFF
    aside = path_ + ".damaged-" + stamp + (n == 0 ? std::string() : "-" + std::to_string(n));
    VRN_STRING_COPY_WARNINGS_ON
    // link() never replaces an earlier copy; rename() is the fallback where links are refused.
    if (link(path_.c_str(), aside.c_str()) == 0) {
      kept = unlink(path_.c_str()) == 0;
      if (!kept) unlink(aside.c_str());
      break;
    }
    if (errno == EEXIST) continue;
    if (access(aside.c_str(), F_OK) != 0 && rename(path_.c_str(), aside.c_str()) == 0) kept = true;
    break;
  }
  if (!kept) {
    std::fprintf(stderr, "registry store %s is damaged (%s) and could not be set aside\n",
                 path_.c_str(), reason.c_str());
    return static_cast<LONG>(ERROR_BADDB);
  }
  std::fprintf(stderr, "registry store %s is damaged (%s); kept as %s, starting afresh\n",
               path_.c_str(), reason.c_str(), aside.c_str());
  root_ = RegistryKey{};
  bytes_.clear();
  missing_ = true;
  cached_ = true;
  return ERROR_SUCCESS;
}

LONG RegistryStore::Read(const std::function<LONG(const RegistryKey& root)>& read) {
  std::lock_guard guard(mutex_);
  LONG result = batchDepth_ > 0 ? LoadInBatch() : Load(false);
  return result != ERROR_SUCCESS ? result : read(root_);
}

LONG RegistryStore::LoadInBatch() {
  // The batch's own tree is newer than the file, which nobody else can change meanwhile; it
  // is read again only after a failed write dropped the batch's changes.
  if (cached_) return ERROR_SUCCESS;
  batchChanged_ = false;
  return Load(true);
}

LONG RegistryStore::Update(const std::function<LONG(RegistryKey& root, bool& changed)>& change) {
  std::lock_guard guard(mutex_);
  if (batchDepth_ > 0) {
    LONG result = LoadInBatch();
    if (result != ERROR_SUCCESS) return result;
    bool changed = false;
    result = change(root_, changed);
    if (result == ERROR_SUCCESS && changed) batchChanged_ = true;
    return result;
  }
  ExclusiveFileLock lock(StoreFolder() + "/" + stem_ + ".lock");
  if (!lock.locked()) return static_cast<LONG>(ErrorFromErrno(lock.error()));
  LONG result = Load(true);
  if (result != ERROR_SUCCESS) return result;
  bool changed = false;
  result = change(root_, changed);
  if (result != ERROR_SUCCESS) {
    cached_ = false;  // the tree may be partly changed: read it again next time
    return result;
  }
  return changed ? WriteBack() : ERROR_SUCCESS;
}

LONG RegistryStore::WriteBack() {
  std::string text = SerializeRegistryStore(root_);
  RemoveStaleTemporaries(path_);
  int error = ReplaceFileAtomically(path_, text);
  if (error != 0) {
    cached_ = false;
    return static_cast<LONG>(ErrorFromErrno(error));
  }
  // Every writer holds the lock, so the file now at the path is the one just written.
  HoldFile(open(path_.c_str(), O_RDONLY | O_CLOEXEC));
  bytes_ = std::move(text);
  missing_ = false;
  cached_ = true;
  return ERROR_SUCCESS;
}

LONG RegistryStore::BeginBatch() {
  mutex_.lock();
  if (batchDepth_ > 0) {
    ++batchDepth_;
    return ERROR_SUCCESS;
  }
  auto lock = std::make_unique<ExclusiveFileLock>(StoreFolder() + "/" + stem_ + ".lock");
  LONG result = lock->locked() ? Load(true) : static_cast<LONG>(ErrorFromErrno(lock->error()));
  if (result != ERROR_SUCCESS) {
    mutex_.unlock();
    return result;
  }
  batchLock_ = std::move(lock);
  batchChanged_ = false;
  batchDepth_ = 1;
  return ERROR_SUCCESS;
}

LONG RegistryStore::FlushBatch() {
  std::lock_guard guard(mutex_);
  if (batchDepth_ == 0 || !batchChanged_) return ERROR_SUCCESS;
  // A failed write drops the changes: the tree is read again at its next use.
  batchChanged_ = false;
  return WriteBack();
}

LONG RegistryStore::EndBatch() {
  LONG result = ERROR_SUCCESS;
  if (--batchDepth_ == 0) {
    // A failed write leaves the file as it was, and the next call reads it again.
    if (batchChanged_) result = WriteBack();
    batchChanged_ = false;
    batchLock_.reset();
  }
  mutex_.unlock();
  return result;
}
