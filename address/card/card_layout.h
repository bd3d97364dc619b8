// What the business card shows of an address: up to 12 text boxes on a 90 x 55 mm card, in
// the shop, home or work layout, with the addresses and the department split over two lines
// where they are long.
#pragma once

#include <string>
#include <vector>

#include "util/records/address_record.h"

struct CardSlot {
  std::string text;
  // Hundredths of a millimetre from the card's top-left corner.
  int left = 0, top = 0, right = 0, bottom = 0;
  int widthLimit = 0;
  int heightLimit = 0;  // pixels; 0 ends the slots
  int linkKind = 0;     // 1 at most the linked slot's height less 2 pixels, 2 at most its height
  int linkDistance = 0;
  unsigned format = 0;  // 0 or DT_SINGLELINE
};

enum class CardLayout { kShop, kHome, kWork };

// The layout a record is drawn in: the shop layout for division 0, else the work layout when
// its addressee is the work address, else the home layout.
CardLayout CardLayoutOf(const AddressRecord& record);
// The slots of the record.
std::vector<CardSlot> FillCardSlots(const AddressRecord& record);

// Rewrites a long address as two lines "%s\n　%s"; false when it stays one line.
bool SplitAddressForCard(std::string* address);
// Divides parts into two halves: the first gets the parts up to the middle of the bytes.
void DivideInHalves(const std::vector<std::string>& parts, bool blanks, std::string* first, std::string* second);
