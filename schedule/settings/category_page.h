// A category page of the category settings: the categories of one record kind (schedule,
// period schedule or to-do) with their colours and alarm sounds, added, changed, deleted and
// ordered in the page's own store and written to the kind's table on OK. The categories of a
// server may be changed only while logged in to that server.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/afx/afx.h"
#include "schedule/view/tab_pages.h"
#include "schedule/view/category_list_box.h"
#include "schedule/view/color_combos.h"
#include "schedule/view/group_combos.h"
#include "util/combo/local_group_combo.h"
#include "util/controls/ime_controls.h"

class CCategoryPage : public CTabPage {
 public:
  // Kind 1 schedule, 2 period schedule, 3 to-do categories.
  explicit CCategoryPage(int kind);

  BOOL Create(CWnd* parent);
  // The page's pairs of control and help topic, which its dialog answers with.
  const DWORD* Topics() const { return HelpPairs(); }
  // Told the colour the user made here, so that every page's colour box offers it.
  std::function<void(COLORREF)> m_colourMade;
  // A colour made on another page, offered at the top of this page's colour box.
  void AddColour(COLORREF colour) { m_colour.AddColor(colour); }
  // Writes the page's categories to the kind's records and table.
  void WriteTable();
  // The first category added here for a server the data library is not connected to, which
  // could neither reach the server nor be kept under an id of the server's; null when none.
  const CategoryEntry* UnsendableEntry() const;

  CCategoryListBox& List() { return m_list; }

 protected:
  BOOL OnInitDialog() override;
  const DWORD* HelpPairs() const override;
  void OnSelect();
  void OnTargetChange();
  void OnSoundChange();
  void OnAdd();
  void OnChange();
  void OnDelete();
  void OnUp();
  void OnDown();
  void OnMakeColour();
  void OnTest();
  DECLARE_MESSAGE_MAP()

 private:
  void UpdateControls();
  // The current target's categories may be changed: local, or the server logged in to.
  bool MayChangeTarget() const;
  // An id no category of the table has had since the dialog opened; 0 when none is left.
  uint32_t NewId();
  // The entry the controls describe, over `base`.
  CategoryEntry EntryFromControls(const CategoryEntry& base);
  bool IsUsed(const CategoryEntry& entry) const;
  void Move(int by);
  void Refuse(const char* text);

  int m_kind;
  CString m_soundFolder;
  bool m_waveDevice = false;
  // The ids of the table as the dialog found it: a deleted category's id is not given again.
  std::vector<uint32_t> m_loadedIds;
  CCategoryListBox m_list;
  CLocalGroupCombo m_target;
  CCategoryColorCombo m_colour;
  CComboBox m_sound;
  CImeEdit m_name;
};
