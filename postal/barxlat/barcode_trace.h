// The trace of a conversion: lines appended to the trace file "barxlat.LOG" while the caller's
// trace flag is set. The file holds addresses, so it lies in the user's own data folder and only
// the user may read it; a line that cannot be written is dropped.
#pragma once

#include <string>

class CBarcodeTrace {
 public:
  void SetFlag(int flag) { m_flag = flag; }
  int Flag() const { return m_flag; }

  // Appends "label [value]" (or "label" for a null value) when the flag is set.
  void WriteLog(const char* label, const char* value = nullptr) const;

 private:
  int m_flag = 0;
};

// The native path of the trace file.
std::string BarcodeTracePath();
