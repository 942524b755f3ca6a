/*
 * Stores the game state as a checksummed JSON file, keeps the previous good copy as a backup, and
 * keeps the day records in a separate history file that grows by appending. Saving goes history
 * first, then a temporary file, then renames that turn the current save into the backup and the
 * temporary file into the save. Loading tries the save, then the backup, and passes the body
 * through migration into the GameState before the history file is read. The remembered file
 * statuses and history position link the two directions: loading sets them, and the next save
 * decides from them what to rotate, move aside, append or rewrite.
 */
#include "save_manager.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QtDebug>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

#include "core/history_pack.h"
#include "services/data.h"
#include "services/game_state.h"

#ifndef LUMBAROKA_SAVE_SALT
#error "LUMBAROKA_SAVE_SALT must be set by the build"
#endif

using namespace jsonu;

// Part of every checksum, so a build with a different value refuses the saves of this one as
// failing their checksum.
const char* const SaveManager::SALT = LUMBAROKA_SAVE_SALT;

namespace {

// One write call may take just part of the data: of 10 bytes it may accept 4, and the next round
// then offers the remaining 6. On false, errno still holds the reason, which the callers pass on
// to the error report.
bool write_all(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            // A signal arrived before anything was written; the same bytes are offered again.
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
    // The environment variable wins over the platform's data folder. Set but empty, it counts as
    // not set.
    const QByteArray env = qgetenv("LUMBAROKA_USER_DIR");
    if (!env.isEmpty()) return QString::fromLocal8Bit(env);
    QString dir = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return dir.isEmpty() ? QDir::homePath() + QStringLiteral("/.lumbaroka") : dir;
}

// With a base ending in "/save" the save becomes save.json and the history save.history. What was
// remembered describes files at the old paths, so it is reset here: Unknown makes _classify read
// the file again, and a history end of -1 makes the next save write the history whole.
void SaveManager::set_paths(const QString& base) {
    save_path = base + QStringLiteral(".json");
    tmp_path = base + QStringLiteral(".tmp");
    bak_path = base + QStringLiteral(".bak");
    history_path = base + QStringLiteral(".history");
    history_tmp_path = base + QStringLiteral(".history.tmp");
    _save_status = _bak_status = FileStatus::Unknown;
    _history_on_disk.clear();
    _history_end = -1;
    _history_trim = false;
}

std::string SaveManager::checksum(const std::string& body) {
    // The hash covers the exact bytes of the body text followed by the salt, and comes out as 64
    // lowercase hex digits. A single changed space in the body gives a different checksum.
    QByteArray bytes = QByteArray::fromStdString(body);
    bytes.append(SALT);
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString();
}

std::string SaveManager::body_text() const {
    Json body = _state.to_dict();
    // Set after to_dict, so the text carries this version whatever the state put under that key.
    body["save_version"] = SAVE_VERSION;
    // Bytes that are not valid UTF-8 become replacement characters; with the library's default
    // handler dump would throw on them and the save would be lost.
    return body.dump(1, '\t', false, Json::error_handler_t::replace);
}

namespace {

// Sorts errno values into the few causes a listener of save_failed can tell apart. A code not
// listed here becomes Other, and the message text still names it through error_text.
SaveManager::SaveError kind_of(int err) {
    using E = SaveManager::SaveError;
    switch (err) {
    case ENOENT:
    case ENOTDIR:
        return E::NoFolder;
    case EACCES:
    case EPERM:
    case EROFS:
        return E::ReadOnly;
    case EISDIR:
    case ENOTEMPTY:
    case EEXIST:
        return E::Blocked;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
        return E::DiskFull;
    default:
        return E::Other;
    }
}

QString error_text(int err) { return QString::fromLocal8Bit(std::strerror(err)); }

}  // namespace

// Returns false in each case, so a caller can report and leave in one statement. last_error is set
// before the announcement, so a listener already reads the new cause.
bool SaveManager::_fail(SaveError why, const QString& message) {
    qCritical().noquote() << message;
    last_error = why;
    save_failed.announce(why);
    return false;
}

// Returns true only after the history, the new save and the renames have all succeeded. Until the
// renames begin, the current save and its backup are untouched, so a full disk while writing costs
// just the temporary file.
bool SaveManager::save_game() {
    last_error = SaveError::None;
    const std::string body = body_text();
    // The body is stored as a string inside the wrapper, not as nested JSON. _read can then hash
    // the same characters again without depending on key order or number formatting.
    const Json wrapper{{"checksum", checksum(body)}, {"body", body}};
    const std::string bytes = wrapper.dump();

    const QString folder = QFileInfo(save_path).absolutePath();
    QDir().mkpath(folder);  // when this fails, opening the temporary file below says why
    // every day this save counts is on the disk before the save is
    if (!_write_history()) return false;

    const QByteArray tmp = QFile::encodeName(tmp_path);
    // O_TRUNC drops whatever an earlier failed save left in the temporary file.
    int fd = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int err = errno;
        return _fail(kind_of(err), QStringLiteral("Save failed: cannot open %1 (%2)").arg(tmp_path, error_text(err)));
    }
    // The contents are synced before the rename gives them the save's name; otherwise a power cut
    // could leave that name on a file whose data never reached the disk.
    bool written = write_all(fd, bytes) && (!sync_to_disk || ::fsync(fd) == 0);
    int err = written ? 0 : errno;
    // close can be the first call to report a failed write, so its result counts too. When an
    // earlier step has already failed, that step's error is the one kept.
    if (::close(fd) != 0 && written) {
        written = false;
        err = errno;
    }
    if (!written) {
        // Reporting success here would leave a half-written temporary file as the next save.
        return _fail(kind_of(err), QStringLiteral("Save failed: write error %1").arg(error_text(err)));
    }

