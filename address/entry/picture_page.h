// The picture tab of the address entry dialog: the address's one picture (a bitmap, a Windows
// metafile or JPEG data) shown fitted into its frame with a short description, taken from the
// clipboard or a file, copied to the clipboard or deleted, and after the address's commit
// written back as its picture record.
#pragma once

#include <string>
#include <vector>

#include "address/entry/entry_page.h"
#include "platform/afx/gdi_classes.h"
#include "util/records/address_record.h"

// Picture files larger than this are not read: the address clipboard carries no more either.
inline constexpr size_t kMostPictureFileBytes = 5120000;

class CPicturePage : public CEntryPage {
 public:
  CPicturePage();
  ~CPicturePage() override;

  // Set by the entry dialog before the page's window is made; only the key is read.
  void SetEntry(AddressRecord* record) { m_record = record; }

  // The address's stored picture; none for a new address.
  void LoadPicture();
  // The bitmap copy and palette rebuilt, the frame repainted, copy and delete set.
  void PreparePicture();
  // No picture, nothing changed.
  void ClearPicture();
  // No picture, so that the save deletes a stored one.
  void DropPicture();
  int IsPictureChanged() const { return m_changed; }
  // After a commit gave the address a new key: the page's picture takes the key of the one
  // stored under it. True only then.
  bool AdoptPictureKey();
  // Writes the change after the address's commit: 1 written (or nothing to write), 0 failed
  // (its message shown), -1 the user kept a picture the delete asked about.
  int32_t SavePicture();
  void RealizePicturePalette();

  // The picture record held (empty: none), and what the frame says of it.
  const std::vector<BYTE>& Picture() const { return m_picture; }
  std::string Description() const;

  // Whether the clipboard holds a picture the paste takes: a JPEG of this system, a bitmap or
  // a metafile.
  static bool ClipboardHoldsPicture();

  // The buttons, open to the dialog's tests as a click runs them.
  void OnCopy();
  void OnPaste();
  void OnLoadFile();
  void OnDelete();

 protected:
  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnDrawItem(int id, LPDRAWITEMSTRUCT item);
  void OnShowWindow(BOOL show, UINT status);
  void OnDestroy();
  DECLARE_MESSAGE_MAP()

 private:
  void SetPicture(std::vector<BYTE> record);
  // A record of a packed bitmap (a 16-bit one turned into 24 bits), or none after its message;
  // takes the block.
  std::vector<BYTE> MakePictureFromDib(HGLOBAL bitmap, const char* path);
  void ShowPictureError(int kind, const char* path);
  void FreeCopy();
  void Repaint();
  void UpdateButtons();
  int Kind() const;
  // The stored picture of the address: whether there is one, and it.
  bool FindStored(std::vector<BYTE>* stored) const;

  AddressRecord* m_record = nullptr;
  std::vector<BYTE> m_picture;
  int m_changed = 0;
  HGLOBAL m_bitmapCopy = 0;
  CPalette m_palette;
};
