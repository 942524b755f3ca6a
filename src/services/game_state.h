#pragma once
// GameState: the whole mutable state of one game.
//
// There is one for the run; every part of the game reads and writes its fields directly. It turns
// itself into the save body record and back. Records that pass through the save as stored
// (player, settings, quests, the friendship book) stay JSON; everything with a fixed meaning is a
// typed field, and from_dict converts what it reads so a hand-edited save can never leave a
// text where a number belongs.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/json_util.h"
#include "core/records.h"

class GameState {
public:
    static constexpr int64_t START_MONEY = 50000;

    GameState();

    // the seller and progression
    Json player;        // {"name": text, "gender": "" | "f" | "m"}
    int level = 1;
    int qp = 0;         // quest points toward the next level
    int64_t money = START_MONEY;  // rupiah
    int fame = 0;       // never below 0
    int tier = 1;       // location tier
    int day = 1;        // the day being played or played next

    // stock and belongings
    std::map<std::string, int> inventory;  // topping id -> portions; absent means 0
    std::map<std::string, int> items;      // bag item id -> count; 0 is removed
    Json npcs;                              // npc id -> {"f": points, "visits": count}
    int rank_seen = 0;                      // best rank already announced; 0: none
    std::vector<std::string> upgrades;      // in order of purchase
    std::vector<std::string> staff;         // in order of hiring
    std::vector<std::string> branches;      // in order of purchase
    bool promo_today = false;

    // settings and quests
    Json settings;  // lang, music, sfx, vibrate, tutorial_done, relaxed, colour_safe, text_scale, reduce_motion
    Json quests;    // {"level", "seed", "items": [Quest]}

    // every settled day, oldest first (appended when a day is settled); the save keeps them in a
    // file of their own, and the body only says how many there were ("history_days")
    std::vector<DayRecord> history;

    // not saved
    bool in_service = false;

    void reset_new_game();
    Json to_dict() const;
    void from_dict(const Json& d);

    // The settings record a new game starts with.
    static Json default_settings();
    // Reads of the settings record with their defaults (a loaded record may lack any key).
    std::string lang() const;
    double setting_num(const char* key, double def) const;
    bool setting_flag(const char* key, bool def) const;
    // The accessibility settings. All off (and text at 100 %) by default, so a player who never
    // opens the settings plays by the ordinary rules.
    bool relaxed() const { return setting_flag("relaxed", false); }
    bool colour_safe() const { return setting_flag("colour_safe", false); }
    bool reduce_motion() const { return setting_flag("reduce_motion", false); }
    // The text size: 1.0, 1.15 or 1.3; a stored value between them snaps to the nearest.
    double text_scale() const;
    static constexpr double TEXT_SCALES[3] = {1.0, 1.15, 1.3};

    // One history entry of the layout saves had before the packed history, and back; an entry
    // with a missing or wrongly typed field reads as nothing.
    static Json day_record_json(const DayRecord& r);
    static bool read_day_record(const Json& v, DayRecord& out);

    // helpers over the fields
    int stock(const std::string& id) const;
    static bool contains(const std::vector<std::string>& ids, const std::string& id);
};
