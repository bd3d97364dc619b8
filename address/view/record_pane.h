// What the table tells every pane that shows the current record (detail list, picture, card):
// which loaded record is current, -1 for none.
#pragma once

class RecordPane {
 public:
  virtual ~RecordPane() = default;
  virtual void SetCurrentRecord(int recordIndex) = 0;
};
