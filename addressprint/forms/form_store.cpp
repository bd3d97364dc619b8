#include "addressprint/forms/form_store.h"

#include <cerrno>
#include <functional>

#include "addressprint/forms/form_folders.h"
#include "platform/base/atomic_file.h"

namespace {

// Larger than any form: a thousand items with large pictures.
constexpr size_t kLargestFormFile = 64u << 20;

bool EndsWithFrm(const std::string& name) { return name.size() >= 4 && name.compare(name.size() - 4, 4, ".frm") == 0; }

FormFileStatus Failure(const char* message) { return {false, message, {}}; }

// Reads the form `name` of a paper into `bytes`; a missing one comes from the built-in forms
// when they hold it. ENOENT when neither has it.
int ReadForm(const std::string& folder, int category, int paper, const std::string& name, std::string* bytes) {
  int error = ReadWholeFileLimited(folder + "/" + name, kLargestFormFile, bytes);
  if (error != ENOENT) return error;
  std::string builtIn;
  if (ReadWholeFileLimited(BuiltInFormFolder(category, paper) + "/" + name, kLargestFormFile, &builtIn) != 0)
    return ENOENT;
  error = ReplaceFileAtomically(folder + "/" + name, builtIn);
  *bytes = std::move(builtIn);
  return error;
}

// The steps every load takes; `parse` reads the bytes, `fresh` gives the form made afresh and
// its bytes.
FormFileStatus Load(int category, int paper, int form, const std::string& given,
                    const std::function<bool(const std::string&)>& parse, const std::function<std::string()>& fresh) {
  if (!IsFormFileName(category, given)) return Failure(kFormOpenMessage);
  const std::string folder = UserFormFolder(category, paper);
  if (folder.empty()) return Failure(kFormPathMessage);
  const std::string name = EndsWithFrm(given) ? given : given + ".frm";
  std::string bytes;
  const int error = ReadForm(folder, category, paper, name, &bytes);
  if (error == ENOENT) {
    // Made afresh under the name of its paper and number, as a new form is named.
    const std::string freshName = FormFileName(category, paper, form);
    if (ReplaceFileAtomically(folder + "/" + freshName, fresh()) != 0) {
      return {false, std::string(kFormMissingMessage) + "\n" + kFormCreateMessage, {}};
    }
    return {true, kFormMissingMessage, freshName};
  }
  if (error != 0) return Failure(kFormOpenMessage);
  if (!parse(bytes)) return Failure(kFormReadMessage);
  return {true, {}, name == given ? std::string() : name};
}

FormFileStatus Save(int category, int paper, const std::string& name, const std::string& bytes) {
  if (!IsFormFileName(category, name)) return Failure(kFormOpenMessage);
  const std::string folder = UserFormFolder(category, paper);
  if (folder.empty()) return Failure(kFormPathMessage);
  const std::string file = EndsWithFrm(name) ? name : name + ".frm";
  if (ReplaceFileAtomically(folder + "/" + file, bytes) != 0) return Failure(kFormWriteMessage);
  return {true, {}, {}};
}

void ApplyPointSizes(int category, int paper, ItemForm* form) {
  for (FormItem& item : form->items) {
    item.font.pointSize = int16_t(LoadedPointSize(category, paper, item.kind, item.font.pointSize));
  }
}

}  // namespace

FormFileStatus LoadItemFormFile(int category, int paper, int form, const std::string& name, ItemForm* out) {
  ItemForm read;
  FormFileStatus status = Load(
      category, paper, form, name, [&](const std::string& bytes) { return ParseItemForm(bytes, &read); },
      [] { return ItemFormBytes(DefaultItemForm()); });
  if (status.ok) {
    ApplyPointSizes(category, paper, &read);
    *out = std::move(read);
  }
  return status;
}

FormFileStatus LoadLabelFormFile(int paper, int form, const std::string& name, LabelForm* out) {
  LabelForm read = DefaultLabelForm();
  FormFileStatus status = Load(
      3, paper, form, name, [&](const std::string& bytes) { return ParseLabelForm(bytes, &read); },
      [] { return LabelFormBytes(DefaultLabelForm()); });
  if (status.ok) {
    ApplyPointSizes(3, paper, &read.form);
    *out = std::move(read);
  }
  return status;
}

FormFileStatus LoadListFormFile(int paper, int form, const std::string& name, int paperWidthMm, ListForm* out) {
  ListForm read = DefaultListForm(paperWidthMm);
  FormFileStatus status = Load(
      5, paper, form, name, [&](const std::string& bytes) { return ParseListForm(bytes, &read); },
      [&] { return ListFormBytes(DefaultListForm(paperWidthMm)); });
  if (status.ok) *out = std::move(read);
  return status;
}

FormFileStatus LoadBookFormFile(int category, int paper, int form, const std::string& name, BookForm* out) {
  BookForm read = DefaultBookForm();
  FormFileStatus status = Load(
      category, paper, form, name, [&](const std::string& bytes) { return ParseBookForm(bytes, &read); },
      [] { return BookFormBytes(DefaultBookForm()); });
  if (status.ok) *out = read;
  return status;
}

FormFileStatus SaveItemFormFile(int category, int paper, const std::string& name, const ItemForm& form) {
  return Save(category, paper, name, ItemFormBytes(form));
}

FormFileStatus SaveLabelFormFile(int paper, const std::string& name, const LabelForm& form) {
  return Save(3, paper, name, LabelFormBytes(form));
}

FormFileStatus SaveListFormFile(int paper, const std::string& name, const ListForm& form) {
  return Save(5, paper, name, ListFormBytes(form));
}

FormFileStatus SaveBookFormFile(int category, int paper, const std::string& name, const BookForm& form) {
  return Save(category, paper, name, BookFormBytes(form));
}
