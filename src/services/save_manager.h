#pragma once
// SaveManager: the one saved game in the player's folder.
//
// The file holds a small wrapper: the save body as tab-indented JSON text, and a SHA-256 of that
// text followed by a salt, so a damaged or hand-edited save is recognised and the backup loads
// instead. A save is written to a temporary file, flushed and synced, and only then renamed over
// the old one (which becomes the backup): a crash or power cut at any moment leaves either the
// old or the new state on disk, whole. Bodies written by older versions are migrated on load.

#include <QString>

#include <optional>
#include <string>

#include "core/json_util.h"

class GameState;
class Data;

class SaveManager {
public:
    static constexpr int SAVE_VERSION = 6;
    // The checksum salt, a build setting (LUMBAROKA_SAVE_SALT): the same for writing and reading.
    static const char* const SALT;

    SaveManager(GameState& state, const Data& data);

    // files
    QString save_path;  // the current save
    QString tmp_path;   // the file being written
    QString bak_path;   // the previous save
    bool autosave_enabled = true;
    bool sync_to_disk = true;  // flush to the device before each rename (off only for benchmarks)

    bool save_game();
    bool load_game();
    void delete_save();
    bool has_save() const;
    void set_paths(const QString& base);

    // The app was sent to the background, or asked to close: save unless a day is being served.
    void on_app_paused();
    void on_close_requested();

    // The folder saves go to: LUMBAROKA_USER_DIR when set, else the platform's per-user data folder.
    static QString user_dir();

    // pieces of the format, public for tests and tools
    static std::string checksum(const std::string& body);
    std::string body_text() const;  // what save_game would write as the body
    Json migrate(Json body) const;

private:
    std::optional<Json> _read(const QString& path) const;
    void _autosave();

    GameState& _state;
    const Data& _data;
};
