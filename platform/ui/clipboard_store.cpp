/*
 * Keeps the clipboard and the registered format names in files of a runtime folder, where
 * processes share them. The contents are encoded to one byte string, replaced as a whole on
 * writing and checked field by field on reading. Registered formats are written by name and turned
 * back into numbers through the name registry, so both encoding and decoding can reach its locks.
 * The registry takes its in-process mutex first and its file lock second. The lock for opening is
 * separate and is held across calls, from opening to closing.
 */
#include "platform/ui/clipboard_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>

#include "platform/base/ascii_fold.h"
#include "platform/base/atomic_file.h"
#include "platform/base/folders.h"

namespace {

constexpr char kContentsMark[8] = {'V', 'R', 'N', 'C', 'L', 'I', 'P', '1'};
constexpr char kFormatsMark[8] = {'V', 'R', 'N', 'F', 'M', 'T', 'S', '1'};
constexpr size_t kMaxRegisteredFormats = 0x10000 - kFirstRegisteredFormat;
// The largest registry: a 2-byte length and a full name for each number, plus 12 bytes for the
// 8-byte mark and the 4-byte count.
constexpr size_t kMaxFormatsFileBytes = kMaxRegisteredFormats * (2 + kMaxFormatNameBytes) + 12;

std::string StoreFolder() {
  std::string folder = RuntimeFolder();
  if (folder.empty()) return {};
  folder += "/clipboard";
  return MakePrivateFolder(folder) ? folder : std::string();
}

void PutU16(std::string& out, uint32_t value) {
  out.push_back(char(value & 0xFF));
  out.push_back(char((value >> 8) & 0xFF));
}

void PutU32(std::string& out, uint32_t value) {
  PutU16(out, value & 0xFFFF);
  PutU16(out, value >> 16);
}

// Reads fields of a foreign file front to back; any read past the end fails and stays failed.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  bool Mark(const char (&mark)[8]) {
    std::string_view got = Bytes(8);
    return ok_ && std::memcmp(got.data(), mark, 8) == 0;
  }
  uint32_t U16() {
    std::string_view got = Bytes(2);
    if (!ok_) return 0;
    return uint32_t(uint8_t(got[0])) | uint32_t(uint8_t(got[1])) << 8;
  }
  uint32_t U32() {
    // Read in its own statement, since the operands of | have no fixed order. The bytes 78 56 34
    // 12 give 0x5678 here and 0x12345678 in the end.
    uint32_t low = U16();
    return low | U16() << 16;
  }
  std::string_view Bytes(size_t count) {
    // The subtraction cannot wrap, as at_ never passes the size.
    if (!ok_ || count > bytes_.size() - at_) {
      ok_ = false;
      return {};
    }
    std::string_view got = bytes_.substr(at_, count);
    at_ += count;
    return got;
  }
  bool ok() const { return ok_; }
  bool atEnd() const { return at_ == bytes_.size(); }

 private:
  std::string_view bytes_;
  size_t at_ = 0;
  bool ok_ = true;
};

// Registered names, cached per runtime folder so that tests moving the folder start afresh.
struct FormatNames {
  std::mutex mutex;
  std::string folder;
  std::vector<std::string> names;  // index i is format kFirstRegisteredFormat + i
};

FormatNames& Names() {
  static FormatNames names;
  return names;
}

bool DecodeFormatNames(std::string_view bytes, std::vector<std::string>* names) {
  names->clear();
  // A registry not yet written arrives as empty bytes and means no names.
  if (bytes.empty()) return true;
  Reader reader(bytes);
  if (!reader.Mark(kFormatsMark)) return false;
  uint32_t count = reader.U32();
  if (!reader.ok() || count > kMaxRegisteredFormats) return false;
  for (uint32_t i = 0; i < count; ++i) {
    uint32_t length = reader.U16();
    if (length == 0 || length > kMaxFormatNameBytes) return false;
    std::string_view name = reader.Bytes(length);
    if (!reader.ok()) return false;
    names->emplace_back(name);
  }
  return reader.atEnd();
}

std::string EncodeFormatNames(const std::vector<std::string>& names) {
  std::string out(kFormatsMark, sizeof kFormatsMark);
  PutU32(out, uint32_t(names.size()));
  for (const std::string& name : names) {
    PutU16(out, uint32_t(name.size()));
    out += name;
  }
  return out;
}

