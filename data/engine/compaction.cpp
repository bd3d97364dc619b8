#include "data/engine/compaction.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <deque>
#include <exception>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "data/engine/index_file.h"
#include "data/engine/isam_errors.h"
#include "data/engine/isam_handles.h"
#include "data/engine/isam_os.h"
#include "data/engine/key_tree.h"
#include "data/engine/key_value.h"
#include "data/engine/logical_file.h"
#include "data/engine/node_cache.h"
#include "data/engine/parameter_file.h"
#include "data/engine/record_file.h"
#include "data/engine/record_file_format.h"
#include "data/engine/tree_builder.h"
#include "data/engine/windowed_reader.h"
#include "platform/base/files.h"
#include "platform/base/last_error.h"

namespace {

constexpr WORD kCopyBytes = 4096;
constexpr WORD kExclusiveWrite = kIsamWrite | kIsamExclusive;

// A block a compaction keeps: live and written (an allocation never written holds nothing).
bool Kept(const BlockHeader& block) { return WORD(block.tag) == kLiveBlockTag && DWORD(block.length) > 0; }

// A file name with its extension replaced.
std::string WithExtension(const char* name, const char* extension) {
  std::string text = name;
  size_t dot = text.find_last_of('.');
  size_t separator = text.find_last_of("/\\");
  if (dot != std::string::npos && (separator == std::string::npos || dot > separator)) text.resize(dot);
  return text + extension;
}

SHORT CreateEmptySpaceFile(const std::string& name) {
  IsamDeleteFile(name.c_str());
  SHORT index;
  if (IsamIndexCreate(name.c_str()) || IsamIndexOpen(name.c_str(), kExclusiveWrite, &index)) return kRecCreateFailed;
  SHORT failure = 0;
  if (IsamSetFileOption(index, 0, 1) || IsamIndexCreateTree(index, 1)) failure = kRecCreateFailed;
  IsamIndexClose(index);
  return failure;
}

// The new files of a compaction beside the ones they replace, and the mark that says they are
// complete: once it exists they replace the old files, at once or at the next open.
struct Replacement {
  std::string records;  // ".~re" for ".rec"
  std::string space;    // ".~vi" for ".vix"
  std::string index;    // ".~ix" for ".idx", when the index is rebuilt too
  std::string mark;     // ".~ok"
};

Replacement ReplacementOf(const char* recordFile) {
  return {WithExtension(recordFile, kCompactionExtensions[0]), WithExtension(recordFile, kCompactionExtensions[1]),
          WithExtension(recordFile, kCompactionExtensions[2]), WithExtension(recordFile, kCompactionExtensions[kCompactionMark])};
}

bool Exists(const std::string& name) {
  int exists = 0;
  IsamFileExists(name.c_str(), &exists);
  return exists != 0;
}

// Moves every new file that is there over the one it replaces, then removes the mark.
SHORT MoveReplacement(const char* recordFile, const Replacement& r) {
  const std::pair<const std::string*, const char*> moves[] = {{&r.records, ".rec"}, {&r.space, ".vix"}, {&r.index, ".idx"}};
  for (auto [from, extension] : moves) {
    if (!Exists(*from)) continue;
    if (!MoveFileExA(from->c_str(), WithExtension(recordFile, extension).c_str(), MOVEFILE_REPLACE_EXISTING))
      return IsamWindowsErrorCode(GetLastError());
  }
  IsamDeleteFile(r.mark.c_str());
  return 0;
}

// Makes the new files the logical file's: the mark first, so that a crash or a failed move in
// between leaves files that the next open completes, and no opener ever meets some files
// replaced and others not.
SHORT CommitReplacement(const char* recordFile, const Replacement& r) {
  if (IsamCreateFile(r.mark.c_str()) && IsamResult() != kIoFileExists) return kRecCreateFailed;
  return MoveReplacement(recordFile, r);
}

void DropReplacement(const Replacement& r) {
  for (const std::string* name : {&r.records, &r.space, &r.index}) IsamDeleteFile(name->c_str());
}

// Writes a new file from front to back in long transfers. The bytes between two writes that
// nobody wrote are zero in a new file, and are written as zeros.
struct GatheringWriter {
  static constexpr DWORD kTransferBytes = 0xF000;

  explicit GatheringWriter(SHORT slot) : slot(slot) {}

  SHORT slot;
  std::vector<BYTE> pending;
  DWORD start = 0;

