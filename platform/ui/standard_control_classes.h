// Registration of the layer's own control classes, called once by RegisterStandardControls.
#pragma once

void RegisterButtonClass();
void RegisterStaticClasses();
void RegisterListBoxClass();
void RegisterComboBoxClass();
void RegisterEditClass();
void RegisterRichEditClass();
