// The look of what Qt draws for the layer: the Qt widgets behind the standard controls, the
// pop-up menus and Qt's own dialogs (file, colour and font pickers) take the program's one
// style, with Win32's sunken edit boxes, plain check marks and the menu bar's font, and speak
// Japanese from Qt's own translations whatever the machine's locale.
#pragma once

class QApplication;

// Gives the application the look, once; later calls for the same application do nothing.
void ApplyApplicationLook(QApplication& application);
