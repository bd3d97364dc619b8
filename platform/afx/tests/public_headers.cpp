// The public headers of the window layer and the class library compile in code page 932 with
// no Qt include path (this target has none), and narrow literals reach the layer as code page
// 932 bytes.
#include "platform/ui/accelerators.h"
#include "platform/ui/animate_control.h"
#include "platform/ui/clipboard.h"
#include "platform/ui/clipboard_store.h"
#include "platform/ui/color_dialog.h"
#include "platform/ui/common_dialog_error.h"
#include "platform/ui/control_states.h"
#include "platform/ui/controls.h"
#include "platform/ui/desktop_clipboard.h"
#include "platform/ui/device_context.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dib.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/focus_capture.h"
#include "platform/ui/font_dialog.h"
#include "platform/ui/gdi.h"
#include "platform/ui/gdi_bitmaps.h"
#include "platform/ui/gdi_drawing.h"
#include "platform/ui/gdi_objects.h"
#include "platform/ui/gdi_palette.h"
#include "platform/ui/gdi_text.h"
#include "platform/ui/html_help.h"
#include "platform/ui/image_list.h"
#include "platform/ui/input_context.h"
#include "platform/ui/input_method.h"
#include "platform/ui/input_method_opening.h"
#include "platform/ui/item_list.h"
#include "platform/ui/list_view.h"
#include "platform/ui/list_view_items.h"
#include "platform/ui/list_view_layout.h"
#include "platform/ui/list_view_messages.h"
#include "platform/ui/mci.h"
#include "platform/ui/menu_bar.h"
#include "platform/ui/menus.h"
#include "platform/ui/message_box.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/message_queue.h"
#include "platform/ui/min_max_info.h"
#include "platform/ui/modal_owner.h"
#include "platform/ui/non_client.h"
#include "platform/ui/normal_position.h"
#include "platform/ui/notify_icon.h"
#include "platform/ui/owner_drawn_menu.h"
#include "platform/ui/playing_sound.h"
#include "platform/ui/rect.h"
#include "platform/ui/scroll_bars.h"
#include "platform/ui/sound_output.h"
#include "platform/ui/sounds.h"
#include "platform/ui/standard_control_classes.h"
#include "platform/ui/system_metrics.h"
#include "platform/ui/tab_control.h"
#include "platform/ui/tab_control_layout.h"
#include "platform/ui/timers.h"
#include "platform/ui/toolbar.h"
#include "platform/ui/tooltip.h"
#include "platform/ui/tree_view.h"
#include "platform/ui/tree_view_items.h"
#include "platform/ui/tree_view_label_edit.h"
#include "platform/ui/tree_view_layout.h"
#include "platform/ui/tree_view_operations.h"
#include "platform/ui/ui.h"
#include "platform/ui/ui_types.h"
#include "platform/ui/up_down.h"
#include "platform/ui/window_attributes.h"
#include "platform/ui/window_class.h"
#include "platform/ui/window_geometry.h"
#include "platform/ui/window_lifetime.h"
#include "platform/ui/window_messages.h"
#include "platform/ui/window_paint.h"
#include "platform/ui/window_registry.h"
#include "platform/ui/window_snapshot.h"
#include "platform/ui/window_styles.h"
#include "platform/ui/window_tree.h"
#include "platform/ui/window_watch.h"
#include "platform/afx/afx.h"
#include "platform/afx/ccontrolbar.h"
#include "platform/afx/cdialog.h"
#include "platform/afx/cdocument.h"
#include "platform/afx/cdoctemplate.h"
#include "platform/afx/cframewnd.h"
#include "platform/afx/cimagelist.h"
#include "platform/afx/cmdui.h"
#include "platform/afx/cmenu.h"
#include "platform/afx/cobject.h"
#include "platform/afx/collections.h"
#include "platform/afx/control_classes.h"
#include "platform/afx/control_window.h"
#include "platform/afx/create_context.h"
#include "platform/afx/cscrollview.h"
#include "platform/afx/csplitterwnd.h"
#include "platform/afx/cstring.h"
#include "platform/afx/ctime.h"
#include "platform/afx/ctoolbar.h"
#include "platform/afx/ctoolbarctrl.h"
#include "platform/afx/ctreectrl.h"
#include "platform/afx/cview.h"
#include "platform/afx/cwinapp.h"
#include "platform/afx/cwnd.h"
#include "platform/afx/framework_messages.h"
#include "platform/afx/gdi_classes.h"
#include "platform/afx/geometry.h"
#include "platform/afx/message_map.h"
#include "platform/afx/ole_dispatch_driver.h"
#include "platform/afx/ole_exceptions.h"
#include "platform/afx/wait_cursor.h"
#include "platform/afx/window_classes.h"

#include <gtest/gtest.h>

#include <cstring>

#include "platform/ui/tests/test_window.h"

namespace {

// Text goes in through the class library's CWnd and comes back through the layer's GetWindowTextA
// on the same handle, so the check crosses both interfaces. The includes above are tested merely
// by this translation unit compiling.
TEST(PublicHeaders, AWindowTextInCodePage932RoundTripsThroughTheLayer) {
  // Two double-byte characters and the terminator make 2 * 2 + 1 = 5. With UTF-8 literals each
  // character would take three bytes, giving 3 * 2 + 1 = 7, and the build would stop here instead
  // of failing on the byte checks at run time.
  static_assert(sizeof("日本") == 5, "narrow literals are code page 932");
  HWND window = MakeTopLevel();
  CWnd wrapper;
  // The window already exists, so the wrapper takes over its handle rather than creating one. The
  // raw handle stays in use for the read below.
  wrapper.Attach(window);
  // The text mixes three double-byte kanji with two half-width katakana, which take a single byte
  // each in code page 932. A conversion that assumed one width for all characters would change the
  // length.
  wrapper.SetWindowText("住所録ﾒﾓ");
  // The initializer zeroes all 32 bytes, so the buffer is a terminated string even before the call
  // fills it.
  char text[32] = "";
  // The result counts bytes without the terminator: 3 * 2 + 2 * 1 = 8. A wrong length ends the
  // test before the bytes are compared.
  ASSERT_EQ(GetWindowTextA(window, text, sizeof text), 8);
  // The expected bytes are spelled as escapes, so they don't depend on how the compiler encodes
  // this source. The trail bytes 5A and 5E are also the ASCII codes of 'Z' and '^', so code that
  // walks such text byte by byte can mistake them for letters.
  EXPECT_EQ(std::memcmp(text, "\x8F\x5A\x8F\x8A\x98\x5E\xD2\xD3", 8), 0);
  EXPECT_EQ(CString(text), CString("住所録ﾒﾓ"));
  // The wrapper gives up the handle before the windows are reset, so its destructor has no window
  // left to act on.
  wrapper.Detach();
  ResetTestWindows();
}

}  // namespace