    // Opened before any rename, so a failure here still leaves the save and the backup in place.
    // The descriptor is needed at the end to sync the renames.
    int dir_fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir_fd < 0) {
        const int e = errno;
        return _fail(kind_of(e), QStringLiteral("Save failed: cannot open ") + folder);
    }
    // Fails with the system's error text put in for "%E" (errno is read before anything else runs).
    auto fail_in_dir = [&](const char* message, const QString& path = QString()) {
        // The close on the next line may change errno.
        const int e = errno;
        ::close(dir_fd);
        QString text = QString::fromLatin1(message).replace(QStringLiteral("%P"), path);
        return _fail(kind_of(e), text.replace(QStringLiteral("%E"), error_text(e)));
    };

    // The current save becomes the backup only when it is a good one: after a fall-back to the
    // backup, the damaged save must not push the only good copy out. An unusable save, and a
    // backup that is about to be replaced but could not be read, are moved aside instead.
    const QByteArray save = QFile::encodeName(save_path);
    const QByteArray bak = QFile::encodeName(bak_path);
    // The status remembered from the last load or save is reused, so an ordinary save does not
    // read the old file back. Only Unknown, or Missing for a file that has since appeared, leads
    // to a full read.
    _save_status = _classify(save_path, _save_status);
    bool rotated = false;
    if (_save_status == FileStatus::Good) {
        _bak_status = _classify(bak_path, _bak_status);
        // The rename below would replace this file without a trace, so an unusable backup is given
        // another name first.
        if (_bak_status == FileStatus::Damaged || _bak_status == FileStatus::Unreadable) {
            if (!_move_aside(bak_path))
                return fail_in_dir("Save failed: cannot move %P aside (%E)", bak_path);
            _bak_status = FileStatus::Missing;
        }
        // rename replaces an existing backup in one step. From here until the temporary file is
        // renamed there is no file at save_path; after a crash in between, load_game finds this
        // save as the backup.
        if (::rename(save.constData(), bak.constData()) != 0)
            return fail_in_dir("Save failed: cannot keep the backup %P (%E)", bak_path);
        rotated = true;
    } else if (_save_status != FileStatus::Missing) {
        // The backup is not touched on this path, because it may be the copy the running game was
        // loaded from.
        if (!_move_aside(save_path))
            return fail_in_dir("Save failed: cannot move %P aside (%E)", save_path);
    }
    if (rotated) _bak_status = FileStatus::Good;
    // Holds if the next rename fails: the following save then finds no current save, skips the
    // rotation and leaves the good backup alone.
    _save_status = FileStatus::Missing;
    if (::rename(tmp.constData(), save.constData()) != 0)
        return fail_in_dir("Save failed: rename error %E");
    _save_status = FileStatus::Good;
    // The renames themselves reach the disk (a folder that cannot be synced, EINVAL, is fine).
    if (sync_to_disk && ::fsync(dir_fd) != 0 && errno != EINVAL)
        return fail_in_dir("Save failed: sync error %E");
    ::close(dir_fd);
    // Announced last, when the statuses are up to date and the folder is closed, so a listener
    // sees the finished save.
    saved.announce();
    return true;
}

