#include "data/engine/compaction.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "data/engine/index_file.h"
#include "data/engine/isam_errors.h"
#include "data/engine/isam_handles.h"
#include "data/engine/isam_memory.h"
#include "data/engine/isam_os.h"
#include "data/engine/key_maintenance.h"
#include "data/engine/key_tree.h"
#include "data/engine/key_value.h"
#include "data/engine/logical_file.h"
#include "data/engine/parameter_file.h"
#include "data/engine/record_file.h"
#include "data/engine/record_file_format.h"
#include "platform/base/files.h"
#include "platform/base/last_error.h"

namespace {

constexpr WORD kCopyBytes = 4096;
constexpr WORD kExclusiveWrite = kIsamWrite | kIsamExclusive;

// A block a compaction keeps: live and written (an allocation never written holds nothing).
bool Kept(const BlockHeader& block) { return WORD(block.tag) == kLiveBlockTag && DWORD(block.length) > 0; }

SHORT EmptySpaceFile(const char* recordFile) {
  char space[kIsamNameMax + 16];
  RecFileSpaceName(recordFile, space, sizeof space);
  IsamDeleteFile(space);
  SHORT index;
  if (IsamIndexCreate(space) || IsamIndexOpen(space, kExclusiveWrite, &index)) return IsamIndexResult();
  SHORT failure = 0;
  if (IsamSetFileOption(index, 0, 1) || IsamIndexCreateTree(index, 1)) failure = IsamIndexResult();
  IsamIndexClose(index);
  return failure;
}

struct Packer {
  SHORT handle;
  RecordFileHead head;
  BYTE* buffer;

  SHORT ReadHeader(DWORD position, BlockHeader& block) {
    if (IsamReadFile(handle, position - kBlockHeaderBytes + kBlockTagOffset, &block.tag,
                     kBlockHeaderBytes - kBlockTagOffset))
      return kRecBlockReadFailed;
    WORD tag = block.tag;
    DWORD last = head.lastUsedByte;
    if ((tag != kLiveBlockTag && tag != kFreeBlockTag) || DWORD(block.capacity) < 1 ||
        DWORD(block.capacity) > last - position + 1 || DWORD(block.length) > DWORD(block.capacity))
      return kRecBadTag;
    return 0;
  }

  // Moves every kept block to the front; `end` receives the position after the last one.
  SHORT Pack(DWORD* end, DWORD* moved, DWORD* longest) {
    DWORD source = kFirstRecordPosition, destination = kFirstRecordPosition;
    while (source != 0 && source <= head.lastUsedByte) {
      BlockHeader block;
      if (SHORT code = ReadHeader(source, block)) return code;
      DWORD length = block.length;
      DWORD next = source + DWORD(block.capacity) + kBlockHeaderBytes;
      if (Kept(block)) {
        BlockHeader packed{};
        packed.tag = kLiveBlockTag;
        packed.link = destination;
        packed.capacity = length;
        packed.length = length;
        if (IsamWriteFile(handle, destination - kBlockHeaderBytes + kBlockTagOffset, &packed.tag,
                          kBlockHeaderBytes - kBlockTagOffset))
          return kRecBlockWriteFailed;
        for (DWORD done = 0; destination != source && done < length;) {
          WORD piece = static_cast<WORD>(std::min<DWORD>(kCopyBytes, length - done));
          if (IsamReadFile(handle, source + done, buffer, piece)) return kRecDataReadFailed;
          if (IsamWriteFile(handle, destination + done, buffer, piece)) return kRecDataWriteFailed;
          done += piece;
        }
        *longest = std::max(*longest, length);
        destination += length + kBlockHeaderBytes;
        ++*moved;
      }
      source = next > source ? next : 0;
    }
    *end = destination;
    return 0;
  }
};

}  // namespace

