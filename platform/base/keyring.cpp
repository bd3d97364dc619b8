#include "platform/base/keyring.h"

#include <libsecret/secret.h>
#include <sys/stat.h>

#include <cstdlib>
#include <mutex>

namespace {

const SecretSchema kSchema = {
    .name = "jp.vrn.Secret",
    .flags = SECRET_SCHEMA_NONE,
    .attributes = {{"owner", SECRET_SCHEMA_ATTRIBUTE_STRING}, {"name", SECRET_SCHEMA_ATTRIBUTE_STRING}},
    .reserved = 0,
    .reserved1 = nullptr,
    .reserved2 = nullptr,
    .reserved3 = nullptr,
    .reserved4 = nullptr,
    .reserved5 = nullptr,
    .reserved6 = nullptr,
    .reserved7 = nullptr,
};

// The session bus this process would reach: the variable, else the socket systemd gives the
// session; empty when there is none. "disabled:" is the bus library's own word for none.
std::string SessionBusAddress() {
  const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  if (address != nullptr && *address != '\0') {
    return std::string(address) == "disabled:" ? std::string() : std::string(address);
  }
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime == nullptr || *runtime == '\0') return {};
  std::string socket = std::string(runtime) + "/bus";
  struct stat info;
  return stat(socket.c_str(), &info) == 0 && S_ISSOCK(info.st_mode) ? "unix:path=" + socket : std::string();
}

// Attributes are UTF-8 on the bus: an owner that is not is refused rather than mangled.
bool Valid(const std::string& owner, const std::string& name) {
  return g_utf8_validate(owner.data(), static_cast<gssize>(owner.size()), nullptr) &&
         g_utf8_validate(name.data(), static_cast<gssize>(name.size()), nullptr);
}

}  // namespace

bool KeyringAvailable() {
  static std::mutex guard;
  static std::string askedAddress;
  static bool asked = false;
  static bool available = false;
  std::string address = SessionBusAddress();
  std::lock_guard<std::mutex> lock(guard);
  if (asked && address == askedAddress) return available;
  asked = true;
  askedAddress = address;
  available = false;
  if (address.empty()) return false;
  // A service proxy of an earlier bus would answer for that bus.
  secret_service_disconnect();
  // Opening a session makes the service answer, so a bus without a keyring is told apart.
  GError* error = nullptr;
  SecretService* service = secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &error);
  if (service != nullptr) {
    available = true;
    // The proxy is shared and kept per bus: a later bus needs a fresh one.
    secret_service_disconnect();
    g_object_unref(service);
  }
  if (error != nullptr) g_error_free(error);
  return available;
}

bool StoreKeyringSecret(const std::string& owner, const std::string& name, const std::string& label,
                        const std::string& secret) {
  if (!KeyringAvailable() || !Valid(owner, name)) return false;
  SecretValue* value = secret_value_new(secret.data(), static_cast<gssize>(secret.size()), "application/octet-stream");
  GError* error = nullptr;
  gboolean stored = secret_password_store_binary_sync(&kSchema, SECRET_COLLECTION_DEFAULT, label.c_str(), value,
                                                      nullptr, &error, "owner", owner.c_str(), "name", name.c_str(),
                                                      nullptr);
  secret_value_unref(value);
  if (error != nullptr) g_error_free(error);
  return stored;
}

int LookupKeyringSecret(const std::string& owner, const std::string& name, std::string* secret) {
  if (!KeyringAvailable() || !Valid(owner, name)) return -1;
  GError* error = nullptr;
  SecretValue* value = secret_password_lookup_binary_sync(&kSchema, nullptr, &error, "owner", owner.c_str(), "name",
                                                         name.c_str(), nullptr);
  if (error != nullptr) {
    g_error_free(error);
    return -1;
  }
  if (value == nullptr) return 0;
  gsize length = 0;
  const gchar* bytes = secret_value_get(value, &length);
  secret->assign(bytes, length);
  secret_value_unref(value);
  return 1;
}

bool RemoveKeyringSecret(const std::string& owner, const std::string& name) {
  if (!KeyringAvailable() || !Valid(owner, name)) return false;
  GError* error = nullptr;
  secret_password_clear_sync(&kSchema, nullptr, &error, "owner", owner.c_str(), "name", name.c_str(), nullptr);
  if (error == nullptr) return true;
  g_error_free(error);
  return false;
}
