#pragma once

#include "transfer/FtpClient.h"

#include <QString>

namespace nm {

class Settings;

// The two configured servers: the live update's and the database list's.
enum class FtpServerChoice { LiveUpdateServer, DatabaseListServer };

// The server as the settings hold it. error (when given) receives why it
// cannot be used: no host configured, or a port that is not a port number;
// it is empty when the server can be used.
FtpServer readFtpServer(FtpServerChoice choice, const Settings &settings, QString *error = nullptr);

} // namespace nm
