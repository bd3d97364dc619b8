#include "data/store/container_layout.h"

#include "data/store/container_classify.h"

namespace {

// The item-number lists have a fixed block of 16-bit item numbers.
constexpr ULONGLONG kItemNumberSize = 2;

bool TypeShapeIsSound(const TypeBlockSizes& sizes, const RecordTypeAttr& attr) {
  if (sizes.par == 0 && sizes.idx == 0 && sizes.rec == 0 && sizes.vix == 0) return true;
  if (sizes.par == 0 || sizes.idx == 0 || sizes.rec == 0) return false;
  return (sizes.vix != 0) == (attr.variable == 1);
}

}  // namespace

bool IsTypeEmpty(const DataFileHeader& header, int index) {
  const TypeBlockSizes& sizes = header.typeSizes[index];
  return sizes.par == 0 && sizes.idx == 0 && sizes.rec == 0 && sizes.vix == 0;
}

ULONGLONG ListBytesNeeded(const DataPrefs& prefs, int index) {
  const DataPrefsList& list = kDataPrefsLists[index];
  ULONGLONG entry = list.entrySize != 0 ? static_cast<ULONGLONG>(list.entrySize) : kItemNumberSize;
  return GetDataPrefsListCount(&prefs, list) * entry;
}

int32_t CheckContainerHeader(const DataFileHeader& header, ULONGLONG fileSize, ContainerLayout* layout) {
  *layout = ContainerLayout{};
  if (CheckFileVersion(&header, sizeof header) != kFormatCurrent) return kContainerDamaged;
  if (fileSize < kContainerHeaderSize) return kContainerDamaged;

  // Every size is a dword and there are fewer than 200 of them: a 64-bit sum cannot overflow.
  ULONGLONG at = kContainerHeaderSize;
  for (int i = 0; i < kDataPrefsListCount; ++i) {
    DWORD size = header.listSizes[i];
    // The telephone-type block is copied only as far as it goes; other lists must hold their
    // entries, or a reader of the list would run past its block.
    if (i != kTelTypeListIndex && size != 0 && size < ListBytesNeeded(header.prefs, i))
      return kContainerDamaged;
    layout->listOffset[i] = at;
    at += size;
  }
  for (int i = 0; i < kStoredTypeCount; ++i) {
    const TypeBlockSizes& sizes = header.typeSizes[i];
    if (!TypeShapeIsSound(sizes, RecordTypeAttrTable[i])) return kContainerDamaged;
    layout->typeOffset[i] = at;
    at += static_cast<ULONGLONG>(sizes.par) + sizes.idx + sizes.rec + sizes.vix;
  }
  layout->bitmapIndexOffset = at;
  layout->bitmapIndexSize = header.bitmapIndexSize;
  at += header.bitmapIndexSize;
  if (at > fileSize) return kContainerDamaged;

  // A section recorded as 0 takes whatever follows the previous one.
  layout->bitmapFileOffset = at;
  layout->bitmapFileSize = header.bitmapFileSize != 0 ? header.bitmapFileSize : fileSize - at;
  at += layout->bitmapFileSize;
  if (at > fileSize) return kContainerDamaged;
  layout->userIdOffset = at;
  layout->userIdSize = header.userIdSize != 0 ? header.userIdSize : fileSize - at;
  at += layout->userIdSize;
  if (at > fileSize) return kContainerDamaged;
  return 0;
}
