// The message pump between the records of a long commit: the windows keep painting, but
// keystrokes typed meanwhile are dropped and the cursor stays as it is.
#pragma once

void PumpCommitMessages();
