#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif

uniform sampler2D u_texture;

varying vec2 v_texCoord;
varying vec3 v_shift;
varying float v_opacity;

void main() {
    gl_FragColor = vec4(texture2D(u_texture, v_texCoord).rgb + v_shift, 1.0) * v_opacity;
}
