// The host's print and preview loop drives a job through these: preparation counts the pages
// and sets the document's texts, then each page goes to the renderer of the job's category.
// Postcards, envelopes and courier slips print here, one record a page, or four postcards a
// sheet.
#pragma once

#include "addressprint/job/address_module_link.h"
#include "addressprint/job/print_job_record.h"
#include "platform/ui/ui_types.h"
#include "util/records/address_record.h"

class CDC;
struct CPrintInfo;

// 1 with the page range and texts set, 0 when nothing is to be printed (after its message).
int PreparePrinting(HWND view, CPrintInfo* info);
// The result of the last page call: 0 stops the job.
int PrintPage(HWND view, CDC* dc, CPrintInfo* info);
int DispatchPrintPage(HWND view, CDC* dc, CPrintInfo* info);
// 1 when the job's form has something to print.
int CheckPrintForm(HWND view);
// One card, envelope or slip for the record; 0 (after the report to `report`, when given)
// when the form has no items.
int PrintItemFormPage(HDC dc, const AddressRecord* record, HWND report, const PrintJobRecord* job);
// Four postcards a sheet: sheet `page`, or with -1 all of them (separated by EndPage and
// StartPage; 0 is returned then, the caller ends the document).
int PrintMultiCardSheet(HDC dc, const KeyTableView& keys, int page, int* failed, HWND progress, HWND report);

// The settings the job prints with: a copy of the host's, which stays as it was. Freed when
// the library ends.
HGLOBAL JobPrinterSettings();
void FreeJobPrinterSettings();
