// The checks of an address against an entry of postal data: its parts one by one, its town
// area as a prefix, and its address number against the number ranges of the entry's note.
#pragma once

#include <cstdint>
#include <string>

#include "postal/barxlat/address_parts.h"
#include "postal/barxlat/barcode_trace.h"

// The number ranges of a note such as "１～３丁目" or "１、３、５～７番地".
struct NumberRanges {
  static constexpr int kMax = 10;
  struct Range {
    uint64_t low, high;
  };
  Range ranges[kMax] = {};
  int count = 0;
};

// 0 when argument and candidate agree part by part (an empty argument prefecture is not
// compared), else 2 with the first differing part traced.
int CompareAddressParts(const AddressParts& argument, const AddressParts& candidate, const CBarcodeTrace& trace);
// 0 when `text` begins with `candidate` once kanji numerals are read as digits, else 2.
int CompareTownPrefix(const std::string& text, const std::string& candidate);
// 0 when the address number at the start of `other` lies in one of the note's ranges, or the
// note has no range ("～") at all; 1 otherwise. `ranges` receives what the note listed.
int CheckAddressNumberRange(const std::string& note, const std::string& other, NumberRanges* ranges);
