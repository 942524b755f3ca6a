#pragma once
// The catalog checker: reads the fourteen data files of a folder and reports every entry that the
// game would read wrongly or silently replace by a default: wrong shapes, missing required keys,
// values of the wrong type or out of range, and ids that point at nothing in another file.
//
// Each problem is one line "file: entry id: key: problem". The checker never throws and never
// trusts the files: anything that is not what it expects is reported and skipped.

#include <string>
#include <vector>

namespace datacheck {

struct Problem {
    std::string file;   // "toppings.json"
    std::string entry;  // the entry's id, "#3" for the fourth entry without an id, "-" for the file itself
    std::string key;    // "price", "targets.easy", "-" when no single key is at fault
    std::string what;   // "must be a whole number"
};

// The line printed for a problem. Control characters and over-long names are cut so that a
// hostile file cannot flood a terminal.
std::string format(const Problem& p);

// Checks the catalog in `dir` (the folder that holds config.json, toppings.json, ...).
std::vector<Problem> check_dir(const std::string& dir);

// The files the checker reads, in the game's load order.
const std::vector<std::string>& catalog_files();

}  // namespace datacheck
