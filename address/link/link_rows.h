// The rows of the link pane: the links from an address to the records of one target kind, each
// with the text the pane lists it under, read from the linked record.
#pragma once

#include <string>
#include <vector>

#include "address/frame/address_commands.h"
#include "data/core/rec_key.h"
#include "platform/base/types.h"
#include "util/records/link_records.h"

// The link kinds by their tab command: schedule (with period schedules), to-do, address, memo,
// document, and none.
inline constexpr UINT kScheduleLinks = kFirstLinkKindCommand;
inline constexpr UINT kToDoLinks = kFirstLinkKindCommand + 1;
inline constexpr UINT kAddressLinks = kFirstLinkKindCommand + 2;
inline constexpr UINT kMemoLinks = kFirstLinkKindCommand + 3;
inline constexpr UINT kDocumentLinks = kFirstLinkKindCommand + 4;
inline constexpr UINT kNoLinks = kNoLinkKindCommand;

// The record type a kind's links point to (0 for documents and for none); a schedule's links
// are those to type 1 and to type 2.
uint16_t LinkTargetType(UINT kind);

struct LinkRow {
  std::string text;
  int link = 0;  // index in the links
};

struct LinkRows {
  // Every link of the kind found, also those whose target is not listed (unreadable, or
  // secret while secrets are hidden).
  std::vector<LinkRecord> links;
  std::vector<LinkRow> rows;
};

// The links of the address with that key to records of the kind, with their rows in the order
// found. `showSecret` lists the linked records marked secret too.
LinkRows ReadLinkRows(UINT kind, const RecKey& address, bool showSecret);
