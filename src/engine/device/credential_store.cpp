#include "engine/device/credential_store.h"

#include <libsecret/secret.h>

namespace varlo::device {
namespace {

constexpr const char* kNameAttribute = "name";
const SecretSchema kSchema{
    "game.varlo.Credential", SECRET_SCHEMA_NONE, {{kNameAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING}}};

}  // namespace

std::optional<std::string> CredentialStore::read(const std::string& name) {
    if (keyring_ == Keyring::Use && !known_.contains(name)) known_[name] = lookUp(name);
    return known_[name];
}

bool CredentialStore::replace(const std::string& name, const std::string& secret) {
    known_[name] = secret;
    return keyring_ == Keyring::Use && keep(name, secret);
}

std::optional<std::string> CredentialStore::lookUp(const std::string& name) {
    gchar* secret = secret_password_lookup_sync(&kSchema, nullptr, nullptr, kNameAttribute, name.c_str(), nullptr);
    if (!secret) return std::nullopt;
    std::string copy{secret};
    secret_password_free(secret);
    return copy;
}

bool CredentialStore::keep(const std::string& name, const std::string& secret) {
    const std::string label = "Varlo Zelkin: " + name;
    return secret_password_store_sync(&kSchema, SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(), nullptr,
                                      nullptr, kNameAttribute, name.c_str(), nullptr);
}

}  // namespace varlo::device
