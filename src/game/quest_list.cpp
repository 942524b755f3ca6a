/*
 * Turns quest records into display rows and announces them to the bound view. Quest and level
 * events lead to refresh, which rebuilds the heading, the QP figures and the rows, and then emits
 * changed once. The view reads the results back through the properties, where rows() converts them
 * into maps.
 */
#include "game/quest_list.h"

#include <QVariantMap>

#include <algorithm>

#include "services/i18n.h"
#include "services/services.h"

using jsonu::flag;
using jsonu::text;
using jsonu::whole;

namespace {
QString q(const std::string& s) { return QString::fromStdString(s); }

// The catalog text under key, localised; "" when the record has no such key.
std::string catalog_text(const Data& data, const Json& rec, const char* key) {
    // Looking up a key needs an object, so any other record yields an empty text.
    if (!rec.is_object()) return "";
    auto it = rec.find(key);
    return it == rec.end() ? std::string() : data.txt(*it);
}
}  // namespace

// Returns the untranslated label; row_for passes it through tr and takes an empty result as the
// sign of an unknown difficulty.
const char* QuestList::diff_name(const std::string& difficulty) {
    if (difficulty == "easy") return "Mudah";
    if (difficulty == "normal") return "Sedang";
    if (difficulty == "hard") return "Sulit";
    return "";
}

const char* QuestList::diff_color(const std::string& difficulty) {
    if (difficulty == "easy") return "#2e7d32";
    if (difficulty == "normal") return "#f9a825";
    if (difficulty == "hard") return "#c62828";
    return "#9e9e9e";
}

// The final refresh fills the panel at once, without waiting for a first event.
QuestList::QuestList(Services& services, QObject* parent) : QObject(parent), _svc(services) {
    _h_progress = _svc.events.quest_progress.subscribe([this](Json&) { refresh(); });
    _h_completed = _svc.events.quest_completed.subscribe([this](Json&) { refresh(); });
    _h_level = _svc.events.level_up.subscribe([this](int) { refresh(); });
    refresh();
}

// The callbacks capture this, so they must be gone before the object is. The services must
// therefore outlive the list.
QuestList::~QuestList() {
    _svc.events.quest_progress.unsubscribe(_h_progress);
    _svc.events.quest_completed.unsubscribe(_h_completed);
    _svc.events.level_up.unsubscribe(_h_level);
}

QuestList::Row QuestList::row_for(const Json& quest) const {
    Row r;
    const std::string diff = text(quest, "difficulty");
    const char* name = diff_name(diff);
    // an unknown difficulty shows as written rather than as an empty bracket
    const std::string diff_label = *name ? i18n::tr(name) : diff;
    r.text = i18n::tr_fmt("[%s] %s", diff_label, _svc.quests.describe(quest));
    r.done = flag(quest, "done", false);
    r.background = r.done ? DONE_COLOR : OPEN_COLOR;
    r.edge = diff_color(diff);
    // A finished quest shows the points it actually earned, an open one its progress and the
    // points on offer.
    if (r.done) {
        r.status = i18n::tr_fmt("SELESAI  +%d QP", whole(quest, "earned_points", 0));
        r.status_color = DONE_STATUS_COLOR;
    } else {
        r.status = i18n::tr_fmt("%s   +%d QP", _svc.quests.progress_text(quest), whole(quest, "points", 0));
        r.status_color = OPEN_STATUS_COLOR;
    }
    const std::string addon_id = text(quest, "addon");
    if (!addon_id.empty()) {
        const Json& addon = _svc.data.addon(addon_id);
        const char* suffix = "";
        // A finished quest always states how its add-on ended. An open one speaks up only once the
        // add-on has failed; until then the suffix stays empty.
        if (r.done)
            suffix = flag(quest, "addon_success", false) ? "  (BERHASIL: QP x2!)" : "  (gagal)";
        else if (flag(quest, "addon_failed", false))
            suffix = "  (gagal)";
        r.addon_text = i18n::tr_fmt("Tantangan Tambahan: %s - %s%s", catalog_text(_svc.data, addon, "name"),
                                    catalog_text(_svc.data, addon, "desc"), *suffix ? i18n::tr(suffix) : std::string());
    }
    return r;
}

// The text keeps the true QP while the bar is limited: with 130 QP of 100 required, it reads 130 /
// 100 and the bar stands at 100.
void QuestList::refresh() {
    const int64_t required = _svc.quests.required_qp();
    _heading = i18n::qtr_fmt("Quest Level %d", _svc.state.level);
    _qp_text = i18n::qtr_fmt("QP %d / %d untuk naik level", _svc.state.qp, required);
    _qp_max = jsonu::clamp_int(required);
    // QP beyond the requirement (the level rises only at the day's end) fill the bar, no more
    _qp_value = std::clamp(_svc.state.qp, 0, _qp_max);
    _rows.clear();
    // Entries that are not objects are skipped, so row positions may differ from the positions in
    // quest_items.
    for (const Json& quest : _svc.quests.quest_items())
        if (quest.is_object()) _rows.push_back(row_for(quest));
    // All properties share this one signal, so it comes last, when heading, QP and rows agree.
    emit changed();
}

// The map keys are the names the view reads; renaming one here means renaming it there.
QVariantList QuestList::rows() const {
    QVariantList list;
    for (const Row& r : _rows)
        list << QVariantMap{{"text", q(r.text)},           {"status", q(r.status)},
                            {"status_color", q(r.status_color)}, {"addon_text", q(r.addon_text)},
                            {"background", q(r.background)}, {"edge", q(r.edge)},
                            {"done", r.done}};
    return list;
}
