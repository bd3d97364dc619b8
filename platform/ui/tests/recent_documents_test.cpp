// Documents are added to the desktop's recent documents or moved to the end with their other
// programs' entries kept, and a damaged or foreign list is never overwritten.
#include "platform/ui/recent_documents.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QXmlStreamReader>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/base/text_encoding.h"
#include "testsupport/scratch_folder.h"

namespace {

// This file faces Qt, so its literals are UTF-8; callers pass code page 932.
std::string Cp932(const char* utf8) { return Utf8ToCp932(utf8); }

// One bookmark as the tests compare it. The applications stand in document order, so a comparison
// checks their order as well as their counts.
struct Bookmark {
  std::string href;
  std::string added;
  std::vector<std::pair<std::string, int>> applications;  // name and count
};

// The bookmarks of a list as a desktop reader sees them; false when it does not read.
bool ReadBookmarks(const std::string& bytes, std::vector<Bookmark>* bookmarks) {
  // The reader reports its end after an error too, so damaged input ends the loop; bookmarks met
  // before the damage stay in the vector.
  QXmlStreamReader in(QByteArray::fromStdString(bytes));
  while (!in.atEnd()) {
    in.readNext();
    if (!in.isStartElement()) continue;
    // Readers match the prefixed names.
    QString name = in.qualifiedName().toString();
    if (name == "bookmark") {
      // The application list starts empty and is filled by the elements nested further in, which
      // the reader reaches later.
      bookmarks->push_back({in.attributes().value("href").toString().toStdString(),
                            in.attributes().value("added").toString().toStdString(),
                            {}});
    } else if (name == "bookmark:application" && !bookmarks->empty()) {
      // An application belongs to the bookmark opened last. One met before any bookmark is
      // skipped, since back() needs a non-empty vector.
      bookmarks->back().applications.emplace_back(in.attributes().value("name").toString().toStdString(),
                                                  in.attributes().value("count").toInt());
    }
  }
  // A document cut short ends in an error as well, so true means that the whole of it was well
  // formed.
  return !in.hasError();
}

// The first bookmark is 家計.VR4, the document the tests add themselves, so a move to the end can be
// seen. It carries another program's entry with count 3 and none of the test program. The second
// differs in layout and in the form of its times, and has no visited time.
const char kOtherProgramsList[] =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<xbel version=\"1.0\"\n"
    "      xmlns:bookmark=\"http://www.freedesktop.org/standards/desktop-bookmarks\"\n"
    "      xmlns:mime=\"http://www.freedesktop.org/standards/shared-mime-info\"\n"
    ">\n"
    "  <bookmark href=\"file:///home/u/%E5%AE%B6%E8%A8%88.VR4\" added=\"2026-01-02T03:04:05.000000Z\" "
    "modified=\"2026-01-02T03:04:05.000000Z\" visited=\"2026-01-02T03:04:05.000000Z\">\n"
    "    <info>\n"
    "      <metadata owner=\"http://freedesktop.org\">\n"
    "        <mime:mime-type type=\"application/octet-stream\"/>\n"
    "        <bookmark:applications>\n"
    "          <bookmark:application name=\"nautilus\" exec=\"&apos;nautilus %u&apos;\" "
    "modified=\"2026-01-02T03:04:05.000000Z\" count=\"3\"/>\n"
    "        </bookmark:applications>\n"
    "      </metadata>\n"
    "    </info>\n"
    "  </bookmark>\n"
    "  <bookmark href=\"file:///home/u/notes.txt\" added=\"2026-01-03T00:00:00Z\" modified=\"2026-01-03T00:00:00Z\">\n"
    "    <info><metadata owner=\"http://freedesktop.org\"><mime:mime-type type=\"text/plain\"/>\n"
    "      <bookmark:applications><bookmark:application name=\"gedit\" exec=\"&apos;gedit %u&apos;\" "
    "modified=\"2026-01-03T00:00:00Z\" count=\"1\"/></bookmark:applications></metadata></info>\n"
    "  </bookmark>\n"
    "</xbel>\n";

// Each test gets a fixture of its own whose scratch folder stands in for the desktop's data
// folder, so the list of the person running the tests is not touched.
class RecentDocumentsTest : public testing::Test {
 protected:
  void SetUp() override {
    const char* previous = getenv("XDG_DATA_HOME");
    // Copied before setenv runs, because changing the environment may invalidate the pointer
    // getenv gave.
    previous_ = previous != nullptr ? previous : "";
    setenv("XDG_DATA_HOME", folder_.path().c_str(), 1);
  }
  // A variable that was unset before comes back as an empty one, which the XDG base directory
  // rules treat as unset.
  void TearDown() override { setenv("XDG_DATA_HOME", previous_.c_str(), 1); }
  std::string List() const { return folder_.Path("recently-used.xbel"); }
  // The application name expected in entries made by the calls in these tests.
  std::string Program() const { return "platform_ui_tests"; }

