#include "save_manager.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtDebug>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "services/data.h"
#include "services/game_state.h"

#ifndef LUMBAROKA_SAVE_SALT
#error "LUMBAROKA_SAVE_SALT must be set by the build"
#endif

using namespace jsonu;

const char* const SaveManager::SALT = LUMBAROKA_SAVE_SALT;

namespace {

QString sys_error() { return QString::fromLocal8Bit(std::strerror(errno)); }

bool write_all(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

SaveManager::SaveManager(GameState& state, const Data& data) : _state(state), _data(data) {
    set_paths(user_dir() + QStringLiteral("/save"));
}

QString SaveManager::user_dir() {
    const QByteArray env = qgetenv("LUMBAROKA_USER_DIR");
    if (!env.isEmpty()) return QString::fromLocal8Bit(env);
    QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return dir.isEmpty() ? QDir::homePath() + QStringLiteral("/.lumbaroka") : dir;
}

void SaveManager::set_paths(const QString& base) {
    save_path = base + QStringLiteral(".json");
    tmp_path = base + QStringLiteral(".tmp");
    bak_path = base + QStringLiteral(".bak");
}

std::string SaveManager::checksum(const std::string& body) {
    QByteArray bytes = QByteArray::fromStdString(body);
    bytes.append(SALT);
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
}

std::string SaveManager::body_text() const {
    Json body = _state.to_dict();
    body["save_version"] = SAVE_VERSION;
    return body.dump(1, '\t', false, Json::error_handler_t::replace);
}

bool SaveManager::save_game() {
    const std::string body = body_text();
    const Json wrapper{{"checksum", checksum(body)}, {"body", body}};
    const std::string bytes = wrapper.dump();

    const QString folder = QFileInfo(save_path).absolutePath();
    QDir().mkpath(folder);

    const QByteArray tmp = QFile::encodeName(tmp_path);
    int fd = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        qCritical().noquote() << QStringLiteral("Save failed: cannot open %1 (%2)").arg(tmp_path, sys_error());
        return false;
    }
    const bool written = write_all(fd, bytes) && (!sync_to_disk || ::fsync(fd) == 0);
    const QString write_error = written ? QString() : sys_error();
    if (::close(fd) != 0 || !written) {
        // Reporting success here would leave a half-written temporary file as the next save.
        qCritical().noquote() << QStringLiteral("Save failed: write error %1").arg(write_error.isEmpty() ? sys_error() : write_error);
        return false;
    }

    int dir_fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir_fd < 0) {
        qCritical().noquote() << QStringLiteral("Save failed: cannot open ") + folder;
        return false;
    }
    const QByteArray save = QFile::encodeName(save_path);
    const QByteArray bak = QFile::encodeName(bak_path);
    if (::access(save.constData(), F_OK) == 0) {
        ::unlink(bak.constData());
        ::rename(save.constData(), bak.constData());
    }
    if (::rename(tmp.constData(), save.constData()) != 0) {
        qCritical().noquote() << QStringLiteral("Save failed: rename error %1").arg(sys_error());
        ::close(dir_fd);
        return false;
    }
    if (sync_to_disk) ::fsync(dir_fd);  // the renames themselves reach the disk
    ::close(dir_fd);
    return true;
}

std::optional<Json> SaveManager::_read(const QString& path) const {
    QFile f(path);
    if (!f.exists()) return std::nullopt;
    if (!f.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << QStringLiteral("Save %1 is unreadable").arg(path);
        return std::nullopt;
    }
    const QByteArray bytes = f.readAll();
    Json wrapper;
    if (!parse(std::string_view(bytes.constData(), size_t(bytes.size())), wrapper) || !wrapper.is_object() ||
        !wrapper.contains("body") || !wrapper.contains("checksum") || !wrapper["body"].is_string()) {
        qWarning().noquote() << QStringLiteral("Save %1 is unreadable").arg(path);
        return std::nullopt;
    }
    const std::string& body = wrapper["body"].get_ref<const std::string&>();
    if (!wrapper["checksum"].is_string() || checksum(body) != wrapper["checksum"].get<std::string>()) {
        qWarning().noquote() << QStringLiteral("Save %1 failed checksum").arg(path);
        return std::nullopt;
    }
    Json rec;
    if (!parse(body, rec) || !rec.is_object()) return std::nullopt;
    return rec;
}

Json SaveManager::migrate(Json body) const {
    int version = whole_int(body, "save_version", 1);
    while (version < SAVE_VERSION) {
        switch (version) {
        case 1: {
            const Json& inv = body.contains("inventory") ? body["inventory"] : Json();
            if (!inv.is_object() || inv.empty()) {
                Json stock = Json::object();
                const int64_t portions = _data.cfg_whole(defaults::STARTER_STOCK);
                for (const Json* t : _data.toppings_for_tier(whole_int(body, "tier", 1)))
                    if ((*t)["id"].is_string()) stock[(*t)["id"].get<std::string>()] = portions;
                body["inventory"] = stock;
            }
            if (!body.contains("upgrades")) body["upgrades"] = Json::array();
            break;
        }
        case 2:
            if (!body.contains("staff")) body["staff"] = Json::array();
            if (!body.contains("branches")) body["branches"] = Json::array();
            if (!body.contains("promo_today")) body["promo_today"] = false;
            break;
        case 3:
            if (!body.contains("items")) body["items"] = Json::object();
            break;
        case 4:
            if (!body.contains("npcs")) body["npcs"] = Json::object();
            break;
        case 5:
            if (!body.contains("rank_seen")) body["rank_seen"] = 0;
            break;
        default:
            break;
        }
        ++version;
    }
    body["save_version"] = SAVE_VERSION;
    return body;
}

bool SaveManager::load_game() {
    for (const QString& path : {save_path, bak_path}) {
        std::optional<Json> body = _read(path);
        if (!body) continue;
        _state.from_dict(migrate(std::move(*body)));
        return true;
    }
    return false;
}

void SaveManager::delete_save() {
    const QString folder = QFileInfo(save_path).absolutePath();
    if (!QDir(folder).exists()) return;
    for (const QString& p : {save_path, tmp_path, bak_path})
        if (QFile::exists(p)) QFile::remove(p);
}

bool SaveManager::has_save() const { return QFile::exists(save_path) || QFile::exists(bak_path); }

void SaveManager::_autosave() {
    if (autosave_enabled && !_state.in_service) save_game();
}

void SaveManager::on_app_paused() { _autosave(); }
void SaveManager::on_close_requested() { _autosave(); }