// Holds an flock on a file of the store folder while it lives.
class FileLock {
 public:
  FileLock(const std::string& path, int operation) {
    fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) return;
    int result;
    do {
      result = flock(fd_, operation);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
      close(fd_);
      fd_ = -1;
    }
  }
  ~FileLock() {
    if (fd_ >= 0) close(fd_);
  }
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;
  bool held() const { return fd_ >= 0; }

 private:
  int fd_ = -1;
};

// Reloads the cached names from the registry file; false when it is damaged or unreadable.
bool ReloadNames(FormatNames& cache, const std::string& folder) {
  std::string bytes;
  int error = ReadWholeFileLimited(folder + "/formats", kMaxFormatsFileBytes, &bytes);
  if (error != 0 && error != ENOENT) return false;
  std::vector<std::string> names;
  // Decoded into a local, so a damaged file leaves the cache as it was.
  if (!DecodeFormatNames(bytes, &names)) return false;
  cache.folder = folder;
  cache.names = std::move(names);
  return true;
}

UINT FindName(const FormatNames& cache, std::string_view name) {
  for (size_t i = 0; i < cache.names.size(); ++i) {
    if (EqualIgnoringAsciiCase(cache.names[i], name)) return UINT(kFirstRegisteredFormat + i);
  }
  return 0;
}

}  // namespace

UINT RegisterFormatName(std::string_view name) {
  if (name.empty() || name.size() > kMaxFormatNameBytes) return 0;
  std::string folder = StoreFolder();
  if (folder.empty()) return 0;
  FormatNames& cache = Names();
  std::lock_guard guard(cache.mutex);
  if (cache.folder == folder) {
    // A hit needs no file lock: names are only ever appended, so a number once given stays.
    if (UINT format = FindName(cache, name)) return format;
  }
  // The lock has its own file because `formats` is replaced on each new registration, and a lock
  // on the replaced file would hold off nobody.
  FileLock lock(folder + "/formats.lock", LOCK_EX);
  if (!lock.held() || !ReloadNames(cache, folder)) return 0;
  if (UINT format = FindName(cache, name)) return format;
  if (cache.names.size() >= kMaxRegisteredFormats) return 0;
  std::vector<std::string> names = cache.names;
  names.emplace_back(name);
  // The file is written before the cache, so no number is handed out that other processes cannot
  // look up.
  if (ReplaceFileAtomically(folder + "/formats", EncodeFormatNames(names)) != 0) return 0;
  cache.names = std::move(names);
  return UINT(kFirstRegisteredFormat + cache.names.size() - 1);
}

std::string RegisteredFormatName(UINT format) {
  if (format < kFirstRegisteredFormat || format > 0xFFFF) return {};
  std::string folder = StoreFolder();
  if (folder.empty()) return {};
  FormatNames& cache = Names();
  std::lock_guard guard(cache.mutex);
  size_t index = format - kFirstRegisteredFormat;
  // An index past the cached names may have been registered by another process, so the file is
  // read again before giving up.
  if (cache.folder != folder || index >= cache.names.size()) {
    FileLock lock(folder + "/formats.lock", LOCK_SH);
    if (!lock.held() || !ReloadNames(cache, folder)) return {};
  }
  return index < cache.names.size() ? cache.names[index] : std::string();
}

uint64_t DesktopTextDigest(std::string_view utf8) {
  uint64_t digest = 0xCBF29CE484222325u;  // 64-bit FNV-1a
  // The cast matters where char is signed: 0xE3 would otherwise extend to 0xFFFFFFFFFFFFFFE3 and
  // change the high bits.
  for (char c : utf8) digest = (digest ^ uint8_t(c)) * 0x100000001B3u;
  return digest;
}

std::string EncodeClipboardContents(const ClipboardContents& contents) {
  std::string out(kContentsMark, sizeof kContentsMark);
  PutU32(out, contents.sequence);
  PutU32(out, contents.owner);
  PutU32(out, uint32_t(contents.desktopDigest));
  PutU32(out, uint32_t(contents.desktopDigest >> 32));
  // Names are looked up first because the count goes before the items and must leave out the
  // skipped ones.
  std::vector<std::pair<std::string, const ClipboardItem*>> named;
  for (const ClipboardItem& item : contents.items) {
    std::string name;
    if (item.format >= kFirstRegisteredFormat) {
      name = RegisteredFormatName(item.format);
      if (name.empty()) continue;  // a number no name stands for cannot travel
    }
    named.emplace_back(std::move(name), &item);
  }
  PutU32(out, uint32_t(named.size()));
  for (const auto& [name, item] : named) {
    // A format of 0 means the name that follows decides. CF_TEXT with 3 bytes takes 4 + 2 + 0 + 4
    // + 3 = 13 bytes, after a 28-byte head.
    PutU32(out, name.empty() ? item->format : 0);
    PutU16(out, uint32_t(name.size()));
    out += name;
    PutU32(out, uint32_t(item->bytes.size()));
    out += item->bytes;
  }
  return out;
}

