// See street_lit.vert. Per pixel: the sun by the angle it falls at (the trees and the people
// are round, so their shading must not be spread from the corners), and the stall's lamp,
// which fades with the distance as Quick 3D's point light does; the sum is written out in sRGB
// with the renderer's own curve.
VARYING vec3 shade;
VARYING vec3 paint;
VARYING vec3 place;
VARYING vec3 facing;

void MAIN()
{
    vec3 n = normalize(facing);
    vec3 toLamp = lampAt - place;
    float d2 = dot(toLamp, toLamp);
    float lamp = max(0.0, dot(n, toLamp)) * inversesqrt(max(d2, 1e-8)) / (1.0 + lampFade * d2);
    vec3 c = shade + paint * (sunColour * max(0.0, dot(n, toSun)) + lampColour * lamp);
    vec3 s1 = sqrt(c);
    vec3 s2 = sqrt(s1);
    vec3 s3 = sqrt(s2);
    FRAGCOLOR = vec4(0.585122381 * s1 + 0.783140355 * s2 - 0.368262736 * s3, 1.0);
}
