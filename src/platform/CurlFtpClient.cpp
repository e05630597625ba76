/*
 * Provides the FTP client on top of libcurl, using one easy handle driven through a multi handle.
 * connectTo stores the server and logs in; list, lookUp and download then reuse the connection
 * kept in the multi handle's cache. Before each request, prepare resets the handle and builds the
 * URL. run and perform carry out the request, watch the shared cancel flag and turn the curl
 * result into an FtpResult. Received bytes pass through a Sink, which holds either a growing
 * memory buffer for listings or the caller's output device.
 */
#include "platform/CurlFtpClient.h"

#include <QIODevice>
#include <QStringList>
#include <QTimeZone>
#include <QUrl>

#include "platform/CurlLibrary.h"

namespace nm {
namespace {

// A listing larger than this is not a folder of database files.
constexpr qsizetype kListingLimit = 8 * 1024 * 1024;

QString listingTooLarge(const QString &folder)
{
    // The limit is given in megabytes, so 8 MB shows as "8".
    return QStringLiteral("the server's list of the folder %1 is larger than %2 MB, more than a folder of database "
                          "files holds; it was not read")
        .arg(folder)
        .arg(kListingLimit / (1024 * 1024));
}

const CurlLibrary &lib()
{
    return curlLibrary();
}

bool hasControlCharacter(const QString &text)
{
    // C0 control characters and DEL are refused in paths.
    for (const QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            return true;
    return false;
}

// A host name, an IPv4 address or an IPv6 address (bracketed in the address).
bool hostForUrl(const QString &host, QByteArray *out)
{
    // An empty host cannot produce a URL.
    if (host.isEmpty())
        return false;
    // A colon can only mean an IPv6 address, so only hex digits, colons and dots are allowed. The
    // address is put in brackets so the port that follows stays separate.
    if (host.contains(u':')) {
        for (const QChar c : host)
            if (!(c.isDigit() || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F') || c == u':' || c == u'.'))
                return false;
        *out = '[' + host.toLatin1() + ']';
        return true;
    }
    for (const QChar c : host)
        if (!(c.isLetterOrNumber() || c == u'.' || c == u'-') || c.unicode() > 0x7f)
            return false;
    *out = host.toLatin1();
    return true;
}

// "ftp://host:port/" followed by the path, each part percent-encoded; a path
// from the server's root starts with "%2F".
bool makeUrl(const FtpServer &server, const QString &path, bool folder, QByteArray *url, QString *error)
{
    QByteArray host;
    if (!hostForUrl(server.host, &host)) {
        *error = QStringLiteral("\"%1\" is not the name of a server").arg(server.host);
        return false;
    }
    if (hasControlCharacter(path)) {
        *error = QStringLiteral("the name holds control characters");
        return false;
    }
    QByteArray encoded;
    QString rest = path;
    // A path that starts at the server's root gets a leading "%2F" in the URL.
    if (rest.startsWith(u'/')) {
        encoded = "%2F";
        rest.remove(0, 1);
    }
    const QStringList parts = rest.split(u'/', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0)
            encoded += '/';
        encoded += QUrl::toPercentEncoding(parts[i]);
    }
    if (folder && !encoded.isEmpty() && !encoded.endsWith('/'))
        encoded += '/';
    *url = "ftp://" + host + ':' + QByteArray::number(server.port) + '/' + encoded;
    return true;
}

size_t discardCallback(char *, size_t size, size_t count, void *)
{
    // This reports every byte as consumed, so libcurl does not write headers or bodies to standard
    // output.
    return size * count;
}

int progressCallback(void *data, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    const auto *cancel = static_cast<const std::atomic_bool *>(data);
    // A non-zero return tells libcurl to abort the transfer. That is how a cancel stops a transfer
    // that is already moving data.
    return cancel->load() ? 1 : 0;
}

struct Sink {
    // Exactly one of device and buffer is set: the device is used for downloads and the buffer for
    // listings.
    QIODevice *device = nullptr;
    QByteArray *buffer = nullptr;
    const FtpClient::Progress *progress = nullptr;
    const std::atomic_bool *cancel = nullptr;
    qint64 total = 0;
    // Set only when the buffer limit stops a listing, so list can report that case apart from
    // other failures.
    bool overflow = false;
};

size_t writeCallback(char *data, size_t size, size_t count, void *user)
{
    auto *sink = static_cast<Sink *>(user);
    const size_t n = size * count;
    // Returning fewer bytes than received makes libcurl fail the transfer with a write error.
    if (sink->cancel->load())
        return 0;
    if (sink->device) {
        if (sink->device->write(data, static_cast<qint64>(n)) != static_cast<qint64>(n))
            return 0;
    } else {
        // A chunk that would push the buffer past kListingLimit is refused as a whole; nothing
        // from it is appended.
        if (sink->buffer->size() + static_cast<qsizetype>(n) > kListingLimit) {
            sink->overflow = true;
            return 0;
        }
        sink->buffer->append(data, static_cast<qsizetype>(n));
    }
    sink->total += static_cast<qint64>(n);
    // The callback receives the running total of bytes stored so far, not the size of this chunk.
    if (sink->progress && *sink->progress)
        (*sink->progress)(sink->total);
    return n;
}

QDateTime machineTime(const QByteArray &text)
{
    // YYYYMMDDHHMMSS with an optional fraction, in UTC.
    QDateTime t = QDateTime::fromString(QString::fromLatin1(text.left(14)), QStringLiteral("yyyyMMddHHmmss"));
    if (t.isValid())
        t.setTimeZone(QTimeZone::utc());
    return t;
}

} // namespace

// How long the transfer loop waits for the network before it looks at the
// cancel flag again.
constexpr int kCancelPollMs = 50;

struct CurlFtpClient::Impl {
    // This easy handle is reused for every request. disconnect replaces it with a fresh one.
    CURL *curl = nullptr;
    // Requests run through a multi handle so that a cancel is seen within
    // kCancelPollMs even while the server sends nothing; its connection cache
    // keeps the login between requests.
    CURLM *multi = nullptr;
    FtpServer server;
    bool connected = false;
    // libcurl writes its detailed error text here; prepare clears it so text from an earlier
    // request is never reported.
    char errors[CURL_ERROR_SIZE] = {};

    // Sets up the handle for one request; false (with the result) when the
    // address cannot be made.
    bool prepare(const QString &path, bool folder, const std::atomic_bool &cancel, FtpResult *result)
    {
        // Every request needs connectTo to have succeeded. disconnect and a failed connectTo clear
        // this flag.
        if (!connected) {
            *result = FtpResult::failed(-1, QStringLiteral("no server is connected"));
            return false;
        }
        QByteArray url;
        QString error;
        if (!makeUrl(server, path, folder, &url, &error)) {
            *result = FtpResult::failed(-1, error);
            return false;
        }
        lib().easy_reset(curl); // keeps the open connection
        errors[0] = '\0';
        lib().easy_setopt(curl, CURLOPT_URL, url.constData());
        lib().easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "ftp");
        if (!server.account.isEmpty()) {
            lib().easy_setopt(curl, CURLOPT_USERNAME, server.account.toUtf8().constData());
            lib().easy_setopt(curl, CURLOPT_PASSWORD, server.password.toUtf8().constData());
        }
        // TLS is tried first, and the session stays plain when the server does not offer it. EPSV
        // is asked for, and the address in a PASV reply is ignored in favour of the control
        // connection's address.
        lib().easy_setopt(curl, CURLOPT_USE_SSL, static_cast<long>(CURLUSESSL_TRY));
        lib().easy_setopt(curl, CURLOPT_FTP_USE_EPSV, 1L);
        lib().easy_setopt(curl, CURLOPT_FTP_SKIP_PASV_IP, 1L);
        lib().easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        // Connecting may take up to 20 seconds and each server reply up to 30. A transfer below 1
        // byte per second for 60 seconds is aborted.
        lib().easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, 20L);
        lib().easy_setopt(curl, CURLOPT_SERVER_RESPONSE_TIMEOUT, 30L);
        lib().easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
        lib().easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, 60L);
        lib().easy_setopt(curl, CURLOPT_ERRORBUFFER, errors);
        // Progress reporting must be switched on, or progressCallback would never see the cancel
        // flag.
        lib().easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        lib().easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, progressCallback);
        lib().easy_setopt(curl, CURLOPT_XFERINFODATA, const_cast<std::atomic_bool *>(&cancel));
        // What the server says about a file comes back through getinfo, not as text.
        lib().easy_setopt(curl, CURLOPT_HEADERFUNCTION, discardCallback);
        lib().easy_setopt(curl, CURLOPT_WRITEFUNCTION, discardCallback);
        return true;
    }

    CURLcode run(const std::atomic_bool &cancel)
    {
        if (!multi || lib().multi_add_handle(multi, curl) != CURLM_OK)
            return CURLE_FAILED_INIT;
        CURLcode code = CURLE_OK;
        int running = 1;
        while (running) {
            if (lib().multi_perform(multi, &running) != CURLM_OK) {
                code = CURLE_FAILED_INIT;
                break;
            }
            // A finished transfer ends the loop before the cancel check, so a cancel that arrives
            // after completion does not override the result.
            if (!running)
                break;
            if (cancel.load()) {
                code = CURLE_ABORTED_BY_CALLBACK;
                break;
            }
            // This waits at most kCancelPollMs for network activity, so even a silent server lets
            // the flag be checked about every 50 ms.
            lib().multi_poll(multi, nullptr, 0, kCancelPollMs, nullptr);
        }
        if (!running) {
            int queued = 0;
            // The handle's own result comes from its CURLMSG_DONE message; the codes from
            // multi_perform only cover the multi interface.
            while (CURLMsg *message = lib().multi_info_read(multi, &queued))
                if (message->msg == CURLMSG_DONE && message->easy_handle == curl)
                    code = message->data.result;
        }
        // The handle is removed on every path, so the next request can add it again.
        lib().multi_remove_handle(multi, curl);
        return code;
    }

    FtpResult perform(const std::atomic_bool &cancel)
    {
        // A cancel set before the request starts is answered without touching the network.
        if (cancel.load())
            return FtpResult{FtpResult::Status::Cancelled, 0, 0, QStringLiteral("cancelled")};
        const CURLcode code = run(cancel);
        if (code == CURLE_OK)
            return {};
        // Any failure while the flag is set counts as cancelled, whatever curl code ended the
        // transfer.
        if (cancel.load())
            return FtpResult{FtpResult::Status::Cancelled, static_cast<int>(code), 0, QStringLiteral("cancelled")};
        long reply = 0;
        lib().easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &reply);
        const QString text = errors[0] ? QString::fromUtf8(errors).trimmed() : QString::fromUtf8(lib().easy_strerror(code));
        if (code == CURLE_REMOTE_FILE_NOT_FOUND)
            return FtpResult{FtpResult::Status::NotFound, static_cast<int>(code), static_cast<int>(reply), text};
        // Only replies of 400 and above are kept as the server code; lower replies are reported as
        // 0.
        return FtpResult::failed(static_cast<int>(code), text, reply >= 400 ? static_cast<int>(reply) : 0);
    }
};

