// What Qt draws for the layer has the program's one look: edit boxes with Win32's sunken edge
// (no rounded frame, no focus ring), pop-up menus in the menu bar's font with plain check marks,
// and Qt's own dialogs in Japanese whatever the machine's locale.
#include <gtest/gtest.h>

#include <algorithm>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFileDialog>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QStyleOption>
#include <QTreeView>
#include <sys/stat.h>

#include <cstdlib>
#include <ctime>
#include <utime.h>

#include "platform/ui/color_dialog.h"
#include "platform/ui/control_support.h"
#include "platform/ui/controls.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/file_list_texts.h"
#include "platform/ui/gdi_object.h"
#include "platform/ui/menu_bar_layout.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/tests/qt_dialog_answers.h"
#include "platform/ui/tests/test_window.h"
#include "platform/ui/ui.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/scratch_folder.h"
#include "testsupport/wait_for.h"

namespace {

class ApplicationLookTest : public testing::Test {
 protected:
  void SetUp() override { EnsureApplication(); }
  void TearDown() override { ResetTestWindows(); }
};

// Every text of a dialog's labels and buttons, and its picture in the snapshot folder.
QStringList TextsOf(QDialog* dialog, const char* picture) {
  QStringList texts;
  for (QLabel* label : dialog->findChildren<QLabel*>()) texts << label->text();
  for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) texts << button->text();
  if (const char* folder = std::getenv("VRN_SNAPSHOT_DIR")) {
    dialog->grab().save(QString::fromUtf8(folder) + QStringLiteral("/") + QString::fromUtf8(picture) + ".png", "PNG");
  }
  return texts;
}

bool AnyContains(const QStringList& texts, const char* part) {
  for (const QString& text : texts) {
    if (text.contains(QString::fromUtf8(part))) return true;
  }
  return false;
}

TEST_F(ApplicationLookTest, QtsOwnDialogsSpeakJapanese) {
  QStringList fileTexts;
  LookAtNextQtDialog([&](QDialog* dialog) { fileTexts = TextsOf(dialog, "qt_file_dialog"); });
  char file[260] = "";
  OPENFILENAMEA open{};
  open.lStructSize = sizeof open;
  open.lpstrFile = file;
  open.nMaxFile = sizeof file;
  open.hwndOwner = MakeTopLevel();
  EXPECT_FALSE(GetOpenFileNameA(&open));  // cancelled
  EXPECT_TRUE(AnyContains(fileTexts, "キャンセル")) << fileTexts.join('|').toStdString();
  EXPECT_TRUE(AnyContains(fileTexts, "ファイル名")) << fileTexts.join('|').toStdString();

  QStringList colourTexts;
  LookAtNextQtDialog([&](QDialog* dialog) { colourTexts = TextsOf(dialog, "qt_colour_dialog"); });
  COLORREF custom[16] = {};
  CHOOSECOLORA colour{};
  colour.lStructSize = sizeof colour;
  colour.hwndOwner = open.hwndOwner;
  colour.lpCustColors = custom;
  EXPECT_FALSE(ChooseColorA(&colour));
  EXPECT_TRUE(AnyContains(colourTexts, "基本カラー")) << colourTexts.join('|').toStdString();
}

