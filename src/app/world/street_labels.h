#pragma once
// StreetLabels: the texts and bars that float over the 3D street, as a list the 2D overlay draws.
//
// Every frame the street view gathers what should stand over the figures — names, speech
// bubbles, patience bars, the rising popups after a serve — and the signs of the stalls, each
// with the point in the scene it hangs from. The street scene then lays them out on the screen
// (LabelLayout) so that none covers another, and gives each row its box in the view's pixels,
// its letter size and whether it shows; the overlay draws each row in its box, on top of the
// scene instead of hidden behind a roof. Rows keep their order from frame to frame; when only
// the values change the model reports a change of data, not a reset, so the overlay's delegates
// live on.

#include <QAbstractListModel>
#include <QColor>
#include <QRectF>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>

#include <vector>

class StreetLabels : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the street view")

public:
    enum class Kind { name, bubble, bar, popup, sign };
    struct Label {
        Kind kind = Kind::name;
        QString text;
        QVector3D at;  // the scene point it hangs from
        QColor colour;
        double ratio = 1;  // a bar's fill, 0..1; a sign's letter height in world units; a name's size
        double opacity = 1;
        // laid out on the screen: the box in the view's pixels, the letters' pixel size
        QRectF box;
        double px = 0;
        bool shown = false;
        int mood = 0;  // a patience bar's mood: 0 calm, 1 restless, 2 about to leave (its word is the text)
        bool operator==(const Label&) const = default;
    };
    enum Role { KindRole = Qt::UserRole + 1, LabelRole, AtRole, TintRole, FillRole, AlphaRole, BoxRole, PxRole, ShownRole, MoodRole };

    explicit StreetLabels(QObject* parent = nullptr);

    // The labels of this frame, in a stable order.
    void set_labels(std::vector<Label> labels);
    const std::vector<Label>& labels() const { return _labels; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::vector<Label> _labels;
};