CurlFtpClient::CurlFtpClient() : d(std::make_unique<Impl>())
{
    // When the library is missing, both handles stay null. connectTo then reports the load error.
    if (!lib().loaded())
        return; // connectTo() says why
    d->curl = lib().easy_init();
    d->multi = lib().multi_init();
}

CurlFtpClient::~CurlFtpClient()
{
    if (d->curl)
        lib().easy_cleanup(d->curl);
    if (d->multi)
        lib().multi_cleanup(d->multi);
}

FtpResult CurlFtpClient::connectTo(const FtpServer &server, const std::atomic_bool &cancel)
{
    // Any earlier login is dropped first, so a failed connect never leaves the old server usable.
    disconnect();
    if (!lib().loaded())
        return FtpResult::failed(-1, QStringLiteral("the FTP library could not be loaded: ") + lib().error());
    if (!d->curl)
        return FtpResult::failed(-1, QStringLiteral("the FTP library could not start"));
    d->server = server;
    // connected must be set before prepare, which refuses any request while it is false.
    d->connected = true;
    FtpResult result;
    if (!d->prepare(QString(), true, cancel, &result)) {
        d->connected = false;
        return result;
    }
    // Requesting the root folder without a body just logs in, and that connection stays in the
    // multi cache.
    lib().easy_setopt(d->curl, CURLOPT_NOBODY, 1L); // log in, change nothing, bring nothing
    result = d->perform(cancel);
    if (!result.ok())
        disconnect();
    return result;
}

