// The address-printing library vrnadprn, bound by name from the program folder. Where it is
// not installed the module behaves as with no usable printer: nothing to print on, and the
// print commands say so.
#pragma once

#include "platform/ui/ui_types.h"

class CDC;
class CPrintInfo;

class PrintingLibrary {
 public:
  // Hands the library the host's printer defaults (the answer of WM_MAIN_GETPRINTERDEFAULTS).
  void Init(LPARAM printerDefaults);
  // Whether a default printer is known and usable.
  BOOL HasUsablePrinter();
  // Runs the print dialog and prints; without the library, the no-printer message and 0.
  int Print(HWND owner, int fromSearchResults = 0);
  void FormSet(HWND owner);
  // Runs the postcard wizard and prints; without the library, the no-printer message.
  void PostPrint(HWND owner);
  void ImageShow(int show);
  // Makes the library's address-image window on `frame`; its window, 0 without it.
  HWND PrintImage(HWND frame);
  void GetFormInfo();
  // Makes or refreshes the library's address-label child in `frame`; its window, 0 without it.
  HWND AtenaImage(HWND frame);
  // The library's pre-translation of a queued message; FALSE without the library.
  BOOL FilterDllMsg(MSG* message);
  BOOL OnPreparePrinting(HWND frame, CPrintInfo* info);
  void OnBeginPrinting(HWND frame, CDC* dc, CPrintInfo* info);
  void OnEndPrinting(HWND frame, CDC* dc, CPrintInfo* info);
  void OnPrint(HWND frame, CDC* dc, CPrintInfo* info);
  void OnPrepareDC(HWND frame, CDC* dc, CPrintInfo* info);

 private:
  // The library's export of that name, null when the library or the export is missing.
  void* Find(const char* name);
  bool tried_ = false;
  HMODULE library_ = 0;
};

PrintingLibrary& ThePrintingLibrary();

// What the print commands say when there is no printer to print on.
inline constexpr char kNoPrinterText[] = "プリンタが設定されていないため実行できません。";
