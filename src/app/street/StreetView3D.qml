// The 3D street: the scene the StreetScene hands over, under the isometric camera, with the
// labels over the figures and the signs drawn on top in 2D at the points the scene maps them to
// (no 2D item lives inside the 3D scene: Quick 3D 6.4 crashes tearing such a window down).
pragma ComponentBehavior: Bound

import QtQuick
import QtQuick3D
import QtQuick3D.Particles3D
import Lumbaroka
import Lumbaroka.Street

Item {
    id: root

    required property StreetScene street
    property string family: "Nunito"
    // while the day runs the rain falls and the steam rises; a still street (the hub, a paused
    // day) asks for no frames at all
    property bool live: true

    // without the sun's shadows the painted meshes are drawn with our own material (street_lit),
    // which lights them as Quick 3D's does for less work per pixel; off draws them with Quick
    // 3D's own, to set the two pictures side by side
    property bool ownMaterial: true

    // the stall's lamp is brighter in a blackout
    function lampEnergy(lamp) {
        return root.street.blackout ? lamp.energy * 1.6 : lamp.energy
    }

    // a colour as Quick 3D lights with it: in linear light (by its own curve), times a brightness
    function linear(c, k) {
        const f = x => x * (x * (x * 0.305306011 + 0.682171111) + 0.012522878)
        return Qt.vector3d(f(c.r) * k, f(c.g) * k, f(c.b) * k)
    }

    View3D {
        id: view

        anchors.fill: parent
        camera: cam

        environment: SceneEnvironment {
            backgroundMode: SceneEnvironment.Color
            clearColor: root.street.background
        }

        OrthographicCamera {
            id: cam

            position: root.street.camera_position
            rotation: root.street.camera_rotation
            clipNear: 0.5
            clipFar: 120
            // without shadows what is out of sight is not drawn (with them it may still cast a
            // shadow into sight)
            frustumCullingEnabled: !root.street.shadows
            horizontalMagnification: verticalMagnification
            verticalMagnification: Math.max(1, view.height) / (root.street ? root.street.camera_size : 11)
        }

        DirectionalLight {
            id: sun

            eulerRotation: Qt.vector3d(-52, -35, 0)
            color: "#ffe3b8"
            brightness: root.street.sun_brightness
            ambientColor: Qt.rgba(0.85 * root.street.ambient_brightness, 0.82 * root.street.ambient_brightness,
                                  0.8 * root.street.ambient_brightness, 1)
            castsShadow: root.street.shadows
            // the street is in metres: Quick 3D's defaults are for centimetres
            shadowMapQuality: Light.ShadowMapQualityMedium
            shadowMapFar: 80
            shadowFactor: 60
            shadowBias: 0.02
        }

        Repeater3D {
            model: root.street.lights

            delegate: PointLight {
                required property var modelData

                position: modelData.pos
                color: modelData.colour
                brightness: root.lampEnergy(modelData)
                // Quick 3D scales the fade for centimetres (the quadratic term by 1/10000): the lamp
                // is at a quarter of its brightness about its range away
                constantFade: 1
                linearFade: 0
                quadraticFade: 3 * 10000 / (modelData.range * modelData.range)
            }
        }

        DefaultMaterial {
            id: painted

            vertexColorsEnabled: true
            diffuseColor: "white"
            specularAmount: 0
        }

        // the light of the sun, the evening and the stall's lamp (the street has one lamp) on
        // what is painted, as Quick 3D's own material would give it without shadows
        CustomMaterial {
            id: lit

            readonly property var lamp: root.street.lights.length > 0 ? root.street.lights[0] : null
            property vector3d toSun: sun.forward.times(-1)
            property vector3d sunColour: root.linear(sun.color, sun.brightness)
            property vector3d ambient: root.linear(sun.ambientColor, 1)
            property vector3d lampAt: lamp ? lamp.pos : Qt.vector3d(0, 0, 0)
            property vector3d lampColour: lamp ? root.linear(lamp.colour, root.lampEnergy(lamp)) : Qt.vector3d(0, 0, 0)
            // the lamp's fade, 1 / (1 + k d²): Quick 3D's point light below, with the fade it is
            // given, comes out at k = 2 / range² in its pictures (measured against them)
            property real lampFade: lamp ? 2 / (lamp.range * lamp.range) : 0

            shadingMode: CustomMaterial.Unshaded
            vertexShader: "street_lit.vert"
            fragmentShader: "street_lit.frag"
        }
        // what the street's merged meshes are painted with
        readonly property Material paintedNow: root.street.shadows || !root.ownMaterial ? painted : lit

        DefaultMaterial {
            id: glowing

            vertexColorsEnabled: true
            lighting: DefaultMaterial.NoLighting
            diffuseColor: "white"
        }

        Model {
            geometry: root.street.ground
            materials: [view.paintedNow]
            // drawn after everything standing on it (Quick 3D draws opaque models nearest first):
            // a software renderer then shades none of the paving the stalls and houses hide
            depthBias: 1000
            receivesShadows: true
            castsShadows: false
        }

        Repeater3D {
            model: root.street.scenery

            delegate: Model {
                required property MeshGeometry modelData

                geometry: modelData
                materials: [view.paintedNow]
                receivesShadows: true
                castsShadows: true
            }
        }

        Model {
            geometry: root.street.glowing
            materials: [glowing]
            castsShadows: false
        }

        Model {
            geometry: root.street.clear
            castsShadows: false
            materials: [seeThrough]
        }

        Model {
            geometry: root.street.carousel
            materials: [view.paintedNow]
            position: root.street.carousel_at
            eulerRotation.y: root.street.carousel_angle
            receivesShadows: true
        }

        // the naive street of the benchmark: every solid its own model
        DefaultMaterial {
            id: seeThrough

            vertexColorsEnabled: true
            diffuseColor: "white"
            opacity: 0.99
            specularAmount: 0
        }

        Repeater3D {
            model: root.street.naive_scenery

            delegate: Model {
                required property NaivePart modelData

                geometry: modelData.geometry
                materials: [modelData.kind === 1 ? glowing : modelData.kind === 2 ? seeThrough : painted]
                receivesShadows: modelData.kind === 0 || modelData.kind === 3
                castsShadows: modelData.kind === 0
            }
        }

        Repeater3D {
            model: root.street.naive_figures

            delegate: Model {
                required property NaivePart modelData

                geometry: modelData.geometry
                visible: modelData.shown
                position: modelData.position
                rotation: modelData.rotation
                scale: modelData.scale
                materials: [painted]
                receivesShadows: true
                castsShadows: true
            }
        }

        Repeater3D {
            model: root.street.naive_bulbs

            delegate: Model {
                id: naiveBulb

                required property NaivePart modelData

                geometry: root.street.bulb
                position: modelData.position
                scale: modelData.scale
                castsShadows: false
                receivesShadows: false
                materials: DefaultMaterial {
                    vertexColorsEnabled: true
                    lighting: DefaultMaterial.NoLighting
                    diffuseColor: naiveBulb.modelData.colour
                }
            }
        }

        Model {
            geometry: root.street.figures
            materials: [view.paintedNow]
            receivesShadows: true
            castsShadows: true
        }

        Model {
            visible: !root.street.naive
            geometry: root.street.bulb
            instancing: root.street.bulbs
            materials: [glowing]
            castsShadows: false
            receivesShadows: false
        }

        // Instanced models stay out of the shadow pass: in this Quick 3D their bounds spoil the
        // fit of the sun's shadow map and no shadow is drawn at all.
        // a finished dish glows in its wok
        Repeater3D {
            model: root.street.woks

            delegate: Model {
                required property var modelData

                source: "#Cylinder"
                castsShadows: false
                visible: modelData.glow
                position: Qt.vector3d(modelData.pos.x, modelData.pos.y + 0.07, modelData.pos.z)
                scale: Qt.vector3d(0.0042, 0.0003, 0.0042)
                materials: DefaultMaterial {
                    lighting: DefaultMaterial.NoLighting
                    diffuseColor: "#ffb300"
                    opacity: 0.85
                }
            }
        }

        // rain: a few hundred thin drops falling over what the camera sees
        // (a particle system keeps asking for frames even when stopped or paused, so a still
        // street holds none: they are made while the day runs; a repeater of one, since a
        // Loader3D cannot make this file's bound components)
        Repeater3D {
            model: root.street.raining && root.live ? 1 : 0

            delegate: ParticleSystem3D {
                position: root.street.rain_at

                ModelParticle3D {
                    id: drop

                    maxAmount: 400
                    color: Qt.rgba(0.75, 0.85, 1.0, 0.55)
                    fadeInDuration: 0
                    fadeOutDuration: 80
                    // Quick 3D 6.4 rebuilds a model particle's instances when it is unparented, also
                    // while the window is being torn down, where no delegate can be made any more
                    Component.onDestruction: drop.delegate = null
                    delegate: Model {
                        source: "#Cube"
                        castsShadows: false
                        receivesShadows: false
                        scale: Qt.vector3d(0.0002, 0.0035, 0.0002)
                        materials: DefaultMaterial {
                            lighting: DefaultMaterial.NoLighting
                            diffuseColor: "white"
                            opacity: 0.55
                        }
                    }
                }
                ParticleEmitter3D {
                    particle: drop
                    shape: ParticleShape3D {
                        type: ParticleShape3D.Cube
                        extents: Qt.vector3d(12, 0.2, 7)
                    }
                    emitRate: 440
                    lifeSpan: 900
                    velocity: VectorDirection3D {
                        direction: Qt.vector3d(-2.2, -15, 0)
                        directionVariation: Qt.vector3d(0.5, 1, 0.5)
                    }
                }
            }
        }

        // steam over the cooking woks and smoke over the satay grill, puffs of our own picture
        Repeater3D {
            model: root.live ? 1 : 0

            delegate: ParticleSystem3D {
                SpriteParticle3D {
                    id: puff

                    sprite: Texture {
                        textureData: PuffTexture {}
                    }
                    maxAmount: 160
                    color: Qt.rgba(1, 1, 1, 0.5)
                    colorVariation: Qt.vector4d(0, 0, 0, 0.15)
                    fadeInDuration: 250
                    fadeOutDuration: 600
                    billboard: true
                    blendMode: SpriteParticle3D.SourceOver
                }

                Repeater3D {
                    model: root.street.woks

                    delegate: ParticleEmitter3D {
                        required property var modelData

                        particle: puff
                        enabled: modelData.steam
                        position: Qt.vector3d(modelData.pos.x, modelData.pos.y + 0.15, modelData.pos.z)
                        emitRate: 9
                        lifeSpan: 1600
                        particleScale: 0.0018
                        particleEndScale: 0.006
                        particleScaleVariation: 0.0006
                        velocity: VectorDirection3D {
                            direction: Qt.vector3d(0, 0.55, 0.05)
                            directionVariation: Qt.vector3d(0.12, 0.1, 0.12)
                        }
                    }
                }
                Repeater3D {
                    model: root.street.emitters

                    delegate: ParticleEmitter3D {
                        required property var modelData

                        particle: puff
                        enabled: modelData.kind === "smoke"
                        position: modelData.pos
                        emitRate: 6
                        lifeSpan: 2200
                        particleScale: 0.0025
                        particleEndScale: 0.009
                        velocity: VectorDirection3D {
                            direction: Qt.vector3d(0.05, 0.45, 0)
                            directionVariation: Qt.vector3d(0.1, 0.1, 0.1)
                        }
                    }
                }
            }
        }

        // the serving marker: a cone over the customer and a ring at their feet
        Model {
            visible: root.street.marker_visible
            source: "#Cone"
            castsShadows: false
            position: root.street.marker_cone
            eulerRotation: Qt.vector3d(180, root.street.marker_yaw, 0)
            scale: Qt.vector3d(0.003, 0.004, 0.003)
            materials: DefaultMaterial {
                lighting: DefaultMaterial.NoLighting
                diffuseColor: root.street.marker_colour
            }
        }

        Model {
            visible: root.street.marker_visible
            source: "#Cylinder"
            castsShadows: false
            position: root.street.marker_ring
            scale: Qt.vector3d(0.011, 0.0002, 0.011)
            materials: DefaultMaterial {
                lighting: DefaultMaterial.NoLighting
                diffuseColor: root.street.marker_colour
                opacity: 0.45
            }
        }
    }

    // names, bubbles, patience bars and popups, on top of the scene, each in the box the
    // street laid out for it in this view
    Binding {
        target: root.street
        property: "view_size"
        value: Qt.size(view.width, view.height)
    }
    Binding {
        target: root.street
        property: "label_family"
        value: root.family
    }

    Item {
        anchors.fill: view

        Repeater {
            model: root.street.labels

            delegate: StreetLabel {
                family: root.family
            }
        }
    }
}
