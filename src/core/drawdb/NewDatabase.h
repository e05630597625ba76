#pragma once

#include <QString>
#include <QStringList>

namespace nm {

class Settings;

// A new, empty database file "REGION-name.dat" with its column captions.
namespace NewDatabase {

struct Request {
    QString region;      // two letters, stored in capitals
    QString name;        // letters and digits, at least two
    bool usDates = false; // month-first dates
    QStringList captions; // the seven column captions, B1..B6 then the bonus
};

// The first problem with the request as the message to show, empty when it
// can be created.
QString check(const Request &request);
// REGION & "-" & name & ".dat".
QString fileName(const Request &request);

struct Result {
    QString fileName;
    QString error; // empty on success
};
// Creates the empty file (never over an existing one) and stores the captions,
// "UsOrUKdate" in the database's section and "DataBaseName".
Result create(const Request &request, const Settings &settings);

} // namespace NewDatabase
} // namespace nm
