#include "postal/user_dictionary.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/base/atomic_file.h"
#include "platform/base/files.h"
#include "platform/base/folders.h"
#include "platform/base/message_box.h"
#include "platform/base/native_path.h"

namespace {

constexpr char kFileName[] = "ZIPUSER.DIC";

// Whether the last load found a file it refused.
bool refusedFile = false;

bool RecordIsSound(const UserZipRecord& record) {
  return record.code <= kLargestUserCode && std::memchr(record.address, '\0', sizeof record.address) != nullptr;
}

bool IsDigits(const std::string& text) {
  for (char c : text) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

}  // namespace

std::vector<UserZipRecord>& UserRecords() {
  static std::vector<UserZipRecord> records;
  return records;
}

std::string UserDictionaryPath() { return ConfigFolderPath() + "/" + kFileName; }

void LoadUserDictionary() {
  std::vector<UserZipRecord>& records = UserRecords();
  records.clear();
  std::string bytes;
  constexpr size_t kLargestFile = kUserDictionaryHeadBytes + size_t(kMostUserRecords) * sizeof(UserZipRecord);
  int failure = ReadWholeFileLimited(UserDictionaryPath(), kLargestFile, &bytes);
  refusedFile = failure != ENOENT;
  if (failure != 0) return;
  uint32_t count = 0;
  if (bytes.size() < kUserDictionaryHeadBytes) return;
  std::memcpy(&count, bytes.data(), sizeof count);
  if (count > kMostUserRecords || bytes.size() != kUserDictionaryHeadBytes + size_t(count) * sizeof(UserZipRecord)) {
    return;
  }
  std::vector<UserZipRecord> read(count);
  if (count > 0) std::memcpy(read.data(), bytes.data() + kUserDictionaryHeadBytes, size_t(count) * sizeof(UserZipRecord));
  for (const UserZipRecord& record : read) {
    if (!RecordIsSound(record)) return;
  }
  records = std::move(read);
  refusedFile = false;
}

void FreeUserDictionary() { UserRecords().clear(); }

bool SaveUserDictionary() {
  const std::vector<UserZipRecord>& records = UserRecords();
  uint32_t count = uint32_t(records.size());
  std::string bytes(reinterpret_cast<const char*>(&count), sizeof count);
  bytes.append(reinterpret_cast<const char*>(records.data()), records.size() * sizeof(UserZipRecord));
  std::string path = UserDictionaryPath();
  bool kept = !refusedFile || MoveFileExA(SystemPath(path).c_str(), SystemPath(path + ".bad").c_str(),
                                          MOVEFILE_REPLACE_EXISTING);
  if (kept) refusedFile = false;
  if (kept && MakeFolders(ConfigFolder(), 0700) && ReplaceFileAtomically(path, bytes) == 0) return true;
  MessageBeep(MB_ICONEXCLAMATION);
  MessageBoxA(0, "ユーザー辞書の書き込みに失敗しました。", "郵便番号辞書", MB_ICONEXCLAMATION);
  return false;
}

bool UserRecordMatches(const UserZipRecord& record, uint32_t query) {
  if (record.code % 100 == 0) return query / 10000 == record.code / 100;
  return query / 100 == record.code;
}

std::string UserCodeText(uint32_t code) {
  char text[16];
  if (code % 100 == 0) {
    std::snprintf(text, sizeof text, "%3.3u", code / 100);
  } else {
    std::snprintf(text, sizeof text, "%3.3u-%2.2u", code / 100, code % 100);
  }
  return text;
}

std::string UserRecordListItem(const UserZipRecord& record) {
  std::string item = UserCodeText(record.code);
  if (record.code % 100 == 0) item += "     ";
  item += ':';
  item += record.address;
  BlankFirstLineBreak(&item);
  return item;
}

bool ParseUserCode(const std::string& text, uint32_t* code) {
  std::string digits;
  if (text.size() == 3 && IsDigits(text)) {
    digits = text + "00";
  } else if (text.size() == 6 && text[3] == '-' && IsDigits(text.substr(0, 3)) && IsDigits(text.substr(4))) {
    digits = text.substr(0, 3) + text.substr(4);
  } else if (text.size() == 5 && IsDigits(text)) {
    digits = text;
  } else {
    return false;
  }
  *code = uint32_t(std::stoul(digits));
  return true;
}

void BlankFirstLineBreak(std::string* text, size_t from) {
  size_t at = text->find("\r\n", from);
  if (at != std::string::npos) text->replace(at, 2, "  ");
}