// The file dialog's list shows each file's size, type and date whole, the date and time as the
// Japanese desktop writes them whatever the machine's locale, for the widest date there is
// (two-digit month and day, and hour), and a folder's type in Japanese too. The dialog opens on
// an empty folder, its type column narrower than the type names, and the user goes to the
// folder of the files.
TEST_F(ApplicationLookTest, TheFileDialogsListShowsItsColumnsWholeInJapanese) {
  ScratchFolder folder;
  const std::string empty = folder.Path("empty");
  ASSERT_EQ(mkdir(empty.c_str(), 0700), 0);
  std::tm late{};
  late.tm_year = 2026 - 1900, late.tm_mon = 11, late.tm_mday = 28, late.tm_hour = 23, late.tm_min = 59;
  late.tm_isdst = -1;
  const utimbuf times{std::mktime(&late), std::mktime(&late)};
  for (const char* name : {"予定表.VR4", "メモ.txt"}) {
    const std::string file = folder.Path(name);
    ASSERT_TRUE(WriteWholeFile(file, "data"));
    ASSERT_EQ(utime(file.c_str(), &times), 0);
  }

  QString heading;
  QStringList sizes, dates, types;
  QString folderType;
  int widths[4] = {}, wanted[4] = {};
  LookAtNextQtDialog([&](QDialog* dialog) {
    auto* files = qobject_cast<QFileDialog*>(dialog);
    auto* tree = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
    if (files == nullptr || tree == nullptr) return;
    files->setViewMode(QFileDialog::Detail);
    QCoreApplication::processEvents();
    tree->header()->resizeSection(2, 40);
    files->setDirectory(QString::fromStdString(folder.path()));
    ASSERT_TRUE(WaitFor([&] {
      QCoreApplication::processEvents();
      return tree->model()->rowCount(tree->rootIndex()) == 3;
    }));
    // The types come in from Qt's gatherer after the names.
    ASSERT_TRUE(WaitFor([&] {
      QCoreApplication::processEvents();
      for (int row = 0; row < 3; ++row)
        if (tree->model()->index(row, 2, tree->rootIndex()).data().toString().isEmpty()) return false;
      return true;
    }));
    QCoreApplication::processEvents();
    heading = tree->model()->headerData(3, Qt::Horizontal).toString();
    for (int row = 0; row < 3; ++row) {
      const QModelIndex name = tree->model()->index(row, 0, tree->rootIndex());
      if (name.data().toString() == QStringLiteral("empty")) {
        folderType = FileListText(name.siblingAtColumn(2));
        continue;
      }
      sizes << FileListText(name.siblingAtColumn(1));
      dates << FileListText(name.siblingAtColumn(3));
      types << FileListText(name.siblingAtColumn(2));
    }
    for (int column = 1; column <= 3; ++column) {
      widths[column] = tree->header()->sectionSize(column);
      wanted[column] = static_cast<QAbstractItemView*>(tree)->sizeHintForColumn(column);
    }
    TextsOf(dialog, "qt_file_dialog_columns");
  });
  char chosen[260] = "";
  OPENFILENAMEA open{};
  open.lStructSize = sizeof open;
  open.lpstrFile = chosen;
  open.nMaxFile = sizeof chosen;
  open.lpstrInitialDir = empty.c_str();
  open.hwndOwner = MakeTopLevel();
  EXPECT_FALSE(GetOpenFileNameA(&open));
  EXPECT_TRUE(heading.startsWith(QString::fromUtf8("更新日"))) << heading.toStdString();
  EXPECT_EQ(sizes.join(u'|').toStdString(), "4 バイト|4 バイト");
  EXPECT_EQ(dates.join(u'|').toStdString(), "2026/12/28 23:59|2026/12/28 23:59");
  EXPECT_TRUE(types.contains(QString::fromUtf8("平文テキストドキュメント"))) << types.join('|').toStdString();
  EXPECT_EQ(folderType.toStdString(), "フォルダー");
  for (int column = 1; column <= 3; ++column) {
    EXPECT_GT(wanted[column], 0) << "column " << column;
    EXPECT_GE(widths[column], wanted[column]) << "column " << column << " " << types.join('|').toStdString();
  }
}

// A single-line and a multi-line edit box with a border, focused or not: the two-pixel sunken
// edge of Win32 in the system colours, the window colour inside it.
TEST_F(ApplicationLookTest, EditBoxesHaveTheSunkenEdgeOfTheRestOfTheProgram) {
  HWND top = MakeTopLevel(300, 120);
  HWND single = CreateWindowExA(WS_EX_CLIENTEDGE, "Edit", "Plan", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 10, 10, 120, 22,
                                top, HMENU(1), 0, nullptr);
  HWND multi = CreateWindowExA(0, "Edit", "Meeting", WS_CHILD | WS_VISIBLE | WS_BORDER | ES_MULTILINE, 150, 10, 120, 60,
                               top, HMENU(2), 0, nullptr);
  ShowWindow(top, SW_SHOW);
  for (bool focused : {false, true}) {
    SCOPED_TRACE(focused ? "focused" : "not focused");
    SetFocus(focused ? single : top);
    WindowImage image = SnapshotWindow(top, focused ? "edit_boxes_focused" : "edit_boxes");
    for (HWND edit : {single, multi}) {
      SCOPED_TRACE(edit == single ? "single line" : "multi-line");
      RECT r;
      GetWindowRect(edit, &r);
      MapWindowPoints(0, top, reinterpret_cast<POINT*>(&r), 2);
      const int middleX = (r.left + r.right) / 2, middleY = (r.top + r.bottom) / 2;
      EXPECT_EQ(image.At(middleX, r.top), GetSysColor(COLOR_3DSHADOW));
      EXPECT_EQ(image.At(middleX, r.top + 1), GetSysColor(COLOR_3DDKSHADOW));
      EXPECT_EQ(image.At(r.left, middleY), GetSysColor(COLOR_3DSHADOW));
      EXPECT_EQ(image.At(middleX, r.bottom - 1), GetSysColor(COLOR_3DHIGHLIGHT));
      EXPECT_EQ(image.At(middleX, r.bottom - 2), GetSysColor(COLOR_3DLIGHT));
      EXPECT_EQ(image.At(r.right - 1, middleY), GetSysColor(COLOR_3DHIGHLIGHT));
      EXPECT_EQ(image.At(r.left + 2, r.top + 2), GetSysColor(COLOR_WINDOW));
      EXPECT_EQ(image.At(r.right - 3, r.bottom - 3), GetSysColor(COLOR_WINDOW));
    }
  }
}

