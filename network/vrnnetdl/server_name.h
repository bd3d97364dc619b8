// How the dialogs name where a group is registered.
#pragma once

#include <string>

#include "platform/base/types.h"

// Without a last "~" and the 8 characters after it, when the text ends so; else unchanged.
std::string TrimServerName(const std::string& name);
// The name of the server with the id in the data-file preferences' server list, trimmed; empty
// when none has it.
std::string ServerNameOf(DWORD serverId);
// "ローカル" for a local group (server key 0), else the trimmed server name.
std::string RegistrationText(DWORD serverKey);
