#pragma once
// Ranking: the stall's place among Jakarta's seblak stalls, and the player's titles.
//
// Rival stalls grow their fame along a straight line with the day number; the player's fame is
// set against them. Titles follow the player's level. Both lists come from data/ranking.json,
// read at the first use and kept for the run; while nothing usable was read, every use tries the
// file again, and every answer falls back to a game with no rivals and no titles (rank 1 of 1).
// Nothing here changes the game state.

#include <string>
#include <vector>

#include "core/json_util.h"

class Data;

class Ranking {
public:
    // One line of the ranking table.
    struct Row {
        std::string name;
        int64_t fame = 0;
        bool me = false;  // the player's own stall
    };
    // The rival to beat next; found false when the player is ahead of everyone.
    struct RivalSummary {
        bool found = false;
        std::string name;
        int64_t fame = 0;
    };
    // The next title to earn; found false when the player holds the last one.
    struct TitleSummary {
        bool found = false;
        std::string name;  // localised
        int level = 0;
    };

    explicit Ranking(const Data& data);

    // the ranking file
    const Json& data();

    // rivals and rank
    static int64_t rival_fame(const Json& r, int day);
    std::vector<Row> table(int day, int64_t my_fame, const std::string& my_name);
    int rank(int day, int64_t my_fame);
    int count();
    RivalSummary next_rival(int day, int64_t my_fame);

    // titles
    int title_index(int level);
    std::string title(int level);
    TitleSummary next_title(int level);

private:
    std::vector<const Json*> _rivals();  // the rival records, file order

    const Data& _data;
    Json _record = Json::object();
};