  SHORT Write(DWORD position, const BYTE* bytes, DWORD count) {
    DWORD end = start + static_cast<DWORD>(pending.size());
    if (pending.empty() || position < end || position - end > kBlockHeaderBytes) {
      if (Flush()) return -1;
      start = position;
      end = position;
    }
    pending.resize(pending.size() + (position - end), 0);
    pending.insert(pending.end(), bytes, bytes + count);
    return pending.size() >= kTransferBytes ? Flush() : 0;
  }

  SHORT Flush() {
    for (DWORD done = 0; done < pending.size();) {
      WORD chunk = static_cast<WORD>(std::min<DWORD>(kTransferBytes, static_cast<DWORD>(pending.size()) - done));
      if (IsamWriteFile(slot, start + done, pending.data() + done, chunk)) return -1;
      done += chunk;
    }
    start += static_cast<DWORD>(pending.size());
    pending.clear();
    return 0;
  }
};

// Copies the kept blocks of a record file, one after another, into a new file.
struct Packer {
  Packer(SHORT from, SHORT to, const RecordFileHead& head) : head(head), sourceSlot(from), target(to) {}

  // Every block lies within the used part of the file.
  SHORT Read(DWORD position, void* out, WORD count) {
    return source.Read(sourceSlot, DWORD(head.lastUsedByte) + 1, position, out, count);
  }

  RecordFileHead head;
  SHORT sourceSlot;
  WindowedReader source;
  GatheringWriter target;
  BYTE buffer[kCopyBytes];

  SHORT ReadHeader(DWORD position, BlockHeader& block) {
    if (Read(position - kBlockHeaderBytes + kBlockTagOffset, &block.tag, kBlockHeaderBytes - kBlockTagOffset))
      return kRecBlockReadFailed;
    WORD tag = block.tag;
    DWORD last = head.lastUsedByte;
    if ((tag != kLiveBlockTag && tag != kFreeBlockTag) || DWORD(block.capacity) < 1 ||
        DWORD(block.capacity) > last - position + 1 || DWORD(block.length) > DWORD(block.capacity))
      return kRecBadTag;
    return 0;
  }

  // `end` receives the position after the last block written.
  SHORT Pack(DWORD* end, DWORD* moved, DWORD* longest) {
    DWORD from = kFirstRecordPosition, to = kFirstRecordPosition;
    while (from != 0 && from <= head.lastUsedByte) {
      BlockHeader block;
      if (SHORT code = ReadHeader(from, block)) return code;
      DWORD length = block.length;
      DWORD next = from + DWORD(block.capacity) + kBlockHeaderBytes;
      if (Kept(block)) {
        BlockHeader packed{};
        packed.tag = kLiveBlockTag;
        packed.link = to;
        packed.capacity = length;
        packed.length = length;
        if (target.Write(to - kBlockHeaderBytes + kBlockTagOffset, &packed.tag.bytes[0],
                         kBlockHeaderBytes - kBlockTagOffset))
          return kRecBlockWriteFailed;
        for (DWORD done = 0; done < length;) {
          WORD chunk = static_cast<WORD>(std::min<DWORD>(kCopyBytes, length - done));
          if (Read(from + done, buffer, chunk)) return kRecDataReadFailed;
          if (target.Write(to + done, buffer, chunk)) return kRecDataWriteFailed;
          done += chunk;
        }
        *longest = std::max(*longest, length);
        to += length + kBlockHeaderBytes;
        ++*moved;
      }
      from = next > from ? next : 0;
    }
    if (target.Flush()) return kRecDataWriteFailed;
    *end = to;
    return 0;
  }
};

// Packs into a new file beside the record file, which replaces it only once complete.
SHORT PackIntoNewFile(const char* recordFile, SHORT source, RecordFileHead& head) {
  const std::string packed = WithExtension(recordFile, kCompactionExtensions[0]);
  IsamDeleteFile(packed.c_str());
  SHORT target;
  if (IsamCreateFile(packed.c_str()) || IsamOpenFile(packed.c_str(), kExclusiveWrite, &target)) return kRecCreateFailed;
  auto packer = std::make_unique<Packer>(source, target, head);
  DWORD end = 0, moved = 0;
  DWORD longest = DWORD(head.recordLength);
  SHORT failure = packer->Pack(&end, &moved, &longest);
  if (!failure) {
    RecordFileStart start;
    std::memset(&start, 0, sizeof start);
    start.head = head;
    // The packed file ends 16 bytes after its last block.
    start.head.lastUsedByte = end - kBlockHeaderBytes - 1;
    start.head.lastAllocatedByte = end;
    start.head.freeHead = 0;
    start.head.blocksAppended = moved;
    start.head.liveRecords = moved;
    start.head.changeCounter = 0;
    start.head.longestRecord = longest;
    if (IsamWriteFile(target, 0, &start, sizeof start)) failure = kRecHeadWriteFailed;
    else if (IsamTruncateFile(target, end)) failure = kRecExtendFailed;
  }
  IsamCloseHandle(target);
  if (failure) IsamDeleteFile(packed.c_str());
  return failure;
}

}  // namespace

