/*
 * Makes a short-lived P-256 key and a certificate for localhost signed with it, and writes both as
 * PEM files to a randomly named temporary folder that the destructor removes. The constructor
 * stops at the first step it finds failed and leaves a message in error_; valid_ becomes true only
 * after both files are written.
 */
#include "engine/testing/self_signed_certificate.h"

#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>

namespace engine::testing {
namespace {

// unique_ptr calls this only for a non-null handle, so a failed fopen does not reach fclose.
struct FileCloser {
    void operator()(FILE* file) const { std::fclose(file); }
};

bool AddExtension(X509* certificate, int nid, const char* value) {
    X509V3_CTX context;
    X509V3_set_ctx_nodb(&context);
    // The certificate is both issuer and subject, as it signs itself. The "hash" key identifier is
    // computed from the subject's public key, so that key must be set before this is called.
    X509V3_set_ctx(&context, certificate, certificate, nullptr, nullptr, 0);
    X509_EXTENSION* extension = X509V3_EXT_conf_nid(nullptr, &context, nid, value);
    if (extension == nullptr) {
        return false;
    }
    bool ok = X509_add_ext(certificate, extension, -1) == 1;
    // X509_add_ext stores a copy, so this one is freed whether or not adding it worked.
    X509_EXTENSION_free(extension);
    return ok;
}

}  // namespace

SelfSignedCertificate::SelfSignedCertificate() {
    std::random_device random;
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("cricket-cert-" + std::to_string(random()) + std::to_string(random()));
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error_ = "cannot create " + folder.string();
        return;
    }
    // Set only once the folder exists; the destructor removes nothing while it is empty.
    folder_ = folder.string();
    certificateFile_ = (folder / "certificate.pem").string();
    keyFile_ = (folder / "key.pem").string();

    std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), &EVP_PKEY_free);
    std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), &X509_free);
    if (!key || !certificate) {
        error_ = "cannot create a key";
        return;
    }
    X509* cert = certificate.get();
    // The field counts from zero: 2 means X.509 version 3, which extensions need.
    X509_set_version(cert, 2);
    // The mask keeps 31 bits, so the serial is not negative even where long has 32 bits.
    ASN1_INTEGER_set(X509_get_serialNumber(cert), static_cast<long>(random() & 0x7fffffff));
    // Valid from an hour ago, which tolerates a slightly slow clock, until 24 hours ahead.
    X509_gmtime_adj(X509_getm_notBefore(cert), -3600);
    X509_gmtime_adj(X509_getm_notAfter(cert), 24 * 3600);
    X509_set_pubkey(cert, key.get());
    X509_NAME* name = X509_get_subject_name(cert);
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("localhost"),
                               -1, -1, 0);
    X509_set_issuer_name(cert, name);
    // Signing comes last in the chain because the signature covers all fields and extensions set
    // before it.
    if (!AddExtension(cert, NID_subject_alt_name, "DNS:localhost,IP:127.0.0.1") ||
        !AddExtension(cert, NID_basic_constraints, "critical,CA:TRUE") ||
        !AddExtension(cert, NID_subject_key_identifier, "hash") ||
        X509_sign(cert, key.get(), EVP_sha256()) == 0) {
        error_ = "cannot sign the certificate";
        return;
    }
    std::unique_ptr<FILE, FileCloser> keyOut(std::fopen(keyFile_.c_str(), "wb"));
    std::unique_ptr<FILE, FileCloser> certOut(std::fopen(certificateFile_.c_str(), "wb"));
    if (!keyOut || !certOut ||
        PEM_write_PrivateKey(keyOut.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr) != 1 ||
        PEM_write_X509(certOut.get(), cert) != 1) {
        error_ = "cannot write the PEM files";
        return;
    }
    valid_ = true;
}

SelfSignedCertificate::~SelfSignedCertificate() {
    if (!folder_.empty()) {
        std::error_code ignored;
        // The error_code overload reports a failed removal without throwing from the destructor.
        std::filesystem::remove_all(folder_, ignored);
    }
}

}  // namespace engine::testing
