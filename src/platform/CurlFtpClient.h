#pragma once

#include "transfer/FtpClient.h"

#include <memory>

namespace nm {

// The FTP client of the program, through libcurl: passive mode, TLS when the
// server offers it (a server that offers TLS must show a certificate this
// computer trusts), the password handed to libcurl apart from the address so
// that it never appears in a message. One connection is kept between calls.
class CurlFtpClient final : public FtpClient {
public:
    CurlFtpClient();
    ~CurlFtpClient() override;

    FtpResult connectTo(const FtpServer &server, const std::atomic_bool &cancel) override;
    void disconnect() override;
    FtpResult list(const QString &folder, QList<RemoteEntry> *entries, const std::atomic_bool &cancel) override;
    FtpResult lookUp(const QString &path, RemoteEntry *entry, const std::atomic_bool &cancel) override;
    FtpResult download(const QString &path, QIODevice *out, const Progress &progress,
                       const std::atomic_bool &cancel) override;

    // The entries of an MLSD reply ("type=file;size=300;modify=...; name").
    static QList<RemoteEntry> parseMachineListing(const QByteArray &reply);

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

// The client the windows use.
std::unique_ptr<FtpClient> makeFtpClient();

} // namespace nm