SHORT FinishCompaction(const char* recordFile) {
  Replacement r = ReplacementOf(recordFile);
  if (!Exists(r.mark)) return 0;
  if (SHORT code = MoveReplacement(recordFile, r)) return IsamFail(code);
  return 0;
}

namespace {

// Packs the record file into ".~re"; `packed` tells whether there was anything to pack and
// `variable` whether its records have variable length. Touches only files and their handles,
// no index file. 0 or the record-file code.
SHORT PackRecords(const char* recordFile, bool* packed, bool* variable) {
  *packed = false;
  *variable = false;
  SHORT handle;
  if (IsamOpenFile(recordFile, kExclusiveWrite, &handle)) {
    SHORT io = IsamResult();
    return io == kIoFileNotFound || io == kIoPathNotFound ? kRecMissing
           : io == kIoAccessRefused                       ? kRecAccessRefused
                                                          : kRecOpenFailed;
  }
  RecordFileHead head;
  SHORT failure = 0;
  if (IsamReadFile(handle, kRecordHeadOffset, &head, sizeof head)) failure = kRecHeadReadFailed;
  else if (WORD(head.signature) != kRecordFileSignature) failure = kRecBadSignature;
  bool packing = !failure && DWORD(head.blocksAppended) != 0;
  if (packing) failure = PackIntoNewFile(recordFile, handle, head);
  IsamCloseHandle(handle);
  *packed = packing && !failure;
  *variable = !failure && WORD(head.variableLength) != 0;
  return failure;
}

// Makes the empty ".~vi" that goes with packed variable-length records. 0 or the code.
SHORT AddEmptySpaceFile(const char* recordFile, bool packed, bool variable) {
  return packed && variable ? CreateEmptySpaceFile(WithExtension(recordFile, kCompactionExtensions[1])) : 0;
}

// PackRecords and then AddEmptySpaceFile.
SHORT BuildPackedRecords(const char* recordFile, bool* packed) {
  bool variable = false;
  SHORT failure = PackRecords(recordFile, packed, &variable);
  if (!failure) failure = AddEmptySpaceFile(recordFile, *packed, variable);
  if (failure) *packed = false;
  return failure;
}

}  // namespace

SHORT RecFileCompact(const char* recordFile) {
  if (FinishCompaction(recordFile)) return -1;
  Replacement r = ReplacementOf(recordFile);
  r.index.clear();
  bool packed = false;
  SHORT failure = BuildPackedRecords(recordFile, &packed);
  if (!failure && packed) failure = CommitReplacement(recordFile, r);
  if (failure) {
    // Cut short after its mark, the replacement is completed by the next open.
    if (!Exists(r.mark)) DropReplacement(r);
    return IsamFail(failure);
  }
  return 0;
}

namespace {

// The key bytes of a run of records read in file order, with the positions the records will
// have once packed. A run holds as many records as fit in a few megabytes.
struct BuildBatch {
  static constexpr DWORD kBatchBytes = 8u << 20;

  // `records`, the live records the file's head counts, sizes the run's memory at once rather
  // than as it fills; only a hint.
  BuildBatch(DWORD keyBytes, DWORD records)
      : stride(std::max<DWORD>(keyBytes, 1)), capacity(std::max<DWORD>(kBatchBytes / stride, 1)) {
    size_t expected = std::min(capacity, records);
    bytes.reserve(expected * stride);
    lengths.reserve(expected);
    positions.reserve(expected);
  }

  DWORD stride;
  DWORD capacity;
  int next = 0;
  std::vector<BYTE> bytes;
  std::vector<DWORD> lengths;
  std::vector<LONG> positions;

