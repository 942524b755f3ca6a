#pragma once
// AppModel: what the window shows of the game, as properties the QML binds to.

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

struct Services;

class AppModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the game")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString day_text READ day_text NOTIFY changed)
    Q_PROPERTY(QString money_text READ money_text NOTIFY changed)
    Q_PROPERTY(QString level_text READ level_text NOTIFY changed)
    Q_PROPERTY(QString heading_family READ heading_family CONSTANT)
    Q_PROPERTY(QString body_family READ body_family CONSTANT)

public:
    explicit AppModel(Services& services, QObject* parent = nullptr);

    QString title() const;
    QString day_text() const;
    QString money_text() const;
    QString level_text() const;
    QString heading_family() const { return _heading_family; }
    QString body_family() const { return _body_family; }

    // Call after the language or the state changed.
    void refresh() { emit changed(); }

signals:
    void changed();

protected:
    bool event(QEvent* e) override;

private:
    Services& _svc;
    QString _heading_family;
    QString _body_family;
};