SHORT RecFileCompact(const char* recordFile) {
  SHORT handle;
  if (IsamOpenFile(recordFile, kExclusiveWrite, &handle)) {
    SHORT io = IsamResult();
    return IsamFail(io == kIoFileNotFound || io == kIoPathNotFound ? kRecMissing
                    : io == kIoAccessRefused                       ? kRecAccessRefused
                                                                   : kRecOpenFailed);
  }
  Packer packer{handle, {}, nullptr};
  SHORT failure = 0;
  if (IsamReadFile(handle, kRecordHeadOffset, &packer.head, sizeof packer.head)) failure = kRecHeadReadFailed;
  else if (WORD(packer.head.signature) != kRecordFileSignature) failure = kRecBadSignature;
  if (!failure && WORD(packer.head.variableLength)) failure = EmptySpaceFile(recordFile);
  if (!failure && DWORD(packer.head.blocksAppended) != 0) {
    packer.buffer = static_cast<BYTE*>(IsamAlloc(kCopyBytes));
    if (!packer.buffer) failure = kRecNoMemory;
    DWORD end = 0, moved = 0;
    DWORD longest = WORD(packer.head.variableLength) ? 0 : DWORD(packer.head.recordLength);
    if (!failure) failure = packer.Pack(&end, &moved, &longest);
    if (!failure) {
      DWORD lastUsed = end - kBlockHeaderBytes - 1;
      packer.head.lastUsedByte = lastUsed;
      if (DWORD(packer.head.lastAllocatedByte) < lastUsed) {
        packer.head.lastAllocatedByte = lastUsed;
      } else {
        packer.head.lastAllocatedByte = end;
        if (IsamTruncateFile(handle, end)) failure = kRecExtendFailed;
      }
      packer.head.freeHead = 0;
      packer.head.blocksAppended = moved;
      packer.head.liveRecords = moved;
      packer.head.changeCounter = 0;
      packer.head.longestRecord = std::max(longest, DWORD(packer.head.recordLength));
      if (!failure && IsamWriteFile(handle, kRecordHeadOffset, &packer.head, sizeof packer.head))
        failure = kRecHeadWriteFailed;
    }
    IsamFree(packer.buffer);
  }
  IsamCloseHandle(handle);
  return failure ? IsamFail(failure) : 0;
}

SHORT IsamPurge(const char* baseName) {
  if (std::strlen(baseName) > kMaxBaseNameLength) return IsamFail(kIsamNameTooLong);
  const std::string base = baseName;
  int parExists = 0, recExists = 0;
  IsamFileExists((base + ".par").c_str(), &parExists);
  IsamFileExists((base + ".rec").c_str(), &recExists);
  if (!parExists || !recExists) return IsamFail(kIsamMissing);

  // The new index is built first, beside the old one, for the positions the records will
  // have once packed.
  IsamFile work;
  work.mode = kExclusiveWrite;
  SHORT failure = ParOpen((base + ".par").c_str(), kExclusiveWrite);
  if (!failure) {
    failure = ParReadSlots(work.keys);
    ParClose();
  }
  if (failure) return IsamFail(failure);
  if (RecFileOpen((base + ".rec").c_str(), kExclusiveWrite, &work.recordFile)) return IsamFail(RecFileResult());
  DWORD blocks, records, longest;
  RecFileGetInfo(work.recordFile, &blocks, &records, &work.recordLength, &work.variableLength, &longest);
  work.keyBytesNeeded = KeyBytesNeeded(work.keys, work.recordLength);

  const std::string fresh = base + ".~ix";
  IsamDeleteFile(fresh.c_str());
  if (IsamIndexCreate(fresh.c_str()) || IsamIndexOpen(fresh.c_str(), kExclusiveWrite, &work.index)) {
    failure = IsamIndexResult();
  } else {
    for (const KeyDefinition& key : work.keys) {
      if (key.indexNumber == kFreeKeySlot) continue;
      if (IsamSetFileOption(work.index, static_cast<SHORT>(key.indexNumber), 1) ||
          IsamIndexCreateTree(work.index, key.duplicates)) {
        failure = IsamIndexResult();
        break;
      }
    }
  }
  std::vector<BYTE> buffer(std::max<DWORD>(work.keyBytesNeeded, 1));
  DWORD destination = kFirstRecordPosition;
  LONG position;
  DWORD capacity, length;
  for (int next = 0; !failure; next = 1) {
    if (RecFileNext(work.recordFile, next, &position, &capacity, &length)) {
      if (RecFileResult() != kRecNoRecord) failure = RecFileResult();
      break;
    }
    if (length == 0) continue;
    DWORD bytes = std::min(length, work.keyBytesNeeded);
    KeyChangeLog log;
    if (RecFileRead(work.recordFile, position, buffer.data(), bytes)) failure = RecFileResult();
    else if (IsamApplyAllKeys(work, kKeyInsert, buffer.data(), bytes, static_cast<LONG>(destination), nullptr, 0, 0, log))
      failure = IsamErrorCode();
    destination += length + kBlockHeaderBytes;
  }
  if (work.index >= 0) IsamIndexClose(work.index);
  RecFileClose(work.recordFile);
  if (failure) {
    IsamDeleteFile(fresh.c_str());
    return IsamFail(failure);
  }
  if (RecFileCompact((base + ".rec").c_str())) {
    failure = IsamErrorCode();
    IsamDeleteFile(fresh.c_str());
    return IsamFail(failure);
  }
  if (!MoveFileExA(fresh.c_str(), (base + ".idx").c_str(), MOVEFILE_REPLACE_EXISTING))
    return IsamFail(IsamWindowsErrorCode(GetLastError()));
  return 0;
}
