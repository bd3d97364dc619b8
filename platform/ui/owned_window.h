// Top-level windows with an owner: kept above the owner, yet no Qt child of it. Qt disables a
// widget's children with it, and a modal dialog disables its owner, so an owned window that
// were the owner's Qt child could not take input while it runs. A window manager keeps a
// window above the one its WM_TRANSIENT_FOR names, also when it starts after both were shown;
// Qt writes that property only for windows of a dialog or tool type, and only as they are
// shown, so an owned window is made a dialog to the window system, and for a window that got
// its owner later (of the normal type) the layer writes it. Managers minimise no transient
// window on its own. Without a window manager the layer raises owned windows with their owner
// itself.
#pragma once

#include <memory>

class QWidget;
struct Window;

// Makes `owned` a transient window of `owner`'s top-level window, or of none for a null
// `owner`; a window already on the screen is told at once. ShowWindow asks again as it shows
// a window, before and after.
void StayAboveOwner(QWidget* owned, QWidget* owner);
// Brings a top-level window to the top, and where no window manager does it its shown owned
// windows (and theirs) above it, in the order they were made.
void RaiseWithOwnedWindows(const Window& window);