// On failure *contents is left with no items, never half filled, as decoding works on a separate
// value.
bool DecodeClipboardContents(std::string_view bytes, ClipboardContents* contents) {
  *contents = ClipboardContents{};
  ClipboardContents decoded;
  Reader reader(bytes);
  if (bytes.size() > kMaxClipboardBytes || !reader.Mark(kContentsMark)) return false;
  decoded.sequence = reader.U32();
  decoded.owner = reader.U32();
  decoded.desktopDigest = reader.U32();
  decoded.desktopDigest |= uint64_t(reader.U32()) << 32;
  uint32_t count = reader.U32();
  if (!reader.ok() || count > kMaxClipboardItems) return false;
  for (uint32_t i = 0; i < count; ++i) {
    UINT format = reader.U32();
    uint32_t nameLength = reader.U16();
    std::string_view name = reader.Bytes(nameLength);
    std::string_view data = reader.Bytes(reader.U32());
    if (!reader.ok()) return false;
    if (nameLength != 0) {
      if (format != 0) return false;
      // Registers the name if it is new, so decoding may itself write the registry.
      format = RegisterFormatName(name);
    } else if (format == 0 || format >= kFirstRegisteredFormat) {
      return false;
    }
    if (format == 0) return false;
    // Also catches two names that differ only in ASCII case, which get one number.
    for (const ClipboardItem& item : decoded.items) {
      if (item.format == format) return false;
    }
    decoded.items.push_back({format, std::string(data)});
  }
  if (!reader.atEnd()) return false;
  *contents = std::move(decoded);
  return true;
}

ClipboardContents ReadClipboardContents() {
  ClipboardContents contents;
  std::string folder = StoreFolder();
  if (folder.empty()) return contents;
  std::string bytes;
  if (ReadWholeFileLimited(folder + "/contents", kMaxClipboardBytes, &bytes) != 0) return contents;
  DecodeClipboardContents(bytes, &contents);
  return contents;
}

// Call it with the open lock held, as CloseClipboard does: the sequence is read and then written,
// and two writers could otherwise use the same number.
bool WriteClipboardContents(ClipboardContents* contents) {
  std::string folder = StoreFolder();
  if (folder.empty()) return false;
  std::string old;
  uint32_t sequence = 0;
  // The first 12 bytes are enough, so damage further on does not restart the sequence.
  if (ReadWholeFileLimited(folder + "/contents", kMaxClipboardBytes, &old) == 0 && old.size() >= 12 &&
      std::memcmp(old.data(), kContentsMark, 8) == 0) {
    Reader reader(std::string_view(old).substr(8, 4));
    sequence = reader.U32();
  }
  uint32_t previous = contents->sequence;
  // Skips 0 on wrap: 0xFFFFFFFF is followed by 1. With no earlier file the first number is 1.
  contents->sequence = (sequence + 1 == 0) ? 1 : sequence + 1;
  std::string bytes = EncodeClipboardContents(*contents);
  if (bytes.size() > kMaxClipboardBytes ||
      ReplaceFileAtomically(folder + "/contents", bytes) != 0) {
    contents->sequence = previous;
    return false;
  }
  return true;
}

bool ClipboardOpenLock::TryAcquire() {
  if (fd_ >= 0) return true;
  std::string folder = StoreFolder();
  if (folder.empty()) return false;
  int fd = open((folder + "/open").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  // LOCK_NB makes a busy clipboard fail at once instead of waiting. The system drops the lock when
  // its holder exits, so a crash does not leave it taken.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return false;
  }
  fd_ = fd;
  return true;
}

void ClipboardOpenLock::Release() {
  if (fd_ < 0) return;
  // Closing the descriptor gives up the lock. The file stays: if it were removed, two processes
  // could lock different files of the same name.
  close(fd_);
  fd_ = -1;
}
