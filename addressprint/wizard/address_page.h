// The wizard's fourth page "　印刷する住所録を選択する　": every address of the book, listed by
// the reading group of one of thirteen index buttons, ticked one by one or a group at a time.
// Its picks become the wizard's selection table. Records are told apart by their whole key
// pair: two records with one subkey are two picks.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "addressprint/job/wizard_selection.h"
#include "addressprint/wizard/wizard_index_button.h"
#include "addressprint/wizard/wizard_list_ctrl.h"
#include "addressprint/wizard/wizard_page.h"

inline constexpr int kAddressList = 1061;
inline constexpr int kIndexButtonArea = 1059;
inline constexpr int kTickAll = 1060;
inline constexpr int kUntickAll = 1058;
inline constexpr UINT kFirstIndexButton = 12001;
inline constexpr UINT kAllIndexButton = 12013;
// The list's tick pictures: 1 not ticked, 2 ticked.
inline constexpr UINT kTickBitmap = 195;

class CAddressPage : public CWizardPage {
 public:
  CAddressPage(CWnd* parent, WizardRun* run);
  ~CAddressPage() override;

  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

  UINT CurrentButton() const { return button_; }
  int TickedCount() const { return ticked_; }
  CWizardListCtrl& List() { return list_; }
  // The key pair a row carries.
  static KeyPair RowKey(LPARAM data);

 private:
  void MakeIndexButtons();
  bool ReadGroups();
  void RestoreTicks();
  void FillList(UINT button);
  void ToggleRow(int row);
  void TickGroup(bool tick);
  void UpdateButtons();
  void PressButton(UINT button);
  void StoreSettings() override;
  void OnNext() override;
  bool InGroup(size_t record, UINT button) const;

  std::vector<KeyPair> keys_;
  std::map<KeyPair, size_t> positions_;  // record index by key pair
  std::vector<uint16_t> groups_;         // 0-11
  std::vector<uint16_t> ticks_;
  int ticked_ = 0;
  UINT button_ = kAllIndexButton;
  std::vector<std::unique_ptr<WizardIndexButton>> buttons_;
  CWizardListCtrl list_;
  CImageList tickImages_;
};
