// The address view's own controls on a data file of known addresses: the sub-index pop-up of a
// pressed index tab and its jump, stepping between index tabs, the split bar between the table
// and the detail area, the column captions and the table's context menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "address/data/address_book.h"
#include "address/data/display_items.h"
#include "address/data/display_list.h"
#include "address/frame/address_commands.h"
#include "address/frame/main_wnd.h"
#include "address/module/adrs_app.h"
#include "address/table/adrs_list_pane.h"
#include "address/table/list_columns.h"
#include "address/tests/module/address_screen_fixture.h"
#include "address/view/address_image_frame.h"
#include "address/view/caption_bar.h"
#include "address/view/index_cells.h"
#include "address/view/view_buttons.h"
#include "platform/base/global_memory.h"
#include "platform/base/locked_block.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/address_test_support.h"
#include "testsupport/qt_input.h"
#include "testsupport/qt_menu_input.h"
#include "testsupport/scripted_responder.h"
#include "testsupport/stored_addresses.h"
#include "util/module_messages.h"

namespace {

std::vector<std::string> Texts(const std::vector<ShownMenuItem>& shown, bool enabledOnly = false) {
  std::vector<std::string> texts;
  for (const ShownMenuItem& item : shown)
    if (!item.separator && (!enabledOnly || item.enabled)) texts.push_back(item.text);
  return texts;
}

TEST(AddressIndexCells, AReadingFallsInTheCellOfItsFirstCharacter) {
  struct Case {
    const char* reading;
    uint16_t kana;
    uint16_t letter;
  } cases[] = {
      {"ｶﾄｳ", 5, kNoCell},        {"がっこう", 5, kNoCell},  {"ｳﾞｨﾗ", 2, kNoCell},  {"やまだ", 35, kNoCell},
      {"ﾕｳｷ", 37, kNoCell},       {"ヨシダ", 39, kNoCell},   {"んぼ", 49, kNoCell},   {"ﾜﾀﾞ", 45, kNoCell},
      {"brown", kNoCell, 1},      {"Zeta", kNoCell, 25},     {"ａｂｃ", kNoCell, 0},  {"123", kNoCell, kNoCell},
      {"", kNoCell, kNoCell},     {"漢字", kNoCell, kNoCell},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(KanaCellOf(c.reading, std::strlen(c.reading) + 1), c.kana) << c.reading;
    EXPECT_EQ(LetterCellOf(c.reading, std::strlen(c.reading) + 1), c.letter) << c.reading;
  }
}

class AddressViewTest : public AddressScreenTest {
 protected:
  CAdrsView* View() const { return AdrsApp().Frame()->View(); }
  HWND Tab(int position) const { return GetDlgItem(host_->View(), int(kIndexTabCommands[position])); }
  // The record name of the table's current row.
  std::string CurrentName() const {
    int number = View()->Table()->CurrentRecord();
    if (number <= 0) return {};
    const std::vector<AddressRecord> records = CopyOfBlock<AddressRecord>(GetRecordsHandle(), GetRecordCount());
    std::string name = records[number - 1].name;
    return name;
  }
};

TEST_F(AddressViewTest, TheYaTabsPopUpOffersItsThreeKanaAndJumpsToTheFirstOfOne) {
  for (auto [name, reading] : {std::pair{"吉田", "ﾖｼﾀﾞ"}, std::pair{"横山", "ヨコヤマ"}, std::pair{"八木", "やぎ"}}) {
    AddressRecord record = Address(kPersonDivision, name, reading);
    StoreAddress(&record);
  }
  Open(800, 560);
  host_->Command(kIndexTabCommands[7]);
  host_->Pump();
  ASSERT_EQ(RowNames().size(), 5u);
  // Only a pressed tab has the pop-up, on the right button.
  std::vector<ShownMenuItem> shown;
  PickInNextPopupMenu(2, MenuPick::Click, &shown);
  SendMessageA(Tab(7), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(3, 3));
  host_->Pump();
  EXPECT_EQ(Texts(shown), (std::vector<std::string>{"や", "ゆ", "よ"}));
  EXPECT_EQ(Texts(shown, true), (std::vector<std::string>{"や", "よ"}));
  // よ: the first of 横山 and 吉田 in reading order.
  EXPECT_EQ(CurrentName(), "横山");
  // The tab "全" offers the rows, greyed where no entry lies.
  host_->Command(kAllTabCommand);
  host_->Pump();
  shown.clear();
  PickInNextPopupMenu(0, MenuPick::Close, &shown);
  SendMessageA(Tab(12), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(3, 3));
  host_->Pump();
  EXPECT_EQ(Texts(shown, true), (std::vector<std::string>{"あ", "さ", "や", "ab"}));
  // The right button of the mouse on the pressed tab, as the window system delivers it.
  shown.clear();
  PickInNextPopupMenu(0, MenuPick::Close, &shown);
  ClickAsUser(Tab(12), 5, 5, MouseButton::Right);
  host_->Pump();
  EXPECT_EQ(Texts(shown).size(), 11u);
  // A tab that is not pressed asks for no pop-up.
  SendMessageA(Tab(0), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(3, 3));
  MSG asked;
  EXPECT_FALSE(PeekMessageA(&asked, host_->View(), WM_SUBINDEX_MENU, WM_SUBINDEX_MENU, PM_NOREMOVE));
}

TEST_F(AddressViewTest, StepsBetweenTabsSkipDisabledOnesAndBeepAtTheEnds) {
  Open(800, 560);
  RenderWindow(host_->host());
  ScriptedResponder beeps;
  // The arrows of the view send these.
  auto step = [&](UINT command) {
    SendMessageA(host_->View(), WM_COMMAND, command, 0);
    host_->Pump();
  };
  // From "全" nothing lies further on.
  step(kNextTabCommand);
  EXPECT_EQ(beeps.beeps().size(), 1u);
  // Back from "全": "他" holds nothing, "ab" holds Smith.
  step(kPreviousTabCommand);
  EXPECT_EQ(View()->CurrentIndexTab(), kIndexTabCommands[10]);
  // Back over the empty rows: や, then さ and あ.
  step(kPreviousTabCommand);
  EXPECT_EQ(View()->CurrentIndexTab(), kIndexTabCommands[7]);
  step(kPreviousTabCommand);
  EXPECT_EQ(View()->CurrentIndexTab(), kIndexTabCommands[2]);
  step(kPreviousTabCommand);
  EXPECT_EQ(View()->CurrentIndexTab(), kIndexTabCommands[0]);
  size_t before = beeps.beeps().size();
  step(kPreviousTabCommand);
  EXPECT_EQ(beeps.beeps().size(), before + 1);
}

TEST_F(AddressViewTest, TheHostsRowAndFormatCommandsReachTheView) {
  Open(800, 560);
  auto command = [&](UINT id) {
    host_->Command(id);
    host_->Pump();
  };
  command(kLastRowCommand);
  EXPECT_EQ(CurrentName(), "山田太郎");
  command(kPreviousRowCommand);
  command(kPreviousRowCommand);
  EXPECT_EQ(CurrentName(), "佐藤一郎");
  command(kFirstRowCommand);
  EXPECT_EQ(CurrentName(), "Smith");
  command(kNextRowCommand);
  EXPECT_EQ(CurrentName(), "青木花子");
  // The formats: the picture beside the detail list, then alone, then the card in its place.
  struct Step {
    UINT command;
    int detail, picture, card;
  } steps[] = {
      {kPictureCommand, 1, 1, 0}, {kDetailListCommand, 0, 1, 0}, {kCardCommand, 0, 0, 1},
      {kCardCommand, 1, 0, 0},    {kDetailListCommand, 0, 1, 0}, {kPictureCommand, 1, 0, 0},
  };
  for (const Step& step : steps) {
    command(step.command);
    EXPECT_EQ(Prefs().addressEntry[0], step.detail) << step.command;
    EXPECT_EQ(Prefs().addressEntry[1], step.picture) << step.command;
    EXPECT_EQ(Prefs().word2806, step.card) << step.command;
  }
  // Without a printer the label is not offered.
  command(kLabelCommand);
  EXPECT_EQ(Prefs().word2806, 0);
}

TEST_F(AddressViewTest, TheSplitBarMovesTheTablesShareWithinItsLimits) {
  Prefs().addressPanes[0] = 50;
  Open(800, 560);
  CSplitBar* bar = View()->VerticalSplit();
  ASSERT_TRUE(IsWindowVisible(bar->m_hWnd));
  // A drag that ends where it began posts nothing.
  SendMessageA(bar->m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 100));
  SendMessageA(bar->m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(1, 100));
  host_->Pump();
  EXPECT_EQ(Prefs().addressPanes[0], 50);
  // 80 pixels right of 400: 60 percent.
  SendMessageA(bar->m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 100));
  SendMessageA(bar->m_hWnd, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(81, 100));
  SendMessageA(bar->m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(81, 100));
  host_->Pump();
  EXPECT_EQ(Prefs().addressPanes[0], 60);
  EXPECT_EQ(View()->Layout().splitX, 480);
  // Far left of the least table width: that width's share.
  int least = View()->Layout().minimumTableWidth;
  SendMessageA(bar->m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(1, 100));
  SendMessageA(bar->m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(-2000 & 0xFFFF, 100));
  host_->Pump();
  EXPECT_EQ(Prefs().addressPanes[0], least * 100 / 800);
  SnapshotWindow(host_->host(), "address_split_bar_moved");
}

