#pragma once
// Small helpers shared by the unit tests: a temporary folder, writing files, catching the log.

#include <QString>
#include <QTemporaryDir>

#include <string>
#include <vector>

#include "core/json_util.h"

// A temporary folder that is removed with the object.
class TempDir {
public:
    TempDir();
    QString path() const { return _dir.path(); }
    std::string str() const { return _dir.path().toStdString(); }
    // Writes text to a file below the folder (creating folders on the way); returns its path.
    QString write(const QString& rel, const std::string& text) const;
    QString write_json(const QString& rel, const Json& j) const { return write(rel, j.dump()); }

private:
    QTemporaryDir _dir;
};

// Collects every message logged through Qt while it exists.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    const std::vector<std::string>& lines() const { return _lines; }
    bool contains(const std::string& part) const;
    void clear() { _lines.clear(); }

private:
    std::vector<std::string> _lines;
};

// The folder with the shipped content, for tests that read the real catalog from disk.
QString source_dir();
