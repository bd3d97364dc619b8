#include "addressprint/image/current_form.h"

#include <cstring>
#include <string>

#include "addressprint/forms/form_context.h"
#include "addressprint/forms/form_store.h"
#include "addressprint/papers/paper_catalogue.h"
#include "addressprint/report/message_owner.h"
#include "data/settings/prefs_handles.h"
#include "platform/base/locked_block.h"
#include "platform/ui/ui.h"

namespace {

FormContext& Slot(int slot) { return slot == kActiveFormSlot ? ActiveFormContext() : FormContextAt(kSecondFormContext); }

bool Report(const FormFileStatus& status) {
  if (!status.ok && !status.message.empty()) ::MessageBoxA(MessageOwner(), status.message.c_str(), "ｴﾗｰ", MB_OK | MB_ICONEXCLAMATION);
  return status.ok;
}

void Say(const char* text, bool warn) {
  if (warn) MessageBeep(MB_ICONEXCLAMATION);
  ::MessageBoxA(MessageOwner(), text, "エラー", MB_OK | (warn ? MB_ICONEXCLAMATION : 0));
}

// The selection's form in the current paper's form index.
struct CurrentForm {
  int category = 0, paper = 0, form = 0;
  std::string fileName;
};

// The file of `out`'s category, paper and form; false after the message of what is missing,
// `loading` saying the number check quietly.
bool FindFormFile(CurrentForm* out, bool loading) {
  if (out->category < 1 || out->category > 4) return false;
  PaperRecord paper{};
  if (!GetPaperById(out->category, out->paper, &paper) || paper.forms == 0) {
    Say("フォーム情報がありません。", true);
    return false;
  }
  if (out->form > paper.highestFormId) {
    Say("無効フォーム番号です。", !loading);
    return false;
  }
  LockedBlock<FormIndexEntry> forms(paper.forms, paper.formCount);
  if (forms.begin() == nullptr) {
    Say("フォーム情報がありません。（ロックエラー）", true);
    return false;
  }
  for (const FormIndexEntry& entry : forms) {
    if (entry.id != out->form) continue;
    out->fileName.assign(entry.fileName, strnlen(entry.fileName, sizeof entry.fileName));
    return true;
  }
  Say("フォーム情報が存在しませんでした。", true);
  return false;
}

// The selection's form in the current paper's form index.
bool FindCurrentForm(CurrentForm* out, bool loading) {
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  if (prefs == nullptr) {
    Say("データ情報がありません。", true);
    return false;
  }
  GetCurrentCategoryPaper(&out->category, &out->paper);
  out->form = prefs->printSelection.form;
  return FindFormFile(out, loading);
}

// The file's items of the form, without messages.
bool ReadFormItems(const CurrentForm& form, std::vector<FormItem>* items) {
  if (form.category == 3) {
    LabelForm labels;
    if (!LoadLabelFormFile(form.paper, form.form, form.fileName, &labels).ok) return false;
    *items = std::move(labels.form.items);
    return true;
  }
  ItemForm loaded;
  if (!LoadItemFormFile(form.category, form.paper, form.form, form.fileName, &loaded).ok) return false;
  *items = std::move(loaded.items);
  return true;
}

}  // namespace

bool LoadCurrentForm(int slot) {
  CurrentForm current;
  if (!FindCurrentForm(&current, true)) return false;
  FormContext loaded;
  loaded.category = current.category;
  loaded.paper = current.paper;
  loaded.form = current.form;
  if (current.category == 3) {
    LabelForm labels;
    if (!Report(LoadLabelFormFile(current.paper, current.form, current.fileName, &labels))) return false;
    loaded.label = labels.header;
    loaded.items = std::move(labels.form);
  } else if (!Report(LoadItemFormFile(current.category, current.paper, current.form, current.fileName, &loaded.items))) {
    return false;
  }
  Slot(slot) = std::move(loaded);
  return true;
}

bool SaveFormInSlot(int slot) {
  const FormContext& context = Slot(slot);
  CurrentForm current;
  current.category = context.category;
  current.paper = context.paper;
  current.form = context.form;
  if (!FindFormFile(&current, false)) return false;
  if (current.category == 3) {
    LabelForm labels;
    labels.header = context.label;
    labels.form = context.items;
    return Report(SaveLabelFormFile(current.paper, current.fileName, labels));
  }
  return Report(SaveItemFormFile(current.category, current.paper, current.fileName, context.items));
}

bool ActiveFormHasUnsavedEdits() {
  const FormContext& active = ActiveFormContext();
  if (active.items.items.empty()) return false;
  const auto* prefs = static_cast<const DataPrefs*>(GetDataPrefsPtr());
  if (prefs == nullptr) return false;
  CurrentForm current;
  GetCurrentCategoryPaper(&current.category, &current.paper);
  current.form = prefs->printSelection.form;
  if (active.category != current.category || active.paper != current.paper || active.form != current.form) return false;
  PaperRecord paper{};
  if (!GetPaperById(current.category, current.paper, &paper)) return true;
  LockedBlock<FormIndexEntry> forms(paper.forms, paper.formCount);
  for (const FormIndexEntry& entry : forms) {
    if (entry.id == current.form) current.fileName.assign(entry.fileName, strnlen(entry.fileName, sizeof entry.fileName));
  }
  std::vector<FormItem> saved;
  // A file that cannot be read back holds nothing of the edits.
  if (current.fileName.empty() || !ReadFormItems(current, &saved)) return true;
  const std::vector<FormItem>& shown = active.items.items;
  if (saved.size() != shown.size()) return true;
  for (size_t i = 0; i < shown.size(); ++i) {
    const FormItem &a = shown[i], &b = saved[i];
    if (a.left != b.left || a.top != b.top || a.right != b.right || a.bottom != b.bottom ||
        std::memcmp(&a.font, &b.font, sizeof a.font) != 0)
      return true;
  }
  return false;
}
