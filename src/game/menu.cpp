/*
 * Grows, searches and compares entry trees, and turns an activated entry into a call. An entry
 * holds only an index into its overlay's action table, so the tree and the table belong together
 * and are emptied together. Activation runs from the index to the entry, whose kind and enabled
 * flag decide which callback is called.
 */
#include "menu.h"

#include <tuple>

// Children live on the heap, so the returned reference survives later additions to the list, until
// the children are cleared.
Entry& Entry::add(Kind k) {
    children.push_back(std::make_unique<Entry>(k));
    return *children.back();
}

const Entry* Entry::find_text(const std::string& part) const {
    if (!text.empty() && text.find(part) != std::string::npos) return this;
    for (const auto& c : children)
        if (const Entry* e = c->find_text(part)) return e;
    return nullptr;
}

std::vector<const Entry*> Entry::all(Kind k) const {
    std::vector<const Entry*> out;
    if (kind == k) out.push_back(this);
    for (const auto& c : children) {
        auto sub = c->all(k);
        out.insert(out.end(), sub.begin(), sub.end());
    }
    return out;
}

bool Entry::same_as(const Entry& o) const {
    auto fields = [](const Entry& e) {
        return std::tie(e.kind, e.text, e.size, e.color, e.heading, e.enabled, e.icon, e.hero, e.share, e.centered,
                        e.face, e.border, e.badge, e.price, e.status, e.min_width, e.min_height, e.columns, e.fill,
                        e.value, e.minimum, e.maximum, e.step, e.on, e.description, e.moment, e.days, e.points, e.mark,
                        e.unit, e.action);
    };
    // The child counts are compared first, which keeps the loop below within both lists.
    if (fields(*this) != fields(o) || children.size() != o.children.size()) return false;
    for (size_t i = 0; i < children.size(); ++i)
        if (!children[i]->same_as(*o.children[i])) return false;
    return true;
}

// References to old entries and old action indices are void after this; new indices start at 0
// again.
Entry& Overlay::clear() {
    body.clear();
    actions.clear();
    ++revision;
    return body;
}

int Overlay::add_action(Action a) {
    actions.push_back(std::move(a));
    return int(actions.size()) - 1;
}

namespace {
const Entry* find_action(const Entry& e, int action) {
    if (e.action == action) return &e;
    for (const auto& c : e.children)
        if (const Entry* f = find_action(*c, action)) return f;
    return nullptr;
}
}  // namespace

// Entries without an action hold -1, so searching for a negative index would match one of them.
const Entry* Overlay::entry_for(int action) const { return action < 0 ? nullptr : find_action(body, action); }

bool Overlay::activate(int action, double value) {
    if (action < 0 || action >= int(actions.size())) return false;
    const Entry* e = entry_for(action);
    // An action that no entry points to is refused like a disabled one.
    if (!e || !e->enabled) return false;
    // Copy: the action may rebuild this overlay, which clears the table.
    Action a = actions[size_t(action)];
    switch (e->kind) {
    case Entry::Kind::Slider:
        if (a.move) a.move(value);
        break;
    case Entry::Kind::Switch:
        if (a.toggle) a.toggle(value != 0);
        break;
    default:
        if (a.press) a.press();
    }
    return true;
}