// Returns the body record, not yet migrated, or nothing, with the reason in status. Unreadable
// means the file could not be opened or read, or is a folder; Damaged means its contents were
// refused.
std::optional<Json> SaveManager::_read(const QString& path, FileStatus& status) const {
    const QFileInfo info(path);
    if (!info.exists()) {
        status = FileStatus::Missing;
        return std::nullopt;
    }
    QFile f(path);
    if (info.isDir() || !f.open(QIODevice::ReadOnly)) {
        qWarning().noquote() << QStringLiteral("Save %1 is unreadable").arg(path);
        status = FileStatus::Unreadable;
        return std::nullopt;
    }
    status = FileStatus::Damaged;  // until every check below has passed
    if (f.size() > MAX_FILE_BYTES) {
        qWarning().noquote() << QStringLiteral("Save %1 is too large").arg(path);
        return std::nullopt;
    }
    // Asks for one byte more than allowed: if the file grew after the size check above, the extra
    // byte shows it and the file is refused below.
    const QByteArray bytes = f.read(MAX_FILE_BYTES + 1);
    if (f.error() != QFileDevice::NoError) {
        qWarning().noquote() << QStringLiteral("Save %1 is unreadable").arg(path);
        status = FileStatus::Unreadable;
        return std::nullopt;
    }
    const std::string_view raw(bytes.constData(), size_t(bytes.size()));
    if (bytes.size() > MAX_FILE_BYTES) {
        qWarning().noquote() << QStringLiteral("Save %1 is too large").arg(path);
        return std::nullopt;
    }
    Json wrapper;
    // The order matters: depth is measured on the raw text before a tree is built from it, and
    // both keys are checked before the [] operator, which would insert a missing key as null.
    if (nesting_depth(raw, MAX_NESTING + 1) > MAX_NESTING || !parse(raw, wrapper) || !wrapper.is_object() ||
        !wrapper.contains("body") || !wrapper.contains("checksum") || !wrapper["body"].is_string()) {
        qWarning().noquote() << QStringLiteral("Save %1 is unreadable").arg(path);
        return std::nullopt;
    }
    const std::string& body = wrapper["body"].get_ref<const std::string&>();
    // The type is tested first, since get<std::string>() throws on a checksum that is, say, a
    // number.
    if (!wrapper["checksum"].is_string() || checksum(body) != wrapper["checksum"].get<std::string>()) {
        qWarning().noquote() << QStringLiteral("Save %1 failed checksum").arg(path);
        return std::nullopt;
    }
    // The body goes back out through to_dict, copies and the tab-indented writer, each of which
    // recurses per level: a deep body is refused here, before any of it is kept.
    if (nesting_depth(body, MAX_NESTING + 1) > MAX_NESTING) {
        qWarning().noquote() << QStringLiteral("Save %1 is nested too deeply").arg(path);
        return std::nullopt;
    }
    Json rec;
    if (!parse(body, rec) || !rec.is_object()) return std::nullopt;
    // A body without a version passes, and migrate starts it at version 1. A number from 1 to
    // SAVE_VERSION passes too; a text, a 0 or a version newer than this build leaves the file
    // Damaged.
    if (has(rec, "save_version")) {
        const Json& v = rec["save_version"];
        const int64_t version = whole_value(v, 0);
        if (!is_num(v) || version < 1 || version > SAVE_VERSION) {
            qWarning().noquote() << QStringLiteral("Save %1 has an unknown version").arg(path);
            return std::nullopt;
        }
    }
    status = FileStatus::Good;
    return rec;
}

// Existence is looked up on each call, so a file deleted since the last save is Missing even if it
// was remembered as Good. For a file that exists, a remembered Good, Damaged or Unreadable is
// returned without reading it.
SaveManager::FileStatus SaveManager::_classify(const QString& path, FileStatus known) const {
    const bool exists = QFileInfo::exists(path) || QFileInfo(path).isSymLink();
    if (!exists) return FileStatus::Missing;
    if (known == FileStatus::Good || known == FileStatus::Damaged || known == FileStatus::Unreadable) return known;
    FileStatus found = FileStatus::Unknown;
    (void)_read(path, found);
    return found;
}

