#pragma once

#include <string>

namespace engine::testing {

// A throw-away key and certificate for "localhost" and 127.0.0.1, written as PEM files into a fresh
// temporary folder that is removed with the object. Clients trust it by using CertificateFile() as
// their CA file.
class SelfSignedCertificate {
public:
    SelfSignedCertificate();
    ~SelfSignedCertificate();
    SelfSignedCertificate(const SelfSignedCertificate&) = delete;
    SelfSignedCertificate& operator=(const SelfSignedCertificate&) = delete;

    bool IsValid() const { return valid_; }
    const std::string& Error() const { return error_; }
    const std::string& CertificateFile() const { return certificateFile_; }
    const std::string& KeyFile() const { return keyFile_; }

private:
    bool valid_ = false;
    std::string error_;
    std::string folder_;
    std::string certificateFile_;
    std::string keyFile_;
};

}  // namespace engine::testing
