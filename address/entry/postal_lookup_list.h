// The postal-code dictionary's lookups of a page as its two "▼" buttons run them: the addresses
// of the typed code, or the codes of the typed address, listed in a candidate list laid over
// the page's fields. Enter or a click takes a line into the postal code and (for the addresses
// of a code) the address field; Tab moves on from the field the list serves, Esc goes back to
// it, and the list closes when it loses the focus to anything but the "▼" buttons, which
// toggle it.
#pragma once

#include <string>

#include "address/entry/reading_controls.h"
#include "platform/afx/afx.h"

struct PostalLookupControls {
  UINT postalEdit = 0;
  UINT addressEdit = 0;
  UINT zipLookup = 0;      // "▼" beside the postal code: postal code to address
  UINT addressLookup = 0;  // "▼" beside the address: address to postal code
  UINT list = 0;           // the candidate list (a CLookupListBox)
  UINT listBottom = 0;     // the edit whose bottom edge ends the list; 0: the field it opens under
  // The list of addresses for a code starts this many pixels below the address's top edge
  // (inside a two-line address edit); 0: at its bottom edge.
  int addressListOffset = 0;
  UINT covered[2] = {};  // controls the list lies over, hidden while it is shown (0: none)
  // What a taken line may fill of the two fields, cut at a character.
  size_t codeBytes = std::string::npos;
  size_t addressBytes = std::string::npos;
};

class CPostalLookupList {
 public:
  // Binds the page's list control and hides it.
  void Attach(CWnd* page, const PostalLookupControls& controls);

  // The lookups; the caller has loaded the dictionary.
  void ZipToAddress();
  void AddressToZip();
  // The list's own commands (take, Tab, Esc, losing the focus); false for any other.
  bool OnCommand(UINT id, UINT code, LPARAM lParam);
  void Close();

  bool IsOpen() const;
  // Which button opened the list last: true for postal code to address.
  bool ServesAddress() const { return m_servesAddress; }
  HWND Handle() const { return m_list.m_hWnd; }

 private:
  // Runs the lookup from the postal code (servesAddress) or from the address.
  void Run(bool servesAddress);
  // Whether a typed code may be looked up; false after the warning.
  bool CodeAccepted(const std::string& code);
  HWND Item(UINT id) const;
  CString Text(UINT id) const;
  void Place(UINT below);
  void Open();
  void TakeLine();
  void MoveOn();
  HWND ServedField() const;

  CWnd* m_page = nullptr;
  PostalLookupControls m_controls;
  CLookupListBox m_list;
  bool m_servesAddress = true;
};
