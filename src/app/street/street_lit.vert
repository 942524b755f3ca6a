// The street's painted surfaces when the sun casts no shadows: the same light as Quick 3D's own
// material gives them (street_lit.frag), for less work per pixel. What does not change across
// a face is worked out once per corner: the painted colour under the evening's ambient light,
// and under the full sun.
VARYING vec3 shade;   // the painted colour in the ambient light, linear
VARYING vec3 paint;   // the painted colour itself
VARYING vec3 place;   // the point in the scene
VARYING vec3 facing;  // its normal in the scene

void MAIN()
{
    paint = COLOR.rgb;
    shade = paint * ambient;
    place = (MODEL_MATRIX * vec4(VERTEX, 1.0)).xyz;
    facing = normalize(NORMAL_MATRIX * NORMAL);
    POSITION = MODELVIEWPROJECTION_MATRIX * vec4(VERTEX, 1.0);
}
