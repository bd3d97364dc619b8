/*
 * Remembers, for the life of the process, which stored type blocks came out of a compaction, and
 * recognises them later in a container. Writers add notes; the check compares sizes first and
 * reads and fingerprints the blocks only when a note could match. All access to the shared list
 * takes its lock, which is not held during file reading.
 */
#include "data/store/compact_types.h"

#include <mutex>
#include <vector>

#include "data/store/byte_fingerprint.h"
#include "data/store/container_io.h"
#include "data/store/container_layout.h"

namespace {

struct Note {
  int index;
  TypeBlockSizes sizes;
  uint64_t fingerprint;
};

// A few notes a type: the data file's and the exchange file's take turns.
constexpr size_t kNotesPerType = 2;

struct Notes {
  std::mutex lock;
  std::vector<Note> notes;  // oldest first
};

Notes& TheNotes() {
  static Notes notes;
  return notes;
}

bool SameSizes(const TypeBlockSizes& a, const TypeBlockSizes& b) {
  return a.par == b.par && a.idx == b.idx && a.rec == b.rec && a.vix == b.vix;
}

// The first operand is widened so that the sum is 64-bit: four dword sizes together can pass 4 GB.
ULONGLONG TotalOf(const TypeBlockSizes& sizes) {
  return ULONGLONG(sizes.par) + sizes.idx + sizes.rec + sizes.vix;
}

bool IsNoted(int index, const TypeBlockSizes& sizes, uint64_t fingerprint) {
  Notes& all = TheNotes();
  std::lock_guard guard(all.lock);
  for (const Note& note : all.notes)
    if (note.index == index && note.fingerprint == fingerprint && SameSizes(note.sizes, sizes)) return true;
  return false;
}

bool MayBeNoted(int index, const TypeBlockSizes& sizes) {
  Notes& all = TheNotes();
  std::lock_guard guard(all.lock);
  for (const Note& note : all.notes)
    if (note.index == index && SameSizes(note.sizes, sizes)) return true;
  return false;
}

}  // namespace

// Noting the same blocks again moves their note to the newest place. With A and B held, noting A
// leaves B, A; noting a new C instead drops A, the oldest, and leaves B, C.
void NoteCompactType(int index, const TypeBlockSizes& sizes, uint64_t fingerprint) {
  Notes& all = TheNotes();
  std::lock_guard guard(all.lock);
  size_t held = 0;
  for (auto at = all.notes.begin(); at != all.notes.end();) {
    if (at->index != index) {
      ++at;
      continue;
    }
    if (at->fingerprint == fingerprint && SameSizes(at->sizes, sizes)) {
      at = all.notes.erase(at);
      continue;
    }
    ++held;
    ++at;
  }
  if (held >= kNotesPerType) {
    for (auto at = all.notes.begin(); at != all.notes.end(); ++at)
      if (at->index == index) {
        all.notes.erase(at);
        break;
      }
  }
  all.notes.push_back({index, sizes, fingerprint});
}

bool StoredTypeIsCompact(HANDLE file, const DataFileHeader& header, int index) {
  // The range test must come first, since the emptiness test indexes the header's size table.
  if (index < 0 || index >= kStoredTypeCount || IsTypeEmpty(header, index)) return false;
  const TypeBlockSizes& sizes = header.typeSizes[index];
  // Most changes move a size: those are told without reading a byte.
  if (!MayBeNoted(index, sizes)) return false;
  ULONGLONG fileSize = 0;
  ContainerLayout layout;
  // Passing this check means the four blocks lie inside the file, so the read below stays within
  // it.
  if (!GetFileSize64(file, &fileSize) || CheckContainerHeader(header, fileSize, &layout) != 0) return false;
  ULONGLONG left = TotalOf(sizes);
  if (!SeekFileTo(file, layout.typeOffset[index])) return false;
  // The first piece is the largest, so this buffer fits every later one. It is never empty, as
  // empty types were turned away above.
  std::vector<unsigned char> buffer(CopyChunkSize(left));
  ByteFingerprint fingerprint;
  while (left > 0) {
    DWORD piece = CopyChunkSize(left);
    if (!ReadAll(file, buffer.data(), piece)) return false;
    fingerprint.Add(buffer.data(), piece);
    left -= piece;
  }
  // The list is searched again under the lock, since it may have changed during the read.
  return IsNoted(index, sizes, fingerprint.Value());
}

void ForgetCompactTypes() {
  Notes& all = TheNotes();
  std::lock_guard guard(all.lock);
  all.notes.clear();
}