void CurlFtpClient::disconnect()
{
    // A new connectTo is needed after this; every other request fails with "no server is
    // connected".
    d->connected = false;
    d->server = {};
    if (d->curl) {
        // A fresh handle drops the open connection.
        lib().easy_cleanup(d->curl);
        d->curl = lib().easy_init();
    }
    if (d->multi) {
        // So does a fresh connection cache.
        lib().multi_cleanup(d->multi);
        d->multi = lib().multi_init();
    }
}

FtpResult CurlFtpClient::list(const QString &folder, QList<RemoteEntry> *entries, const std::atomic_bool &cancel)
{
    // The entries are cleared first, so a failure always leaves the list empty.
    entries->clear();
    FtpResult result;
    QByteArray reply;
    Sink sink;
    sink.buffer = &reply;
    sink.cancel = &cancel;
    if (!d->prepare(folder, true, cancel, &result))
        return result;
    // The machine listing (MLSD) is tried first, since it gives type, size and time.
    lib().easy_setopt(d->curl, CURLOPT_CUSTOMREQUEST, "MLSD");
    lib().easy_setopt(d->curl, CURLOPT_WRITEFUNCTION, writeCallback);
    lib().easy_setopt(d->curl, CURLOPT_WRITEDATA, &sink);
    result = d->perform(cancel);
    if (result.ok()) {
        *entries = parseMachineListing(reply);
        return result;
    }
    if (sink.overflow)
        return FtpResult::failed(-1, listingTooLarge(folder));
    // Only replies 500 to 504, which mean a command the server does not support, lead to a second
    // try. Any other failure is returned as it is.
    if (result.status != FtpResult::Status::Failed || result.serverCode < 500 || result.serverCode > 504)
        return result;
    // A server without machine listings: names only.
    reply.clear();
    // The sink is reset, clearing the overflow flag and the running total before the second
    // request.
    sink = Sink{};
    sink.buffer = &reply;
    sink.cancel = &cancel;
    if (!d->prepare(folder, true, cancel, &result))
        return result;
    // The names-only listing gives plain names. Each entry therefore has size -1, no time and
    // isFolder false.
    lib().easy_setopt(d->curl, CURLOPT_DIRLISTONLY, 1L);
    lib().easy_setopt(d->curl, CURLOPT_WRITEFUNCTION, writeCallback);
    lib().easy_setopt(d->curl, CURLOPT_WRITEDATA, &sink);
    result = d->perform(cancel);
    if (!result.ok())
        return sink.overflow ? FtpResult::failed(-1, listingTooLarge(folder)) : result;
    for (const QByteArray &line : reply.split('\n')) {
        // Lines may end in CRLF or in LF alone; empty lines are skipped.
        const QByteArray name = line.endsWith('\r') ? line.chopped(1) : line;
        if (!name.isEmpty())
            entries->append(RemoteEntry{QString::fromUtf8(name), -1, {}, false});
    }
    return result;
}

