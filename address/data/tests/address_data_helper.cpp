// The second process of the address data tests: it opens a data file as the main program
// does, loads the addresses and writes what it finds.
//   address_reader PATH OUT   writes every stored address record and companion (stamps
//                             cleared) and then the loaded records to OUT; answers "read N"
#include "address/data/address_book.h"
#include "address/data/tests/loaded_addresses.h"
#include "data/core/file_error.h"
#include "data/core/record_type_numbers.h"
#include "data/library_frame.h"
#include "data/store/data_file_ops.h"
#include "testsupport/address_test_support.h"
#include "testsupport/child_process.h"
#include "testsupport/helper_command.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/stored_addresses.h"

HELPER_COMMAND(address_reader) {
  if (args.size() < 2 || !InitDBFile(0)) {
    WriteParentLine("no data library");
    return 1;
  }
  if (int opened = OpenDBFile(kAllTypes, args[0].c_str(), 1, 0, 0, 0); opened != 1) {
    WriteParentLine("no data file " + std::to_string(opened) + " " + std::to_string(GetFileError()));
    return 1;
  }
  LoadAddressRecords(0, 0, 0);
  std::string written = Serialized(StoredAddressData());
  for (const AddressRecord& record : LoadedRecords()) written += Serialized({WithoutStamps(record)});
  WriteWholeFile(args[1], written);
  WriteParentLine("read " + std::to_string(GetRecordCount()));
  ForgetAddresses();
  CloseDBFile(kAllTypes, 1, 0, 0, 0);
  TerminateDBFile();
  return 0;
}
