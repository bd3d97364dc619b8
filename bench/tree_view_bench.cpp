// A memo pad's folder tree filled as the memo module loads it: every memo inserted as the last
// child of its folder and made visible at once, ten memos to a folder. What comes after every
// row joins the rows as they are, so the cost should grow with the memos, not their square.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include "platform/ui/ui.h"

namespace {

HWND Frame() {
  static HWND frame = [] {
    WNDCLASSA wc{};
    wc.lpfnWndProc = DefWindowProcA;
    wc.lpszClassName = "VrnTreeBenchFrame";
    RegisterClassA(&wc);
    return CreateWindowExA(0, "VrnTreeBenchFrame", "", WS_OVERLAPPEDWINDOW, 0, 0, 300, 600, 0, 0, 0, nullptr);
  }();
  return frame;
}

HTREEITEM Insert(HWND tree, HTREEITEM parent, const char* text) {
  TVINSERTSTRUCTA insert{};
  insert.hParent = parent;
  insert.hInsertAfter = TVI_LAST;
  insert.item.mask = TVIF_TEXT;
  insert.item.pszText = const_cast<char*>(text);
  return HTREEITEM(SendMessageA(tree, TVM_INSERTITEMA, 0, LPARAM(&insert)));
}

void BM_FillTreeShowingEachMemo(benchmark::State& state) {
  const int memos = int(state.range(0));
  for (auto _ : state) {
    HWND tree = CreateWindowExA(0, WC_TREEVIEWA, "", WS_CHILD | WS_VISIBLE | WS_VSCROLL | TVS_HASLINES | TVS_HASBUTTONS,
                                0, 0, 300, 600, Frame(), HMENU(1), 0, nullptr);
    HTREEITEM root = Insert(tree, TVI_ROOT, "目次");
    HTREEITEM folder = root;
    for (int i = 0; i < memos; ++i) {
      HTREEITEM item = Insert(tree, i % 10 == 0 ? root : folder, i % 10 == 0 ? "見出し" : "打ち合わせの記録");
      if (i % 10 == 0) folder = item;
      SendMessageA(tree, TVM_ENSUREVISIBLE, 0, LPARAM(item));
    }
    DestroyWindow(tree);
  }
  state.SetComplexityN(memos);
}
BENCHMARK(BM_FillTreeShowingEachMemo)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000)->Unit(benchmark::kMillisecond)->Complexity();

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);  // no display needed
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
