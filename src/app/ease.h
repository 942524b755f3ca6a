#pragma once
// Ease: the player's ease-of-play settings as every view reads them.
//
// One object for the whole app, offered to QML as the singleton `Ease`: the text size every
// text multiplies its pixel size by, the colour-safe cues (and the colours of the cue set in use),
// and reduced motion. The game screen keeps it in step with the saved settings; a view made
// without a game (a UI test's snippet) sees the defaults, so it looks as it always did.

#include <QObject>
#include <QStringList>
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
    // the cue colours of the set in use, "#rrggbb": the wok's three zones, the three moods
    Q_PROPERTY(QStringList zone_colors READ zone_colors NOTIFY changed)
    Q_PROPERTY(QStringList patience_colors READ patience_colors NOTIFY changed)

public:
    static Ease& instance();
    static Ease* create(QQmlEngine*, QJSEngine*);  // QML's way in: the one instance, kept by C++

    double text_scale() const { return _text_scale; }
    bool colour_safe() const { return _colour_safe; }
    bool reduce_motion() const { return _reduce_motion; }
    QStringList zone_colors() const;
    QStringList patience_colors() const;

    void set(double text_scale, bool colour_safe, bool reduce_motion);

signals:
    void changed();

private:
    Ease() = default;
    double _text_scale = 1.0;
    bool _colour_safe = false;
    bool _reduce_motion = false;
};
