/*
 * Holds the overlay's labels as a flat list model. set_labels() swaps in a whole new list and
 * tells the views either that everything was reset or that only values changed; data() answers one
 * role of one row from the list then held.
 */
#include "street_labels.h"

StreetLabels::StreetLabels(QObject* parent) : QAbstractListModel(parent) {}

void StreetLabels::set_labels(std::vector<Label> labels) {
    // Rows count as the same when their number and the kind at each place match: name, bar turning
    // into name, bubble is a reset, while a new text or position is not.
    bool same_rows = labels.size() == _labels.size();
    for (std::size_t i = 0; same_rows && i < labels.size(); ++i)
        same_rows = labels[i].kind == _labels[i].kind;
    if (!same_rows) {
        beginResetModel();
        _labels = std::move(labels);
        endResetModel();
        return;
    }
    // Two empty lists are equal and leave here, so the last row's index below is never -1.
    if (labels == _labels) return;
    _labels = std::move(labels);
    emit dataChanged(index(0), index(int(_labels.size()) - 1));
}

int StreetLabels::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(_labels.size()); }

QVariant StreetLabels::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= int(_labels.size())) return {};
    const Label& l = _labels[std::size_t(index.row())];
    switch (role) {
    case KindRole:
        switch (l.kind) {
        case Kind::name: return QStringLiteral("name");
        case Kind::bubble: return QStringLiteral("bubble");
        case Kind::bar: return QStringLiteral("bar");
        case Kind::popup: return QStringLiteral("popup");
        case Kind::sign: return QStringLiteral("sign");
        }
        return {};
    case LabelRole: return l.text;
    case AtRole: return l.at;
    case TintRole: return l.colour;
    case FillRole: return l.ratio;
    case AlphaRole: return l.opacity;
    case BoxRole: return l.box;
    case PxRole: return l.px;
    case ShownRole: return l.shown;
    case MoodRole: return l.mood;
    default: return {};
    }
}

QHash<int, QByteArray> StreetLabels::roleNames() const {
    return {{KindRole, "kind"}, {LabelRole, "label"}, {AtRole, "at"}, {TintRole, "tint"}, {FillRole, "fill"},
            {AlphaRole, "alpha"}, {BoxRole, "box"}, {PxRole, "px"}, {ShownRole, "shown"}, {MoodRole, "mood"}};
}
