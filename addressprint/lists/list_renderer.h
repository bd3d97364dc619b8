// Address lists: pages of a ruled table under a title band (title, index character, page
// number), a heading row of the form's column captions and a block of rows per record. The
// preparation measures every record once and fixes its page (BuildListPageTables); each page
// call then draws its records from there.
#pragma once

#include <memory>
#include <string>

#include "addressprint/forms/form_formats.h"
#include "addressprint/job/address_module_link.h"
#include "addressprint/job/print_job_record.h"
#include "addressprint/lists/list_pages.h"
#include "platform/ui/ui_types.h"
#include "util/records/address_record.h"

struct CPrintInfo;

// The list form of the job, or false after its message (no columns: nothing to print).
bool LoadJobListForm(const PrintJobRecord& job, HWND report, HWND progress, ListForm* form);

// The key table of a list job: with form 2 (companies) a person without a company is left
// out, and so is a record that cannot be read; 0 when the table stays as it is.
HGLOBAL FilterListKeys(const KeyTableView& keys, const PrintJobRecord& job);

// The key table of a list job, filtered, and freed with the holder.
class ListKeys {
 public:
  explicit ListKeys(const PrintJobRecord& job);
  ~ListKeys();
  ListKeys(const ListKeys&) = delete;
  ListKeys& operator=(const ListKeys&) = delete;
  const KeyTableView& view() const { return filtered_ != nullptr ? *filtered_ : table_.view(); }

 private:
  JobKeyTable table_;
  HGLOBAL block_ = 0;
  std::unique_ptr<KeyTableView> filtered_;
};

// Measures the records on the printer's context and fills the tables; false (after its
// message) when the form cannot print: no columns, or rows too low for one record a page.
bool BuildListPageTables(HDC dc, const PrintJobRecord& job, const KeyTableView& keys, HWND report,
                         ListPageTables* tables);

class CListRenderer {
 public:
  CListRenderer(HWND view, HWND progress, const PrintJobRecord* job);
  virtual ~CListRenderer() = default;

  // The printed sheet whose first list page is `listPage`: 1 to go on, 0 to stop the job.
  int PrintPage(HDC dc, const KeyTableView& keys, const ListPageTables& tables, int listPage);
  // The host page the print information names, as it prints.
  void PreviewPage(HDC dc, const KeyTableView& keys, CPrintInfo* info);

  // The text of a column's field for a record (field 100, the record's number, is the page's).
  static std::string FieldText(int field, const AddressRecord& record, const RecKey& key);

 private:
  HWND view_;
  HWND progress_;
  const PrintJobRecord* job_;
};
