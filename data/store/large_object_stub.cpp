#include "data/store/large_object_stub.h"

#include <cstring>

#include "data/store/large_object_format.h"
#include "data/store/large_object_store.h"

bool HoldsLargeObjectStub(int type, const void* record, DWORD length) {
  DWORD stubAt = type == kMemoType ? kMemoStubOffset : type == kPictureType ? kPictureStubOffset : 0;
  if (record == nullptr || stubAt == 0 || length != LargeObjectStoredLength(type)) return false;
  DWORD marker;
  std::memcpy(&marker, static_cast<const BYTE*>(record) + stubAt, sizeof marker);
  return marker == kStubMarker;
}
