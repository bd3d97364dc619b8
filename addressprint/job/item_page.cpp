#include "addressprint/job/item_page.h"

#include <string>

#include "addressprint/forms/form_store.h"
#include "addressprint/items/item_renderer.h"
#include "addressprint/job/current_job.h"
#include "addressprint/printer/printer_context.h"
#include "addressprint/report/message_owner.h"
#include "platform/base/message_box.h"
#include "platform/ui/device_context.h"
#include "platform/ui/gdi_objects.h"

namespace {

const FormInMemory* g_formInMemory = nullptr;

}  // namespace

FormInMemory::FormInMemory(const PrintJobRecord& job, const ItemForm& form)
    : category_(job.category), paper_(job.paper), form_number_(job.form), form_(form), previous_(g_formInMemory) {
  g_formInMemory = this;
}

FormInMemory::~FormInMemory() { g_formInMemory = previous_; }

bool FormInMemory::Serves(const PrintJobRecord& job) const {
  return job.category == category_ && job.paper == paper_ && job.form == form_number_;
}

bool LoadJobForm(const PrintJobRecord& job, ItemForm* form) {
  if (g_formInMemory != nullptr && g_formInMemory->Serves(job)) {
    *form = g_formInMemory->form();
    return true;
  }
  FormFileStatus status = LoadItemFormFile(job.category, job.paper, job.form, job.formFile, form);
  if (!status.message.empty()) {
    MessageBeep(MB_ICONEXCLAMATION);
    MessageBoxA(MessageOwner(), status.message.c_str(), "ｴﾗｰ", MB_OK | MB_ICONEXCLAMATION);
  }
  return status.ok;
}

ItemPageState::ItemPageState(HDC dc, const PrintJobRecord& job) : dc_(dc), saved_(SaveDC(dc)) {
  SetBkMode(dc, TRANSPARENT);
  SetMapMode(dc, MM_TEXT);
  SetTextColor(dc, RGB(0, 0, 0));
  SetBkColor(dc, RGB(255, 255, 255));
  SelectObject(dc, GetStockObject(BLACK_PEN));
  SelectObject(dc, GetStockObject(NULL_BRUSH));
  const RECT clip = ClipToPrintArea(CurrentPrinterMetrics(), MmToDeviceUnits(job.paperWidth * 100, 0),
                                    MmToDeviceUnits(job.paperHeight * 100, 1));
  SetWindowOrgEx(dc, clip.left - MmToDeviceUnits(job.offsetX * 100, 0), clip.top - MmToDeviceUnits(job.offsetY * 100, 1),
                 nullptr);
}

ItemPageState::~ItemPageState() { RestoreDC(dc_, saved_); }

void DrawForm(HDC dc, const ItemForm& form, const PrintJobRecord& job, const AddressRecord* record, int x, int y,
              const SenderRecord* sender) {
  for (size_t i = 0; i < form.items.size(); ++i) {
    CItemRenderer renderer(&job, sender != nullptr ? sender : &DefaultSenderCopy(), true);
    renderer.DrawItem(dc, form.items[i], i < form.pictures.size() ? std::string_view(form.pictures[i]) : std::string_view(),
                      record, x, y, 1);
  }
}
