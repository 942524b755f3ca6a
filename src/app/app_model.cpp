/*
 * Texts are built from the live state at each read, while bindings read them again only after
 * changed() is emitted.
 */
#include "app_model.h"

#include <QEvent>

#include "game/util.h"
#include "services/i18n.h"
#include "services/services.h"

AppModel::AppModel(Services& services, QObject* parent) : QObject(parent), _svc(services) {
    // Read once: both properties are CONSTANT, so QML would not notice a later change.
    _heading_family = _svc.data.heading_font().family();
    _body_family = _svc.data.body_font().family();
}

QString AppModel::title() const { return QStringLiteral("Lumbaroka"); }

QString AppModel::day_text() const { return i18n::qtr_fmt("Hari %d", _svc.state.day); }

QString AppModel::money_text() const { return QString::fromStdString(Util::rp(_svc.state.money)); }

QString AppModel::level_text() const { return i18n::qtr_fmt("Level %d", _svc.state.level); }

bool AppModel::event(QEvent* e) {
    // The wording depends on the language even when the state stays the same.
    if (e->type() == QEvent::LanguageChange) emit changed();
    return QObject::event(e);
}
