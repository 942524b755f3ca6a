#pragma once
// SaveManager: the one saved game in the player's folder.
//
// The file holds a small wrapper: the save body as tab-indented JSON text, and a SHA-256 of that
// text followed by a salt, so a damaged or hand-edited save is recognised and the backup loads
// instead. A save is written to a temporary file, flushed and synced, and only then renamed over
// the old one (which becomes the backup): a crash or power cut at any moment leaves either the
// old or the new state on disk, whole. Bodies written by older versions are migrated on load.
//
// The history of settled days grows by a record a day and would soon outweigh the rest of the
// save, so it has a file of its own beside the save (save.history, see HistoryPack): each save
// appends the days it has not written yet and syncs them before the save that counts them is
// renamed into place. The body says how many days it counts ("history_days"); a load takes that
// many from the file, so after a fall-back to the backup the days that backup never saw are
// dropped, and a record cut short by a crash is cut off before the next append. A history file
// that cannot be read, or one with damaged records, never costs the save: the days that read
// whole are kept and the file is written anew, whole, at the next save. Saves of the older layout
// carry their days in the body; they go to the file at the next save.
//
// Nothing the player might want back is ever deleted by accident: a save file that cannot be
// used (damaged, edited, too deep, too big, an unknown version) is moved aside as
// save.damaged-<date>.json instead of being removed or rotated into the backup, and a file that
// could not even be opened is never removed at all. A failed save says why, once per attempt,
// through save_failed, so the screen can tell the player.

#include <QString>
#include <QStringList>

#include <optional>
#include <string>
#include <vector>

#include "core/records.h"

#include "core/json_util.h"
#include "services/event_bus.h"

class GameState;
class Data;

class SaveManager {
public:
    static constexpr int SAVE_VERSION = 7;
    // The checksum salt, a build setting (LUMBAROKA_SAVE_SALT): the same for writing and reading.
    static const char* const SALT;
    // A save body nests five levels deep (body, quests, items, a quest, its params); anything far
    // deeper or bigger than any real game is refused as damaged before it is parsed.
    static constexpr int MAX_NESTING = 16;
    static constexpr qint64 MAX_FILE_BYTES = 8 * 1024 * 1024;
    static constexpr qint64 MAX_HISTORY_BYTES = 64 * 1024 * 1024;  // some three million days
    static constexpr int KEEP_DAMAGED = 3;  // copies of unusable saves kept aside

    // What the last look at a file found.
    enum class FileStatus {
        Unknown,     // not looked at yet
        Missing,     // no such file
        Good,        // loaded, or written by this run
        Damaged,     // its content cannot be used
        Unreadable,  // it could not be read at all (permissions, a folder in its place, an I/O error)
    };
    // Why a save failed.
    enum class SaveError { None, NoFolder, ReadOnly, Blocked, DiskFull, Other };

    SaveManager(GameState& state, const Data& data);

    // files
    QString save_path;  // the current save
    QString tmp_path;   // the file being written
    QString bak_path;   // the previous save
    QString history_path;      // the settled days of the current save and the backup
    QString history_tmp_path;  // the history being written anew
    bool autosave_enabled = true;
    bool sync_to_disk = true;  // flush to the device before each rename (off only for benchmarks)

    bool save_game();
    bool load_game();
    // Clears the way for a new game: removes the save files that were usable, moves aside the
    // ones that were not (see set_aside), and leaves a file that could not be read where it is
    // when it cannot be moved.
    void delete_save();
    bool has_save() const;
    void set_paths(const QString& base);

    // The app was sent to the background, or asked to close: save unless a day is being served.
    void on_app_paused();
    void on_close_requested();

    // The folder saves go to: LUMBAROKA_USER_DIR when set, else the platform's per-user data folder.
    static QString user_dir();

    // ---- what happened to the files
    FileStatus save_status() const { return _save_status; }
    FileStatus bak_status() const { return _bak_status; }
    // The last load found a save or a backup but could use neither.
    bool found_unusable() const;
    // Copies of unusable files moved aside (newest last), by delete_save or by a save.
    QStringList set_aside;
    SaveError last_error = SaveError::None;
    Event<SaveError> save_failed;  // after every failed save
    Event<> saved;                 // after every save that reached the disk

    // pieces of the format, public for tests and tools
    static std::string checksum(const std::string& body);
    std::string body_text() const;  // what save_game would write as the body
    Json migrate(Json body) const;

private:
    std::optional<Json> _read(const QString& path, FileStatus& status) const;
    FileStatus _classify(const QString& path, FileStatus known) const;
    bool _move_aside(const QString& path);
    void _prune_aside();
    bool _fail(SaveError why, const QString& message);
    void _autosave();
    void _load(Json body);
    void _read_history(int64_t count);
    bool _write_history();
    bool _rewrite_history();

    GameState& _state;
    const Data& _data;
    FileStatus _save_status = FileStatus::Unknown;
    FileStatus _bak_status = FileStatus::Unknown;
    // what the history file holds, as far as this run knows: these days, ending at _history_end
    // (-1: not known, the file is written anew at the next save); _history_trim when bytes follow
    // them that no save counts (a cut record, or days after the loaded backup)
    std::vector<DayRecord> _history_on_disk;
    int64_t _history_end = -1;
    bool _history_trim = false;
};
