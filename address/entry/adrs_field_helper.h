// What the address pages and the birthday writer share about telephone numbers: the types of
// the data file's telephone-item table, the delimiter check, the owner-drawn dial, mail and URL
// buttons, and dialling, mailing and opening a link.
#pragma once

#include <cstdint>

#include "data/settings/data_prefs.h"
#include "platform/ui/controls.h"

// The telephone delimiter of stored multi-number texts.
inline constexpr char kPhoneDelimiter[] = "|";

// Telephone-item kinds.
inline constexpr uint16_t kTelephoneKind = 0;
inline constexpr uint16_t kMobileKind = 1;
inline constexpr uint16_t kFaxKind = 3;
inline constexpr uint16_t kMailKind = 5;
inline constexpr uint16_t kOtherKind = 6;
inline constexpr uint16_t kUrlKind = 7;

// The table set of an id: the number of the server whose shared data it belongs to.
inline DWORD TableSetOf(DWORD id) { return id >> 24; }

class CAdrsFieldHelper {
 public:
  virtual ~CAdrsFieldHelper() = default;

  // The first of the eight slots whose type is an item of that kind; -1 none.
  virtual int FindPhoneSlotOfType(uint16_t kind, const int32_t types[8]) const;
  // The position of the type in the table; -1 for none or an empty table.
  virtual int IndexOfPhoneType(DWORD type) const;
  // The first item of the table set with that kind; 0 none.
  virtual DWORD FindPhoneTypeInGroup(uint16_t kind, DWORD tableSet) const;
  // The type unchanged when it is of the table set; else the set's item of the same kind and
  // name, else the set's first item of the kind; 0 for a type the table lacks.
  virtual DWORD MapPhoneType(DWORD type, DWORD tableSet) const;
  // FALSE after the message over `owner` when the text holds the delimiter; with `checkType`
  // 1 also FALSE (silently) for a non-zero type not among the `count` items of `table`.
  virtual BOOL CheckPhoneDelimiter(const char* text, HWND owner, int checkType, DWORD type, const TelTypeItem* table,
                                   int count) const;

  // The buttons' faces: a push-button frame, pushed while selected, with the picture in it.
  virtual void DrawDialButton(const DRAWITEMSTRUCT* item) const;
  virtual void DrawMailButton(const DRAWITEMSTRUCT* item) const;
  virtual void DrawUrlButton(const DRAWITEMSTRUCT* item) const;

  // Dials the trimmed number through the communication library of the program's folder;
  // nothing for an empty number or without the library.
  virtual void Dial(const char* number, HWND owner) const;
  // Opens the mail program on one plain address; anything else is refused with a message.
  virtual void SendMail(const char* address, HWND owner = 0) const;
  // Opens an http or https link in the browser; anything else is refused with a message.
  virtual void OpenUrl(const char* url, HWND owner = 0) const;
};
