// Address-book refills for system notebooks: every record one ruled entry block of name,
// reading, address, postal code and phones under a title band, in the layout of the paper's
// format. The organiser sheets carry three or two refill pages side by side on a sheet that
// lies sideways.
#pragma once

#include <vector>

#include "addressprint/job/address_module_link.h"
#include "addressprint/job/print_job_record.h"
#include "platform/ui/ui_types.h"

struct CPrintInfo;

enum class BookFormat { kNone, kWide, kNarrow, kSheetOfThree, kSheetOfTwo };

struct BookPaper {
  BookFormat format = BookFormat::kNone;
  int entries = 0;  // entry blocks a page
  int slots = 0;    // pages a printed sheet
};
// The format of a refill paper (check-list papers above 8 print as refills too).
BookPaper BookPaperOf(int paper);

// The first record (key-table index) of each refill page: a page takes its entries, and with
// `breakAtInitial` a record of another index group starts the next one. A record that cannot
// be read keeps its entry.
std::vector<int> BookPageStarts(const KeyTableView& keys, const PrintJobRecord& job, const BookPaper& paper);
// Printed sheets of a job.
int BookSheetCount(const KeyTableView& keys, const PrintJobRecord& job);

class CBookRenderer {
 public:
  CBookRenderer(HWND view, HWND progress, const PrintJobRecord* job);
  virtual ~CBookRenderer() = default;

  // Host page `page` (a sheet), or with -1 every sheet, separated by EndPage and StartPage:
  // 1 to go on (0 after -1), 0 when the job stops; Failed() tells whether it stopped.
  int PrintPage(HDC dc, const KeyTableView& keys, int page);
  // The host page the print information names, as it prints.
  void PreviewPage(HDC dc, const KeyTableView& keys, CPrintInfo* info);
  bool Failed() const { return failed_; }

 private:
  HWND view_;
  HWND progress_;
  const PrintJobRecord* job_;
  bool failed_ = false;
};
