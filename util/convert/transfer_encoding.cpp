/*
 * Encodes bytes as printable text and back. A group is up to three characters with the low six
 * bits of its bytes, followed by one character that gathers their top two bits. The memory forms
 * do the conversion and report progress; the file forms wrap them in one shared routine that reads
 * the whole source, converts it in memory and only then creates the target.
 */
#include "util/convert/transfer_encoding.h"

#include <climits>
#include <new>
#include <vector>

#include "platform/afx/wait_cursor.h"
#include "platform/base/files.h"
#include "platform/ui/controls.h"
#include "platform/ui/message_loop.h"

namespace {

// Values 0-5 digits, 6-31 upper case, 32-37 the other digits and two marks, 38-63 lower case.
constexpr char kAlphabet[] = "012345ABCDEFGHIJKLMNOPQRSTUVWXYZ6789+/abcdefghijklmnopqrstuvwxyz";
static_assert(sizeof kAlphabet == 65);

constexpr int kNotInAlphabet = -1;

int ValueOf(char c) {
  static const auto table = [] {
    std::vector<int> values(256, kNotInAlphabet);
    for (int v = 0; v < 64; ++v) values[static_cast<unsigned char>(kAlphabet[v])] = v;
    return values;
  }();
  return table[static_cast<unsigned char>(c)];
}

// Sets the bar only when the position moves: one message per step, not per byte.
class Progress {
 public:
  Progress(HWND bar, int from, int to, int length) : bar_(bar), from_(from), to_(to), length_(length) {}
  void At(int done) {
    if (bar_ == 0) return;
    // Computed in 64 bits because 100 * done would pass the int range for sources above some 21
    // million bytes. With from 0, to 50 and 50 of 200 bytes done, 25 percent gives position 12.
    long long percent = length_ > 0 ? 100LL * done / length_ : 0;
    Set(static_cast<int>(from_ + static_cast<long long>(to_ - from_) * percent / 100));
  }
  // At is called with places below the length, so its share stays under 100 percent; this brings
  // the bar to its end.
  void End() {
    if (bar_ != 0) Set(to_);
  }

 private:
  void Set(int position) {
    if (position == last_) return;
    last_ = position;
    SendMessageA(bar_, PBM_SETPOS, static_cast<WPARAM>(position), 0);
  }
  HWND bar_;
  int from_, to_, length_;
  long long last_ = LLONG_MIN;
};

class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  ~FileHandle() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

// The longest source whose encoded length still fits an int.
constexpr DWORD kLongestSource = (INT_MAX - 2) / 4 * 3;

using Converter = int (*)(const char* source, char* target, int length, HWND progress, int from, int to);

int ConvertFile(const char* sourcePath, const char* targetPath, HWND progress, int from, int to,
                Converter convert) {
  CWaitCursor wait;
  std::vector<char> source;
  {
    // The block closes the source before the target is opened, so both paths may name the same
    // file.
    FileHandle file(CreateFileA(sourcePath, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, 0));
    if (file.get() == INVALID_HANDLE_VALUE) return kConvertSourceNotOpened;
    DWORD high = 0;
    DWORD size = GetFileSize(file.get(), &high);
    if (size == INVALID_FILE_SIZE) return kConvertReadError;
    if (high != 0 || size > kLongestSource) return kConvertNoMemory;
    try {
      source.resize(size);
    } catch (const std::bad_alloc&) {
      return kConvertNoMemory;
    }
    DWORD read = 0;
    if (size > 0 && (!ReadFile(file.get(), source.data(), size, &read, nullptr) || read != size))
      return kConvertReadError;
  }
  std::vector<char> target;
  try {
    target.resize(4 * source.size() / 3 + 2);
  } catch (const std::bad_alloc&) {
    return kConvertNoMemory;
  }
  int length = convert(source.data(), target.data(), static_cast<int>(source.size()), progress, from, to);
  // Nothing has touched the target path yet: a source that cannot be decoded leaves an earlier
  // target as it was.
  if (length < 0) return kConvertReadError;
  bool written;
  {
    FileHandle file(CreateFileA(targetPath, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, 0));
    if (file.get() == INVALID_HANDLE_VALUE) return kConvertTargetNotCreated;
    DWORD done = 0;
    written = length == 0 || (WriteFile(file.get(), target.data(), static_cast<DWORD>(length), &done, nullptr) &&
                              done == static_cast<DWORD>(length));
  }
  if (written) return kConvertDone;
  // The handle was opened without sharing, so the file can be deleted only after the block above
  // has closed it.
  DeleteFileA(targetPath);
  return kConvertWriteError;
}

int Encode(const char* source, char* target, int length, HWND progress, int from, int to) {
  return U_Convert3TO4_m(reinterpret_cast<const BYTE*>(source), target, length, progress, from, to);
}
int Decode(const char* source, char* target, int length, HWND progress, int from, int to) {
  return U_Convert4TO3_m(source, reinterpret_cast<BYTE*>(target), length, progress, from, to);
}

}  // namespace

// The bytes 4D 61 6E (hex) have the low parts 13, 33 and 46 and the top parts 1, 1 and 1, gathered
// as 16 + 4 + 1 = 21, which gives "H7iP". A last group of one byte becomes two characters, one of
// two bytes three; there is no padding.
VRN_API int U_Convert3TO4_m(const BYTE* source, char* target, int sourceLength, HWND progress, int from,
                            int to) {
  Progress bar(progress, from, to, sourceLength);
  int written = 0;
  for (int group = 0; group < sourceLength; group += 3) {
    int count = sourceLength - group < 3 ? sourceLength - group : 3;
    int tops = 0;
    for (int i = 0; i < count; ++i) {
      bar.At(group + i);
      BYTE byte = source[group + i];
      target[written++] = kAlphabet[byte & 0x3F];
      tops |= (byte >> 6) << (4 - 2 * i);
    }
    target[written++] = kAlphabet[tops];
  }
  bar.End();
  return written;
}

VRN_API int U_Convert4TO3_m(const char* source, BYTE* target, int sourceLength, HWND progress, int from,
                            int to) {
  // A group has at least one low part and the character of the top bits, so a single one left over
  // cannot be decoded.
  if (sourceLength > 0 && sourceLength % 4 == 1) return -1;
  Progress bar(progress, from, to, sourceLength);
  int written = 0;
  for (int group = 0; group < sourceLength; group += 4) {
    // `count` is the number of bytes in the group and also the place of its top-bits character: a
    // last group of three characters holds two bytes, its top bits at index 2.
    int count = sourceLength - group < 4 ? sourceLength - group - 1 : 3;
    for (int i = 0; i <= count; ++i) bar.At(group + i);
    int tops = ValueOf(source[group + count]);
    if (tops == kNotInAlphabet) return -1;
    for (int i = 0; i < count; ++i) {
      int low = ValueOf(source[group + i]);
      if (low == kNotInAlphabet) return -1;
      target[written++] = static_cast<BYTE>(low | ((tops >> (4 - 2 * i)) & 3) << 6);
    }
  }
  bar.End();
  return written;
}

VRN_API int U_Convert3TO4(const char* sourcePath, const char* targetPath, HWND progress, int from, int to) {
  return ConvertFile(sourcePath, targetPath, progress, from, to, Encode);
}

VRN_API int U_Convert4TO3(const char* sourcePath, const char* targetPath, HWND progress, int from, int to) {
  return ConvertFile(sourcePath, targetPath, progress, from, to, Decode);
}
