// The editor with its records: a memo shown and stored again keeps its text and formats after
// the file is reopened, an unchanged memo keeps its RTF bytes, a failed or refused save loses
// nothing, damaged stored RTF stays stored, head changes keep a large memo's text.
#include <gtest/gtest.h>

#include <cstring>

#include "data/core/record_type_numbers.h"
#include "data/store/large_object_format.h"
#include "data/store/record_write.h"
#include "memo/editor/memo_editor_texts.h"
#include "memo/tests/editor/editor_fixture.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/scripted_responder.h"
#include "testsupport/write_faults.h"
#include "util/records/prefs_tables.h"

namespace {

// The text is six bytes of Japanese, a paragraph end and "indented". Only the second paragraph
// carries indents, so a reader can tell its format from the first one's.
constexpr const char* kFormattedRtf =
    "{\\rtf1\\ansi\\ansicpg932{\\fonttbl{\\f0\\fswiss\\fcharset128 \\'82\\'6c\\'82\\'72 \\'82\\'6f\\'83\\'53\\'83"
    "\\'56\\'83\\'62\\'83\\'4e;}}\r\n\\pard\\plain\\f0\\fs20 \\'89\\'ef\\'8b\\'63\\'98\\'5e\\par\r\n"
    "\\pard\\li200\\fi-100\\plain\\f0\\fs20 indented}";

// The helpers work through the control's own selection, so reading a format also moves it. A test
// that checks the selection, or types at a certain place, has to set it again after calling them.
// Positions count bytes, two for each full-width character.
class MemoEditViewTest : public MemoEditorTest {
 protected:
  // The character format of the bytes from `from` to `to`.
  CHARFORMAT FormatOf(long from, long to) {
    editor_->GetRichEditCtrl().SetSel(from, to);
    CHARFORMAT format{};
    // The control tells from cbSize which version of the structure it was handed, so it has to be
    // set before the call.
    format.cbSize = sizeof format;
    // On return dwMask names the attributes that are the same over the whole selection; the other
    // fields say nothing reliable about a mixed range.
    editor_->GetRichEditCtrl().GetSelectionCharFormat(format);
    return format;
  }
  PARAFORMAT ParagraphAt(long at) {
    // An empty selection is enough here, because paragraph formats belong to the whole paragraph
    // around the caret.
    editor_->GetRichEditCtrl().SetSel(at, at);
    PARAFORMAT format{};
    format.cbSize = sizeof format;
    editor_->GetRichEditCtrl().GetParaFormat(format);
    return format;
  }
  void Select(long from, long to) { editor_->GetRichEditCtrl().SetSel(from, to); }
};

TEST_F(MemoEditViewTest, AShownMemoIsReadOnlyUnmodifiedAndKeepsItsRtfBytesWhenStoredUnchanged) {
  RecKey key = MemoWithText("会議", kFormattedRtf);
  ASSERT_TRUE(editor_->LoadFromRecord(key));
  EXPECT_EQ(Text(), "会議録\r\nindented");
  EXPECT_EQ(editor_->head().key().word[1], key.word[1]);
  EXPECT_STREQ(editor_->head().chain().title, "会議");
  EXPECT_FALSE(editor_->GetRichEditCtrl().GetModify());
  EXPECT_TRUE(editor_->GetStyle() & ES_READONLY);
  // The stored indents are the control's: the first line at li + fi, the others fi further.
  PARAFORMAT indented = ParagraphAt(10);
  // With \li200 and \fi-100 the first line starts at 200 - 100 = 100. The offset is the negated
  // first-line value, 100, which brings the following lines back to 200.
  EXPECT_EQ(indented.dxStartIndent, 100);
  EXPECT_EQ(indented.dxOffset, 100);
  // A click, the focus lost, a save: nothing was typed, nothing is written.
  Type("");
  // Starting to edit lifts the read-only style even though no text went in, so the style alone
  // says nothing about whether there is something to save.
  EXPECT_FALSE(editor_->GetStyle() & ES_READONLY);
  ::SendMessageA(editor_->m_hWnd, WM_KILLFOCUS, 0, 0);
  EXPECT_EQ(editor_->SaveToRecord(), kRecordDone);
  // The raw RTF is compared, not the shown text: a needless rewrite in the control's own RTF could
  // show the same text and still differ in its bytes.
  EXPECT_EQ(StoredText(key), kFormattedRtf);
}

TEST_F(MemoEditViewTest, FontsSizesColoursBoldIndentsAndTabsComeBackAfterTheFileIsReopened) {
  RecKey key = MemoWithText("書式", "");
  ASSERT_TRUE(editor_->LoadFromRecord(key));
  Type("明朝の見出し\r\n赤い太字\tタブ\r\n字下げした段落");
  // "明朝の見出し" 0-12, "\r\n", "赤い太字" 14-22, tab 22, "タブ" 23-27, "\r\n", last from 29.
  Select(0, 12);
  editor_->SetFontFace("ＭＳ 明朝", SHIFTJIS_CHARSET, FIXED_PITCH | FF_ROMAN);
  editor_->SetFontSize(16);
  Select(14, 22);
  editor_->SetTextColor(RGB(192, 0, 0));
  editor_->ToggleCharEffect(kMemoCommandBold);
  // Tab stops are a paragraph format, so the caret at the start of the second paragraph covers all
  // of it.
  Select(14, 14);
  PARAFORMAT tabs{};
  tabs.cbSize = sizeof tabs;
  tabs.dwMask = PFM_TABSTOPS;
  tabs.cTabCount = 2;
  tabs.rgxTabs[0] = 1440;
  tabs.rgxTabs[1] = 2880;
  editor_->SetParaFormat(tabs);
  Select(29, 29);
  PARAFORMAT indent{};
  indent.cbSize = sizeof indent;
  // Only the fields named in dwMask are applied; the others in the zeroed structure leave the
  // paragraph as it is.
  indent.dwMask = PFM_STARTINDENT | PFM_OFFSET | PFM_RIGHTINDENT | PFM_ALIGNMENT;
  indent.dxStartIndent = 568;
  // The first line starts at 568 and the following lines at 568 - 284 = 284, the opposite
  // direction from the hanging indent in kFormattedRtf.
  indent.dxOffset = -284;
  indent.dxRightIndent = 142;
  indent.wAlignment = PFA_CENTER;
  editor_->SetParaFormat(indent);
  std::string before = Text();
  ASSERT_EQ(editor_->SaveToRecord(), kRecordDone);
  EXPECT_FALSE(editor_->GetRichEditCtrl().GetModify());
  // Form byte 0 goes with stored RTF; a plain text memo has 1 here.
  EXPECT_EQ(MemoRecord::Read(key).ByteAt(kMemoFormAt), 0);

  // Going through the file makes sure the formats checked below come from stored bytes and not
  // from what the control still holds.
  SaveAndReopen();
  ASSERT_TRUE(editor_->LoadFromRecord(key));
  EXPECT_EQ(Text(), before);
  CHARFORMAT heading = FormatOf(0, 12);
  EXPECT_STREQ(heading.szFaceName, "ＭＳ 明朝");
  // Heights are in twips, 20 to the point: 16 points give 320.
  EXPECT_EQ(heading.yHeight, 320);
  EXPECT_FALSE(heading.dwEffects & CFE_BOLD);
  CHARFORMAT red = FormatOf(14, 22);
  // The mask bit shows that bold is uniform from 14 to 22. Without it the effect bit below could
  // stand for only part of the range.
  EXPECT_TRUE(red.dwMask & CFM_BOLD);
  EXPECT_TRUE(red.dwEffects & CFE_BOLD);
  EXPECT_FALSE(red.dwEffects & CFE_AUTOCOLOR);
  EXPECT_EQ(red.crTextColor, RGB(192, 0, 0));
  // The face and size were set with only 0 to 12 selected, so the red run still has the defaults.
  EXPECT_STREQ(red.szFaceName, kMemoDefaultFace);
  EXPECT_EQ(red.yHeight, kMemoDefaultHeight);
  // This word shares its paragraph with the red run, so it shows that the character formats end at
  // 22 while the tab stops hold for the whole paragraph.
  CHARFORMAT plain = FormatOf(23, 27);
  EXPECT_FALSE(plain.dwEffects & CFE_BOLD);
  EXPECT_TRUE(plain.dwEffects & CFE_AUTOCOLOR);
  PARAFORMAT tabbed = ParagraphAt(14);
  ASSERT_EQ(tabbed.cTabCount, 2);
  EXPECT_EQ(tabbed.rgxTabs[0], 1440);
  EXPECT_EQ(tabbed.rgxTabs[1], 2880);
  PARAFORMAT indented = ParagraphAt(30);
  EXPECT_EQ(indented.dxStartIndent, 568);
  EXPECT_EQ(indented.dxOffset, -284);
  EXPECT_EQ(indented.dxRightIndent, 142);
  EXPECT_EQ(indented.wAlignment, PFA_CENTER);
  // The first paragraph was given neither tabs nor indents; values here would mean that formats
  // leak between paragraphs.
  PARAFORMAT first = ParagraphAt(0);
  EXPECT_EQ(first.dxStartIndent, 0);
  EXPECT_EQ(first.cTabCount, 0);
  // Shown again and stored unchanged, the memo keeps the bytes it was stored with.
  std::string stored = StoredText(key);
  EXPECT_EQ(editor_->SaveToRecord(), kRecordDone);
  EXPECT_EQ(StoredText(key), stored);
}

TEST_F(MemoEditViewTest, AFailedSaveKeepsTheTextModifiedAndTheSelectionAndStoresItNextTime) {
  RecKey key = MemoWithText("失敗", kFormattedRtf);
  ASSERT_TRUE(editor_->LoadFromRecord(key));
  Type("追記");
  // Positions 2 to 4 hold the second character just typed. A range that is not empty shows whether
  // a failed save puts both ends back.
  Select(2, 4);
  auto before = AllMemos();
  ScriptedResponder boxes;
  int failing = 1;
  // Each round makes a later write fail: the first, then the second, and so on. If a save made two
  // writes, rounds 1 and 2 would fail and round 3 would go through.
  for (;; ++failing) {
    int result;
    bool fired;
    {
      // The inner block limits the fault to the save itself; the result and whether it fired are
      // carried out for the checks.
      FailingWrite fault({"memo4"}, failing);
      result = editor_->SaveToRecord();
      fired = fault.Fired();
    }
    // A fault that did not fire means the save needed fewer writes than the number chosen, so this
    // round is the successful one and ends the loop.
    if (!fired) {
      EXPECT_EQ(result, kRecordDone);
      break;
    }
    EXPECT_NE(result, kRecordDone) << failing;
    // The flag has to survive a failure. If it were cleared, the next round would take the memo
    // for unchanged, report success without writing, and the typed text would be lost.
    EXPECT_TRUE(editor_->GetRichEditCtrl().GetModify()) << failing;
    long from = 0, to = 0;
    editor_->GetRichEditCtrl().GetSel(from, to);
    EXPECT_EQ(from, 2) << failing;
    EXPECT_EQ(to, 4) << failing;
    // All memos are compared, not just this one, so a save that stops between two writes must
    // leave no partial change behind.
    EXPECT_EQ(AllMemos(), before) << failing;
    // Undone, the write would be half made; the text is all still in the editor.
    EXPECT_EQ(Text().substr(0, 4), "追記") << failing;
  }
  // At least one round must have failed, or the checks inside the loop never ran.
  ASSERT_GT(failing, 1);
  // The data library reports its own failure; the editor says the memo was not stored.
  ASSERT_FALSE(boxes.asked().empty());
  EXPECT_EQ(boxes.asked().back().caption, kMemoCaption);
  // rfind with position 0 matches only at the start, so whatever follows the first sentence is
  // left open.
  EXPECT_EQ(boxes.asked().back().text.rfind("ﾒﾓﾚｺｰﾄﾞを再書き込みできませんでした。", 0), 0u);
  EXPECT_FALSE(editor_->GetRichEditCtrl().GetModify());
  SaveAndReopen();
  ASSERT_TRUE(editor_->LoadFromRecord(key));
  EXPECT_EQ(Text(), "追記会議録\r\nindented");
}

TEST_F(MemoEditViewTest, ATextTooLongForARecordIsRefusedAndStaysInTheEditor) {
  RecKey key = MemoWithText("長文", "");
  ASSERT_TRUE(editor_->LoadFromRecord(key));
  // The characters alone fill the largest record, so with the RTF around them the memo is over the
  // limit.
  Type(std::string(kLargestMemoRecord, 'x'));
  ScriptedResponder boxes;
  EXPECT_EQ(editor_->SaveToRecord(), kRecordFailed);
  // Exactly one box: the refusal is the editor's own message, with no failure report from the data
  // library beside it.
  ASSERT_EQ(boxes.asked().size(), 1u);
  EXPECT_EQ(boxes.asked()[0].text, kMemoTooLongText);
  EXPECT_TRUE(editor_->GetRichEditCtrl().GetModify());
  EXPECT_EQ(StoredText(key), "");
  // Shortened, it is stored.
  editor_->GetRichEditCtrl().SetSel(0, 60000);
  editor_->GetRichEditCtrl().ReplaceSel("");
  EXPECT_EQ(editor_->SaveToRecord(), kRecordDone);
  // After 60000 characters are cut a run of 5535 must be left, which takes at least 65535 typed
  // ones. The run is searched for because the stored text has RTF around it.
  EXPECT_NE(StoredText(key).find(std::string(5535, 'x')), std::string::npos);
}

TEST_F(MemoEditViewTest, APlainTextMemoIsStoredAsRtfOnceEdited) {
  // The last argument stores the memo as plain text. Braces and the backslash are RTF's own
  // control characters, so they show whether the conversion escapes them.
  RecKey key = MemoWithText("平文", "一行目\r\n{二行目}\\", 1);
  ASSERT_TRUE(editor_->LoadFromRecord(key));
  EXPECT_EQ(Text(), "一行目\r\n{二行目}\\");
  EXPECT_EQ(editor_->SaveToRecord(), kRecordDone);
  EXPECT_EQ(MemoRecord::Read(key).ByteAt(kMemoFormAt), 1) << "unchanged: not written";
  Type("＊");
  ASSERT_EQ(editor_->SaveToRecord(), kRecordDone);
  MemoRecord stored = MemoRecord::Read(key);
  EXPECT_EQ(stored.ByteAt(kMemoFormAt), 0);
  EXPECT_EQ(stored.Text().substr(0, 5), "{\\rtf");
  // Loading again reads the new RTF back, so an escaping mistake made while saving would show in
  // the text.
  ASSERT_TRUE(editor_->LoadFromRecord(key));
  EXPECT_EQ(Text(), "＊一行目\r\n{二行目}\\");
}

TEST_F(MemoEditViewTest, DamagedStoredRtfIsShownAsAnErrorAndStaysStored) {
  // Each string breaks in its own way: a hex escape cut after one digit, 300 groups left open, a
  // number beyond 32 bits, and picture data with an odd count of hex digits.
  const std::string damaged[] = {"{\\rtf1 \\'4", "{\\rtf1 " + std::string(300, '{') + "x",
                                 "{\\rtf1 \\fs99999999999 x}", "{\\rtf1 {\\pict\\pngblip 0a0}}"};
  for (const std::string& rtf : damaged) {
    RecKey shown = MemoWithText("前", "{\\rtf1 before}");
    // A readable memo is shown first, so that any text left over from it would be caught by the
    // empty text check below.
    ASSERT_TRUE(editor_->LoadFromRecord(shown));
    RecKey key = MemoWithText("壊", rtf);
    ScriptedResponder boxes;
    // Damaged text does not make the load fail: the memo counts as opened, with a message and an
    // empty editor that must not overwrite it.
    ASSERT_TRUE(editor_->LoadFromRecord(key));
    ASSERT_EQ(boxes.asked().size(), 1u) << rtf.substr(0, 20);
    EXPECT_EQ(boxes.asked()[0].caption, kMemoCaption);
    EXPECT_EQ(boxes.asked()[0].text, kMemoDamagedText);
    EXPECT_TRUE(editor_->KeepsStoredText());
    EXPECT_EQ(Text(), "") << "nothing of the memo shown before";
    Type("上書き");
    EXPECT_TRUE(editor_->GetStyle() & ES_READONLY);
    // The save reports success although it wrote nothing, so callers that wait for kRecordDone can
    // go on.
    EXPECT_EQ(editor_->SaveToRecord(), kRecordDone);
    EXPECT_EQ(StoredText(key), rtf);
  }
}

TEST_F(MemoEditViewTest, AStoredChangeOfTheLinksSinceTheMemoWasShownIsKeptBySaving) {
  RecKey key = MemoWithText("連結", kFormattedRtf);
  RecKey later = NewMemo(1, RecKey{}, "後");
  ASSERT_TRUE(editor_->LoadFromRecord(key));
  std::string links = Links(key);
  // The chain moves on while the memo is shown: a memo follows it now.
  ASSERT_NE(links, Links(later));
  // The link changes in the record only, so the head the editor took when loading is now out of
  // date.
  Damage(key, offsetof(MemoChain, next), later);
  std::string moved = Links(key);
  Type("a");
  ASSERT_EQ(editor_->SaveToRecord(), kRecordDone);
  // The typed letter forces a real write, and that write has to carry the record's present links.
  // Writing back the head from loading time would cut the later memo out of the chain.
  EXPECT_EQ(Links(key), moved);
  ASSERT_TRUE(editor_->LoadFromRecord(key));
  EXPECT_EQ(Text(), "a会議録\r\nindented");
}

TEST_F(MemoEditViewTest, AHeadChangedByTheOwnerIsRewrittenHeadOnlyAndALargeMemoKeepsItsText) {
  std::string text = "{\\rtf1 " + std::string(kMemoStoreThreshold + 2000, 'y') + "}";
  RecKey key = MemoWithText("大きい", text);
  ASSERT_TRUE(editor_->LoadFromRecord(key));
  MemoRecord head = editor_->head();
  std::strcpy(head.chain().title, "大きい(済)");
  // The text is unmodified here, so the changed head must be reason enough for the save to write.
  editor_->SetHead(head);
  EXPECT_EQ(editor_->SaveToRecord(), kRecordDone);
  MemoRecord stored = MemoRecord::Read(key);
  EXPECT_STREQ(stored.chain().title, "大きい(済)");
  EXPECT_EQ(stored.Text(), text);
  // Once stored, the next save writes nothing.
  int32_t stamp = stored.UpdateTime();
  EXPECT_EQ(editor_->SaveToRecord(), kRecordDone);
  EXPECT_EQ(MemoRecord::Read(key).UpdateTime(), stamp);
}

TEST_F(MemoEditViewTest, AMemoThatCannotBeReadLeavesTheEditorAsItWas) {
  RecKey key = MemoWithText("残る", "{\\rtf1 still here}");
  ASSERT_TRUE(editor_->LoadFromRecord(key));
  ScriptedResponder boxes;
  RecKey missing{{0, 0x00FFFFF0}};
  EXPECT_FALSE(editor_->LoadFromRecord(missing));
  ASSERT_EQ(boxes.asked().size(), 1u);
  EXPECT_EQ(boxes.asked()[0].caption, kMemoCaption);
  EXPECT_EQ(boxes.asked()[0].text.rfind("ﾒﾓ帳ﾃﾞｰﾀの読み込みに失敗しました。", 0), 0u);
  EXPECT_EQ(Text(), "still here");
  // The head must stay with the old memo as well as the text; otherwise the next save would put
  // this text under the wrong key.
  EXPECT_EQ(editor_->head().key().word[1], key.word[1]);
}

TEST_F(MemoEditViewTest, ThePageComesFromTheSettingsAt56Point8TwipsAMillimetre) {
  DataPrefs* prefs = CurrentDataPrefs();
  ASSERT_NE(prefs, nullptr);
  prefs->memoPrint.paper.width = 210;
  // The margins run left, top, right, bottom. Fractions are cut, not rounded: 7 * 56.8 = 397.6
  // gives 397.
  prefs->memoPrint.paper.height = 297;
  prefs->memoPrint.paper.margins[0] = 15;
  prefs->memoPrint.paper.margins[1] = 20;
  prefs->memoPrint.paper.margins[2] = 7;
  prefs->memoPrint.paper.margins[3] = 1;
  editor_->ApplyPageSetup();
  EXPECT_EQ(editor_->GetPaperSize().cx, 11928);
  EXPECT_EQ(editor_->GetPaperSize().cy, 16869);  // 16869.6, cut
  EXPECT_EQ(editor_->GetMargins().left, 852);
  EXPECT_EQ(editor_->GetMargins().top, 1136);
  EXPECT_EQ(editor_->GetMargins().right, 397);  // 397.6
  EXPECT_EQ(editor_->GetMargins().bottom, 56);  // 56.8
  // Wrapping follows the settings word: 1 at the window, else at the page.
  RecKey key = MemoWithText("折返し", "");
  prefs->memoSetting = 1;
  ASSERT_TRUE(editor_->LoadFromRecord(key));
  EXPECT_EQ(editor_->m_nWordWrap, CRichEditView::WrapToWindow);
  prefs->memoSetting = 0;
  // The settings word takes effect on loading, so loading the memo that is already shown must not
  // be skipped as needless.
  ASSERT_TRUE(editor_->LoadFromRecord(key));
  EXPECT_EQ(editor_->m_nWordWrap, CRichEditView::WrapToTargetDevice);
}

TEST_F(MemoEditViewTest, FormattedJapaneseTextRenders) {
  CurrentDataPrefs()->memoSetting = 1;
  RecKey key = MemoWithText("表示", "");
  ASSERT_TRUE(editor_->LoadFromRecord(key));
  Type("週報（１２月）\r\n赤い太字の注意書き\r\n\t字下げした本文はﾊﾝｶｸｶﾅも含めて折り返されて表示されます。"
       "長い行が窓の幅で折り返されることを確かめます。\r\n中央揃え");
  Select(0, 14);
  editor_->SetFontFace("ＭＳ 明朝", SHIFTJIS_CHARSET, FIXED_PITCH | FF_ROMAN);
  editor_->SetFontSize(16);
  editor_->ToggleCharEffect(kMemoCommandBold);
  // The heading takes 14 bytes and its line end two, so the second line runs from 16 to 16 + 18 =
  // 34.
  Select(16, 34);
  editor_->SetTextColor(RGB(192, 0, 0));
  editor_->ToggleCharEffect(kMemoCommandBold);
  Select(40, 40);
  PARAFORMAT indent{};
  indent.cbSize = sizeof indent;
  indent.dwMask = PFM_STARTINDENT | PFM_OFFSET;
  indent.dxStartIndent = 568;
  indent.dxOffset = -284;
  editor_->SetParaFormat(indent);
  // Two bytes back from the end is the start of the last full-width character, so the caret is in
  // the last paragraph and does not split a character.
  Select(long(Text().size()) - 2, long(Text().size()) - 2);
  editor_->SetParaAlign(kMemoCommandCentre);
  ASSERT_EQ(editor_->SaveToRecord(), kRecordDone);
  // Loading the saved memo again makes the picture show the stored formats and not the ones just
  // set in the control.
  ASSERT_TRUE(editor_->LoadFromRecord(key));
  EXPECT_EQ(editor_->m_nWordWrap, CRichEditView::WrapToWindow);
  Pump();
  WindowImage image = SnapshotWindow(host_.m_hWnd, "memo_editor_formatted");
  EXPECT_GT(image.width, 0);
  // Wrapped at the window: nothing to scroll sideways.
  SCROLLINFO info{};
  info.cbSize = sizeof info;
  info.fMask = SIF_ALL;
  ::GetScrollInfo(editor_->m_hWnd, SB_HORZ, &info);
  // A bar has something to scroll when nMax reaches nPage: 0 to 99 with a page of 100 just fits. A
  // page of 0 means no range was set.
  EXPECT_FALSE(info.nMax >= int(info.nPage) && info.nPage > 0);
}

}  // namespace
