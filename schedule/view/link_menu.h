// The link menu of a record: one owner-drawn line per linked record or document; the chosen
// one is shown by the host (WM_MODULE_SHOWRECORD to the frame window).
#pragma once

#include <vector>

#include "platform/afx/afx.h"
#include "schedule/records/link_list.h"

class CLinkMenu : public CMenu {
 public:
  void DrawItem(LPDRAWITEMSTRUCT item) override;
  void MeasureItem(LPMEASUREITEMSTRUCT item) override;

  // The items of the links of the owner (type 1, 2 or 3, key): the title of each target that
  // can be read and may be shown, in hit order; item n is links()[n - 1].
  int AddLinkItems(int16_t ownerType, RecKey ownerKey);
  const std::vector<LinkRecord>& links() const { return links_; }
  const std::vector<CString>& titles() const { return titles_; }

 private:
  std::vector<LinkRecord> links_;
  // Reserved up front: the items point into it.
  std::vector<CString> titles_;
};

// Runs the link menu of the record of `ownerType` in `record`, owned by `owner`; nothing is
// shown when the record has no links that may be shown.
void BuildLinkMenu(int ownerType, HGLOBAL record, CWnd* owner);
