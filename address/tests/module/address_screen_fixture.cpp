/*
 * Fills a new data file with five known addresses under a fixed clock, then drives the address
 * table through window messages and reads back what it shows. SetUp stores the records but opens
 * no window, so a test can still add records or change preferences before it calls Open. The row
 * and click helpers use the host that Open creates, so they must come after it.
 */
#include "address/tests/module/address_screen_fixture.h"

#include <cstring>
#include <tuple>

#include "address/data/address_book.h"
#include "address/data/display_list.h"
#include "address/frame/address_commands.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "testsupport/address_test_support.h"
#include "testsupport/stored_addresses.h"

void AddressScreenTest::SetUp() {
  // The records' update times, which the detail list shows, are the same on every run.
  clock_ = std::make_unique<FixedClock>("2026-06-10 12:00");
  NewDataFileTest::SetUp();
  // Two 山田 equal in every compared field: the later subkey goes second.
  for (auto [division, name, reading] : std::vector<std::tuple<DWORD, const char*, const char*>>{
           {kPersonDivision, "山田太郎", "ﾔﾏﾀﾞﾀﾛｳ"},
           {kPersonDivision, "青木花子", "ｱｵｷﾊﾅｺ"},
           {kPersonDivision, "山田太郎", "ﾔﾏﾀﾞﾀﾛｳ"},
           {kCompanyDivision, "佐藤一郎", "ｻﾄｳｲﾁﾛｳ"},
           {kPersonDivision, "Smith", "smith"},
       }) {
    AddressRecord record = Address(division, name, reading);
    std::strcpy(record.companyName, "株式会社ヴォルナ");
    StoreAddress(&record);
    // Copied only after storing, because Subkey reads the key from this copy.
    stored_.push_back(record);
  }
  Prefs().addressDivisionFlags = kPersonBit | kCompanyBit | kGroupBit | kShopBit;
  Prefs().addressEntry[0] = 1;
}

void AddressScreenTest::TearDown() {
  // The host goes while the data file and clock still exist, the reverse of the order they were
  // set up in.
  host_.reset();
  NewDataFileTest::TearDown();
  clock_.reset();
}

void AddressScreenTest::Open(int width, int height) {
  host_ = std::make_unique<AddressHost>(width, height);
  host_->Start();
  host_->ShowAddressBook();
}

std::vector<std::string> AddressScreenTest::RowNames() const {
  std::vector<std::string> names;
  HWND table = host_->Table();
  int rows = int(SendMessageA(table, LB_GETCOUNT, 0, 0));
  const std::vector<AddressRecord> records = CopyOfBlock<AddressRecord>(GetRecordsHandle(), GetRecordCount());
  for (int row = 0; row < rows; ++row) {
    int number = int(SendMessageA(table, LB_GETITEMDATA, WPARAM(row), 0));
    // Item data is a record number counted from 1, and 0 marks a filler row: 55 rows over five
    // records give five names.
    if (number == 0) continue;
    names.push_back(records[number - 1].name + std::string("#") + std::to_string(records[number - 1].key.word[1]));
  }
  return names;
}

std::vector<int> AddressScreenTest::SelectedRows() const {
  std::vector<int> rows;
  for (int i = 0; i < GetDisplayCount(); ++i)
    if (GetEntrySelection(i) != 0) rows.push_back(i);
  return rows;
}

POINT AddressScreenTest::RowPoint(int row) const {
  RECT rect;
  SendMessageA(host_->Table(), LB_GETITEMRECT, WPARAM(row), LPARAM(&rect));
  return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

void AddressScreenTest::Click(int row, WPARAM keys) {
  POINT p = RowPoint(row);
  HWND table = host_->Table();
  // The button-up message leaves out MK_LBUTTON, as the button is no longer held; keys carries
  // just MK_SHIFT and MK_CONTROL.
  SendMessageA(table, WM_LBUTTONDOWN, MK_LBUTTON | keys, MAKELPARAM(p.x, p.y));
  SendMessageA(table, WM_LBUTTONUP, keys, MAKELPARAM(p.x, p.y));
  host_->Pump();
}
