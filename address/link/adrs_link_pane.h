// The link pane of the address screen: the links from the current address to records of one
// kind (schedules with period schedules, to-dos, addresses, memos or documents), one row each in
// the order of their texts. From it the user adds a link (the target is picked by the module
// that owns the kind, through the host), deletes one with its reverse link, and opens the
// linked record or document.
#pragma once

#include <vector>

#include "address/link/link_rows.h"
#include "address/view/pane_list_box.h"
#include "address/view/record_pane.h"

class CAdrsLinkPane : public CPaneListBox, public RecordPane {
 public:
  CAdrsLinkPane(CWnd* view, CScrollBar* scrollBar);

  void SetCurrentRecord(int recordIndex) override { m_currentRecord = int16_t(recordIndex); }
  // The kind shown from the next fill on (the kind commands kScheduleLinks to kNoLinks).
  void SetLinkKind(UINT kind);
  UINT LinkKind() const { return m_kind; }
  // Lists the links of the current address of the kind.
  void Fill(UINT kind);
  void AddLink();
  void DeleteLink();
  void OpenLink();
  // The links found at the last fill, listed or not, and the link of a row (null for a filler).
  const std::vector<LinkRecord>& Links() const { return m_links; }
  const LinkRecord* LinkOfRow(int row) const;

  void DrawItem(LPDRAWITEMSTRUCT item) override;

 protected:
  void OnKeyDown(UINT key, UINT repeat, UINT flags);
  void OnLButtonDown(UINT flags, CPoint point);
  void OnLButtonDblClk(UINT flags, CPoint point);
  void OnRButtonDown(UINT flags, CPoint point);
  DECLARE_MESSAGE_MAP()

 private:
  bool CurrentAddressKey(RecKey* key) const;
  // Stages the links and commits them; the data store's answer.
  int32_t CommitLinks(int16_t change, const std::vector<LinkRecord>& links, int32_t newKeys);

  UINT m_kind;
  std::vector<LinkRecord> m_links;
  // The copy of a document's link record whose path an open hands the host; kept until the
  // next open, after the host has handled the message.
  LinkRecord m_openedDocument{};
  int16_t m_currentRecord = -1;
};
