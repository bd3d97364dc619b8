// A page that picks items from a catalog for each of a few states (home and work, or the four
// kinds): radio buttons choose the state, a multiple-selection list shows its catalog with the
// chosen items selected. Switching states keeps each state's choice.
#pragma once

#include <vector>

#include "address/settings/display_options_page.h"
#include "address/settings/item_choices.h"

class CItemChoicePage : public CDisplayOptionsPage {
 public:
  // One state: its radio, its catalog and its flags.
  struct State {
    int radio;
    ItemCatalog catalog;
    ItemFlags flags;
  };

  CItemChoicePage(const DialogTemplate* page, int list);

  BOOL OnInitDialog() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

  // The state on show and the flags of every state, the list's selection included.
  int ShownState() const { return m_shown; }
  ItemFlags Flags(int state);

 protected:
  // Takes the selection of the list into the flags of the state on show.
  void KeepSelection();

  std::vector<State> m_states;

 private:
  void Refresh();

  int m_list;
  int m_shown = 0;
};

// The items the detail pane shows for home and for work; the shop's are fixed.
class CDetailItemsPage : public CItemChoicePage {
 public:
  CDetailItemsPage();
  void Apply(DataPrefs& prefs) override;
};

// The items the Tab key visits in the entry dialog, per kind.
class CInputItemsPage : public CItemChoicePage {
 public:
  CInputItemsPage();
  void Apply(DataPrefs& prefs) override;
};

// The detail items every shop shows, in their order.
inline constexpr uint16_t kShopDetailItems[] = {0, 1, 1041, 1042, 1043, 4, 6, 7, 58};
