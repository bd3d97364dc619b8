// The file the PDF printer writes a document to: the user chooses it in the save dialog, which
// proposes the document's title in the documents folder, and is told where it went once written.
#pragma once

#include <string>

// The proposal for a document titled `title` (code page 932): the title in the documents folder
// as a native path, numbered when a file of that name is there already. Characters that would
// make a folder are left out.
std::string ProposedPdfFile(const std::string& title);
// Asks where to write the document; true with the native path chosen, false when the user
// cancels or the name cannot be used (the dialog has said why).
bool ChoosePdfFile(const std::string& title, std::string* path);
// Tells the user that the document was written to `path` (native).
void TellPdfWritten(const std::string& path);
