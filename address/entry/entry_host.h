// What the pages of the address entry dialog ask of the dialog that holds them, so that a page
// needs only this and not the dialog.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/afx/afx.h"

// One classification name as the dialog holds them: its id (the top byte its table set), name
// and colour.
struct ClassEntry {
  DWORD id;
  std::string name;
  DWORD colour;
};

class AddressEntryHost {
 public:
  virtual ~AddressEntryHost() = default;

  // The dialog's copy of the classification names, sized by the data file's table.
  virtual const std::vector<ClassEntry>& ClassTable() const = 0;
  // The three classification ids being edited (as loaded, then as the pages chose them).
  virtual DWORD* SavedClass() = 0;
  // Refills the classification combos for the kind now chosen; true when there are names.
  virtual bool RefillClassCombosForKind() = 0;
  // Whether the addressee is an input item of the kind now chosen.
  virtual bool AddresseeIsInputItem() const = 0;
  // Loads the postal-code dictionary once; whether it is loaded.
  virtual bool LoadZipDictionary() = 0;
  // The map window a page makes on first use; the dialog keeps it and destroys it when it
  // closes.
  virtual CWnd* MapDialog() const = 0;
  virtual void KeepMapDialog(std::unique_ptr<CWnd> dialog) = 0;
  // Offers a message of a page to the dialog's keys first; TRUE when the dialog took it.
  virtual BOOL PreTranslatePageMessage(MSG* message) = 0;
};