FtpResult CurlFtpClient::lookUp(const QString &path, RemoteEntry *entry, const std::atomic_bool &cancel)
{
    *entry = RemoteEntry{};
    FtpResult result;
    if (!d->prepare(path, false, cancel, &result))
        return result;
    lib().easy_setopt(d->curl, CURLOPT_NOBODY, 1L);
    lib().easy_setopt(d->curl, CURLOPT_FILETIME, 1L);
    result = d->perform(cancel);
    if (!result.ok())
        return result;
    curl_off_t size = -1;
    curl_off_t time = -1;
    lib().easy_getinfo(d->curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &size);
    lib().easy_getinfo(d->curl, CURLINFO_FILETIME_T, &time);
    // The name is the text after the last "/". A path ending in "/" therefore gives an empty name.
    entry->name = path.section(u'/', -1);
    entry->size = size;
    if (time >= 0)
        entry->modified = QDateTime::fromSecsSinceEpoch(static_cast<qint64>(time), QTimeZone::utc());
    // The entry is already filled in when the size is missing, but the result still counts as
    // failed.
    if (size < 0)
        return FtpResult::failed(-1, QStringLiteral("the server did not give the size of %1").arg(path));
    return result;
}

FtpResult CurlFtpClient::download(const QString &path, QIODevice *out, const Progress &progress,
                                  const std::atomic_bool &cancel)
{
    FtpResult result;
    Sink sink;
    sink.device = out;
    sink.progress = &progress;
    sink.cancel = &cancel;
    if (!d->prepare(path, false, cancel, &result))
        return result;
    lib().easy_setopt(d->curl, CURLOPT_WRITEFUNCTION, writeCallback);
    lib().easy_setopt(d->curl, CURLOPT_WRITEDATA, &sink);
    result = d->perform(cancel);
    // A write error while the transfer was not cancelled means the device refused the bytes. In
    // that case the device's own error text is the more useful message.
    if (result.code == CURLE_WRITE_ERROR && result.status == FtpResult::Status::Failed)
        result.message = QStringLiteral("the received bytes could not be stored: ") + out->errorString();
    return result;
}

