// How the item renderer hands an item to the drawer of its kind. The renderer picks the kind
// (after the label-sheet and reply-card exchanges), the rectangle and the data; the drawer
// lays the data out in the rectangle and draws it. Drawers are installed by kind; a kind
// without a drawer draws nothing.
#pragma once

#include <string>

#include "addressprint/forms/form_records.h"
#include "addressprint/job/print_job_record.h"
#include "data/settings/data_prefs.h"
#include "platform/ui/ui_types.h"
#include "util/records/address_record.h"

struct ItemDrawing {
  HDC dc = 0;
  const FormItem* item = nullptr;
  // The renderer's copy of the item's font (never underlined or struck out); a drawer may
  // lower its size while fitting.
  FormFontBlock* font = nullptr;
  RECT rect{};  // layout units (0.1 mm) from the paper's corner, moved by the card's cell
  int kind = 0;  // the kind to draw as
  bool vertical = false;
  const PrintJobRecord* job = nullptr;
  const SenderRecord* sender = nullptr;  // the job's default sender
  const AddressRecord* record = nullptr;  // null: no address record (free texts still print)
  // The data the renderer chose for the kind: the postal code of a code item, the address of
  // an address item (the parts of a foreign one joined), the company of a company item,
  // the postal code and address of a barcode (as `text` and `secondText`); empty for
  // kinds whose drawer reads the records itself.
  std::string text;
  std::string secondText;
  bool foreign = false;  // the address is of the foreign layout
  bool withCheck = false;  // barcode kinds: 19 with the check character, 20 without
  // Device units per 0.1 mm, for the measuring and drawing of texts.
  double scale = 0;
  // The paper in device units, from the position adjustment: what fitted texts may fill.
  RECT paperArea{};
};

using ItemKindDrawer = void (*)(ItemDrawing& drawing);

// Installs the drawer of a kind (0-24 and 100); null removes it.
void SetItemKindDrawer(int kind, ItemKindDrawer drawer);
ItemKindDrawer FindItemKindDrawer(int kind);

// Installs the drawers of the text items; defined by the text-item drawers where they are
// built into the library, and called once when the library starts.
void InstallItemKindDrawers() __attribute__((weak));
