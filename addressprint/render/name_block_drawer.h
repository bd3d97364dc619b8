// The name blocks of postcards and envelopes. The recipient: the name with its honorific in a
// column of its own at the right, the joint names (連名) of the household under it with their
// own honorifics and the family line "御一同" "様", or the company, department and title above
// the name. The sender: the name alone, with up to six joint names, or under the company. The
// item font is shrunk one point at a time until the block fits (never below 5 points, 10 in
// the vertical company layouts). Every layout exists horizontally and in vertical writing.
#pragma once

#include <string>
#include <vector>

#include "addressprint/items/item_kind_drawers.h"
#include "addressprint/render/joint_names.h"

class CNameBlockDrawer {
 public:
  explicit CNameBlockDrawer(ItemDrawing& drawing);
  virtual ~CNameBlockDrawer() = default;

  // Recipient blocks; rectangles in layout units (0.1 mm).
  void DrawRecipient(HDC dc, const AddressRecord& record, int left, int top, int right, int bottom);
  void DrawRecipientVertical(HDC dc, const AddressRecord& record, int left, int top, int right, int bottom);
  void DrawNameOnly(HDC dc, const AddressRecord& record, int left, int top, int right, int bottom);
  void DrawNameWithJoint(HDC dc, const AddressRecord& record, int left, int top, int right, int bottom);
  void DrawNameWithCompany(HDC dc, const AddressRecord& record, int left, int top, int right, int bottom);
  void DrawNameWithCompanyAndJoint(HDC dc, const AddressRecord& record, int left, int top, int right, int bottom);
  void DrawNameOnlyVertical(HDC dc, const AddressRecord& record, int left, int top, int right, int bottom);
  void DrawNameWithJointVertical(HDC dc, const AddressRecord& record, int left, int top, int right, int bottom);
  void DrawNameWithCompanyVertical(HDC dc, const AddressRecord& record, int left, int top, int right, int bottom);
  void DrawNameWithCompanyAndJointVertical(HDC dc, const AddressRecord& record, int left, int top, int right,
                                           int bottom);
  // Kind 14: the layouts without joint names.
  void DrawRecipientName(HDC dc, const AddressRecord& record, int left, int top, int right, int bottom,
                         bool vertical);

  // Sender blocks (the job's default sender).
  void DrawSender(HDC dc, int left, int top, int right, int bottom);
  void DrawSenderVertical(HDC dc, int left, int top, int right, int bottom);
  int DrawSenderName(HDC dc, int left, int top, int right, int bottom);
  int DrawSenderWithJoint(HDC dc, int left, int top, int right, int bottom);
  int DrawSenderWithCompany(HDC dc, int left, int top, int right, int bottom);
  int DrawSenderNameVertical(HDC dc, int left, int top, int right, int bottom);
  int DrawSenderWithJointVertical(HDC dc, int left, int top, int right, int bottom);
  int DrawSenderWithCompanyVertical(HDC dc, int left, int top, int right, int bottom);
  // Kind 15: the company layout when the sender prints the company, else the name alone.
  void DrawSenderOwnName(HDC dc, int left, int top, int right, int bottom, bool vertical);
  // The sender's joint-name lines: the names paired when there are more than three (none then
  // on the reply card). The job's sender is left as it is: every item composes the same lines.
  std::vector<std::string> CompactSenderJointNames() const;

  // A department broken after its "部" when it also has a blank and a "課".
  static std::string SplitDepartment(const std::string& department);
  bool IsReplyCard() const;

  // What a recipient's block is made of: the name lines, the honorific column beside them, and
  // the widths the layouts fit.
  struct Block {
    std::string names;       // CR LF lines
    std::string honorifics;  // CR LF lines, one a name line
    int lines = 1;
    int nameWidth = 0;       // cells of the name part
    int honorificWidth = 0;  // cells of the name's own honorific
    int widest = 0;          // honorific and name together, the widest line
    bool family = false;     // with the family line "御一同"
  };
  // The block of the record with the joint names read into `jointHeader` and `jointSlots`.
  Block Compose(const AddressRecord& record, bool withJoint) const;

  unsigned char jointHeader[kJointHeaderBytes] = {};
  JointNameSlot jointSlots[kMaxJointNames] = {};

 private:
  struct Metrics {
    int h = 0, a = 0;
  };
  Metrics Measure(HDC dc, bool vertical) const;
  // Lowers the size while it is above `floor` until `fits` holds for the metrics.
  template <class Fits>
  Metrics Shrink(HDC dc, bool vertical, int floor, Fits fits);
  bool ReadJoint(const AddressRecord& record);
  bool AnyJointPrinted() const;
  void DrawNameBlock(HDC dc, const Block& block, const RECT& item, bool joint);
  void DrawNameBlockVertical(HDC dc, const Block& block, const RECT& item, bool joint);
  void DrawCompanyLayout(HDC dc, const AddressRecord& record, const RECT& item, bool joint);
  void DrawCompanyLayoutVertical(HDC dc, const AddressRecord& record, const RECT& item, bool joint);
  void DoubleOnLargeEnvelopes();
  RECT DeviceRect(int left, int top, int right, int bottom) const;
  // Draws with the item font at its current size.
  void Text(HDC dc, const std::string& text, const RECT& rect, bool vertical, bool fitChars, int linePitch,
            int across = 0, int maxWidth = 0);

  ItemDrawing& drawing_;
  const SenderRecord* sender_;
};

template <class Fits>
CNameBlockDrawer::Metrics CNameBlockDrawer::Shrink(HDC dc, bool vertical, int floor, Fits fits) {
  Metrics m = Measure(dc, vertical);
  while (drawing_.font->pointSize > floor && !fits(m)) {
    --drawing_.font->pointSize;
    m = Measure(dc, vertical);
  }
  return m;
}

// Pairs a list of more than three names into lines: with an odd count the first name alone,
// then two names a line joined by "･". Three names or fewer stay one a line.
std::vector<std::string> PairJointNames(const std::vector<std::string>& names);
