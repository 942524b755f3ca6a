#pragma once
// BulbInstancing: every bulb of the signs and strings of lights, drawn as one instanced sphere.
//
// The bulbs are many and all alike but for place, size and colour, so they are one sphere model
// with a table of instances. The sphere is the street's own of a few dozen vertices: Quick 3D's
// built-in one has thousands, and a software renderer shades every vertex of every bulb. The chase swaps colours between frames; the table is rebuilt only
// when a colour actually changed, and a frame without a change uploads nothing.

#include <QtQuick3D/QQuick3DInstancing>
#include <QtQml/qqmlregistration.h>

#include <vector>

#include "game/world/scene.h"

class BulbInstancing : public QQuick3DInstancing {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the street view")

public:
    explicit BulbInstancing(QQuick3DObject* parent = nullptr);

    // The bulbs of the map in view; the sphere the model draws has a radius of one.
    void set_bulbs(const std::vector<SceneBulb>& bulbs, bool pasar);
    int count() const { return _count; }

protected:
    QByteArray getInstanceBuffer(int* instance_count) override;

private:
    struct Kept {
        Vec3d pos;
        double radius;
        const char* colour;
    };
    std::vector<Kept> _kept;
    QByteArray _buffer;
    int _count = 0;
};
