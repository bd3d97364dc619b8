// Top-level windows with an owner: kept above the owner by the window manager, yet no Qt child
// of it. Qt disables a widget's children with it, and a modal dialog disables its owner, so an
// owned window that were the owner's Qt child could not take input while it runs.
#pragma once

class QWidget;

// Makes `owned` a transient window of `owner`'s top-level window (nothing for no owner).
void StayAboveOwner(QWidget* owned, QWidget* owner);
