#include "schedule/day/entry_request.h"

#include "schedule/view/view_host.h"

namespace {

// The entry dialog itself is not part of the module yet: the view host runs what it can of a
// request (the kind and the record; preset times and conversions are not passed on).
void RunThroughViewHost(const EntryRequest& request) {
  GetViewHost().RunEntryDialog(request.convertTo != 0 ? request.convertTo : request.kind, request.record);
}

EntryOpener opener = &RunThroughViewHost;

}  // namespace

void SetEntryOpener(EntryOpener replacement) { opener = replacement != nullptr ? replacement : &RunThroughViewHost; }

void OpenEntryDialog(const EntryRequest& request) { opener(request); }
