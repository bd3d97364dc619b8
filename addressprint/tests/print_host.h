// A host for the printing library's tests: a new data file whose addresses the host lists in
// the order they were added, the PDF printer as the program's printer, a main window that
// answers for the printer defaults, and the host's print loop writing a job to a PDF file.
#pragma once

#include <string>
#include <vector>

#include "addressprint/forms/form_formats.h"
#include "addressprint/job/print_job_record.h"
#include "data/settings/data_prefs.h"
#include "platform/ui/device_mode.h"
#include "platform/ui/print_dialog.h"
#include "testsupport/new_data_file.h"
#include "testsupport/scripted_responder.h"
#include "util/records/address_record.h"

class PrintHostTest : public NewDataFileTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A Japanese-form person with a home address, stored and listed.
  AddressRecord AddAddress(const char* name, const char* code, const char* address, const char* reading = "",
                           const char* notes = "");
  // Stores a record of the test's own under a new key and lists it.
  void AddRecord(AddressRecord record);
  // The record listed at `index`, as stored.
  AddressRecord ListedRecord(size_t index) const;
  // Lists a key that has no record.
  void ListMissingKey(int32_t key, int32_t subkey);
  // Lists no record (those stored stay).
  void ClearListedKeys();
  // Stores the form as the paper's form file and chooses it.
  void ChooseForm(int category, int paper, int form, const ItemForm& items);
  DataPrefs& Prefs();
  // The data file's telephone types and classification names for this test (the highest
  // classification id is `lastClass`); the file's own come back at the end.
  void UsePhoneTypes(const std::vector<TelTypeItem>& types);
  void UseClassNames(const std::vector<ClassNameRecord>& classes, int32_t lastClass);

  // The host's printer prints at `dpi` from now on (the PDF printer takes 150, 300 and 600).
  void UsePrinterResolution(int dpi);
  // The job as the preferences give it.
  PrintJobRecord JobFromPrefs();
  // The host's print loop: the job prepared and printed page by page into `name`.pdf in the
  // scratch folder; the pages printed, -1 when preparation refused.
  int PrintToPdf(const PrintJobRecord& job, const std::string& name);
  std::string PdfPath(const std::string& name) const { return scratch_.Path(name + ".pdf"); }
  // The host's printer settings as bytes, to see that a job leaves them alone.
  std::string HostSettingsBytes() const;

  PRINTDLGA host_{};
  struct SavedTable {
    HGLOBAL block = 0;
    uint16_t count = 0;
    int32_t last = 0;
    bool replaced = false;
  } savedTypes_, savedClasses_;
  HWND mainWindow_ = 0;
  ScriptedResponder responder_;
};

// A telephone type and a classification name of the data file's tables.
TelTypeItem PhoneType(DWORD key, const char* name, uint16_t kind);
ClassNameRecord ClassName(DWORD id, const char* name);
// An item of a kind at a rectangle (0.1 mm) with a font.
FormItem Item(int kind, int left, int top, int right, int bottom, const char* face = "ＭＳ 明朝", int points = 12,
              bool vertical = false, const char* text = "");
