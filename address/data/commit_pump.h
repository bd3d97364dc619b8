// The message pump between the records of a long commit: the windows keep painting, but
// keystrokes typed meanwhile are dropped, the cursor stays as it is, and what would close the
// program or start another command (a close, a system command, a command) waits until the
// commit is done: it is posted again behind the messages the pump took.
#pragma once

void PumpCommitMessages();
