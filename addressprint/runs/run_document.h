// Opening the document of a print run. The PDF printer asks where the file goes; the user's
// cancel of that question stops the run as Cancel does, and is not reported as a fault.
#pragma once

#include "platform/ui/ui_types.h"

enum class RunDocument { kOpen, kCancelled, kFailed };

// Starts the document named `name` on `dc` through the run's spooler calls.
RunDocument StartRunDocument(HDC dc, const char* name);
// Tells the user of a document that did not open: the stop message for a cancel, otherwise
// the fault at the document's start.
void ReportUnopenedDocument(HWND window, RunDocument start);
