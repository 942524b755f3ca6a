/*
 * Sends a vibration request to a hook if one is set, otherwise to Android's vibrator through JNI.
 * vibrate() drops lengths of zero or less, then updates the counters before it picks the receiver,
 * so the count is the same on either path. Hook and counters are process-wide: they last from one
 * caller to the next, and resetting the counters leaves the hook in place.
 */
#include "vibration.h"

#include <QtGlobal>

#ifdef Q_OS_ANDROID
#include <QCoreApplication>
#include <QJniEnvironment>
#include <QJniObject>
#endif

namespace {

Vibration::Hook& hook() {
    // Built on the first call, so a hook can be set even during static initialisation.
    static Vibration::Hook h;
    return h;
}
int g_calls = 0;
int g_last_ms = 0;

void device_vibrate([[maybe_unused]] int ms) {
#ifdef Q_OS_ANDROID
    // Context.getSystemService(VIBRATOR_SERVICE).vibrate(ms); needs the VIBRATE permission.
    QJniObject context(QNativeInterface::QAndroidApplication::context());
    if (!context.isValid()) return;
    QJniObject name = QJniObject::getStaticObjectField("android/content/Context", "VIBRATOR_SERVICE",
                                                       "Ljava/lang/String;");
    if (!name.isValid()) return;
    QJniObject vibrator = context.callObjectMethod("getSystemService", "(Ljava/lang/String;)Ljava/lang/Object;",
                                                   name.object<jstring>());
    if (vibrator.isValid()) vibrator.callMethod<void>("vibrate", "(J)V", static_cast<jlong>(ms));
    QJniEnvironment env;
    env.checkAndClearExceptions();  // a phone without a vibrator must not take the game down
#endif
}

}  // namespace

void Vibration::vibrate(int ms) {
    if (ms <= 0) return;
    ++g_calls;
    g_last_ms = ms;
    if (hook())
        hook()(ms);
    else
        device_vibrate(ms);
}

void Vibration::set_hook(Hook h) { hook() = std::move(h); }

int Vibration::calls() { return g_calls; }

int Vibration::last_ms() { return g_last_ms; }

void Vibration::reset_count() {
    g_calls = 0;
    g_last_ms = 0;
}
