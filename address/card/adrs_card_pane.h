// The business-card pane of the address screen: the current address drawn on the card picture
// in the shop, home or work layout, each text shrunk until it fits its box.
#pragma once

#include <vector>

#include "address/card/card_layout.h"
#include "address/view/record_pane.h"
#include "platform/afx/control_classes.h"

inline constexpr int kCardPictureResource = 235;
inline constexpr UINT kCardPaneId = 10;

class CAdrsCardPane : public CStatic, public RecordPane {
 public:
  explicit CAdrsCardPane(CWnd* view);
  ~CAdrsCardPane() override;

  void SetCurrentRecord(int recordIndex) override { m_currentRecord = int16_t(recordIndex); }
  // The card's rectangle in a client area: a margin, then 90 x 55 centred.
  static RECT CardRect(const RECT& client);
  // The slots as the last paint drew them (their height limits are the heights used).
  const std::vector<CardSlot>& Slots() const { return m_slots; }

 protected:
  void OnPaint();
  BOOL OnEraseBkgnd(CDC*) { return TRUE; }
  DECLARE_MESSAGE_MAP()

 private:
  void DrawCard(HDC dc, const RECT& client);
  void DrawSlot(HDC dc, size_t index, const RECT& box);

  int16_t m_currentRecord = -1;
  char m_face[32] = {};
  int m_italic = 0;
  int m_underline = 0;
  int m_strikeOut = 0;
  std::vector<CardSlot> m_slots;
};