// Renames the file into the save's folder under a dated name. The backup goes through here too and
// gets a name built from save_path, so both kinds share one pattern that _prune_aside can search
// for. On false, errno holds the cause of the failed rename.
bool SaveManager::_move_aside(const QString& path) {
    QString base = save_path;
    if (base.endsWith(QStringLiteral(".json"))) base.chop(5);
    const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString target = base + QStringLiteral(".damaged-") + stamp + QStringLiteral(".json");
    // The stamp has a resolution of one second. A second file set aside within the same second
    // gets "-2" before ".json", the next "-3".
    for (int n = 2; QFileInfo::exists(target) && n < 1000; ++n)
        target = base + QStringLiteral(".damaged-%1-%2.json").arg(stamp).arg(n);
    if (::rename(QFile::encodeName(path).constData(), QFile::encodeName(target).constData()) != 0) {
        const int err = errno;
        qCritical().noquote() << QStringLiteral("Save: cannot move %1 aside (%2)").arg(path, error_text(err));
        // Logging may have changed errno, and save_game builds its own message from it after this
        // returns.
        errno = err;
        return false;
    }
    qWarning().noquote() << QStringLiteral("Save %1 could not be used and was moved to %2").arg(path, target);
    // Added before pruning, which compares the paths it finds with this list.
    set_aside.push_back(target);
    _prune_aside();
    return true;
}

void SaveManager::_prune_aside() {
    const QFileInfo save_info(save_path);
    QString stem = save_info.fileName();
    if (stem.endsWith(QStringLiteral(".json"))) stem.chop(5);
    QDir folder = save_info.absoluteDir();
    // The date in the names runs from year to second with fixed widths, so sorting by name is
    // sorting by age.
    QStringList copies = folder.entryList({stem + QStringLiteral(".damaged-*.json")}, QDir::Files, QDir::Name);
    // Oldest first (the names carry the date). A copy this run made, or one that cannot be read
    // (it came from a file that could not be opened), is never removed.
    for (const QString& name : copies) {
        if (copies.size() <= KEEP_DAMAGED) break;
        const QString path = folder.filePath(name);
        if (set_aside.contains(path)) continue;
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) continue;
        f.close();
        if (QFile::remove(path))
            copies.removeOne(name);
        else
            qWarning().noquote() << QStringLiteral("Save: cannot remove the old copy %1").arg(path);
    }
}

