/*
 * Builds each BSTR as one malloc block: a DWORD byte length, the text, then zero bytes. Callers
 * hold a pointer to the text, and freeing or measuring steps back over the prefix to reach the
 * block. The code page 932 conversions call the converter twice, first to measure and then to
 * fill.
 */
#include "platform/base/bstr.h"

#include <cstdlib>
#include <cstring>

#include "platform/base/wide.h"

namespace {

// Bytes kept in front of the text (its byte length) and behind it (a NUL character).
constexpr size_t kPrefix = sizeof(DWORD);
constexpr size_t kSuffix = sizeof(OLECHAR);
// So that the length, the prefix and the NUL fit a DWORD and a size_t alike.
constexpr UINT kMaxBytes = 0x7FFFFFF0u;

// For 6 bytes of text the block takes 4 + 6 + 2 + 1 = 13 bytes, the last 3 of them zero. The extra
// byte matters for an odd length: after 5 bytes, the character at offset 6 is still a whole NUL.
BSTR Allocate(UINT bytes) {
  if (bytes > kMaxBytes) return nullptr;
  auto* block = static_cast<BYTE*>(std::malloc(kPrefix + bytes + kSuffix + 1));
  if (block == nullptr) return nullptr;
  DWORD length = bytes;
  std::memcpy(block, &length, sizeof length);
  std::memset(block + kPrefix + bytes, 0, kSuffix + 1);
  return reinterpret_cast<BSTR>(block + kPrefix);
}

BYTE* BlockOf(BSTR text) { return reinterpret_cast<BYTE*>(text) - kPrefix; }

}  // namespace

BSTR SysAllocString(const OLECHAR* text) {
  if (text == nullptr) return nullptr;
  UINT length = 0;
  while (text[length] != 0) ++length;
  return SysAllocStringLen(text, length);
}

BSTR SysAllocStringLen(const OLECHAR* text, UINT length) {
  // Checked before the multiplication, which could wrap: 0x80000001 characters would come out as 2
  // bytes.
  if (length > kMaxBytes / sizeof(OLECHAR)) return nullptr;
  UINT bytes = length * UINT(sizeof(OLECHAR));
  BSTR result = Allocate(bytes);
  if (result == nullptr) return nullptr;
  if (text != nullptr) {
    std::memcpy(result, text, bytes);
  } else {
    std::memset(result, 0, bytes);
  }
  return result;
}

BSTR SysAllocStringByteLen(LPCSTR bytes, UINT length) {
  BSTR result = Allocate(length);
  if (result == nullptr) return nullptr;
  if (bytes != nullptr) {
    std::memcpy(result, bytes, length);
  } else {
    std::memset(result, 0, length);
  }
  return result;
}

void SysFreeString(BSTR text) {
  if (text != nullptr) std::free(BlockOf(text));
}

UINT SysStringByteLen(BSTR text) {
  if (text == nullptr) return 0;
  DWORD length;
  std::memcpy(&length, BlockOf(text), sizeof length);
  return length;
}

// An odd byte length rounds down: 5 bytes count as 2 characters.
UINT SysStringLen(BSTR text) { return SysStringByteLen(text) / UINT(sizeof(OLECHAR)); }

BSTR SysAllocStringFromCp932(const char* text, int length) {
  if (text == nullptr) return SysAllocStringLen(nullptr, 0);
  if (length < 0) length = int(std::strlen(text));
  if (length == 0) return SysAllocStringLen(nullptr, 0);
  int characters = MultiByteToWideChar(932, 0, text, length, nullptr, 0);
  // With a null source this only reserves the measured size, with prefix and NUL in place; the
  // second conversion then writes over the zeros.
  BSTR result = SysAllocStringLen(nullptr, UINT(characters));
  if (result == nullptr) return nullptr;
  MultiByteToWideChar(932, 0, text, length, result, characters);
  return result;
}

std::string Cp932FromBstr(BSTR text) {
  // Taken from the prefix, not by looking for a NUL, so text behind an embedded NUL is converted
  // too.
  int length = int(SysStringLen(text));
  if (length == 0) return {};
  int bytes = WideCharToMultiByte(932, 0, text, length, nullptr, 0, nullptr, nullptr);
  std::string result(size_t(bytes), '\0');
  WideCharToMultiByte(932, 0, text, length, result.data(), bytes, nullptr, nullptr);
  return result;
}
