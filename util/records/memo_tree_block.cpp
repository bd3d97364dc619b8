#include "util/records/memo_tree_block.h"

#include <cstring>

bool ReadMemoTreeBlock(const BYTE* block, size_t size, std::vector<MemoTreeEntry>* entries) {
  if (block == nullptr || size < sizeof(MemoTreeHead)) return false;
  MemoTreeHead head;
  std::memcpy(&head, block, sizeof head);
  if (head.count < 1 || head.count > kMostMemoTreeEntries) return false;
  size_t count = static_cast<size_t>(head.count);
  if ((size - sizeof head) / sizeof(MemoTreeEntry) < count) return false;
  entries->resize(count);
  std::memcpy(entries->data(), block + sizeof head, count * sizeof(MemoTreeEntry));
  return true;
}

std::vector<BYTE> MakeMemoTreeBlock(const std::vector<MemoTreeEntry>& entries) {
  std::vector<BYTE> block(sizeof(MemoTreeHead) + entries.size() * sizeof(MemoTreeEntry));
  MemoTreeHead head{};
  head.count = static_cast<int32_t>(entries.size());
  std::memcpy(block.data(), &head, sizeof head);
  if (!entries.empty()) std::memcpy(block.data() + sizeof head, entries.data(), entries.size() * sizeof(MemoTreeEntry));
  return block;
}
