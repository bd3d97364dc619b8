#include "address/frame/printing_library.h"

#include <string>

#include "platform/base/message_box.h"
#include "platform/base/modules.h"
#include "util/program_library.h"

namespace {

constexpr char kLibraryFile[] = "vrnadprn.dll";

template <class Procedure>
Procedure As(void* address) {
  return reinterpret_cast<Procedure>(address);
}

}  // namespace

PrintingLibrary& ThePrintingLibrary() {
  static PrintingLibrary library;
  return library;
}

void* PrintingLibrary::Find(const char* name) {
  if (!tried_) {
    tried_ = true;
    if (ProgramLibraryExists(kLibraryFile)) library_ = LoadProgramLibrary(kLibraryFile);
  }
  return library_ != 0 ? reinterpret_cast<void*>(GetProcAddress(library_, name)) : nullptr;
}

void PrintingLibrary::Init(LPARAM printerDefaults) {
  if (auto init = As<void (*)(LPARAM)>(Find("VrnAdrsPrintInit"))) init(printerDefaults);
}

BOOL PrintingLibrary::HasUsablePrinter() {
  auto known = As<BOOL (*)()>(Find("VrnAdrsGetDefaultPrinter"));
  auto usable = As<BOOL (*)()>(Find("VrnAdrsCheckPrinter"));
  return known != nullptr && usable != nullptr && known() && usable();
}

int PrintingLibrary::Print(HWND owner, int fromSearchResults) {
  if (auto print = As<int (*)(HWND, int)>(Find("VrnAdrsPrint"))) return print(owner, fromSearchResults);
  MessageBoxA(owner, kNoPrinterText, "エラー", MB_OK | MB_ICONEXCLAMATION);
  return 0;
}

void PrintingLibrary::PostPrint(HWND owner) {
  if (auto postPrint = As<int (*)(HWND)>(Find("VrnPostPrint"))) {
    postPrint(owner);
    return;
  }
  MessageBoxA(owner, kNoPrinterText, "エラー", MB_OK | MB_ICONEXCLAMATION);
}

void PrintingLibrary::FormSet(HWND owner) {
  if (auto formSet = As<void (*)(HWND)>(Find("VrnAdrsPrintFormSet"))) formSet(owner);
}

void PrintingLibrary::ImageShow(int show) {
  if (auto imageShow = As<void (*)(int)>(Find("VrnAdrsImageShow"))) imageShow(show);
}

HWND PrintingLibrary::AtenaImage(HWND frame) {
  auto atenaImage = As<HWND (*)(HWND)>(Find("VrnAdrsAtenaImage"));
  return atenaImage != nullptr ? atenaImage(frame) : 0;
}

HWND PrintingLibrary::PrintImage(HWND frame) {
  auto printImage = As<HWND (*)(HWND)>(Find("VrnAdrsPrintImage"));
  return printImage != nullptr ? printImage(frame) : 0;
}

void PrintingLibrary::GetFormInfo() {
  if (auto formInfo = As<int (*)()>(Find("GetFormInfo"))) formInfo();
}

BOOL PrintingLibrary::FilterDllMsg(MSG* message) {
  auto filter = As<BOOL (*)(MSG*)>(Find("FilterDllMsg"));
  return filter != nullptr ? filter(message) : FALSE;
}

BOOL PrintingLibrary::OnPreparePrinting(HWND frame, CPrintInfo* info) {
  auto prepare = As<BOOL (*)(HWND, CPrintInfo*)>(Find("VrnAdrsOnPreparePrinting"));
  return prepare != nullptr ? prepare(frame, info) : FALSE;
}

void PrintingLibrary::OnBeginPrinting(HWND frame, CDC* dc, CPrintInfo* info) {
  if (auto begin = As<void (*)(HWND, CDC*, CPrintInfo*)>(Find("VrnAdrsOnBeginPrinting"))) begin(frame, dc, info);
}

void PrintingLibrary::OnEndPrinting(HWND frame, CDC* dc, CPrintInfo* info) {
  if (auto end = As<void (*)(HWND, CDC*, CPrintInfo*)>(Find("VrnAdrsOnEndPrinting"))) end(frame, dc, info);
}

void PrintingLibrary::OnPrint(HWND frame, CDC* dc, CPrintInfo* info) {
  if (auto print = As<void (*)(HWND, CDC*, CPrintInfo*)>(Find("VrnAdrsOnPrint"))) print(frame, dc, info);
}

void PrintingLibrary::OnPrepareDC(HWND frame, CDC* dc, CPrintInfo* info) {
  if (auto prepare = As<void (*)(HWND, CDC*, CPrintInfo*)>(Find("VrnAdrsOnPrepareDC"))) prepare(frame, dc, info);
}
