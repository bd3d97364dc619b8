// Answers to a program's questions from a file, for tests that run the program as a process
// of its own: when VRN_ANSWER_SCRIPT names a file, each message box and file dialog takes the
// next line of that file as its answer, and what was asked is appended to the file of the same
// name with ".asked" behind it. The test may append answers while the program runs.
//
// An answer line is the id of the button pressed (a message box: "6" for IDYES), or the native
// path chosen (a file dialog; "-" cancels). Without a line left, a box answers its default
// button and a file dialog is cancelled. A line of the ".asked" file is
// "box<TAB>caption<TAB>text" or "open<TAB>title<TAB>proposed name" ("save" for the save dialog),
// in UTF-8, with line breaks inside a text written as "\n".
#pragma once

// Installs the script's responder and file chooser when VRN_ANSWER_SCRIPT is set; true then.
bool InstallAnswerScript();
