#pragma once
// Ease: the player's ease-of-play settings as every view reads them.
//
// One object for the whole app, offered to QML as the singleton `Ease`: the text size every
// text multiplies its pixel size by, the colour-safe cues (and the colours of the cue set in use),
// and reduced motion. The game screen keeps it in step with the saved settings; a view made
// without a game (a UI test's snippet) sees the defaults, so it looks as it always did.

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

class Ease : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(double text_scale READ text_scale NOTIFY changed)
    Q_PROPERTY(bool colour_safe READ colour_safe NOTIFY changed)
    Q_PROPERTY(bool reduce_motion READ reduce_motion NOTIFY changed)
    Q_PROPERTY(QVariantMap cues READ cues NOTIFY changed)  // zones, patience (three each), good, bad

public:
    static Ease& instance();
    static Ease* create(QQmlEngine*, QJSEngine*);  // QML's way in: the one instance, kept by C++

    double text_scale() const { return _text_scale; }
    bool colour_safe() const { return _colour_safe; }
    bool reduce_motion() const { return _reduce_motion; }
    QVariantMap cues() const;

    void set(double text_scale, bool colour_safe, bool reduce_motion);

signals:
    void changed();

private:
    Ease() = default;
    double _text_scale = 1.0;
    bool _colour_safe = false;
    bool _reduce_motion = false;
};