// Raises the body one version per round, so each case needs to know just the step to the next
// version. A version 4 body gets "npcs", then "rank_seen", then passes case 6 unchanged. A key
// that is already present keeps its value; only a missing, empty or non-object inventory is
// replaced.
Json SaveManager::migrate(Json body) const {
    // Versions outside 1..SAVE_VERSION never get here from a file (load refuses them).
    int version = std::clamp(whole_int(body, "save_version", 1), 1, SAVE_VERSION);
    while (version < SAVE_VERSION) {
        switch (version) {
        case 1: {
            // The two branches differ in kind, so the expression yields a temporary copy that the
            // reference keeps alive. Assigning body["inventory"] below does not disturb it.
            const Json& inv = body.contains("inventory") ? body["inventory"] : Json();
            if (!inv.is_object() || inv.empty()) {
                Json stock = Json::object();
                const int64_t portions = _data.cfg_whole(defaults::STARTER_STOCK);
                // The starting stock follows the tier in the save, with tier 1 when there is none:
                // each topping of that tier gets the same number of portions.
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
        case 6:
            // The history moved to a file of its own: the list of day records version 6 kept in
            // the body is read as it is (load_game sees it there) and goes to the file at the
            // next save.
            break;
        default:
            break;
        }
        ++version;
    }
    body["save_version"] = SAVE_VERSION;
    return body;
}

// Falls back to the backup when the save gives no usable body. The statuses found here steer the
// next save: a Damaged save is moved aside then, not rotated over the backup just loaded. When the
// save itself is good the backup stays Unknown, and save_game reads it before replacing it.
bool SaveManager::load_game() {
    _save_status = _bak_status = FileStatus::Unknown;
    if (std::optional<Json> body = _read(save_path, _save_status)) {
        _load(std::move(*body));
        return true;
    }
    if (std::optional<Json> body = _read(bak_path, _bak_status)) {
        _load(std::move(*body));
        return true;
    }
    _read_history(-1);  // a new game: the next save writes its (empty) history anew
    return false;
}

void SaveManager::_load(Json body) {
    // an older save carries its days in the body (from_dict reads them)
    const bool days_in_body = body.contains("history") && body["history"].is_array();
    // Read before the body is moved into migrate. A negative count from the file becomes 0,
    // because -1 has its own meaning for _read_history.
    const int64_t count = std::max<int64_t>(0, whole(body, "history_days", 0));
    _state.from_dict(migrate(std::move(body)));
    // Must follow from_dict: with a count, it replaces the state's history by the days from the
    // file. With -1 it leaves the days from the body alone and makes the next save write them to
    // the file.
    _read_history(days_in_body ? -1 : count);
}

// Loads the first count days and notes how far the file can be trusted for appending:
// _history_on_disk holds the days known to be in it, _history_end the offset after the last of
// them, and _history_trim whether more bytes follow. The early returns leave the end at -1, so the
// next save writes the file whole.
void SaveManager::_read_history(int64_t count) {
    _history_on_disk.clear();
    _history_end = -1;
    _history_trim = false;
    if (count < 0) return;
    _state.history.clear();
    QFile f(history_path);
    if (!f.exists()) {
        if (count > 0)
            qWarning().noquote() << QStringLiteral("Save: the history file %1 is missing; the game goes on without its %2 days")
                                        .arg(history_path).arg(count);
        return;
    }
    if (!f.open(QIODevice::ReadOnly) || f.size() > MAX_HISTORY_BYTES) {
        qWarning().noquote() << QStringLiteral("Save: the history file %1 cannot be read; it is written anew").arg(history_path);
        return;
    }
    const QByteArray bytes = f.read(MAX_HISTORY_BYTES);
    if (f.error() != QFileDevice::NoError) {
        qWarning().noquote() << QStringLiteral("Save: the history file %1 cannot be read; it is written anew").arg(history_path);
        return;
    }
    const HistoryPack::Read r = HistoryPack::read(std::string_view(bytes.constData(), size_t(bytes.size())));
    // The save decides how many days count. With a count of 10 and 12 days in the file, the last
    // two are left out, as happens when the history was written but the save after it was not.
    // With 8 in the file, all 8 are used and a warning tells of the gap.
    const size_t keep = std::min(size_t(count), r.days.size());
    _state.history.assign(r.days.begin(), r.days.begin() + std::ptrdiff_t(keep));
    if (keep < size_t(count))
        qWarning().noquote() << QStringLiteral("Save: the history file holds %1 of the save's %2 days").arg(keep).arg(count);
    // The days that could be read stay in the game. Returning before the end is noted makes the
    // next save replace the file instead of appending to it.
    if (!r.header_ok || r.skipped > 0) {
        qWarning().noquote() << QStringLiteral("Save: %1 damaged records skipped in the history file %2; it is written anew")
                                    .arg(r.header_ok ? qsizetype(r.skipped) : qsizetype(-1)).arg(history_path);
        return;
    }
    _history_on_disk = _state.history;
    // If 3 days are kept and the records end at 40, 75, 110 and 150, the end is 110, and a file of
    // 150 bytes needs trimming. With no day kept, the end is just behind the header.
    _history_end = keep > 0 ? int64_t(r.ends[keep - 1]) : int64_t(HistoryPack::HEADER.size());
    _history_trim = int64_t(bytes.size()) > _history_end;
}

// Appends the new days when the file's known days are still the unchanged beginning of the state's
// history; otherwise the file is rewritten. Comparing contents, not just counts, catches a new
// game or a changed old day.
bool SaveManager::_write_history() {
    const std::vector<DayRecord>& days = _state.history;
    const size_t known = _history_on_disk.size();
    const bool appendable = _history_end >= 0 && known <= days.size() &&
                            std::equal(_history_on_disk.begin(), _history_on_disk.end(), days.begin());
    if (!appendable) return _rewrite_history();
    if (known == days.size() && !_history_trim) return true;  // nothing new since the last save

    std::string bytes;
    for (size_t i = known; i < days.size(); ++i) bytes += HistoryPack::record(days[i]);
    // Without O_CREAT on purpose of the append: a newly created file would lack the header and the
    // earlier days.
    const int fd = ::open(QFile::encodeName(history_path).constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return _rewrite_history();  // gone since it was read: written whole instead
    // Whatever follows the known days (a record cut by a crash, days no save counts) goes first.
    bool ok = ::ftruncate(fd, off_t(_history_end)) == 0;
    for (size_t done = 0; ok && done < bytes.size();) {
        // Writes at an explicit offset, so a partial write continues where it stopped. With an end
        // of 110 and 20 bytes done, the next piece goes to 130.
        const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, off_t(_history_end) + off_t(done));
        if (n < 0 && errno == EINTR) continue;
        ok = n > 0;
        if (ok) done += size_t(n);
    }
    ok = ok && (!sync_to_disk || ::fsync(fd) == 0);
    int err = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        _history_end = -1;  // the file's end is not known any more: the next save writes it whole
        return _fail(kind_of(err), QStringLiteral("Save failed: cannot add to the history %1 (%2)").arg(history_path, error_text(err)));
    }
    // Moved on only after a complete write, so the end, the known days and the file stay in step
    // for the next append.
    _history_end += int64_t(bytes.size());
    _history_on_disk.insert(_history_on_disk.end(), days.begin() + std::ptrdiff_t(known), days.end());
    _history_trim = false;
    return true;
}

// Builds the whole file under a temporary name and renames it over the old one, so a failure while
// writing leaves the old history as it was.
bool SaveManager::_rewrite_history() {
    const std::vector<DayRecord>& days = _state.history;
    // With no days and no file there is nothing to replace. If a file exists, it is rewritten even
    // for an empty history, so days of an earlier game do not stay in it.
    if (days.empty() && !QFileInfo::exists(history_path) && !QFileInfo(history_path).isSymLink()) return true;
    const std::string bytes = HistoryPack::file(days);
    const QByteArray tmp = QFile::encodeName(history_tmp_path);
    const int fd = ::open(tmp.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        const int err = errno;
        return _fail(kind_of(err), QStringLiteral("Save failed: cannot open %1 (%2)").arg(history_tmp_path, error_text(err)));
    }
    bool ok = write_all(fd, bytes) && (!sync_to_disk || ::fsync(fd) == 0);
    int err = ok ? 0 : errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::rename(tmp.constData(), QFile::encodeName(history_path).constData()) != 0) {
        ok = false;
        err = errno;
    }
    if (ok && sync_to_disk) {
        // the rename reaches the disk before the save that counts on it
        const int dir_fd = ::open(QFile::encodeName(QFileInfo(history_path).absolutePath()).constData(),
                                  O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // A folder that cannot be opened counts as a failure, because the rename could not be
        // synced. As in save_game, EINVAL is accepted for folders that do not support syncing.
        if (dir_fd < 0 || (::fsync(dir_fd) != 0 && errno != EINVAL)) {
            ok = false;
            err = errno;
        }
        if (dir_fd >= 0) ::close(dir_fd);
    }
    if (!ok) return _fail(kind_of(err), QStringLiteral("Save failed: cannot write the history %1 (%2)").arg(history_path, error_text(err)));
    // From here the next save can append, starting at the length just written.
    _history_on_disk = days;
    _history_end = int64_t(bytes.size());
    _history_trim = false;
    return true;
}

// Tells of the files as last examined. A file that was moved aside is Missing by then and no
// longer counts, and neither does one that is still Unknown.
bool SaveManager::found_unusable() const {
    for (FileStatus s : {_save_status, _bak_status})
        if (s == FileStatus::Damaged || s == FileStatus::Unreadable) return true;
    return false;
}

// Removes good saves but keeps unusable ones under a dated name. The state in memory is untouched,
// and the history bookkeeping is reset because its file is gone, so the next save starts it anew.
void SaveManager::delete_save() {
    const QString folder = QFileInfo(save_path).absolutePath();
    if (!QDir(folder).exists()) return;
    for (const QString& path : {tmp_path, history_tmp_path, history_path})
        if (QFileInfo::exists(path) && !QFile::remove(path))
            qWarning().noquote() << QStringLiteral("Save: cannot remove %1").arg(path);
    _history_on_disk.clear();
    _history_end = -1;
    _history_trim = false;
    for (auto [path, status] : {std::pair{save_path, &_save_status}, std::pair{bak_path, &_bak_status}}) {
        // Each file is judged before it is deleted; one not examined since the paths were set is
        // read now.
        const FileStatus found = _classify(path, *status);
        if (found == FileStatus::Missing) {
            *status = found;
        } else if (found == FileStatus::Good) {
            if (QFile::remove(path))
                *status = FileStatus::Missing;
            else
                qWarning().noquote() << QStringLiteral("Save: cannot remove %1").arg(path);
        } else if (_move_aside(path)) {
            *status = FileStatus::Missing;
        } else {
            *status = found;  // left where it is; the next save will not write over it
        }
    }
}

// Tests for presence only, so load_game can still return false after this returned true.
bool SaveManager::has_save() const { return QFile::exists(save_path) || QFile::exists(bak_path); }

// Does nothing while a service is running. The result of save_game is dropped here; a failure
// still reaches the listeners of save_failed.
void SaveManager::_autosave() {
    if (autosave_enabled && !_state.in_service) save_game();
}

void SaveManager::on_app_paused() { _autosave(); }
void SaveManager::on_close_requested() { _autosave(); }
