// The trash can's clips of the four designs, drawn at build time, as the "AVI" resources the
// frame plays.
#include "generated/trash_can_clips.h"
#include "main/resource_ids.h"
#include "main/resources/vornaprc_tables.h"

std::vector<ResourceEntry> ClipResources() {
  std::vector<ResourceEntry> entries;
  for (const TrashCanClipBytes& clip : kTrashCanClips)
    entries.push_back(
        ResourceEntry{"AVI", MAKEINTRESOURCEA(int(IDA_TRASH) + clip.design), clip.bytes, DWORD(clip.size)});
  return entries;
}
