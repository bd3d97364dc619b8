// CEraPage: the table of Japanese eras used to show dates. The built-in eras, 明治 to 令和,
// stay as they are; the user adds, changes and deletes eras after them.
#pragma once

#include <vector>

#include "main/dialogs/prefs_page.h"
#include "util/datebox/date_box.h"

class CEraPage : public CPrefsPage {
 public:
  explicit CEraPage(CWnd* sheet);

  // The eras no one changes or deletes: 明治, 大正, 昭和, 平成 and 令和.
  static constexpr int kBuiltInEras = 5;

  void Load(AppPrefs& prefs) override;
  void Store(AppPrefs& prefs) override;
  // Fills `entry` from the edits when they make a valid era, skipping entry `skip` (-1: none)
  // in the comparisons; otherwise tells the user why and returns 0.
  int ValidateEntry(EraEntry* entry, int skip);

  const std::vector<EraEntry>& Eras() const { return m_eras; }

 protected:
  BOOL OnInitDialog() override;
  void OnSelectEra();
  void OnAdd();
  void OnChange();
  void OnDelete();
  DECLARE_MESSAGE_MAP()

 private:
  void ShowList(int selected);
  int ProtectedCount() const;

  std::vector<EraEntry> m_eras;
  CDateBox m_start;
};
