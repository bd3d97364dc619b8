// The form an editor works on: the paper it is laid out for and its items (category, paper and
// form count from 1; item rectangles are 0.1 mm on the paper). The library holds three of them:
// the current form, the postcard wizard's form and a second form the form pages compare with
// and restore from. The wizard's form stands in for the current one while the wizard runs; the
// item accessors below work on whichever is active.
#pragma once

#include <cstdint>
#include <string_view>

#include "addressprint/forms/form_formats.h"
#include "addressprint/forms/form_records.h"
#include "platform/ui/ui_types.h"

// The layout switches a form is drawn with (0 or 1 each), as the paper sheet's automatic
// layout page holds them.
struct LayoutSwitches {
  int32_t kanjiNumerals = 0;
  int32_t hyphenToNo = 0;
  int32_t autoLineBreak = 0;
  int32_t fullToHalf = 0;
  int32_t halfToFull = 0;
};
static_assert(sizeof(LayoutSwitches) == 20);

struct FormContext {
  int category = -1, paper = -1, form = -1;  // from 1; -1 while none is loaded
  LabelFormHeader label{};                   // label sheets: their grid and margins
  ItemForm items;                            // the items, each with its illustration data
  ListForm list;                             // lists: margins, fonts, texts, row height, columns
};

inline constexpr int kCurrentFormContext = 0;
inline constexpr int kWizardFormContext = 1;
inline constexpr int kSecondFormContext = 2;

// One of the three; an index outside them gives the current form.
FormContext& FormContextAt(int index);
// Which of the current and the wizard's form the accessors use.
// Ending the wizard's form also ends its switches.
void SetWizardFormActive(bool active);
bool WizardFormActive();
// The switches the wizard's form is drawn with while it is active, in place of the selection's
// (a form page's fine adjustment gives the page's).
void SetWizardSwitches(const LayoutSwitches& switches);
// Those switches while the wizard's form is active; null otherwise or when none were given.
const LayoutSwitches* WizardSwitches();
FormContext& ActiveFormContext();

// Empties a context: no items, no indices.
void ResetFormContext(FormContext* context);
// Unless the wizard's form is active: empties the current form, and with `which` 1 also the
// second form.
void ResetFormContexts(int which);

// Items of the active form. An index outside the items gives kind -1, false, or empty data.
int FormItemCount();
int FormItemKind(int index);
bool GetFormItem(int index, FormItem* item);
// The item's rectangle in 0.1 mm.
bool SetFormItemRect(int index, const RECT& rect);
bool GetFormItemFont(int index, FormFontBlock* font);
bool SetFormItemFont(int index, const FormFontBlock& font);
// The illustration data of a kind-200 item.
std::string_view FormItemPicture(int index);
bool FormItemIsPlaceableMetafile(int index);
// The smallest the editors let an item become, in 0.01 mm: postal-code boxes and barcodes
// keep the size their printing needs, everything else 5 mm by 5 mm.
SIZE FormItemMinimumSize(int index);
inline constexpr int kDefaultMinimumItemSize = 500;
