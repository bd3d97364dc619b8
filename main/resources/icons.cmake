# The icons and cursors of the resource library, from the Tango icon theme (tango-icon-theme).
set(TANGO /usr/share/icons/Tango)
set(VORNAPRC_ICONS
  kFrameIcon 32x32/apps/office-calendar.png
  kInitialIcon 32x32/actions/go-home.png
  kScheduleIcon 32x32/mimetypes/x-office-calendar.png
  kToDoIcon 32x32/mimetypes/x-office-spreadsheet.png
  kAddressIcon 32x32/mimetypes/x-office-address-book.png
  kMemoIcon 32x32/mimetypes/text-x-generic.png
  kDayIcon 32x32/actions/appointment.png
  kDayPlanIcon 32x32/actions/appointment-new.png
  kWeekIcon 32x32/apps/date.png
  kWeekPlanIcon 32x32/apps/xfcalendar.png
  kMonthIcon 32x32/apps/office-calendar.png
  kYearPlanIcon 32x32/apps/ximian-evolution-calendar.png
  kYearCalendarIcon 32x32/mimetypes/x-office-presentation.png
  kToDoAllIcon 32x32/actions/edit-select-all.png
  kToDoCurrentIcon 32x32/actions/go-jump.png
  kToDoUnfinishedIcon 32x32/actions/media-playback-start.png
  kToDoFinishedIcon 32x32/actions/media-playback-stop.png
  kToDoOverdueIcon 32x32/status/dialog-warning.png
  kCardEditIcon 32x32/mimetypes/vcard.png
  kListEditIcon 32x32/actions/format-justify-fill.png
  kPostcardIcon 32x32/actions/document-print.png
  kPaperSetupIcon 32x32/actions/document-properties.png
  kToolIcon 32x32/apps/accessories-calculator.png
  kComputerIcon 32x32/devices/computer.png
  kCommunicationIcon 32x32/apps/internet-mail.png
  kPageNextIcon 32x32/actions/go-down.png
  kPagePreviousIcon 32x32/actions/go-up.png
  kConnectionIcon 16x16/status/network-idle.png
  kSearchIcon1 32x32/status/network-idle.png
  kSearchIcon2 32x32/status/network-transmit.png
  kSearchIcon3 32x32/status/network-transmit-receive.png
  kSearchIcon4 32x32/status/network-receive.png
  kTrashOverCursor 32x32/status/user-trash-full.png
  kTrashElsewhereCursor 16x16/actions/edit-delete.png)
while(VORNAPRC_ICONS)
  list(POP_FRONT VORNAPRC_ICONS name file)
  vrn_embed_file(vornaprc ${name} ${TANGO}/${file})
endwhile()

# The symbols of the toolbar buttons, in the order of their columns in the symbol strips.
set(VORNAPRC_SYMBOLS
  kSymbolNew actions/document-new.png
  kSymbolOpen actions/document-open.png
  kSymbolSave actions/document-save.png
  kSymbolPrint actions/document-print.png
  kSymbolSearch actions/edit-find.png
  kSymbolReplace actions/edit-find-replace.png
  kSymbolQuickMemo apps/accessories-text-editor.png
  kSymbolConvert apps/accessories-calculator.png
  kSymbolMail actions/mail-message-new.png
  kSymbolDial apps/internet-group-chat.png
  kSymbolNewData actions/list-add.png
  kSymbolUpdateData actions/document-properties.png
  kSymbolPersonal actions/contact-new.png
  kSymbolCompany places/network-workgroup.png
  kSymbolGroup apps/system-users.png
  kSymbolShop places/user-desktop.png)
while(VORNAPRC_SYMBOLS)
  list(POP_FRONT VORNAPRC_SYMBOLS name file)
  vrn_embed_file(vornaprc ${name} ${TANGO}/16x16/${file})
endwhile()
