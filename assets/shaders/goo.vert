// Makes a repeating tile ooze downward and wobble like jelly.
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;

uniform mat4 u_projection;
uniform vec2 u_timePassed;
uniform float u_BrightnessMod;

varying vec2 v_texCoord;
varying vec2 v_wavePhase;
varying vec4 v_color;

void main() {
    gl_Position = u_projection * vec4(a_position, 0.0, 1.0);
    v_texCoord = a_texCoord - vec2(0.0, fract(0.4 * u_timePassed.y));
    v_wavePhase = 1.3 * a_texCoord.yx + fract(vec2(4.0, 3.0) * u_timePassed);
    v_color = vec4(a_color.rgb * (1.0 + u_BrightnessMod), a_color.a);
}