  // Built before SetUp, which needs its path, and destroyed only after TearDown has pointed the
  // variable away from it.
  ScratchFolder folder_;
  std::string previous_;
};

TEST_F(RecentDocumentsTest, TheListIsInTheDesktopsDataFolder) { EXPECT_EQ(RecentDocumentsFile(), List()); }

// Adds one document twice under two spellings. Both must lead to the same href, or the second
// reading would hold two bookmarks instead of one with count 2.
TEST_F(RecentDocumentsTest, AFirstDocumentMakesTheListAndAgainCountsTheUse) {
  SHAddToRecentDocs(SHARD_PATHA, Cp932("/home/u/家計.VR4").c_str());
  std::vector<Bookmark> first;
  ASSERT_TRUE(ReadBookmarks(ReadWholeFile(List()), &first)) << ReadWholeFile(List());
  ASSERT_EQ(first.size(), 1u);
  // The path is percent-encoded UTF-8 whatever code page the caller speaks.
  EXPECT_EQ(first[0].href, "file:///home/u/%E5%AE%B6%E8%A8%88.VR4");
  ASSERT_EQ(first[0].applications.size(), 1u);
  EXPECT_EQ(first[0].applications[0], std::make_pair(Program(), 1));
  // Backslashes are separators as the callers write them.
  SHAddToRecentDocs(SHARD_PATHA, Cp932("\\home\\u\\家計.VR4").c_str());
  std::vector<Bookmark> second;
  ASSERT_TRUE(ReadBookmarks(ReadWholeFile(List()), &second));
  ASSERT_EQ(second.size(), 1u);
  // The time of the first adding is kept; only the count goes from 1 to 2.
  EXPECT_EQ(second[0].added, first[0].added);
  EXPECT_EQ(second[0].applications[0], std::make_pair(Program(), 2));
}

// The order goes from 家計, notes to notes, 家計 after the first call, then to notes, 家計, 写し after the
// second, as a new document is appended behind the moved one.
TEST_F(RecentDocumentsTest, AKnownDocumentMovesToTheEndKeepingOtherProgramsEntries) {
  ASSERT_TRUE(WriteWholeFile(List(), kOtherProgramsList));
  SHAddToRecentDocs(SHARD_PATHA, Cp932("/home/u/家計.VR4").c_str());
  SHAddToRecentDocs(SHARD_PATHA, Cp932("/home/u/写し.VR4").c_str());
  std::vector<Bookmark> bookmarks;
  ASSERT_TRUE(ReadBookmarks(ReadWholeFile(List()), &bookmarks)) << ReadWholeFile(List());
  ASSERT_EQ(bookmarks.size(), 3u);
  EXPECT_EQ(bookmarks[0].href, "file:///home/u/notes.txt");
  EXPECT_EQ(bookmarks[0].applications, (std::vector<std::pair<std::string, int>>{{"gedit", 1}}));
  EXPECT_EQ(bookmarks[1].href, "file:///home/u/%E5%AE%B6%E8%A8%88.VR4");
  // The added time is the one in the prepared list, so the bookmark was moved and not made anew.
  EXPECT_EQ(bookmarks[1].added, "2026-01-02T03:04:05.000000Z");
  // The new program's entry follows the one already there, whose count stays 3.
  EXPECT_EQ(bookmarks[1].applications,
            (std::vector<std::pair<std::string, int>>{{"nautilus", 3}, {Program(), 1}}));
  EXPECT_EQ(bookmarks[2].href, "file:///home/u/%E5%86%99%E3%81%97.VR4");
  // Nothing of the writing is left beside the list.
  EXPECT_EQ(QDir(QString::fromStdString(folder_.path())).entryList(QDir::Files), QStringList{"recently-used.xbel"});
}

TEST_F(RecentDocumentsTest, ADamagedOrForeignListIsLeftAsItIs) {
  std::string full = kOtherProgramsList;
  // The explicit length 6 in one entry keeps its zero bytes, at which a plain literal would end.
  // An empty file is a case of its own: a missing list is created, but an empty one is left alone.
  const std::string kLists[] = {
      full.substr(0, full.size() / 2),                                   // cut short
      full.substr(0, full.find("</xbel>")),                              // no end
      "<html><body>not a list</body></html>",                            // another kind
      full + "<xbel version=\"1.0\"></xbel>",                            // a second root
      std::string("\xff\xfe<\0x\0", 6),                                  // not text
      "",                                                                // empty: being written
  };
  for (const std::string& list : kLists) {
    // Written afresh for each case, so no case depends on what the one before it left behind.
    ASSERT_TRUE(WriteWholeFile(List(), list));
    SHAddToRecentDocs(SHARD_PATHA, Cp932("/home/u/家計.VR4").c_str());
    // Compared byte for byte, so even a rewrite with the same meaning would fail.
    EXPECT_EQ(ReadWholeFile(List()), list);
  }
}

// No list exists at the start, so a refused call must not create an empty one either.
TEST_F(RecentDocumentsTest, OtherFlagsAndNoPathChangeNothing) {
  SHAddToRecentDocs(SHARD_PATHA, nullptr);
  SHAddToRecentDocs(0x0003, Cp932("/home/u/家計.VR4").c_str());  // a shell item list, not a path
  EXPECT_FALSE(QFile::exists(QString::fromStdString(List())));
}

}  // namespace
