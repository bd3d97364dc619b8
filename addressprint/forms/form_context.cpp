#include "addressprint/forms/form_context.h"

#include <array>
#include <optional>

#include "addressprint/forms/item_kinds.h"
#include "util/picture/placeable_header.h"

namespace {

std::array<FormContext, 3> g_contexts;
bool g_wizardActive = false;
std::optional<LayoutSwitches> g_wizardSwitches;

FormItem* ItemAt(int index) {
  FormContext& context = ActiveFormContext();
  if (index < 0 || size_t(index) >= context.items.items.size()) return nullptr;
  return &context.items.items[size_t(index)];
}

}  // namespace

FormContext& FormContextAt(int index) {
  if (index < 0 || size_t(index) >= g_contexts.size()) index = kCurrentFormContext;
  return g_contexts[size_t(index)];
}

void SetWizardFormActive(bool active) {
  g_wizardActive = active;
  if (!active) g_wizardSwitches.reset();
}
bool WizardFormActive() { return g_wizardActive; }

void SetWizardSwitches(const LayoutSwitches& switches) { g_wizardSwitches = switches; }

const LayoutSwitches* WizardSwitches() { return g_wizardActive && g_wizardSwitches ? &*g_wizardSwitches : nullptr; }

FormContext& ActiveFormContext() { return FormContextAt(g_wizardActive ? kWizardFormContext : kCurrentFormContext); }

void ResetFormContext(FormContext* context) { *context = FormContext{}; }

void ResetFormContexts(int which) {
  if (g_wizardActive) return;
  ResetFormContext(&FormContextAt(kCurrentFormContext));
  if (which == 1) ResetFormContext(&FormContextAt(kSecondFormContext));
}

int FormItemCount() { return int(ActiveFormContext().items.items.size()); }

int FormItemKind(int index) {
  const FormItem* item = ItemAt(index);
  return item != nullptr ? item->kind : -1;
}

bool GetFormItem(int index, FormItem* out) {
  const FormItem* item = ItemAt(index);
  if (item == nullptr) return false;
  *out = *item;
  return true;
}

bool SetFormItemRect(int index, const RECT& rect) {
  FormItem* item = ItemAt(index);
  if (item == nullptr) return false;
  item->left = rect.left;
  item->top = rect.top;
  item->right = rect.right;
  item->bottom = rect.bottom;
  return true;
}

bool GetFormItemFont(int index, FormFontBlock* font) {
  const FormItem* item = ItemAt(index);
  if (item == nullptr) return false;
  *font = item->font;
  return true;
}

bool SetFormItemFont(int index, const FormFontBlock& font) {
  FormItem* item = ItemAt(index);
  if (item == nullptr) return false;
  item->font = font;
  return true;
}

std::string_view FormItemPicture(int index) {
  const FormItem* item = ItemAt(index);
  const ItemForm& form = ActiveFormContext().items;
  if (item == nullptr || item->kind != kIllustrationItem || size_t(index) >= form.pictures.size()) return {};
  return form.pictures[size_t(index)];
}

bool FormItemIsPlaceableMetafile(int index) { return IsPlaceableMetafile(FormItemPicture(index)); }

SIZE FormItemMinimumSize(int index) {
  const FormItem* item = ItemAt(index);
  if (item == nullptr) return SIZE{kDefaultMinimumItemSize, kDefaultMinimumItemSize};
  const FormContext& context = ActiveFormContext();
  const bool replyCard = context.category == 1 && context.paper == 10;
  const bool vertical = item->vertical != 0;
  auto oriented = [vertical](int across, int down) { return vertical ? SIZE{down, across} : SIZE{across, down}; };
  switch (item->kind) {
    case kRecipientPostcodeItem:
    case kRecipientPostcodeHyphenItem:
    case kRecipientPostcodeBoxedItem:
      if (replyCard) return SIZE{3000, 600};
      if (context.category == 3) return oriented(3000, 600);
      return oriented(4770, 1000);
    case kSenderPostcodeItem:
    case kSenderPostcodeHyphenItem:
    case kSenderPostcodeBoxedItem:
      return replyCard ? SIZE{4770, 1000} : SIZE{3000, 600};
    case kBarcodeItem:
    case kBarcodeWithoutCheckItem:
      return oriented(8000, 1000);
    default:
      return SIZE{kDefaultMinimumItemSize, kDefaultMinimumItemSize};
  }
}
