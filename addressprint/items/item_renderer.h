// Draws one item of an item form (postcards, envelopes, courier slips, the labels of label
// sheets) for one address record: it picks the kind to draw as, the data of that kind from the
// record, the job's sender or the user's own information, and hands it to the drawer of the
// kind. Pictures and illustrations it draws itself.
#pragma once

#include <string_view>

#include "addressprint/forms/form_records.h"
#include "addressprint/job/print_job_record.h"
#include "data/settings/data_prefs.h"
#include "platform/ui/ui_types.h"
#include "util/records/address_record.h"
#include "util/records/picture_record.h"

// A picture record begins with a header of its own; the picture follows it.
inline constexpr size_t kPictureRecordHeaderBytes = sizeof(PictureHead);

class CItemRenderer {
 public:
  // `fitMetafiles`: placeable metafiles may be played straight into their rectangle (printing
  // callers); the form painter of the editors passes false.
  CItemRenderer(const PrintJobRecord* job, const SenderRecord* sender, bool fitMetafiles);
  virtual ~CItemRenderer() = default;

  // Draws `item` moved by (x, y) layout units; `picture` is the illustration data of a
  // kind-200 item. Without a record only free texts and illustrations print.
  void DrawItem(HDC dc, const FormItem& item, std::string_view picture, const AddressRecord* record, int x, int y,
                int drawMode);

  // The kind an item prints as: label sheets print the recipient's codes in the sender's
  // style, and the reply card trades the recipient's and the sender's codes.
  static int KindToDraw(const PrintJobRecord& job, int kind);
  // The picture of a picture record (its header, then the picture) into a rectangle of device
  // units; a record no longer than its header draws nothing.
  void DrawPictureRecord(HDC dc, const RECT& rect, std::string_view record);
  // The address's first picture into a rectangle of device units; nothing without one.
  void DrawAddressPicture(HDC dc, const RECT& rect, const AddressRecord& record);

 private:

  const PrintJobRecord* job_;
  const SenderRecord* sender_;
  bool fitMetafiles_;
};

// The parts of a foreign-layout address in one line: the parts in reverse order, between
// commas.
std::string ComposeForeignAddress(const char (&field)[192]);
