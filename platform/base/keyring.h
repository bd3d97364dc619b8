// Secrets kept by the desktop's keyring: the Secret Service that GNOME Keyring and KWallet
// answer on the session bus. For passwords the system must send on, which cannot be hashed.
// A secret is found by its owner (a folder of the system, so that two configurations of one
// user keep two secrets) and its name; its bytes are kept exactly as given.
#pragma once

#include <string>

// True when a keyring answers on this session's bus. Without a bus (a bare session, a
// service, CI) it is false at once; the answer is kept for as long as the bus address stays.
bool KeyringAvailable();
// Stores `secret` under `owner` and `name`, shown to the user as `label`; false when no
// keyring took it.
bool StoreKeyringSecret(const std::string& owner, const std::string& name,
                        const std::string& label, const std::string& secret);
// 1 and the secret when one is stored, 0 when none is, -1 when the keyring did not answer.
int LookupKeyringSecret(const std::string& owner, const std::string& name, std::string* secret);
// Removes the secret; true also when none was stored.
bool RemoveKeyringSecret(const std::string& owner, const std::string& name);
