// The address-image window's test host: a postcard form of three listed people, the address
// module's display list as the window steps through it, and the form file's path and bytes.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "addressprint/forms/form_context.h"
#include "addressprint/forms/form_folders.h"
#include "addressprint/forms/form_store.h"
#include "addressprint/image/address_image_wnd.h"
#include "addressprint/job/address_module_link.h"
#include "addressprint/tests/print_host.h"
#include "platform/base/global_memory.h"
#include "platform/ui/ui.h"
#include "testsupport/qt_message_box.h"

void InstallItemKindDrawers();

inline constexpr int kName = 2;

inline std::vector<FormItem> PostcardItems() {
  return {
      Item(0, 430, 120, 907, 220, "ＭＳ 明朝", 14),  // the postal-code boxes
      Item(3, 150, 300, 900, 500, "ＭＳ 明朝", 12),  // the address
      Item(14, 200, 550, 850, 750, "ＭＳ 明朝", 20),  // the name
  };
}

// The address module as the window sees it: the test's listed records and the current one.
inline std::vector<AddressRecord> g_list;
inline int g_current = 0;

inline HGLOBAL CopyOf(const AddressRecord& record) {
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, sizeof record);
  std::memcpy(GlobalLock(block), &record, sizeof record);
  GlobalUnlock(block);
  return block;
}

inline int IndexOf(const int32_t* key) {
  for (size_t i = 0; i < g_list.size(); ++i) {
    if (std::memcmp(&g_list[i].key, key, 8) == 0) return int(i);
  }
  return -1;
}

inline HGLOBAL Selected() { return g_current >= 0 && g_current < int(g_list.size()) ? CopyOf(g_list[g_current]) : 0; }
inline HGLOBAL Before(const int32_t* key) {
  const int i = IndexOf(key);
  return i > 0 ? CopyOf(g_list[i - 1]) : 0;
}
inline HGLOBAL After(const int32_t* key) {
  const int i = IndexOf(key);
  return i >= 0 && i + 1 < int(g_list.size()) ? CopyOf(g_list[i + 1]) : 0;
}
inline int32_t Position(const int32_t* key) { return IndexOf(key); }
inline int16_t Count() { return int16_t(g_list.size()); }