// Pop-up menus speak in the menu bar's font and the system colours, and a check mark stands in them
// without a box.
TEST_F(ApplicationLookTest, PopupMenusTakeTheMenuBarsFontColoursAndPlainCheckMarks) {
  const QFont bar = QtFontOf(MenuFont());
  QMenu menu;
  EXPECT_EQ(menu.font().family(), bar.family());
  EXPECT_EQ(menu.font().pixelSize(), bar.pixelSize());
  // The chosen item in the system's highlight colours, as the layer's own lists show it.
  EXPECT_EQ(menu.palette().color(QPalette::Highlight), ColorOf(GetSysColor(COLOR_HIGHLIGHT)));
  EXPECT_EQ(menu.palette().color(QPalette::HighlightedText), ColorOf(GetSysColor(COLOR_HIGHLIGHTTEXT)));

  QImage image(20, 20, QImage::Format_RGB32);
  for (bool on : {false, true}) {
    SCOPED_TRACE(on ? "checked" : "unchecked");
    image.fill(Qt::white);
    QPainter painter(&image);
    QStyleOptionButton box;
    box.rect = QRect(2, 2, 16, 16);
    box.palette = menu.palette();
    box.state = QStyle::State_Enabled | (on ? QStyle::State_On : QStyle::State_Off);
    menu.style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, &painter, &menu);
    painter.end();
    int ink = 0, edge = 0;
    for (int y = 0; y < 20; ++y) {
      for (int x = 0; x < 20; ++x) {
        if (image.pixel(x, y) == qRgb(255, 255, 255)) continue;
        ++ink;
        if (x <= 2 || y <= 2 || x >= 17 || y >= 17) ++edge;
      }
    }
    EXPECT_EQ(edge, 0) << "no box round the mark";
    if (on) {
      EXPECT_GT(ink, 8);
    } else {
      EXPECT_EQ(ink, 0);
    }
  }
}

// A disabled menu item is drawn in the grey text colour, an enabled one in the menu's text
// colour: setting the program's colours must not make every state look enabled.
TEST_F(ApplicationLookTest, DisabledMenuItemsAreGrey) {
  QMenu menu;
  menu.addAction(QString::fromUtf8("有効な項目"));
  menu.addAction(QString::fromUtf8("無効な項目"))->setEnabled(false);
  menu.adjustSize();
  QImage image = menu.grab().toImage();
  if (const char* folder = std::getenv("VRN_SNAPSHOT_DIR"))
    image.save(QString::fromUtf8(folder) + QStringLiteral("/menu_disabled_item.png"), "PNG");
  // The darkest ink of each item's row.
  auto darkest = [&](QAction* action) {
    QRect row = menu.actionGeometry(action);
    int best = 255;
    for (int y = row.top(); y <= row.bottom(); ++y)
      for (int x = row.left(); x <= row.right(); ++x) best = std::min(best, qGray(image.pixel(x, y)));
    return best;
  };
  const QList<QAction*> actions = menu.actions();
  EXPECT_LT(darkest(actions[0]), 40) << "enabled text is black";
  const int grey = qGray(ColorOf(GetSysColor(COLOR_GRAYTEXT)).rgb());
  EXPECT_GE(darkest(actions[1]), grey - 8) << "disabled text is no darker than the grey text colour";
  EXPECT_LT(darkest(actions[1]), 230) << "disabled text is drawn";
}

}  // namespace
