// The reading of the entry dialog's name fills from the input method: a word converted to
// kanji appends its reading in half-width katakana, a second word appends again, the reading
// stops at its 39 bytes, and editing the name leaves the reading alone.
#include <gtest/gtest.h>

#include <string>

#include "address/entry/entry_ids.h"
#include "address/tests/entry/entry_dialog_fixture.h"
#include "platform/ui/input_method.h"
#include "platform/ui/window_snapshot.h"
#include "testsupport/qt_input.h"

namespace {

// The input method speaks UTF-8; the sources' narrow texts are code page 932.
std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

// Types kana into the name edit and converts them, as a person does with the input method.
void Convert(HWND edit, const std::vector<std::string>& compositions, const std::string& result) {
  for (const std::string& c : compositions) ComposeInputText(edit, c);
  CommitInputText(edit, result);
  ProcessQtEvents();
  // The result's characters arrive as posted messages.
  MSG message;
  while (PeekMessageA(&message, 0, 0, 0, PM_REMOVE)) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

}  // namespace

TEST_F(AddressEntryTest, ConvertedNamesFillTheReading) {
  CAdrsEntryDlg dialog;
  Run(dialog, [&](CAdrsEntryDlg& d) {
    HWND name = ::GetDlgItem(d.m_hWnd, IDC_NAME_EDIT);
    ::SetFocus(name);
    HIMC context = ImmGetContext(d.m_hWnd);
    EXPECT_TRUE(ImmGetOpenStatus(context)) << "the name opens the input method";
    DWORD conversion = 0;
    DWORD sentence = 0;
    ImmGetConversionStatus(context, &conversion, &sentence);
    EXPECT_EQ(conversion & (IME_CMODE_NATIVE | IME_CMODE_KATAKANA | IME_CMODE_FULLSHAPE),
              IME_CMODE_NATIVE | IME_CMODE_FULLSHAPE);
    ImmReleaseContext(d.m_hWnd, context);

    Convert(name, {Utf8(u8"や"), Utf8(u8"やま"), Utf8(u8"やまだ"), Utf8(u8"山田")}, Utf8(u8"山田"));
    EXPECT_EQ(TextOf(d, IDC_NAME_EDIT), "山田");
    EXPECT_EQ(TextOf(d, IDC_READING_EDIT), "ﾔﾏﾀﾞ");
    Convert(name, {Utf8(u8"たろう"), Utf8(u8"太郎")}, Utf8(u8"太郎"));
    EXPECT_EQ(TextOf(d, IDC_NAME_EDIT), "山田太郎");
    EXPECT_EQ(TextOf(d, IDC_READING_EDIT), "ﾔﾏﾀﾞﾀﾛｳ");
    SnapshotWindow(d.m_hWnd, "address_entry_reading_fill");

    // Clearing the name leaves the reading; the reading edit takes half-width katakana.
    Type(d, IDC_NAME_EDIT, "");
    EXPECT_EQ(TextOf(d, IDC_READING_EDIT), "ﾔﾏﾀﾞﾀﾛｳ");
    ::SetFocus(::GetDlgItem(d.m_hWnd, IDC_READING_EDIT));
    context = ImmGetContext(d.m_hWnd);
    ImmGetConversionStatus(context, &conversion, &sentence);
    EXPECT_EQ(conversion & (IME_CMODE_NATIVE | IME_CMODE_KATAKANA | IME_CMODE_FULLSHAPE),
              IME_CMODE_NATIVE | IME_CMODE_KATAKANA);
    ImmReleaseContext(d.m_hWnd, context);

    // 36 bytes and a reading of four: the reading stops at 39.
    Type(d, IDC_READING_EDIT, std::string(36, '\xB1'));
    ::SetFocus(name);
    Convert(name, {Utf8(u8"やまだ"), Utf8(u8"山田")}, Utf8(u8"山田"));
    EXPECT_EQ(TextOf(d, IDC_READING_EDIT), std::string(36, '\xB1') + "ﾔﾏﾀ");
    Click(d, IDCANCEL);
  });
}

TEST_F(AddressEntryTest, TheForeignFormClosesTheInputMethodAndFillsNoReading) {
  CAdrsEntryDlg dialog;
  boxes_.Script({IDYES});
  Run(dialog, [&](CAdrsEntryDlg& d) {
    Click(d, IDC_FORM_TOGGLE);
    HWND name = ::GetDlgItem(d.m_hWnd, IDC_NAME_EDIT);
    ::SetFocus(name);
    HIMC context = ImmGetContext(d.m_hWnd);
    EXPECT_FALSE(ImmGetOpenStatus(context));
    ImmReleaseContext(d.m_hWnd, context);
    Convert(name, {Utf8(u8"やまだ"), Utf8(u8"山田")}, Utf8(u8"山田"));
    EXPECT_EQ(TextOf(d, IDC_READING_EDIT), "");
    Click(d, IDCANCEL);
  });
}
