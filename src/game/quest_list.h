#pragma once
// QuestList: the quest panel — the current level's quests, the QP gathered toward the next level
// and the add-on challenge.
//
// A passive view-model: it keeps nothing but the rows of its last refresh, and every refresh reads
// the quests, the level and the QP anew from QuestManager and GameState. It refreshes itself on
// the quest and level events; the screen that owns it refreshes it when the hub and the summary
// are shown, which is also what brings it up to date after a reset or a change of language.
// The trade-off: a refresh rebuilds every row (a level has at most a dozen quests), so no row can
// ever show a stale half of a quest.

#include <QObject>
#include <QString>
#include <QVariantList>

#include <string>

#include "core/json_util.h"

struct Services;

class QuestList : public QObject {
    Q_OBJECT
    // the head of the panel
    Q_PROPERTY(QString heading READ heading NOTIFY changed)
    Q_PROPERTY(QString qp_text READ qp_text NOTIFY changed)
    Q_PROPERTY(int qp_value READ qp_value NOTIFY changed)  // already limited to qp_max
    Q_PROPERTY(int qp_max READ qp_max NOTIFY changed)
    // one map per quest card: text, status, status_color, addon_text, background, edge, done
    Q_PROPERTY(QVariantList rows READ rows NOTIFY changed)

public:
    // difficulty labels (translated when shown) and the colours of a quest card's left edge
    static const char* diff_name(const std::string& difficulty);   // "" for an unknown one
    static const char* diff_color(const std::string& difficulty);  // grey for an unknown one

    // colours of the panel
    static constexpr const char* PANEL_COLOR = "#3e2a20";
    static constexpr const char* DONE_COLOR = "#1b5e20";
    static constexpr const char* OPEN_COLOR = "#4e342e";
    static constexpr const char* HEADING_COLOR = "#ffcc80";
    static constexpr const char* TEXT_COLOR = "#ffffff";
    static constexpr const char* DONE_STATUS_COLOR = "#c8e6c9";
    static constexpr const char* OPEN_STATUS_COLOR = "#cfd8dc";
    static constexpr const char* ADDON_COLOR = "#ffb74d";

    explicit QuestList(Services& services, QObject* parent = nullptr);
    ~QuestList() override;
    QuestList(const QuestList&) = delete;
    QuestList& operator=(const QuestList&) = delete;

    // rebuilds every row from the quests as they stand
    Q_INVOKABLE void refresh();

    // what one quest card shows, read from the quest record
    struct Row {
        std::string text;          // "[Mudah] ..." — difficulty and description
        std::string status;        // "SELESAI  +50 QP" or "2/5   +10 QP"
        std::string status_color;
        std::string addon_text;    // "" unless the quest carries an add-on
        std::string background;
        std::string edge;          // the difficulty's colour
        bool done = false;
    };
    Row row_for(const Json& quest) const;
    const std::vector<Row>& row_list() const { return _rows; }

    // properties
    QString heading() const { return _heading; }
    QString qp_text() const { return _qp_text; }
    int qp_value() const { return _qp_value; }
    int qp_max() const { return _qp_max; }
    QVariantList rows() const;

signals:
    void changed();

private:
    Services& _svc;
    std::vector<Row> _rows;
    QString _heading, _qp_text;
    int _qp_value = 0;
    int _qp_max = 0;
    int _h_progress = 0, _h_completed = 0, _h_level = 0;  // subscription handles
};
