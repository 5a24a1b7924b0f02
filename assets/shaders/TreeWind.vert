// Sways a plant: its foot stays put and its top leans to and fro.
attribute vec2 a_position;
attribute vec2 a_texCoord;
attribute vec4 a_color;

uniform mat4 u_projection;
uniform vec3 u_windValues; // time, strength in points, gust rate

varying vec2 v_texCoord;
varying vec4 v_color;

void main() {
    // The phase drifts with the position, so that a gust travels across the map.
    float phase = 0.4 * u_windValues.x * u_windValues.z + 0.006 * (a_position.x + a_position.y);
    float lean = (sin(phase) + 0.25 * sin(2.3 * phase)) * u_windValues.y * (1.0 - a_texCoord.y);
    gl_Position = u_projection * vec4(a_position.x + lean, a_position.y, 0.0, 1.0);
    v_texCoord = a_texCoord;
    v_color = a_color;
}
