/*
 * Loads libcurl once per run and resolves the functions the FTP client calls. load() stops at the
 * first stage that fails (the file, a missing function, global init), leaving m_error set and
 * m_loaded false. curlLibrary() keeps the result, so every caller shares one library.
 */
#include "platform/CurlLibrary.h"

#include <QLibrary>

namespace nm {
namespace {

CurlLibrary load()
{
    CurlLibrary lib;
    // The 4 asks QLibrary for major version 4 of the file, so on Unix the name is looked up with
    // that version appended.
    QLibrary file(QStringLiteral("curl"), 4);
    if (!file.load()) {
        lib.m_error = file.errorString();
        return lib;
    }
    bool all = true;
    // Every name is resolved even after one fails, and all records whether each was found.
    auto resolve = [&](auto &function, const char *name) {
        function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(file.resolve(name));
        all = all && function;
    };
    resolve(lib.global_init, "curl_global_init");
    resolve(lib.easy_init, "curl_easy_init");
    resolve(lib.easy_cleanup, "curl_easy_cleanup");
    resolve(lib.easy_reset, "curl_easy_reset");
    resolve(lib.easy_setopt, "curl_easy_setopt");
    resolve(lib.easy_getinfo, "curl_easy_getinfo");
    resolve(lib.easy_strerror, "curl_easy_strerror");
    resolve(lib.multi_init, "curl_multi_init");
    resolve(lib.multi_cleanup, "curl_multi_cleanup");
    resolve(lib.multi_add_handle, "curl_multi_add_handle");
    resolve(lib.multi_remove_handle, "curl_multi_remove_handle");
    resolve(lib.multi_perform, "curl_multi_perform");
    resolve(lib.multi_poll, "curl_multi_poll");
    resolve(lib.multi_info_read, "curl_multi_info_read");
    if (!all) {
        lib.m_error = QStringLiteral("%1 lacks functions the program needs").arg(file.fileName());
        return lib;
    }
    if (lib.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        lib.m_error = QStringLiteral("%1 could not be started").arg(file.fileName());
        return lib;
    }
    // Stays loaded for the rest of the run (the QLibrary object only names it).
    lib.m_loaded = true;
    return lib;
}

} // namespace

const CurlLibrary &curlLibrary()
{
    // A function-local static is initialised once even when threads race, so load() runs only on
    // the first call.
    static const CurlLibrary lib = load();
    return lib;
}

} // namespace nm
