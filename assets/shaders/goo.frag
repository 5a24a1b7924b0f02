#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif

uniform sampler2D u_texture;

varying vec2 v_texCoord;
varying vec2 v_wavePhase;
varying vec4 v_color;

void main() {
    // Two parabolas make a wave as smooth as a sine, at a fraction of its cost in software rendering.
    vec2 ramp = 2.0 * fract(v_wavePhase) - 1.0;
    vec2 wave = ramp * (1.0 - abs(ramp));
    gl_FragColor = texture2D(u_texture, v_texCoord + 0.09 * wave) * v_color;
}
