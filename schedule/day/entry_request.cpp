#include "schedule/day/entry_request.h"

#include "schedule/entry/schedule_entry_dlg.h"

namespace {

void RunEntryDialog(const EntryRequest& request) {
  CScheduleEntryDlg dialog(request.kind, request.record, request.from, request.to, nullptr, request.convertTo,
                           request.copy);
  dialog.DoModal();
}

EntryOpener opener = &RunEntryDialog;

}  // namespace

void SetEntryOpener(EntryOpener replacement) { opener = replacement != nullptr ? replacement : &RunEntryDialog; }

void OpenEntryDialog(const EntryRequest& request) { opener(request); }
