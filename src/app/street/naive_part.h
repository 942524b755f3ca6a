#pragma once
// NaivePart: one solid of the street drawn as its own Model, the way a scene built without
// merging would hold it — kept only so the benchmark can set the merged street against it.
//
// A part has its own small geometry (a box, a cylinder, one limb's solid), placed in the scene by
// a position, a rotation and a scale that the street moves every frame for the figures, as a
// naive build moves one node per limb. A bulb has no geometry of its own: the view draws Quick
// 3D's sphere in its colour, which the light chase changes.

#include <QColor>
#include <QObject>
#include <QQuaternion>
#include <QVector3D>
#include <QtQml/qqmlregistration.h>

#include <memory>

#include "mesh_geometry.h"

class NaivePart : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the street view")
    Q_PROPERTY(MeshGeometry* geometry READ geometry CONSTANT)
    Q_PROPERTY(int kind READ kind CONSTANT)  // 0 lit, 1 glowing, 2 see-through, 3 flat on the ground
    Q_PROPERTY(bool shown READ shown NOTIFY moved)
    Q_PROPERTY(QVector3D position READ position NOTIFY moved)
    Q_PROPERTY(QQuaternion rotation READ rotation NOTIFY moved)
    Q_PROPERTY(QVector3D scale READ scale NOTIFY moved)
    Q_PROPERTY(QColor colour READ colour NOTIFY recoloured)

public:
    enum Kind { lit = 0, glowing = 1, clear = 2, ground = 3 };
    // A solid of the given mesh, its triangles from index first to end.
    NaivePart(const Mesh& mesh, std::size_t first, std::size_t end, Kind kind);
    // A bulb: no geometry, placed and coloured.
    NaivePart(const QVector3D& at, float scale, const QColor& colour);
    ~NaivePart() override;

    MeshGeometry* geometry() const { return _geometry.get(); }
    int kind() const { return _kind; }
    QVector3D position() const { return _position; }
    QQuaternion rotation() const { return _rotation; }
    QVector3D scale() const { return _scale; }
    QColor colour() const { return _colour; }
    bool shown() const { return _shown; }

    void place(const QVector3D& at, const QQuaternion& turn, const QVector3D& scale, bool shown = true);
    void set_colour(const QColor& c);

signals:
    void moved();
    void recoloured();

private:
    std::unique_ptr<MeshGeometry> _geometry;
    Kind _kind = lit;
    QVector3D _position, _scale{1, 1, 1};
    QQuaternion _rotation;
    QColor _colour;
    bool _shown = true;
};
