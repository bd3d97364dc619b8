/*
 * Turns record fields into byte strings whose unsigned byte order follows the order of the values,
 * so that a plain byte comparison can sort them. IsamBuildKey and IsamBuildBoundKey walk the parts
 * of a key definition, encode them through the same per-type encoders, invert descending parts and
 * append the result until 128 bytes are full. Nothing is kept between calls. Stored keys and range
 * bounds must go on using the same encodings, or searches would miss entries.
 */
#include "data/engine/key_value.h"

#include <algorithm>
#include <cstring>

namespace {

// A multi-value key uses partCount for its number of elements and describes them all in parts[0],
// so one part is walked.
int PartsOf(const KeyDefinition& key) { return key.multiValue ? 1 : std::min<int>(key.partCount, kMaxKeyParts); }

BYTE TypeOf(const KeyDefinition::Part& part) { return part.type & 0x7F; }

// Text up to its first zero byte within `length`, without trailing spaces.
int TextLength(const BYTE* source, int length) {
  // The zero byte is looked for before the spaces are trimmed, so "AB", "AB  " and "AB" followed
  // by a zero and leftovers all give length 2 and the same key.
  int n = 0;
  while (n < length && source[n] != 0) ++n;
  while (n > 0 && source[n - 1] == ' ') --n;
  return n;
}

// Encodes one part; returns the encoded length. Text of a key of one part (or of a
// multi-value key) keeps its own length, else it is padded with `pad` to the part length.
int EncodePart(const BYTE* source, const KeyDefinition::Part& part, bool padText, BYTE pad, BYTE* out) {
  int length = std::min<int>(part.length, kKeyValueBytes);
  switch (TypeOf(part)) {
    case kPartText: {
      int n = TextLength(source, length);
      std::memcpy(out, source, n);
      if (!padText) return n;
      std::memset(out + n, pad, length - n);
      return length;
    }
    case kPartInt16: KeyEncodeInt16(out, source); return 2;
    case kPartInt32: KeyEncodeInt32(out, source); return 4;
    case kPartDouble: KeyEncodeDouble(out, source); return 8;
    // Raw parts and the already encoded types 5 to 7 are copied as they stand.
    default: std::memcpy(out, source, length); return length;
  }
}

// True for length 0 as well, which makes an empty unpadded text count as null.
bool AllZero(const BYTE* bytes, int length) {
  for (int i = 0; i < length; ++i)
    if (bytes[i]) return false;
  return true;
}

void Invert(BYTE* bytes, int length) {
  for (int i = 0; i < length; ++i) bytes[i] = static_cast<BYTE>(255 - bytes[i]);
}

// Whether element `element` of a multi-value key repeats an earlier element.
bool RepeatsEarlierElement(const BYTE* record, const KeyDefinition::Part& part, int element) {
  const BYTE* value = record + part.offset + element * part.length;
  for (int earlier = 0; earlier < element; ++earlier) {
    const BYTE* other = record + part.offset + earlier * part.length;
    // Text compares up to its zero byte, so leftovers behind the terminator don't make two equal
    // elements differ.
    bool same = TypeOf(part) == kPartText
                    ? std::strncmp(reinterpret_cast<const char*>(value), reinterpret_cast<const char*>(other), part.length) == 0
                    : std::memcmp(value, other, part.length) == 0;
    if (same) return true;
  }
  return false;
}

}  // namespace

// Flipping the sign bit puts negatives below positives: -1 (FF FF) becomes 7F FF and 1 (01 00)
// becomes 80 01. The bytes are written directly, so destination and source must not overlap.
void KeyEncodeInt16(BYTE* d, const BYTE* s) {
  d[0] = static_cast<BYTE>(s[1] ^ 0x80);
  d[1] = s[0];
}

void KeyDecodeInt16(BYTE* d, const BYTE* s) {
  BYTE high = static_cast<BYTE>(s[0] ^ 0x80), low = s[1];
  d[0] = low;
  d[1] = high;
}

void KeyEncodeInt32(BYTE* d, const BYTE* s) {
  BYTE v[4] = {s[0], s[1], s[2], s[3]};
  d[0] = static_cast<BYTE>(v[3] ^ 0x80);
  d[1] = v[2];
  d[2] = v[1];
  d[3] = v[0];
}

void KeyDecodeInt32(BYTE* d, const BYTE* s) {
  BYTE v[4] = {s[0], s[1], s[2], s[3]};
  d[0] = v[3];
  d[1] = v[2];
  d[2] = v[1];
  d[3] = static_cast<BYTE>(v[0] ^ 0x80);
}

void KeyEncodeDouble(BYTE* d, const BYTE* s) {
  BYTE v[8];
  for (int i = 0; i < 8; ++i) v[i] = s[7 - i];
  if (v[0] & 0x80) {
    for (BYTE& b : v) b = static_cast<BYTE>(~b);
  } else {
    v[0] |= 0x80;
  }
  std::memcpy(d, v, 8);
}