QList<RemoteEntry> CurlFtpClient::parseMachineListing(const QByteArray &reply)
{
    QList<RemoteEntry> out;
    for (QByteArray line : reply.split('\n')) {
        if (line.endsWith('\r'))
            line.chop(1);
        // Each MLSD line is a list of facts, one blank, and then the name. Only the first blank
        // splits them, so names may contain blanks.
        const qsizetype space = line.indexOf(' ');
        if (space < 0)
            continue;
        RemoteEntry e;
        e.name = QString::fromUtf8(line.mid(space + 1));
        if (e.name.isEmpty())
            continue;
        bool skip = false;
        for (const QByteArray &fact : line.left(space).split(';')) {
            // A fact without "=" is skipped, including the empty fact after the last ";".
            const qsizetype eq = fact.indexOf('=');
            if (eq < 0)
                continue;
            const QByteArray key = fact.left(eq).toLower();
            const QByteArray value = fact.mid(eq + 1);
            if (key == "type") {
                const QByteArray type = value.toLower();
                // Entries for the current and parent folder (cdir, pdir) are left out. Any type
                // other than "file" counts as a folder.
                if (type == "cdir" || type == "pdir")
                    skip = true;
                e.isFolder = type != "file";
            } else if (key == "size") {
                bool ok = false;
                const qint64 size = value.toLongLong(&ok);
                // A size that cannot be parsed becomes -1, which is the same value the names-only
                // listing gives.
                e.size = ok ? size : -1;
            } else if (key == "modify") {
                e.modified = machineTime(value);
            }
        }
        if (!skip)
            out << e;
    }
    return out;
}

std::unique_ptr<FtpClient> makeFtpClient()
{
    // Callers see only the FtpClient interface, never the curl-based class behind it.
    return std::make_unique<CurlFtpClient>();
}

} // namespace nm
