#pragma once
// Menu entries: the screens between service days, as plain trees the views draw.
//
// Every menu and overlay is rebuilt from scratch each time it is shown: the controller builds a
// small tree of entries with the builders (a label, a button, a row, a grid of tiles, a slider …),
// in the order the player reads them, and one generic view draws each kind. A button carries its
// action here; the view only reports which entry was activated. So what a screen offers — which
// tiles the hub shows at tier 1, which buttons are disabled — is a question about this tree.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/palette.h"  // the screen's named colours

struct Entry {
    enum class Kind { Column, Row, Grid, Label, Button, Tile, Slider, Switch, Image, Chart, Card };

    Kind kind = Kind::Column;
    std::string text;
    int size = 28;                        // text size
    std::string color = colors::TEXT;     // text colour
    bool heading = false;                 // heading font with a dark outline
    bool enabled = true;
    std::string icon;                     // icon id, "" for none
    bool hero = false;                    // the hub's big green button
    bool share = false;                   // a row button sharing the row's width
    bool centered = false;                // a label centred in its column
    std::string face;                     // a painted button's (or a panel's) colour, "" for the default
    std::string border;                   // a panel's border colour, "" for none (3 pixels)
    std::string badge;                    // a tile's short mark in its top corner, "" for none
    // shop cards: the icon, then the labels (name first, then its effect), the price pill and the
    // buttons in one column at the right edge
    std::string price;                    // the price pill, "" for none
    std::string status;                   // "owned", "locked" or "" (on sale)
    int min_width = 0, min_height = 0;    // pixels
    int columns = 0;                      // grids: tiles per row
    bool fill = false;                    // a grid whose tiles share the height its panel has left
    double value = 0, minimum = 0, maximum = 1, step = 0.05;  // sliders
    bool on = false;                      // switches
    std::string description;              // what a screen reader says beyond the text, "" for nothing
    std::string moment;                   // a label celebrated as it appears: "level", "title" or "stars"
    // charts: one line over the days, the text is its title and the colour its line's
    std::vector<int> days;                // the x of each point
    std::vector<double> points;           // the y of each point
    int mark = -1;                        // index of the marked point (the best day); -1 for none
    std::string unit;                     // how a chart's values read: "rp", "percent" or "" (plain)
    int action = -1;                      // index into the overlay's actions; -1 for none
    std::vector<std::unique_ptr<Entry>> children;

    Entry() = default;
    explicit Entry(Kind k) : kind(k) {}
    Entry& add(Kind k);
    void clear() { children.clear(); }

    // lookups for tests and for the views
    const Entry* find_text(const std::string& part) const;  // first entry whose text holds part
    // The same tree: every field and every child alike (the actions' indices too).
    bool same_as(const Entry& other) const;
    std::vector<const Entry*> all(Kind k) const;             // every entry of a kind, in reading order
};

// One overlay: a dimmed full-screen layer with one centred panel whose body is a column.
struct Overlay {
    struct Action {
        std::function<void()> press;                 // buttons, tiles
        std::function<void(double)> move;            // sliders while dragged
        std::function<void(double)> release;         // sliders when let go
        std::function<void(bool)> toggle;            // switches
    };

    explicit Overlay(std::string overlay_name) : name(std::move(overlay_name)) {}

    std::string name;
    bool visible = false;
    Entry body{Entry::Kind::Column};
    std::vector<Action> actions;
    int revision = 0;  // changes on every rebuild, so the view redraws
    // made by the view while hidden, so that showing it only shows it (the history screen,
    // built on the hub); false again lets the view free what it made
    bool ahead = false;

    Entry& clear();                        // empties the body and forgets its actions
    int add_action(Action a);
    bool activate(int action, double value = 0);  // false for an unknown action or a disabled entry
    const Entry* entry_for(int action) const;
};
