// What every page drawn from an item form shares: the form of the job, the drawing state of
// the page with its origin at the paper's corner, and the items drawn for one record.
#pragma once

#include "addressprint/forms/form_formats.h"
#include "addressprint/job/print_job_record.h"
#include "data/settings/data_prefs.h"
#include "platform/ui/ui_types.h"
#include "util/records/address_record.h"

// The item form of the job, with the form file's own message shown when it has one.
bool LoadJobForm(const PrintJobRecord& job, ItemForm* form);

// While it lives, jobs of its category, paper and form print this form instead of the file's:
// the address-image window prints edits the user has not saved (nor may want to).
class FormInMemory {
 public:
  FormInMemory(const PrintJobRecord& job, const ItemForm& form);
  ~FormInMemory();
  FormInMemory(const FormInMemory&) = delete;
  FormInMemory& operator=(const FormInMemory&) = delete;

  bool Serves(const PrintJobRecord& job) const;
  const ItemForm& form() const { return form_; }

 private:
  int category_, paper_, form_number_;
  const ItemForm& form_;
  const FormInMemory* previous_;
};

// The page's drawing state, set for the items and put back afterwards; the origin counts
// layout units from the paper's corner where the printable area starts, moved by the
// position adjustment.
class ItemPageState {
 public:
  ItemPageState(HDC dc, const PrintJobRecord& job);
  ~ItemPageState();
  ItemPageState(const ItemPageState&) = delete;
  ItemPageState& operator=(const ItemPageState&) = delete;

 private:
  HDC dc_;
  int saved_;
};

// Every item of the form for the record, moved by (x, y) layout units, with the sender given
// (the default sender's copy when none is).
void DrawForm(HDC dc, const ItemForm& form, const PrintJobRecord& job, const AddressRecord* record, int x, int y,
              const SenderRecord* sender = nullptr);
