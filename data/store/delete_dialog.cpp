/*
 * Asks the user whether a record of the server is to be deleted and turns the button pressed into
 * one of the delete answers. The question is built first, with a read of the stored record only
 * for an address, then shown in a message box over the library's window, and the outcome goes to
 * the debug log.
 */
#include "data/store/delete_dialog.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "data/core/debug_log.h"
#include "data/core/library_state.h"
#include "data/core/record_type_numbers.h"
#include "data/store/record_delete.h"
#include "data/store/record_read.h"
#include "platform/base/global_memory.h"
#include "platform/base/message_box.h"

namespace {

constexpr size_t kNameOffset = 60;
constexpr size_t kCompanyOffset = 1428;

// The text at `at` of a record of `size` bytes, never beyond its end.
std::string FieldText(const BYTE* record, SIZE_T size, size_t at) {
  // A record shorter than the field's offset gives empty text. With 1430 bytes and the company
  // field at 1428, at most 2 bytes are looked at, terminated or not.
  if (at >= size) return {};
  const char* text = reinterpret_cast<const char*>(record + at);
  return std::string(text, strnlen(text, size - at));
}

const char* AnswerName(int answer) {
  switch (answer) {
    case kDeleteOnServer: return "削除";
    case kDeleteAllOnServer: return "全て削除";
    case kDeleteLocalOnly: return "ﾛｰｶﾙのみ削除";
    default: return "ｷｬﾝｾﾙ";
  }
}

}  // namespace

void DeleteDialogText(int type, const RecKey* key, char* text, size_t size) {
  // Other types are not read at all; they share the general question with an address that cannot
  // be read.
  HGLOBAL block = type == kAddressType ? ReadRecordInternal(type, key) : 0;
  if (block == 0) {
    std::snprintf(text, size, "%s", "ｻｰﾊﾞｰのﾃﾞｰﾀを削除してもよいですか？");
    return;
  }
  const auto* record = static_cast<const BYTE*>(GlobalLock(block));
  SIZE_T length = GlobalSize(block);
  std::snprintf(text, size, "次のｻｰﾊﾞｰﾃﾞｰﾀを削除してもよいですか？\r\n会社名：%s 氏名：%s",
                FieldText(record, length, kCompanyOffset).c_str(),
                FieldText(record, length, kNameOffset).c_str());
  GlobalUnlock(block);
  GlobalFree(block);
}

int ShowDeleteDialog(int type, const RecKey* key) {
  char text[512];
  DeleteDialogText(type, key, text, sizeof text);
  MessageBeep(MB_ICONQUESTION);
  bool memo = type == kMemoType;
  int answer = MessageBoxA(Library().ownerWindow, text, "ﾈｯﾄﾜｰｸ",
                           (memo ? MB_OKCANCEL : MB_YESNOCANCEL) | MB_ICONQUESTION);
  // Any answer not matched below, including the 0 of a message box that could not be shown, counts
  // as cancel.
  int result = kDeleteCancel;
  if (answer == kDeleteOnServer || answer == IDYES)
    result = kDeleteOnServer;
  else if (answer == kDeleteAllOnServer)
    result = kDeleteAllOnServer;
  else if (!memo && (answer == kDeleteLocalOnly || answer == IDNO))
    result = kDeleteLocalOnly;
  DebugPrintf("[DeleteDBRecord]: 削除確認ﾀﾞｲｱﾛｸﾞ sts=%s", AnswerName(result));
  return result;
}
