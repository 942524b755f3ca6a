#pragma once
// NpcBook: the friendship book of the world screen's regulars, and the neighbours' lines.
//
// Named regulars from the catalog come back as customers; serving them well raises a friendship
// score whose level brings a bigger tip and more patience, a wrong dish or a walk-out lowers it.
// The scores live in GameState::npcs (saved with the game), of which this is the only writer;
// everything else comes from the catalog's npcs section. The book keeps no state of its own: it
// is a set of plain operations over those two places, and every read takes the key's default,
// so an empty catalog gives neutral answers (level 0, multipliers 1.0, no lines, no regulars).

#include <cstdint>
#include <string>
#include <vector>

#include "core/rng.h"
#include "core/json_util.h"

class GameState;
class Data;

class NpcBook {
public:
    NpcBook(GameState& state, const Data& data);

    // friendship
    Json entry(const std::string& id) const;  // {"f", "visits"}; zeros when the book has none
    int friendship(const std::string& id) const;
    int level(const std::string& id) const;  // index into friend_levels
    const Json& level_info(const std::string& id) const;
    std::string level_name(const std::string& id) const;
    double tip_mult(const std::string& id) const;
    double patience_mult(const std::string& id) const;

    // visits
    bool on_served(const std::string& id, bool correct, int stars);  // true when the level rose
    void on_walkout(const std::string& id);

    // characters and what they say
    const Json& regular(const std::string& id) const;
    const Json& neighbor(const std::string& id) const;  // neighbours, then market vendors
    std::string regular_line(const std::string& id) const;
    std::string neighbor_line(const std::string& id, int64_t n) const;

    // choosing who comes
    const Json& pick_regular(const std::string& ctype, const std::vector<std::string>& present, Rng& rng) const;
    std::string generic_name(const std::string& ctype, Rng& rng) const;

private:
    int _friend_max() const;
    int _level_for(int64_t score) const;
    void _store(const std::string& id, int64_t f, bool visit);
    static uint32_t _u32(Rng& rng);

    GameState& _state;
    const Data& _data;
};