  DWORD Count() const { return static_cast<DWORD>(lengths.size()); }

  // Reads the next run; false once the record file has no more. `failure` receives the
  // record-file code of a failed read. `destination` is where the next record will be packed.
  bool Read(SHORT recordFile, DWORD& destination, SHORT* failure) {
    lengths.clear();
    positions.clear();
    LONG position;
    DWORD blockCapacity, length;
    while (Count() < capacity) {
      if (RecFileNext(recordFile, next, &position, &blockCapacity, &length)) {
        if (RecFileResult() != kRecNoRecord) *failure = RecFileResult();
        return false;
      }
      next = 1;
      if (length == 0) continue;
      DWORD kept = std::min(length, stride);
      bytes.resize(size_t(stride) * (Count() + 1));
      if (RecFileRead(recordFile, position, bytes.data() + size_t(stride) * Count(), kept)) {
        *failure = RecFileResult();
        return false;
      }
      lengths.push_back(kept);
      positions.push_back(static_cast<LONG>(destination));
      destination += length + kBlockHeaderBytes;
    }
    return true;
  }
};

// One tree of the new index: its entries gathered run by run, then built at once in an
// in-memory file of its own and moved into the new index, so that the trees can be built side
// by side on threads of their own.
struct TreeBuild {
  TreeBuild(size_t key, bool duplicates) : key(key), entries(duplicates) {}
  size_t key;  // the key-definition slot
  IsamTreeBuilder entries;
  SHORT slot = -1;
  SHORT failure = 0;  // the engine's code of the first failure
};

// Opens the in-memory file of every key-definition slot in use, in slot order. 0 or the
// engine's code.
SHORT BeginTrees(const std::vector<KeyDefinition>& keys, std::deque<TreeBuild>& builds) {
  for (size_t k = 0; k < keys.size(); ++k) {
    if (keys[k].indexNumber == kFreeKeySlot) continue;
    builds.emplace_back(k, keys[k].duplicates != 0);
    TreeBuild& build = builds.back();
    if (IsamIndexOpenInMemory(&build.slot) || IsamSetFileOption(build.slot, static_cast<SHORT>(keys[k].indexNumber), 1))
      return IsamIndexResult();
  }
  return 0;
}

// Gathers the entries of a run's keys for one tree and, after the last run, builds the tree.
// 0 or the engine's error code: the first that inserting the keys record by record would
// meet, -110 before any other as an equal entry always comes before the failing one here.
// Touches nothing but the tree's own entries and in-memory file.
SHORT GrowTree(TreeBuild& build, const KeyDefinition& key, const BuildBatch& batch, bool last) {
  build.entries.Expect(batch.Count());
  for (DWORD r = 0; r < batch.Count(); ++r) {
    const BYTE* record = batch.bytes.data() + size_t(batch.stride) * r;
    for (int e = 0; e < KeyElements(key); ++e) {
      BYTE value[kKeyValueBytes];
      int n = IsamBuildKey(record, batch.lengths[r], key, e, true, value);
      if (n && build.entries.Add(value, n, batch.positions[r])) {
        SHORT code = IsamIndexResult();
        return build.entries.Sort() ? kIdxDuplicate : code;
      }
    }
  }
  if (last && build.entries.Build(build.slot)) return IsamIndexResult();
  return 0;
}

// Threads that grow trees besides the caller's: the trees are independent, and a record type
// has up to a dozen, six or so of them large. One for each tree, so that the slowest tree
// alone sets the time, as the caller packs the records meanwhile; with the caller, never more
// threads than processors, and only for the short time the trees grow.
constexpr unsigned kTreeHelpers = 12;

// Grows every tree by a run (GrowTree), the trees shared out among the caller and up to
// kTreeHelpers threads; all have finished when it returns. 0, or the code of the first tree
// in slot order that failed (the others may stop early then). A thread that cannot be started
// leaves its share to the others. With `besides`, the caller runs it first, while the helpers
// grow the trees, and then helps them: it must touch no index file.
template <typename Besides>
SHORT GrowTrees(const std::vector<KeyDefinition>& keys, std::deque<TreeBuild>& builds, const BuildBatch& batch,
                bool last, Besides besides) {
  bool entries = batch.Count() > 0;
  for (const TreeBuild& build : builds) entries = entries || (last && build.entries.Count() > 0);
  if (!entries && !last) {
    besides();
    return 0;
  }
  std::atomic<size_t> next{0};
  std::atomic<bool> failed{false};
  auto grow = [&] {
    for (size_t t; !failed && (t = next++) < builds.size();) {
      builds[t].failure = GrowTree(builds[t], keys[builds[t].key], batch, last);
      if (builds[t].failure) failed = true;
    }
  };
  std::vector<std::thread> helpers;
  unsigned processors = std::thread::hardware_concurrency();
  // Trees without entries are made at once, by the caller alone.
  unsigned wanted = !entries ? 0 : std::min<unsigned>(kTreeHelpers, processors > 1 ? processors - 1 : 0);
  while (helpers.size() < builds.size() && helpers.size() < wanted) {
    try {
      helpers.emplace_back(grow);
    } catch (const std::exception&) {
      break;
    }
  }
  besides();
  grow();
  for (std::thread& helper : helpers) helper.join();
  for (const TreeBuild& build : builds)
    if (build.failure) return build.failure;
  return 0;
}

// Moves the built trees into the new index, in slot order. 0 or the engine's code.
SHORT MoveTrees(SHORT index, const std::vector<KeyDefinition>& keys, const std::deque<TreeBuild>& builds) {
  for (const TreeBuild& build : builds) {
    if (IsamSetFileOption(index, static_cast<SHORT>(keys[build.key].indexNumber), 1) || IsamMoveTree(build.slot))
      return IsamIndexResult();
  }
  return 0;
}

}  // namespace

