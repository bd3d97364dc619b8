#include "addressprint/items/form_item_painter.h"

#include "addressprint/forms/form_context.h"
#include "addressprint/items/item_renderer.h"
#include "addressprint/papers/paper_catalogue.h"

namespace {

// The record of a block for as long as the painter draws; null for a block too small.
class RecordLock {
 public:
  explicit RecordLock(HGLOBAL block) : block_(block) {
    if (block_ != 0 && GlobalSize(block_) >= sizeof(AddressRecord)) {
      record_ = static_cast<const AddressRecord*>(GlobalLock(block_));
    }
  }
  ~RecordLock() {
    if (record_ != nullptr) GlobalUnlock(block_);
  }
  RecordLock(const RecordLock&) = delete;
  RecordLock& operator=(const RecordLock&) = delete;
  const AddressRecord* record() const { return record_; }

 private:
  HGLOBAL block_;
  const AddressRecord* record_ = nullptr;
};

}  // namespace

void CFormItemPainter::Draw(HDC dc, HGLOBAL recordBlock, int itemIndex, const RECT& tenths,
                            const FormFontBlock& font) const {
  int category = 0, paper = 0;
  GetCurrentCategoryPaper(&category, &paper);
  if (category < 1 || category > 4) return;
  PrintJobRecord job{};
  FillJobFromPrefs(&job);
  SenderRecord sender{};
  GetDefaultSender(&sender);
  const RecordLock lock(recordBlock);
  auto drawOne = [&](int index, const FormItem& item) {
    CItemRenderer renderer(&job, &sender, false);
    renderer.DrawItem(dc, item, FormItemPicture(index), lock.record(), 0, 0, drawFlag_);
  };
  if (itemIndex >= 0) {
    FormItem item{};
    if (!GetFormItem(itemIndex, &item)) return;
    item.left = tenths.left;
    item.top = tenths.top;
    item.right = tenths.right;
    item.bottom = tenths.bottom;
    item.font = font;
    drawOne(itemIndex, item);
    return;
  }
  for (int index = 0; index < FormItemCount(); ++index) {
    FormItem item{};
    if (GetFormItem(index, &item)) drawOne(index, item);
  }
}
