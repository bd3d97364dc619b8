// The memo pad's tree opened on a data file of 10,000 memos in 500 folders: from the entries
// of the tree order (the memo pad's usual opening), beside the full load that walks the memo
// chain record by record, in the same run. An order of that many entries is longer than the
// data library's longest record, so it is not stored: the order is taken from the loaded tree
// and filled from memory, memo heads read by key as an opening from the record reads them.
// Each is measured twice: into the records' model alone, and on into the memo pad's two tree
// controls (the hidden load tree and the folder tree, every folder open) as the user gets it.
// Beside the times: the resident memory the open memos take above an empty file.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <stdlib.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_data_file.h"
#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/library_frame.h"
#include "data/store/data_file_ops.h"
#include "memo/records/memo_chain_load.h"
#include "memo/records/memo_record.h"
#include "memo/records/memo_tree_order.h"
#include "memo/tree/memo_tree_fill.h"
#include "util/memo/memo_chain.h"

namespace {

constexpr int kFolders = 500;
constexpr int kMemosPerFolder = 20;

const MemoDivisions& Divisions() {
  static const MemoDivisions divisions = {{1, "個人", true}, {2, "会社", true}};
  return divisions;
}

std::vector<MemoTreeEntry>& Order() {
  static std::vector<MemoTreeEntry> entries;
  return entries;
}

RecKey NewKey() {
  RecKey key{};
  CheckStep(MakeNewRecKey(kMemoType, &key, 1, nullptr, nullptr) != FALSE, "key");
  return key;
}

// Children of one owner, written with their chain links already right.
std::vector<RecKey> WriteChildren(const RecKey& owner, int count, bool folders, const char* title) {
  std::vector<RecKey> keys(static_cast<size_t>(count));
  for (RecKey& key : keys) key = NewKey();
  for (size_t i = 0; i < keys.size(); ++i) {
    MemoRecord memo = MemoRecord::New();
    memo.SetLink(0, keys[i]);
    memo.chain().division = 1;
    memo.chain().kind = folders ? 1 : 0;
    memo.chain().flag = folders ? kMemoLevelFolder : kMemoLevelMemo;
    memo.SetLink(offsetof(MemoChain, owner), owner);
    if (i > 0) memo.SetLink(offsetof(MemoChain, previous), keys[i - 1]);
    if (i + 1 < keys.size()) memo.SetLink(offsetof(MemoChain, next), keys[i + 1]);
    std::snprintf(memo.chain().title, sizeof memo.chain().title, "%s %zu", title, i + 1);
    memo.SetText("{\\rtf1\\ansi 打ち合わせの記録\\par}");
    std::vector<BYTE> bytes = memo.bytes();
    CheckStep(WriteDBRecord(kMemoType, bytes.data(), DWORD(bytes.size())) == kRecordDone, "memo");
  }
  return keys;
}

void LinkChildren(const RecKey& owner, const std::vector<RecKey>& children) {
  MemoRecord memo = MemoRecord::ReadHead(owner);
  CheckStep(!memo.empty(), "owner");
  memo.SetLink(offsetof(MemoChain, firstChild), children.front());
  memo.SetLink(offsetof(MemoChain, lastChild), children.back());
  CheckStep(memo.RewriteHead() == kRecordDone, "owner links");
}

// A copy of the saved file for the measuring processes: the file itself stays open here.
std::string& CopyPath() {
  static std::string path;
  return path;
}

void BuildFile(const std::string& path) {
  StartNewDataFile();
  RecKey personal{};
  uint64_t root = U_GetRootRecordKey(1, 0);
  personal.word[0] = DWORD(root);
  personal.word[1] = DWORD(root >> 32);
  std::vector<RecKey> folders = WriteChildren(personal, kFolders, true, "ﾌｫﾙﾀﾞ");
  LinkChildren(personal, folders);
  for (const RecKey& folder : folders) {
    std::vector<RecKey> memos = WriteChildren(folder, kMemosPerFolder, false, "議事録");
    // The first and last child links, written with the folder's own record.
    MemoRecord memo = MemoRecord::Read(folder);
    memo.SetLink(offsetof(MemoChain, firstChild), memos.front());
    memo.SetLink(offsetof(MemoChain, lastChild), memos.back());
    CheckStep(memo.Rewrite() == kRecordDone, "folder");
  }
  SaveAndReopen(path);
  // The library names the saved file after the path with its own extension.
  const std::filesystem::path saved(path);
  for (const auto& entry : std::filesystem::directory_iterator(saved.parent_path())) {
    if (!entry.is_regular_file() || entry.path().stem() != saved.filename()) continue;
    CopyPath() = (saved.parent_path() / ("copy" + entry.path().extension().string())).string();
    std::filesystem::copy_file(entry.path(), CopyPath(), std::filesystem::copy_options::overwrite_existing);
  }
  CheckStep(!CopyPath().empty(), "copy of the saved file");
  MemoLoadTree tree;
  CheckStep(LoadMemoData(Divisions(), false, tree), "chain load");
  CheckStep(tree.size() == size_t(3 + kFolders * (1 + kMemosPerFolder)), "every memo in the tree");
  for (const MemoLoadTree::Placed& placed : tree.PreOrder()) Order().push_back({tree.item(placed.index).key, placed.depth});
}

void BM_OpenFromTreeOrder(benchmark::State& state) {
  size_t items = 0;
  for (auto _ : state) {
    MemoLoadTree tree;
    CheckStep(FillTreeFromOrder(Order(), true, tree), "open from the order");
    items = tree.size();
  }
  state.counters["items"] = double(items);
}

void BM_FullChainLoad(benchmark::State& state) {
  size_t items = 0;
  for (auto _ : state) {
    MemoLoadTree tree;
    CheckStep(LoadMemoData(Divisions(), false, tree), "chain load");
    items = tree.size();
  }
  state.counters["items"] = double(items);
}

// The memo view's two trees, made once as the view makes them.
struct TreeControls {
  CWnd frame;
  CMemoTreeCtrl loadTree;
  CMemoTreeCtrl folderTree;
  TreeControls() {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "VrnMemoTreeBenchFrame";
    RegisterClassA(&wc);
    frame.CreateEx(0, "VrnMemoTreeBenchFrame", "", WS_POPUP | WS_VISIBLE, 0, 0, 300, 600, 0, 0);
    folderTree.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | TVS_HASLINES | TVS_HASBUTTONS, CRect(0, 0, 300, 600), &frame, 1);
    loadTree.Create(WS_CHILD, CRect(0, 0, 10, 10), &frame, 2);
    folderTree.CreateImageList();
    loadTree.CreateImageList();
  }
};

