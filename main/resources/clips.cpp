// The trash can's clips of the four designs, as the "AVI" resources the frame plays.
#include <memory>

#include "main/resource_ids.h"
#include "main/resources/vornaprc_tables.h"
#include "tools/clips/trash_can_clip.h"

std::vector<ResourceEntry> ClipResources() {
  std::vector<ResourceEntry> entries;
  for (int design = 0; design < 4; ++design) {
    auto bytes = std::make_shared<std::vector<uint8_t>>(TrashCanClipAvi(design));
    entries.push_back({"AVI", MAKEINTRESOURCEA(int(IDA_TRASH) + design), bytes->data(), DWORD(bytes->size()),
                       LANG_NEUTRAL, std::shared_ptr<const void>(bytes, bytes->data())});
  }
  return entries;
}
