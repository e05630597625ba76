#pragma once

#include <QString>

#include <curl/curl.h>

namespace nm {

// libcurl, loaded on the first transfer rather than at start: it pulls in
// its TLS, Kerberos, LDAP and SSH libraries, which a run without a transfer
// need not load. The functions the FTP client calls, resolved from the
// library; loaded() is false (and error() says why) when it could not be
// loaded, and then none of them may be called.
struct CurlLibrary {
    CURLcode (*global_init)(long flags) = nullptr;
    CURL *(*easy_init)() = nullptr;
    void (*easy_cleanup)(CURL *handle) = nullptr;
    void (*easy_reset)(CURL *handle) = nullptr;
    CURLcode (*easy_setopt)(CURL *handle, CURLoption option, ...) = nullptr;
    CURLcode (*easy_getinfo)(CURL *handle, CURLINFO info, ...) = nullptr;
    const char *(*easy_strerror)(CURLcode code) = nullptr;
    CURLM *(*multi_init)() = nullptr;
    CURLMcode (*multi_cleanup)(CURLM *multi) = nullptr;
    CURLMcode (*multi_add_handle)(CURLM *multi, CURL *handle) = nullptr;
    CURLMcode (*multi_remove_handle)(CURLM *multi, CURL *handle) = nullptr;
    CURLMcode (*multi_perform)(CURLM *multi, int *running) = nullptr;
    CURLMcode (*multi_poll)(CURLM *multi, struct curl_waitfd *extra, unsigned int count, int timeoutMs,
                            int *numfds) = nullptr;
    CURLMsg *(*multi_info_read)(CURLM *multi, int *queued) = nullptr;

    bool loaded() const { return m_loaded; }
    QString error() const { return m_error; }

    bool m_loaded = false;
    QString m_error;
};

// The library, loaded and initialised (curl_global_init) on the first call,
// from any thread; later calls return the same.
const CurlLibrary &curlLibrary();

} // namespace nm