SHORT IsamPurge(const char* baseName, const std::function<void()>& meanwhile) {
  if (std::strlen(baseName) > kMaxBaseNameLength) return IsamFail(kIsamNameTooLong);
  const std::string base = baseName;
  int parExists = 0, recExists = 0;
  IsamFileExists((base + ".par").c_str(), &parExists);
  IsamFileExists((base + ".rec").c_str(), &recExists);
  if (!parExists || !recExists) return IsamFail(kIsamMissing);
  // A compaction cut short after its new files were complete is finished first, before the
  // record file is open here: an open file cannot be replaced.
  const std::string recordFile = base + ".rec";
  if (FinishCompaction(recordFile.c_str())) return -1;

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

  const std::string fresh = base + kCompactionExtensions[2];
  IsamDeleteFile(fresh.c_str());
  // Nobody else can read the new file before it replaces the old one, so its nodes and head
  // are written once, at the end.
  std::deque<TreeBuild> builds;
  if (IsamIndexCreate(fresh.c_str()) ||
      IsamIndexOpen(fresh.c_str(), kExclusiveWrite | kIsamIndexDeferNodes | kIsamIndexDeferHead, &work.index))
    failure = IsamIndexResult();
  else
    failure = BeginTrees(work.keys, builds);
  BuildBatch batch(work.keyBytesNeeded, records);
  DWORD destination = kFirstRecordPosition;
  bool recordsOpen = true, packed = false, variable = false;
  SHORT packFailure = 0;
  for (bool more = true; !failure && more;) {
    more = batch.Read(work.recordFile, destination, &failure);
    if (failure) break;
    if (!more) {
      // Every record has been read: the records are packed beside the old ones while the
      // trees are built.
      RecFileClose(work.recordFile);
      recordsOpen = false;
    }
    failure = GrowTrees(work.keys, builds, batch, !more, [&] {
      if (more) return;
      packFailure = PackRecords(recordFile.c_str(), &packed, &variable);
      if (meanwhile) meanwhile();
    });
  }
  if (recordsOpen) RecFileClose(work.recordFile);
  if (!failure) failure = packFailure;
  if (!failure) failure = AddEmptySpaceFile(recordFile.c_str(), packed, variable);
  if (!failure) failure = MoveTrees(work.index, work.keys, builds);
  for (const TreeBuild& build : builds)
    if (build.slot >= 0) IsamIndexClose(build.slot);
  if (work.index >= 0 && IsamIndexClose(work.index) && !failure) failure = IsamIndexResult();
  // The new record, free-space and index files replace the old ones together.
  Replacement r = ReplacementOf(recordFile.c_str());
  if (failure) {
    DropReplacement(r);
    return IsamFail(failure);
  }
  failure = CommitReplacement(recordFile.c_str(), r);
  if (failure) {
    if (!Exists(r.mark)) DropReplacement(r);
    return IsamFail(failure);
  }
  return 0;
}
