#include "alarm/clock/clock_flags.h"

namespace {

uint8_t Bit(int selector) { return selector == kTopMostSelector ? 0x10 : 0x01; }

}  // namespace

BOOL IsFlagBitSet(uint8_t flags, int selector) { return (flags & Bit(selector)) != 0 ? TRUE : FALSE; }

void SetFlagBit(uint8_t* flags, int selector, BOOL on) {
  if (on)
    *flags = uint8_t(*flags | Bit(selector));
  else
    *flags = uint8_t(*flags & ~Bit(selector));
}
