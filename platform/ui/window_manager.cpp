/*
 * Answers two questions by asking the X server directly over Qt's own xcb connection: whether a
 * window manager has announced itself, and whether the first mouse button is down. Each query is a
 * blocking round trip and nothing is cached, so the result is as fresh as the call. Where there is
 * no X connection, both public questions answer true. A value fixed by a test overrides the first
 * question and leaves the second alone.
 */
#include "platform/ui/window_manager.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QtGui/qguiapplication_platform.h>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/ui/message_queue.h"

namespace {

// Empty means ask the display; a set value is returned before Qt or X is touched.
std::optional<bool> forced;

// xcb hands out replies allocated with malloc, so they must go back through free, not delete.
struct FreeReply {
  void operator()(void* reply) const { std::free(reply); }
};

// The window a window's _NET_SUPPORTING_WM_CHECK names, or none.
std::optional<xcb_window_t> CheckWindowOf(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t check) {
  // The length counts 32-bit units, so 1 asks for the four bytes of one window id; the 0 leaves
  // the property in place.
  xcb_get_property_cookie_t cookie = xcb_get_property(connection, 0, window, check, XCB_ATOM_WINDOW, 0, 1);
  // With no error slot given, a request on a window that is gone simply yields a null reply.
  std::unique_ptr<xcb_get_property_reply_t, FreeReply> reply(xcb_get_property_reply(connection, cookie, nullptr));
  // A property of another type or shape is no announcement.
  if (!reply || reply->type != XCB_ATOM_WINDOW || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4)
    return std::nullopt;
  xcb_window_t named;
  std::memcpy(&named, xcb_get_property_value(reply.get()), sizeof named);
  return named;
}

bool AnnouncedOnX(xcb_connection_t* connection) {
  const char name[] = "_NET_SUPPORTING_WM_CHECK";
  // The 1 means only if it exists: asking must not create the atom itself.
  xcb_intern_atom_cookie_t atomCookie = xcb_intern_atom(connection, 1, uint16_t(std::strlen(name)), name);
  std::unique_ptr<xcb_intern_atom_reply_t, FreeReply> atom(xcb_intern_atom_reply(connection, atomCookie, nullptr));
  // The name was never interned: no manager has ever announced itself on this display.
  if (!atom || atom->atom == XCB_ATOM_NONE) return false;
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  if (screens.rem == 0) return false;
  // Looks at the first screen's root alone.
  std::optional<xcb_window_t> child = CheckWindowOf(connection, screens.data->root, atom->atom);
  // A manager that ended leaves the root's property behind; its window is gone then, or no
  // longer names itself.
  return child && CheckWindowOf(connection, *child, atom->atom) == child;
}

}  // namespace

bool WindowManagerPresent() {
  if (forced) return *forced;
  EnsureApplication();
  auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (x11 == nullptr || x11->connection() == nullptr) return true;
  return AnnouncedOnX(x11->connection());
}

void SetWindowManagerPresentForTesting(std::optional<bool> present) { forced = present; }

// Unlike the manager check, this ignores the forced test value.
bool PrimaryButtonHeldOnServer() {
  EnsureApplication();
  auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (x11 == nullptr || x11->connection() == nullptr) return true;
  xcb_connection_t* connection = x11->connection();
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  if (screens.rem == 0) return true;
  xcb_query_pointer_cookie_t cookie = xcb_query_pointer(connection, screens.data->root);
  std::unique_ptr<xcb_query_pointer_reply_t, FreeReply> reply(xcb_query_pointer_reply(connection, cookie, nullptr));
  if (!reply) return true;
  return (reply->mask & XCB_BUTTON_MASK_1) != 0;
}
