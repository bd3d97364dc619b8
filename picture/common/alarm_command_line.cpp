/*
 * Turns one alarm's arguments into a single string and back again. Packing writes the owner, the
 * repeat digit, a constant 0 and then each text behind its length. Decoding walks the same layout
 * from front to back, and each length it reads gives the place of the next field. Both loops must
 * therefore name the five texts in the same order.
 */
#include "picture/common/alarm_command_line.h"

#include <cstdio>

#include "platform/base/cp932.h"

namespace {

// The longest start of `text` within `limit` bytes that ends at a character boundary.
size_t CutAtCharacter(const std::string& text, size_t limit) {
  size_t at = 0;
  while (at < text.size()) {
    // A lead byte with nothing after it counts as one byte, so the scan ends exactly at the end of
    // the text.
    size_t next = at + (IsCp932LeadByte(BYTE(text[at])) && at + 1 < text.size() ? 2 : 1);
    if (next > limit) break;
    at = next;
  }
  return at;
}

void AppendText(std::string* line, const std::string& text) {
  // Nothing past the decoder's limit is ever read, so no text needs more.
  size_t length = text.size();
  if (length > kAlarmLineReadLimit) length = CutAtCharacter(text, kAlarmLineReadLimit);
  char digits[8];
  std::snprintf(digits, sizeof digits, "%04X", unsigned(length));
  line->append(digits);
  line->append(text, 0, length);
}

// `*value` is written only on success.
bool HexValue(const std::string& text, size_t at, size_t digits, unsigned long* value) {
  if (at + digits > text.size()) return false;
  unsigned long result = 0;
  for (size_t i = 0; i < digits; ++i) {
    char c = text[at + i];
    int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (digit < 0) return false;
    result = result * 16 + unsigned(digit);
  }
  *value = result;
  return true;
}

}  // namespace

std::string PackAlarmArguments(const AlarmDisplayArguments& arguments) {
  char head[16];
  // Only the low four bits of `repeat` are kept, so it fills one digit: 17 is written as 1.
  std::snprintf(head, sizeof head, "%08X%X0", unsigned(arguments.owner), unsigned(arguments.repeat) & 0xF);
  std::string line = head;
  for (const std::string* text :
       {&arguments.aviFile, &arguments.wavFile, &arguments.title, &arguments.timeText, &arguments.message})
    AppendText(&line, *text);
  return line;
}

std::string AlarmDisplayCommandLine(const AlarmDisplayArguments& arguments) {
  return kAlarmDisplayProgram + PackAlarmArguments(arguments);
}

bool DecodeAlarmCommandLine(const std::string& packed, AlarmDisplayArguments* arguments) {
  unsigned long owner = 0;
  if (!HexValue(packed, 0, 8, &owner)) return false;
  const std::string rest = packed.substr(8, kAlarmLineReadLimit);
  // Filled locally, so a refused line leaves the caller's arguments as they were.
  AlarmDisplayArguments decoded;
  decoded.owner = HWND(owner);
  unsigned long value = 0;
  if (!HexValue(rest, 0, 1, &value)) return false;
  decoded.repeat = int(value);
  if (!HexValue(rest, 1, 1, &value)) return false;  // the modal digit: read, not used
  size_t at = 2;
  for (std::string* text : {&decoded.aviFile, &decoded.wavFile, &decoded.title, &decoded.timeText, &decoded.message}) {
    unsigned long length = 0;
    if (!HexValue(rest, at, 4, &length)) return false;
    at += 4;
    *text = rest.substr(at, length);
    // Moves by the bytes really taken, so `at` never passes the end of `rest`.
    at += text->size();
  }
  *arguments = std::move(decoded);
  return true;
}
