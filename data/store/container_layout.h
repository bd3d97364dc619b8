// Where each block of a data file lies, worked out from its header and checked against the
// file's length before anything is read. A container is foreign input: a header whose sizes
// do not fit the file is refused as a whole.
#pragma once

#include "data/store/container_format.h"

// The file error of a header that does not add up (a length stored in a file does not match
// the data).
inline constexpr int32_t kContainerDamaged = 1101;

struct ContainerLayout {
  ULONGLONG listOffset[kDataPrefsListCount];
  ULONGLONG typeOffset[kStoredTypeCount];
  ULONGLONG bitmapIndexOffset;
  ULONGLONG bitmapIndexSize;
  ULONGLONG bitmapFileOffset;
  ULONGLONG bitmapFileSize;  // the rest of the file when the header says 0
  ULONGLONG userIdOffset;
  ULONGLONG userIdSize;  // the rest of the file when the header says 0
};

// Fills `layout` from a header and the container's length. 0 when the header is a current
// one whose every block lies inside the file, each stored type has its par, idx and rec files
// and a vix file exactly when the type has variable records, and every list block holds at
// least the entries its count promises; kContainerDamaged otherwise. Sums are 64-bit.
int32_t CheckContainerHeader(const DataFileHeader& header, ULONGLONG fileSize, ContainerLayout* layout);

// Whether all four sizes of a type (by data-type index) are 0: nothing of it is stored.
bool IsTypeEmpty(const DataFileHeader& header, int index);

// The least number of bytes list block `index` must hold for the count in the preferences.
ULONGLONG ListBytesNeeded(const DataPrefs& prefs, int index);
