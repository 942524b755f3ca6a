/*
 * Keeps one process-wide set of three settings; the cue colours are looked up from the colour-safe
 * flag at each read.
 */
#include "ease.h"

#include <QQmlEngine>

#include "core/palette.h"

Ease& Ease::instance() {
    static Ease* one = new Ease;  // lives as long as the process; QML never owns it
    return *one;
}

Ease* Ease::create(QQmlEngine*, QJSEngine*) {
    Ease* e = &instance();
    // Otherwise the QML engine would own the object create() returns and delete it on shutdown.
    QQmlEngine::setObjectOwnership(e, QQmlEngine::CppOwnership);
    return e;
}

namespace {
QStringList three(const std::array<const char*, 3>& v) {
    return {QString::fromLatin1(v[0]), QString::fromLatin1(v[1]), QString::fromLatin1(v[2])};
}
}  // namespace

QStringList Ease::zone_colors() const { return three(Palette::cues(_colour_safe).zones); }
QStringList Ease::patience_colors() const { return three(Palette::cues(_colour_safe).patience); }

void Ease::set(double text_scale, bool colour_safe, bool reduce_motion) {
    // Repeating the current values emits nothing, so bindings are not evaluated again needlessly.
    if (text_scale == _text_scale && colour_safe == _colour_safe && reduce_motion == _reduce_motion) return;
    _text_scale = text_scale;
    _colour_safe = colour_safe;
    _reduce_motion = reduce_motion;
    emit changed();
}
