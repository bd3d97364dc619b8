// Loading and saving the form of a paper. A load reads the user's file whole (no temporary
// copy that a second process or a stale leftover could block); a save writes a new file and
// renames it over the old, so a failure leaves the old form as it was. A file missing from the
// user's folder is first taken from the built-in forms, and only then made afresh. Categories,
// papers and forms count from 1.
#pragma once

#include <string>

#include "addressprint/forms/form_formats.h"

// What a load or save came to. `message`, when not empty, is what the user is to be told
// (caption "ｴﾗｰ", warning icon).
struct FormFileStatus {
  bool ok = false;
  std::string message;
  // The name the paper's form index is to hold now: the given one with ".frm" added, or the
  // name of a form made afresh. Empty when the index stays as it is.
  std::string storedName;
};

FormFileStatus LoadItemFormFile(int category, int paper, int form, const std::string& name, ItemForm* out);
FormFileStatus LoadLabelFormFile(int paper, int form, const std::string& name, LabelForm* out);
// `paperWidthMm` sizes the columns of a list form made afresh.
FormFileStatus LoadListFormFile(int paper, int form, const std::string& name, int paperWidthMm, ListForm* out);
FormFileStatus LoadBookFormFile(int category, int paper, int form, const std::string& name, BookForm* out);

FormFileStatus SaveItemFormFile(int category, int paper, const std::string& name, const ItemForm& form);
FormFileStatus SaveLabelFormFile(int paper, const std::string& name, const LabelForm& form);
FormFileStatus SaveListFormFile(int paper, const std::string& name, const ListForm& form);
FormFileStatus SaveBookFormFile(int category, int paper, const std::string& name, const BookForm& form);

// The messages of form files.
inline constexpr char kFormPathMessage[] = "ﾌｫｰﾑﾌｧｲﾙのﾊﾟｽの取得に失敗しました。設定処理を終了して下さい。";
inline constexpr char kFormOpenMessage[] = "ﾌｫｰﾑﾌｧｲﾙのｵｰﾌﾟﾝに失敗しました。設定処理を終了して下さい。";
inline constexpr char kFormWriteMessage[] = "ﾌｫｰﾑﾌｧｲﾙの書き込みに失敗しました。設定処理を終了して下さい。";
inline constexpr char kFormReadMessage[] = "ﾌｫｰﾑﾌｧｲﾙの読み込みに失敗しました。設定処理を終了して下さい。";
inline constexpr char kFormMissingMessage[] = "ﾌｫｰﾑﾌｧｲﾙがありません。新規に作成します。";
inline constexpr char kFormCreateMessage[] = "新規ﾌｫｰﾑﾌｧｲﾙの作成に失敗しました。設定処理を終了して下さい。";
