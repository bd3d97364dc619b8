// The display options page of fonts: of dates and weekdays, of the contents and of the
// calendar, for the schedule screens or, in to-do mode, for the to-do screen.
#pragma once

#include <memory>

#include "schedule/options/options_ids.h"
#include "schedule/options/options_page.h"
#include "util/combo/font_combos.h"

class CFontOptionsPage : public COptionsPage {
 public:
  explicit CFontOptionsPage(CScheduleOptionsDlg* owner);
  ~CFontOptionsPage() override;
  BOOL OnInitDialog() override;
  void Load(const DataPrefs& prefs) override;
  void Save(DataPrefs& prefs) override;

 protected:
  const DWORD* HelpPairs() const override;
  void OnDestroy();
  void OnSizeDropDown(UINT id);
  void OnSizeKillFocus(UINT id);
  DECLARE_MESSAGE_MAP()

 private:
  // A size box shows a size it can stand by: what it holds when that is 1 to 1,638 points,
  // else the size it remembers.
  static void Normalise(CFontSizeCombo& size);
  CFontSizeCombo& SizeBox(UINT id) { return id == IDC_DATE_SIZE ? m_dateSize : m_contentSize; }

  std::unique_ptr<CClientDC> m_screen;
  CFontNameCombo m_calendarFace;
  CFontSizeCombo m_dateSize;
  CFontNameCombo m_dateFace;
  CFontSizeCombo m_contentSize;
  CFontNameCombo m_contentFace;
};
