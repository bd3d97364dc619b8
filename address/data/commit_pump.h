// The windows served between the records of a long commit, by the screens' services
// (AddressWindows::pumpCommitMessages); without them the commit runs unserved.
#pragma once

void PumpCommitMessages();
