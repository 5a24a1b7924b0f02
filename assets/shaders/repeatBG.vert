// Scrolls a repeating tile diagonally and shifts its colour.
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;

uniform mat4 u_projection;
uniform vec2 u_timePassed;
uniform vec3 u_colorMod;
uniform float u_BrightnessMod;

varying vec2 v_texCoord;
varying vec3 v_shift;
varying float v_opacity;

// At full strength the orange zone's shift would clip the channels and flatten the pattern.
const vec3 ShiftStrength = vec3(0.72, 0.3, 0.75);

void main() {
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
    v_texCoord = a_texCoord + fract(u_timePassed);
    v_shift = u_colorMod * ShiftStrength + u_BrightnessMod;
    v_opacity = a_color.a; // the tint itself is black in these zones
}