TEST_F(AddressViewTest, EveryColumnHasACaptionNamedAfterItsItem) {
  Open(800, 560);
  std::vector<ListColumn> columns = CurrentListColumns();
  ASSERT_EQ(View()->ColumnCaptionCount(), columns.size());
  for (size_t i = 0; i < columns.size(); ++i) {
    char name[64] = {};
    GetItemName(columns[i].item, name, sizeof name);
    EXPECT_EQ(std::string(View()->ColumnCaption(i)->Caption()), name) << i;
  }
  // The first caption lies over the first column, right of the mark column.
  RECT caption;
  GetWindowRect(View()->ColumnCaption(0)->m_hWnd, &caption);
  RECT table;
  GetWindowRect(host_->Table(), &table);
  EXPECT_EQ(caption.left, table.left + View()->Table()->MarkWidth());
  EXPECT_EQ(caption.right - caption.left, columns[0].width);
}

TEST_F(AddressViewTest, TheTablesContextMenuFollowsTheSelection) {
  Open(800, 560);
  std::vector<ShownMenuItem> shown;
  PickInNextPopupMenu(0, MenuPick::Close, &shown);
  POINT p = RowPoint(2);
  SendMessageA(host_->Table(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(p.x, p.y));
  EXPECT_EQ(Texts(shown), (std::vector<std::string>{"住所録の新規入力...", "住所録の変更...", "選択ﾃﾞｰﾀのﾏｰｸを設定/解除",
                                                    "全てのﾏｰｸを解除", "切り取り", "ｺﾋﾟｰ", "貼り付け", "削除",
                                                    "ｼﾞｬﾝﾌﾟ..."}));
  SetEntrySelection(3, 0, 0);
  shown.clear();
  PickInNextPopupMenu(0, MenuPick::Click, &shown);
  SendMessageA(host_->Table(), WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(p.x, p.y));
  host_->Pump();
  EXPECT_EQ(Texts(shown), (std::vector<std::string>{"住所録の新規入力...", "貼り付け", "ｼﾞｬﾝﾌﾟ..."}));
  // The choice goes to the host's frame, which passes it back to the module.
  EXPECT_NE(std::find(host_->commands.begin(), host_->commands.end(), std::pair<UINT, LPARAM>{kNewAddressCommand, 0}),
            host_->commands.end());
}

TEST_F(AddressViewTest, TheCaptionStripAsksTheHostToJump) {
  Open(800, 560);
  CCaptionBar* caption = View()->CaptionBar();
  RECT placed;
  GetWindowRect(caption->m_hWnd, &placed);
  MapWindowPoints(0, host_->View(), reinterpret_cast<POINT*>(&placed), 2);
  const RECT& wanted = View()->Layout().captionButton;
  EXPECT_EQ(placed.left, wanted.left);
  EXPECT_EQ(placed.top, wanted.top);
  EXPECT_EQ(placed.right, wanted.right);
  EXPECT_EQ(placed.bottom, wanted.bottom);
  // Fixed colours: navy ground, white text over a black shadow, whatever the scheme says.
  WindowImage image = RenderWindow(caption->m_hWnd);
  RECT all{0, 0, image.width, image.height};
  EXPECT_GT(image.Count(all, RGB(0, 0, 128)), image.width * image.height / 2);
  int light = 0;
  int dark = 0;
  for (uint32_t pixel : image.pixels) {
    int r = int(pixel >> 16 & 0xFF), g = int(pixel >> 8 & 0xFF), b = int(pixel & 0xFF);
    light += r > 200 && g > 200 && b > 200;
    dark += r < 40 && g < 40 && b < 40;
  }
  EXPECT_GT(light, 10);
  EXPECT_GT(dark, 10);
  host_->commands.clear();
  ClickAsUser(caption->m_hWnd, 3, 3);
  host_->Pump();
  EXPECT_EQ(std::count(host_->commands.begin(), host_->commands.end(), std::pair<UINT, LPARAM>{kJumpCommand, 0}), 1);
  SnapshotWindow(host_->host(), "address_caption_strip");
}

TEST_F(AddressViewTest, TheLabelChildGetsACopyOfEachCurrentRecord) {
  // A list paper: the printing library, when it is there, has no image pane for it.
  Prefs().printSelection.category = 5;
  Open(800, 560);
  CAddressImageFrame* label = View()->LabelFrame();
  // Without a pane from the printing library there is no label child and the frame stays hidden.
  RenderWindow(host_->host());
  EXPECT_EQ(label->LabelImageWindow(), HWND(0));
  EXPECT_FALSE(label->IsWindowVisible());
  // A child of our own stands in for the library's.
  static std::vector<std::string> received;
  received.clear();
  WNDCLASSA wc{};
  wc.lpszClassName = "LabelChildStandIn";
  wc.lpfnWndProc = [](HWND w, UINT m, WPARAM wp, LPARAM lp) -> LRESULT {
    if (m != WM_ADRS_IMAGE_RECORDCHANGED) return DefWindowProcA(w, m, wp, lp);
    HGLOBAL copy = HGLOBAL(wp);
    if (copy == 0) {
      received.push_back("-");
      return 0;
    }
    EXPECT_EQ(GlobalSize(copy), sizeof(AddressRecord));
    received.push_back(CopyOfBlock<AddressRecord>(copy, 1).at(0).name);
    GlobalFree(copy);
    return 0;
  };
  RegisterClassA(&wc);
  HWND child = CreateWindowExA(0, "LabelChildStandIn", "", WS_CHILD, 0, 0, 10, 10, label->m_hWnd, 0, 0, nullptr);
  label->SetLabelImageWindow(child);
  for (int row : {2, 0}) View()->Table()->SelectRowAt(row);
  host_->Pump();
  std::vector<std::string> names = RowNames();
  ASSERT_GE(names.size(), 3u);
  ASSERT_EQ(received.size(), 2u);
  EXPECT_EQ(names[2].substr(0, received[0].size()), received[0]);
  EXPECT_EQ(names[0].substr(0, received[1].size()), received[1]);
  EXPECT_EQ(label->CurrentPosition() + 1, View()->Table()->CurrentRecord());
  DestroyWindow(child);
  // The palette messages are answered for the panes.
  EXPECT_EQ(host_->Send(WM_QUERYNEWPALETTE), TRUE);
  EXPECT_EQ(host_->Send(WM_PALETTECHANGED, WPARAM(host_->host())), 0);
}

}  // namespace