inline std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class AddressImageWndTest : public PrintHostTest {
 protected:
  void SetUp() override {
    PrintHostTest::SetUp();
    InstallItemKindDrawers();
    g_list = {AddAddress("山田太郎", "1000001", "東京都千代田区千代田1-1"),
              AddAddress("佐藤花子", "5300001", "大阪府大阪市北区梅田1-2"),
              AddAddress("鈴木一郎", "0600001", "北海道札幌市中央区北一条西3")};
    g_current = 1;
    AddressModuleLink link = AddressModule();
    link.selectRecord = Selected;
    link.recordBefore = Before;
    link.recordAfter = After;
    link.keyToListPos = Position;
    link.listCount = Count;
    SetAddressModuleLink(link);
    Prefs().layoutFrames = 1;
    Prefs().snapToGrid = 0;
    std::memset(Prefs().addressPrintValues, 0, sizeof Prefs().addressPrintValues);
    ChooseForm(1, 1, 1, FormFromItems(PostcardItems()));
    formPath_ = SelectedFormPath();
    ASSERT_TRUE(parent_.CreateEx(0, nullptr, "住所録", WS_POPUP | WS_VISIBLE, 0, 0, 800, 700, 0, 0));
  }
  void TearDown() override {
    if (CAddressImageWnd* window = CAddressImageWnd::Current()) window->DestroyWindow();
    parent_.DestroyWindow();
    SetAddressModuleLink({});
    PrintHostTest::TearDown();
  }
  // The file of the selection's form.
  std::string SelectedFormPath() {
    std::string path = UserFormFolder(Prefs().printSelection.category, Prefs().printSelection.paper) + "/" +
                       JobFromPrefs().formFile;
    if (path.size() < 4 || path.substr(path.size() - 4) != ".frm") path += ".frm";
    return path;
  }
  static ItemForm FormFromItems(const std::vector<FormItem>& items) {
    ItemForm form;
    form.items = items;
    form.pictures.assign(items.size(), {});
    return form;
  }
  CAddressImageWnd* Open() {
    CAddressImageWnd* window = CAddressImageWnd::Open(&parent_);
    EXPECT_NE(window, nullptr);
    return window;
  }
  static void Click(CAddressImageWnd* window, int id) { window->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }
  static bool Enabled(CAddressImageWnd* window, int id) { return ::IsWindowEnabled(::GetDlgItem(window->m_hWnd, id)) != FALSE; }
  static std::string Text(CAddressImageWnd* window, int id) {
    char text[200] = "";
    ::GetDlgItemTextA(window->m_hWnd, id, text, sizeof text);
    return text;
  }
  // The list index of the record shown, -1 for none.
  static int ShownIndex(CAddressImageWnd* window) { return ShownIndexOf(window->View()); }
  static int ShownIndexOf(CDrawView* view) {
    HGLOBAL block = view->GetDocument()->recordHandle;
    if (block == 0) return -1;
    const int index = IndexOf(static_cast<const int32_t*>(GlobalLock(block)));
    GlobalUnlock(block);
    return index;
  }
  CDrawObj* NameObject(CAddressImageWnd* window) {
    CObList& objects = window->View()->GetDocument()->objects;
    for (POSITION p = objects.GetHeadPosition(); p != nullptr;) {
      auto* object = static_cast<CDrawObj*>(objects.GetNext(p));
      if (object->itemIndex == kName) return object;
    }
    return nullptr;
  }
  // The name item moved 10 mm to the right in the view.
  void MoveName(CAddressImageWnd* window) {
    CDrawObj* name = NameObject(window);
    ASSERT_NE(name, nullptr);
    window->View()->Select(name);
    window->View()->MoveSelection(1000, 0);
    window->View()->WriteBackSelection();  // as the mouse's release does
  }
  RECT SavedNameRect() const {
    ItemForm form;
    EXPECT_TRUE(LoadItemFormFile(1, 1, 1, JobFromPrefsConst(), &form).ok);
    if (form.items.size() <= size_t(kName)) return RECT{};
    const FormItem& item = form.items[kName];
    return RECT{item.left, item.top, item.right, item.bottom};
  }
  std::string JobFromPrefsConst() const { return const_cast<AddressImageWndTest*>(this)->JobFromPrefs().formFile; }

  // What an answer to the save question leaves.
  struct SaveAnswer {
    int answer;
    int shown;   // the list index shown afterwards
    bool saved;  // the file holds the move
    bool kept;   // the view still shows the move
  };
  using AfterAnswer = std::function<void(CAddressImageWnd* window, ScriptedResponder& responder, LONG savedLeft,
                                         const std::string& before)>;
  // The window on the middle record with the name moved and not saved, then `change` answered with
  // c.answer: checks the one question and what the answer left, runs `then` and closes the window.
  void AnswerSaveQuestion(const SaveAnswer& c, const std::function<void(CAddressImageWnd*)>& change,
                          const AfterAnswer& then = {}) {
    ChooseForm(1, 1, 1, FormFromItems(PostcardItems()));
    const std::string before = FileBytes(formPath_);
    g_current = 1;
    CAddressImageWnd* window = Open();
    ASSERT_NE(window, nullptr);
    const LONG savedLeft = NameObject(window)->position.left;
    MoveName(window);
    const LONG movedLeft = NameObject(window)->position.left;
    ASSERT_NE(movedLeft, savedLeft);
    ScriptedResponder responder;
    responder.Script({c.answer});
    change(window);
    ASSERT_EQ(responder.asked().size(), 1u);
    EXPECT_EQ(responder.asked()[0].text, "フォームを保存しますか？");
    EXPECT_EQ(responder.asked()[0].caption, "宛名イメージ");
    EXPECT_EQ(responder.asked()[0].type & 0xF, UINT(MB_YESNOCANCEL));
    EXPECT_EQ(ShownIndex(window), c.shown);
    EXPECT_EQ(NameObject(window)->position.left, c.kept ? movedLeft : savedLeft);
    if (c.saved) {
      EXPECT_EQ(SavedNameRect().left, 300);
    } else {
      EXPECT_EQ(FileBytes(formPath_), before);
    }
    if (then) then(window, responder, savedLeft, before);
    window->DestroyWindow();
  }

  CWnd parent_;
  std::string formPath_;
};

