// Moving from one memo to the next in the memo editor: the shown memo of about 20 KB of
// formatted Japanese RTF, just edited, is stored and the next one shown, beside the data
// library's own share of it (the same two records read whole and one rewritten) in the same
// run.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/bench_data_file.h"
#include "data/core/record_type_numbers.h"
#include "data/server/record_keys.h"
#include "data/store/record_write.h"
#include "memo/editor/memo_edit_view.h"
#include "memo/records/memo_record.h"
#include "platform/afx/window_classes.h"
#include "platform/ui/message_loop.h"

namespace {

RecKey memos[2];

// About 20 KB of RTF: paragraphs of Japanese text in two faces, sizes and colours, bold runs,
// indents and tab stops, as the editor writes them.
std::string MemoRtf(int variant) {
  std::string rtf =
      "{\\rtf1\\ansi\\ansicpg932\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset128 \\'82\\'6c\\'82\\'72 \\'82\\'6f\\'83\\'53"
      "\\'83\\'56\\'83\\'62\\'83\\'4e;}{\\f1\\froman\\fcharset128 \\'82\\'6c\\'82\\'72 \\'96\\'be\\'92\\'a9;}}"
      "{\\colortbl ;\\red192\\green0\\blue0;\\red0\\green0\\blue160;}\r\n\\viewkind4\\uc1";
  for (int i = 0; rtf.size() < 20000; ++i) {
    rtf += "\\pard\\fi-284\\li568\\tx1440\\tx2880\\plain\\f" + std::to_string(i % 2) + "\\fs" +
           std::to_string(20 + 4 * (i % 3));
    if (i % 4 == 0) rtf += "\\b\\cf1";
    if (i % 5 == 0) rtf += "\\cf2";
    rtf += " \\'89\\'ef\\'8b\\'63\\'98\\'5e " + std::to_string(variant) + "-" + std::to_string(i) +
           "\\tab \\'8d\\'a1\\'93\\'fa\\'82\\'cc\\'97\\'5c\\'92\\'e8\\'82\\'f0\\'8a\\'6d\\'94\\'46\\'82\\'b5\\'82\\'dc"
           "\\'82\\'b5\\'82\\'bd\\'81\\'42\\plain\\f0\\fs20  \\'92\\'53\\'93\\'96\\'82\\'cd\\'8e\\'52\\'93\\'63\\'82\\'b3"
           "\\'82\\'f1\\'82\\'c5\\'82\\'b7\\'81\\'42\\par\r\n";
  }
  return rtf + "}";
}

void BuildFile(const std::string& path) {
  StartNewDataFile();
  for (int i = 0; i < 2; ++i) {
    MemoRecord memo = MemoRecord::New();
    CheckStep(MakeNewRecKey(kMemoType, &memos[i], 1, nullptr, nullptr) != FALSE, "key");
    memo.SetLink(0, memos[i]);
    memo.chain().division = 1;
    memo.chain().flag = kMemoLevelMemo;
    memo.SetText(MemoRtf(i));
    std::vector<BYTE> bytes = memo.bytes();
    CheckStep(WriteDBRecord(kMemoType, bytes.data(), DWORD(bytes.size())) == kRecordDone, "memo");
  }
  SaveAndReopen(path);
}

void Pump() {
  MSG message;
  while (PeekMessageA(&message, 0, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}

void BM_SwitchEditedMemo(benchmark::State& state) {
  CWnd host;
  CheckStep(host.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, 0, 0, 600, 400, 0, 0) != FALSE,
            "host");
  auto* editor = new CMemoEditView;
  CheckStep(editor->Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 400), &host, 1002) != FALSE, "editor");
  editor->SetDialogMode(TRUE);  // editable without a parent that answers the edit query
  CheckStep(editor->LoadFromRecord(memos[0]) != FALSE, "first memo");
  int shown = 0;
  for (auto _ : state) {
    editor->GetRichEditCtrl().SetSel(0, 0);
    editor->GetRichEditCtrl().ReplaceSel("追記", TRUE);
    CheckStep(editor->SaveToRecord() == kRecordDone, "save");
    shown = 1 - shown;
    CheckStep(editor->LoadFromRecord(memos[shown]) != FALSE, "next memo");
    Pump();
  }
  state.counters["rtf_bytes"] = double(MemoRecord::Read(memos[shown]).Text().size());
  host.DestroyWindow();
}

void BM_RecordsAlone(benchmark::State& state) {
  int shown = 0;
  for (auto _ : state) {
    MemoRecord stored = MemoRecord::Read(memos[shown]);
    CheckStep(stored.Rewrite() == kRecordDone, "rewrite");
    shown = 1 - shown;
    benchmark::DoNotOptimize(MemoRecord::Read(memos[shown]));
  }
}

BENCHMARK(BM_SwitchEditedMemo)->Unit(benchmark::kMillisecond)->Repetitions(7);
BENCHMARK(BM_RecordsAlone)->Unit(benchmark::kMillisecond)->Repetitions(7);

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);  // no display needed
  return RunOnDataFile(argc, argv, "memo-editor-bench", BuildFile);
}
