// The division list and the category and telephone-type tables of the open file as a received
// mail found them. Converting a mail's items adds the names they carry to these tables; when a
// later item turns out damaged and the mail is refused, the tables are put back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/base/types.h"

class VRN_SHARED MailTablesSnapshot {
 public:
  // Copies the tables of the data-file preferences in force.
  MailTablesSnapshot();
  // Puts every table back as it was copied, and deletes the division records that divisions
  // added since then had written.
  void Restore();

 private:
  struct List {
    size_t countAt;
    size_t blockAt;
    uint16_t count;
    std::vector<BYTE> bytes;  // the block's contents; empty for no block
    bool hadBlock;
  };
  std::vector<List> lists_;
};
