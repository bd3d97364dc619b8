#include "addressprint/labels/label_renderer.h"

#include "addressprint/forms/form_store.h"
#include "addressprint/items/item_renderer.h"
#include "addressprint/job/item_page.h"
#include "addressprint/printer/document_calls.h"
#include "addressprint/report/print_status.h"
#include "platform/afx/cprintinfo.h"
#include "platform/ui/ui.h"
#include "util/records/address_read.h"

CLabelRenderer::CLabelRenderer(HWND owner, HWND progress, const PrintJobRecord* job, const SenderRecord& sender)
    : owner_(owner), progress_(progress), job_(job), sender_(sender) {}

void CLabelRenderer::HideProgress() const {
  if (progress_ != 0) ::ShowWindow(progress_, SW_HIDE);
}

bool CLabelRenderer::LoadForm(LabelForm* form, LabelSheet* sheet) {
  const bool loaded = LoadLabelFormFile(job_->paper, job_->form, job_->formFile, form).ok;
  int condition = 0;
  if (!loaded || form->form.items.empty())
    condition = 4;
  else if (!MakeLabelSheet(form->header, *job_, sheet))
    condition = 5;  // no room for a label: nothing to place the items in
  if (condition == 0) return true;
  HideProgress();
  CPrintStatus().ReportPrintError(owner_, condition, 0);
  return false;
}

CLabelRenderer::Sheet CLabelRenderer::DrawSheet(HDC dc, const KeyTableView& keys, const LabelForm& form,
                                                const LabelSheet& sheet, bool first, int* next) {
  ItemPageState state(dc, *job_);
  for (int row = first ? sheet.startRow : 0; row < sheet.form.rows; ++row) {
    for (int column = first && row == sheet.startRow ? sheet.startColumn : 0; column < sheet.form.columns; ++column) {
      if (*next >= keys.count()) return Sheet::kRecordsUsed;
      const int32_t* key = keys.Pair((*next)++);
      AddressRecord record;
      if (!ReadAddressRecord(KeyOfPair(key), &record)) {
        // No keeps going; the label stays empty and the next record takes the next label.
        HideProgress();
        if (CPrintStatus().ReportFontOrDataError(owner_, 2, 0, key[0], key[1]) == IDYES) return Sheet::kStopped;
        continue;
      }
      const RECT inner = sheet.Inner(row, column);
      const ItemForm& items = form.form;
      for (size_t i = 0; i < items.items.size(); ++i) {
        CItemRenderer renderer(job_, &sender_, true);
        renderer.DrawItem(dc, items.items[i],
                          i < items.pictures.size() ? std::string_view(items.pictures[i]) : std::string_view(), &record,
                          inner.left, inner.top, 1);
      }
    }
  }
  return *next >= keys.count() ? Sheet::kRecordsUsed : Sheet::kFilled;
}

int CLabelRenderer::PrintPage(HDC dc, const KeyTableView& keys, int page) {
  failed_ = false;
  const int stopped = 0, drawn = page == -1 ? 0 : 1;
  LabelForm form;
  LabelSheet sheet;
  if (!LoadForm(&form, &sheet)) {
    failed_ = true;
    return stopped;
  }
  int next = sheet.FirstRecordOfPage(page == -1 ? 1 : page);
  const int bound = keys.count() / sheet.PerSheet() + 2;
  for (int index = 0; index < bound && next < keys.count(); ++index) {
    const Sheet result = DrawSheet(dc, keys, form, sheet, index == 0 && page <= 1, &next);
    if (result == Sheet::kStopped) {
      failed_ = true;
      return stopped;
    }
    // A sheet is started only for records still to print, so the job never ends on a blank one.
    if (result == Sheet::kRecordsUsed || page != -1 || job_->testPrint == 1) break;
    const int ended = Document().endPage(dc);
    const int started = ended >= 0 ? Document().startPage(dc) : 0;
    if (ended < 0 || started <= 0) {
      HideProgress();
      CPrintStatus().ReportPrintError(owner_, ended < 0 ? ended : -1, ended < 0 ? kEndPageStep : kStartPageStep);
      failed_ = true;
      return stopped;
    }
  }
  return drawn;
}

void CLabelRenderer::DrawPreviewPage(HDC dc, const KeyTableView& keys, CPrintInfo* info) {
  failed_ = false;
  const int page = int(info->m_nCurPage);
  if (page == 1) info->SetMinPage(1);
  LabelForm form;
  LabelSheet sheet;
  if (!LoadForm(&form, &sheet)) {
    failed_ = true;
    return;
  }
  // Skipped records keep their labels, so a page's first record follows from its number.
  int next = sheet.FirstRecordOfPage(page);
  if (next >= keys.count()) return;
  const Sheet result = DrawSheet(dc, keys, form, sheet, page == 1, &next);
  failed_ = result == Sheet::kStopped;
  if (result == Sheet::kFilled && info->GetMaxPage() < UINT(page + 1)) info->SetMaxPage(UINT(page + 1));
}
