// The paper categories and papers of the application preferences, the library's copy of the
// current paper, the current print selection of the data-file preferences and the job filled
// from them. The blocks come from a preferences file: every count is cut to its block.
#pragma once

#include "addressprint/job/print_job_record.h"
#include "data/settings/app_prefs.h"
#include "data/settings/data_prefs.h"
#include "platform/ui/device_mode.h"

// The current paper: the category's entry of that id and its paper of that id, copied into
// the library's copy, whose form index is a duplicate of its own. Null after the message of
// what was missing. The copy stays valid until the next call or FreeCurrentPaper.
PaperRecord* RefreshCurrentPaper();
void FreeCurrentPaper();

// The category and paper chosen now (1-based): the active wizard form's while one is active,
// else the selection's; 0, 0 without data-file preferences.
void GetCurrentCategoryPaper(int* category, int* paper);
// Category 1, papers above 10.
bool IsMultiCardPostcard();

// Papers by 0-based category and paper indices: 0 with the 104 bytes copied (its form index
// handle is the stored one's), -1 when there is none.
int GetPaperInfo(int category, int paper, PaperRecord* out);
int GetPaperCount(int category);
// The paper of those ids (1-based), copied without a message; false when it is not there.
bool GetPaperById(int categoryId, int paperId, PaperRecord* out);
// The orientation of a paper by ids; 0 when it is not found.
int GetPaperOrientation(int categoryId, int paperId);

// The sender marked as default: the first unless only the second is marked; zeroes without
// data-file preferences.
void GetDefaultSender(SenderRecord* out);

// The job as the preferences have it: the selection's choices and options, the paper's name,
// size, position adjustment and orientation, and the form's number, name and file. False when
// the paper or the form is not found (the job then holds what was found).
// The choices a job takes from the stored selection: category, paper, form and the print options.
void CopySelectionChoices(const PrintSelection& selection, PrintJobRecord* job);
bool FillJobFromPrefs(PrintJobRecord* job);
// The paper's name, size, position adjustment and orientation into the job.
void TakePaperIntoJob(const PaperRecord& paper, PrintJobRecord* job);
// The form's number, name and file name into the job.
void TakeFormIntoJob(const FormIndexEntry& form, PrintJobRecord* job);

// The printer settings for the paper chosen: label sheets, lists, check lists and refills
// take the sizes of the table below; postcards, envelopes, courier slips and the system-notebook
// pages take the paper's own size, so that a page is the card or the notebook page. Landscape
// papers turn the sheet.
void ApplyPaperToDevMode(int category, int paper, int paperWidthMm, int paperHeightMm, DEVMODEA* devMode);
// Whether the paper prints on a page of its own size (see ApplyPaperToDevMode).
bool PrintsOnItsOwnPage(int category, int paper, int paperWidthMm, int paperHeightMm);
