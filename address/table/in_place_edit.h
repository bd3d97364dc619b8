// The edit field of list-edit mode that the table moves over the cell being edited: loaded
// with the cell's text and limit, it checks and hands the table the change when it loses the
// focus, and moves on with Enter, Tab and Alt + arrows. Inside an in-place combo the same class
// serves the combo's own edit field. The reading of every confirmed input-method result is
// appended to the cell's reading buffer (the name's or the company's reading).
#pragma once

#include <string>

#include "platform/afx/afx.h"
#include "util/records/address_record.h"

class CInPlaceCombo;

// The table commands the editors send.
inline constexpr UINT kCellLeftCommand = 40505;
inline constexpr UINT kCellRightCommand = 40506;
inline constexpr UINT kCellUpCommand = 40503;
inline constexpr UINT kCellDownCommand = 40504;
inline constexpr UINT kCellCommitCommand = 40507;
inline constexpr UINT kEditorId = 40005;
// The most bytes a cell's reading buffer holds, the terminator included.
inline constexpr size_t kReadingBufferBytes = 256;

class CInPlaceEdit : public CEdit {
 public:
  // Makes the hidden edit on the table.
  BOOL Make(CWnd* table);
  // Makes this the edit field of a combo (kinds with one): keys and focus go the combo's way.
  void ServeCombo(CInPlaceCombo* combo, HWND edit);
  // Fills it for a cell: the record's text of the item (none for -1, the new-address row), the
  // limit, the reading buffer and the input method.
  void LoadItem(int recordIndex, int item, int multiLine);
  // Writes its text into the record; false for an item it does not write.
  bool StoreItem(AddressRecord* record, int item) const;
  // The name and birthday checks, and with `messages` the telephone checks with theirs (the
  // telephone checks speak even without, as a dropped change would otherwise go unsaid).
  bool Validate(bool messages);
  // Whether the text differs from the one loaded into the cell.
  bool Changed() const;
  const std::string& Reading() const { return m_reading; }
  // Hides it without handing a change on.
  void Drop();
  int Item() const { return m_item; }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // Appends the reading of the input method's last result, within the buffer.
  void CaptureReading();
  // Enter, Tab, Esc and Alt + arrows; true when the key was taken.
  bool OnKey(UINT key, bool systemKey);
  void OnFocusLost();
  void Send(UINT command) const;
  CString Text() const;

  CWnd* m_table = nullptr;
  CInPlaceCombo* m_combo = nullptr;
  int m_multiLine = 0;
  int m_item = -1;
  int m_recordIndex = -1;
  int m_limit = 0;
  std::string m_reading;
  CString m_loaded;
  // Loaded and not yet handed on or dropped: a focus loss then hands the change on.
  bool m_active = false;
};