TreeControls& Controls() {
  static TreeControls* controls = new TreeControls;
  return *controls;
}

void CheckShown(const MemoLoadTree& tree) {
  MemoShowRule rule;
  rule.divisions = &Divisions();
  TreeControls& controls = Controls();
  CheckStep(CopyTreeToView(tree, &controls.loadTree, controls.folderTree, &rule), "into the tree controls");
  ExpandAllFolders(controls.folderTree);
}

void BM_OpenFromTreeOrderIntoTreeControl(benchmark::State& state) {
  Controls();
  size_t items = 0;
  for (auto _ : state) {
    MemoLoadTree tree;
    CheckStep(FillTreeFromOrder(Order(), true, tree), "open from the order");
    CheckShown(tree);
    items = Controls().folderTree.GetCount();
  }
  CheckStep(items == size_t(3 + kFolders * (1 + kMemosPerFolder)), "every memo shown");
  state.counters["items"] = double(items);
}

void BM_FullChainLoadIntoTreeControl(benchmark::State& state) {
  Controls();
  size_t items = 0;
  for (auto _ : state) {
    MemoLoadTree tree;
    CheckStep(LoadMemoData(Divisions(), false, tree), "chain load");
    CheckShown(tree);
    items = Controls().folderTree.GetCount();
  }
  state.counters["items"] = double(items);
}

// The process's resident size in kilobytes.
long ResidentKb() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return 0;
}

// What the memo pad holds with the 10,000 memos open, above the same on an empty file, measured
// in a process of its own (this program with --resident-of and a copy of the file), since a
// process keeps what it once held: the data library started on a new empty file and both trees
// made, then that file closed, the file of memos opened and loaded through its chain (the
// records' model kept, both tree controls filled, every folder open). The freed memory is
// handed back before each reading. Prints the two resident sizes in kilobytes.
int MeasureResident(const char* copy) {
  StartNewDataFile();
  TreeControls& controls = Controls();
  MemoShowRule rule;
  rule.divisions = &Divisions();
  {
    MemoLoadTree empty;
    // A file without memos may load no item at all: the trees are then emptied.
    if (!LoadMemoData(Divisions(), false, empty) ||
        !CopyTreeToView(empty, &controls.loadTree, controls.folderTree, &rule)) {
      controls.loadTree.ResetItems();
      controls.folderTree.ResetItems();
    }
    ExpandAllFolders(controls.folderTree);
  }
  malloc_trim(0);
  const long before = ResidentKb();
  CheckStep(CloseDBFile(kAllTypes, 1, 0, 0, 0) != FALSE, "close empty");
  CheckStep(OpenDBFile(kAllTypes, copy, 1, 0, 0, 100) == 1, "open");
  MemoLoadTree tree;
  CheckStep(LoadMemoData(Divisions(), false, tree), "chain load");
  CheckStep(CopyTreeToView(tree, &controls.loadTree, controls.folderTree, &rule), "into the tree controls");
  ExpandAllFolders(controls.folderTree);
  CheckStep(size_t(controls.folderTree.GetCount()) == size_t(3 + kFolders * (1 + kMemosPerFolder)), "every memo shown");
  malloc_trim(0);
  const long after = ResidentKb();
  std::printf("%ld %ld\n", before, after);
  CloseDBFile(kAllTypes, 1, 0, 0, 0);
  TerminateDBFile();
  return 0;
}

void BM_ResidentAboveEmptyFile(benchmark::State& state) {
  double above = 0;
  for (auto _ : state) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    // A folder of its own: the data library runs once per user's folders.
    const std::string root = std::string(std::getenv("VRN_TEST_ROOT")) + "/measure";
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    FILE* child = popen(("VRN_TEST_ROOT='" + root + "' '" + self + "' --resident-of '" + CopyPath() + "'").c_str(), "r");
    CheckStep(child != nullptr, "measuring process");
    long before = 0, after = 0;
    const int read = std::fscanf(child, "%ld %ld", &before, &after);
    CheckStep(pclose(child) == 0 && read == 2, "measured");
    above = double(after - before) / 1024.0;
  }
  state.counters["MiB_above_empty"] = above;
}

BENCHMARK(BM_OpenFromTreeOrder)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullChainLoad)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenFromTreeOrderIntoTreeControl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FullChainLoadIntoTreeControl)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResidentAboveEmptyFile)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);  // no display needed
  if (argc == 3 && std::strcmp(argv[1], "--resident-of") == 0) return MeasureResident(argv[2]);
  return RunOnDataFile(argc, argv, "memo-tree-bench", BuildFile);
}
