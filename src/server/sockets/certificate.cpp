/*
 * Gives a server its own self-signed certificate and key, kept as two files in a folder, and the
 * fingerprint of whichever certificate comes first in a chain. The pair is made once and found
 * again at later starts; each file is written as a draft and then renamed into place.
 */
#include "server/sockets/certificate.h"

#include <fcntl.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <unistd.h>

#include "engine/core/owned.h"
#include "services/wire/server_address.h"

namespace varlo::server {
namespace {

/// Players pin it, so it is meant never to be replaced.
constexpr int kLifetimeDays = 100 * 365;

/// Readable by its owner alone, and whole or not there.
template <class Write>
void writePrivately(const std::filesystem::path& file, Write write) {
    const std::string draft = file.string() + ".new";
    const int descriptor = open(draft.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
    const Owned<BIO, BIO_free> stream{descriptor < 0 ? nullptr : BIO_new_fd(descriptor, BIO_CLOSE)};
    // Synced before the rename, so that a crash cannot leave the final name on a file whose
    // contents never reached the disk.
    if (!stream || write(stream.get()) != 1 || fsync(descriptor) != 0)
        throw std::runtime_error("cannot write " + file.string());
    std::filesystem::rename(draft, file);
}

Owned<X509, X509_free> selfSigned(EVP_PKEY* key) {
    Owned<X509, X509_free> owned{X509_new()};
    X509* certificate = owned.get();
    // The key is checked here on behalf of ownIn, which passes on whatever it got.
    if (!certificate || !key) throw std::runtime_error("cannot make a key for the certificate");
    X509_NAME* name = X509_get_subject_name(certificate);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("varlo-server"), -1, -1,
                               0);
    X509_set_issuer_name(certificate, name);
    // Browsers refuse two certificates that have the same issuer and serial number.
    ASN1_INTEGER_set(X509_get_serialNumber(certificate), std::time(nullptr));
    // Valid from a day back, so that a player whose clock runs a little behind does not find it
    // not yet valid.
    X509_time_adj_ex(X509_getm_notBefore(certificate), -1, 0, nullptr);
    X509_time_adj_ex(X509_getm_notAfter(certificate), kLifetimeDays, 0, nullptr);
    X509_set_version(certificate, X509_VERSION_3);
    X509_set_pubkey(certificate, key);
    // Comes last, since the signature covers the fields set above.
    if (X509_sign(certificate, key, EVP_sha256()) == 0) throw std::runtime_error("cannot sign the certificate");
    return owned;
}

}  // namespace

Certificate Certificate::ownIn(const std::filesystem::path& folder) {
    Certificate own{folder / "certificate.pem", folder / "key.pem"};
    if (exists(own.chain)) return own;
    const Owned<EVP_PKEY, EVP_PKEY_free> key{EVP_EC_gen("P-256")};
    const auto certificate = selfSigned(key.get());
    // The key goes first, because the chain is what the next start looks for: if this stops
    // between the two, both are made again.
    writePrivately(own.key, [&](BIO* stream) {
        return PEM_write_bio_PrivateKey(stream, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    writePrivately(own.chain, [&](BIO* stream) { return PEM_write_bio_X509(stream, certificate.get()); });
    return own;
}

std::string Certificate::fingerprint() const {
    const Owned<BIO, BIO_free> stream{BIO_new_file(chain.c_str(), "r")};
    const Owned<X509, X509_free> first{stream ? PEM_read_bio_X509(stream.get(), nullptr, nullptr, nullptr) : nullptr};
    if (!first) throw std::runtime_error("cannot read a certificate from " + chain.string());
    return wire::fingerprintOf(*first);
}

}  // namespace varlo::server
