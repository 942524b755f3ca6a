/*
 * Gives tests temporary files and a way to read what Qt logs. Qt's message handler is a plain
 * function without a context argument, so the active LogCapture is reached through a global
 * pointer, guarded by a mutex because messages can come from any thread. The constructor installs
 * the handler and keeps the previous one, which the destructor puts back.
 */
#include "test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <mutex>

namespace {
std::mutex g_log_mutex;
LogCapture* g_capture = nullptr;
QtMessageHandler g_previous = nullptr;

void handler(QtMsgType type, const QMessageLogContext& ctx, const QString& msg) {
    {
        // The lock ends with this block, before the previous handler runs, so that handler is
        // never called with the mutex held.
        std::lock_guard<std::mutex> lock(g_log_mutex);
        if (g_capture) {
            const_cast<std::vector<std::string>&>(g_capture->lines()).push_back(msg.toStdString());
            return;
        }
    }
    if (g_previous) g_previous(type, ctx, msg);
}
}  // namespace

TempDir::TempDir() { _dir.setAutoRemove(true); }

QString TempDir::write(const QString& rel, const std::string& text) const {
    const QString full = _dir.path() + "/" + rel;
    QDir().mkpath(QFileInfo(full).absolutePath());
    QFile f(full);
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate)) f.write(text.data(), qint64(text.size()));
    return full;
}

LogCapture::LogCapture() {
    std::lock_guard<std::mutex> lock(g_log_mutex);
    g_capture = this;
    g_previous = qInstallMessageHandler(handler);
}

LogCapture::~LogCapture() {
    std::lock_guard<std::mutex> lock(g_log_mutex);
    g_capture = nullptr;
    qInstallMessageHandler(g_previous);
}

bool LogCapture::contains(const std::string& part) const {
    for (const auto& l : _lines)
        if (l.find(part) != std::string::npos) return true;
    return false;
}

QString source_dir() { return QStringLiteral(LUMBAROKA_SOURCE_DIR); }