void KeyDecodeDouble(BYTE* d, const BYTE* s) {
  BYTE v[8];
  std::memcpy(v, s, 8);
  // An encoded top bit that is set means the source was not negative, the reverse of the test in
  // the encoder.
  if (v[0] & 0x80) {
    v[0] &= 0x7F;
  } else {
    for (BYTE& b : v) b = static_cast<BYTE>(~b);
  }
  for (int i = 0; i < 8; ++i) d[i] = v[7 - i];
}

void IsamSwap16(BYTE* d, const BYTE* s) {
  BYTE a = s[0], b = s[1];
  d[0] = b;
  d[1] = a;
}

void IsamSwap32(BYTE* d, const BYTE* s) {
  BYTE v[4] = {s[0], s[1], s[2], s[3]};
  for (int i = 0; i < 4; ++i) d[i] = v[3 - i];
}

int IsamCompareKeys(const BYTE* a, int aLength, const BYTE* b, int bLength) {
  int common = std::min(aLength, bLength);
  for (int i = 0; i < common; ++i)
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  return aLength == bLength ? 0 : (aLength < bLength ? -1 : 1);
}

int KeyElements(const KeyDefinition& key) { return key.multiValue ? key.partCount : 1; }

DWORD KeyBytesNeeded(const KeyDefinition& key) {
  if (key.multiValue) return key.parts[0].offset + DWORD(key.partCount) * key.parts[0].length;
  DWORD end = 0;
  for (int i = 0; i < PartsOf(key); ++i) end = std::max<DWORD>(end, key.parts[i].offset + key.parts[i].length);
  return end;
}

DWORD KeyBytesNeeded(const std::vector<KeyDefinition>& keys, DWORD recordLength) {
  DWORD needed = 0;
  // Tells "no key in use" apart from keys that need 0 bytes.
  bool any = false;
  for (const KeyDefinition& key : keys) {
    if (key.indexNumber == kFreeKeySlot) continue;
    needed = any ? std::max(needed, KeyBytesNeeded(key)) : KeyBytesNeeded(key);
    any = true;
  }
  return any ? needed : recordLength;
}

int IsamBuildKey(const BYTE* record, DWORD recordLength, const KeyDefinition& key, int element,
                 bool nullCheck, BYTE* out) {
  int parts = PartsOf(key);
  // Padding keeps the later parts of a multi-part key at the same offset in every key; a single
  // text part can stay short because the comparison handles unequal lengths.
  bool padText = parts > 1 && !key.multiValue;
  int total = 0;
  for (int i = 0; i < parts; ++i) {
    const KeyDefinition::Part& part = key.parts[i];
    DWORD start = part.offset + DWORD(element) * part.length;
    // One part reaching past the record makes the whole key absent, not just that part.
    if (start + part.length > recordLength) return 0;
    // Elements 7, 7, 9 give keys for the first and third only, so one record does not offer the
    // same key and position twice.
    if (element > 0 && RepeatsEarlierElement(record, part, element)) return 0;
    BYTE encoded[kKeyValueBytes];
    int length = EncodePart(record + start, part, padText, 0x00, encoded);
    // Tested before the inversion, which would turn a null into FF bytes. An Int16 of -32768
    // encodes to 00 00 and so counts as null, while 0 encodes to 80 00 and does not.
    if (nullCheck && TypeOf(part) != kPartRaw && AllZero(encoded, length)) return 0;
    if (part.type & kDescendingPart) Invert(encoded, length);
    int room = std::min(length, kKeyValueBytes - total);
    std::memcpy(out + total, encoded, room);
    total += room;
  }
  return total;
}

// There is no record length to check against: the buffer must hold every part of the key.
int IsamBuildBoundKey(const BYTE* record, const KeyDefinition& key, bool end, BYTE* out) {
  int parts = PartsOf(key);
  BYTE filler = end ? 0xFF : 0x00;
  int total = 0;
  for (int i = 0; i < parts; ++i) {
    const KeyDefinition::Part& part = key.parts[i];
    BYTE encoded[kKeyValueBytes];
    bool text = TypeOf(part) == kPartText;
    int length;
    if (text) {
      int partLength = std::min<int>(part.length, kKeyValueBytes);
      int n = TextLength(record + part.offset, partLength);
      std::memcpy(encoded, record + part.offset, n);
      if (part.type & kDescendingPart) Invert(encoded, n);
      bool pad = end || (parts > 1 && !key.multiValue);
      length = pad ? partLength : n;
      // The filler goes in after the inversion, so it stays the lowest or highest byte for
      // descending parts too. An end bound "AB" on a 4-byte part becomes 41 42 FF FF and takes in
      // longer texts that begin with "AB".
      std::memset(encoded + n, filler, length - n);
    } else {
      length = EncodePart(record + part.offset, part, false, 0, encoded);
      // A part that encodes to zeros leaves the bound open there: lowest for a start, highest for
      // an end. Raw parts are included, unlike in the null check of IsamBuildKey.
      if (AllZero(encoded, length)) std::memset(encoded, filler, length);
      else if (part.type & kDescendingPart) Invert(encoded, length);
    }
    int room = std::min(length, kKeyValueBytes - total);
    std::memcpy(out + total, encoded, room);
    total += room;
  }
  return total;
}
