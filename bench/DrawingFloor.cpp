/*
 * Puts a window-sized quad and a grid of cell quads into one static vertex buffer, and draws them
 * with two textures. The constructor does all the loading and uploading, so a frame only sets
 * state and issues draw calls. Construction, drawing and destruction all need the game's GL
 * context to be current, and the pictures are found through the running Engine.
 */
#include "DrawingFloor.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/vec4.hpp>

#include "engine/Engine.h"
#include "foundation/Widgets.h"

namespace crumb::bench {
namespace {

constexpr Vec2 kWindow{540, 960};
constexpr int kColumns = 12;
// Twelve columns make 18 rows of these. A cell is 540 / 12 = 45 wide, so the grid covers the upper
// 810 of the window's 960.
constexpr int kCells = 216;
constexpr float kCellSide = kWindow.x / kColumns;
constexpr int kVerticesPerQuad = 6;

constexpr const char* kVertexShader = R"(
attribute vec4 a_position;
uniform mat4 u_projection;
varying vec2 v_texCoord;
void main() {
    gl_Position = u_projection * vec4(a_position.xy, 0.0, 1.0);
    v_texCoord = a_position.zw;
})";

constexpr const char* kFragmentShader = R"(
precision highp float;
uniform sampler2D u_texture;
varying vec2 v_texCoord;
void main() {
    gl_FragColor = texture2D(u_texture, v_texCoord);
})";

std::unique_ptr<GlTexture> LoadTexture(const std::string& picture) {
    const Bitmap bitmap = Bitmap::Load(Engine::Get().GetAssets().FullPath(picture)).value();
    auto texture = std::make_unique<GlTexture>(bitmap.GetSize(), GlTexture::Wrap::Clamp);
    texture->Write({0, 0}, bitmap);
    return texture;
}

// Adds two triangles. The unit corner serves twice: scaled and moved it is the position in xy, and
// as it stands it is the texture coordinate in zw.
void AddQuad(std::vector<glm::vec4>& vertices, Vec2 topLeft, Vec2 size) {
    for (const Vec2 corner : {Vec2{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}) {
        vertices.emplace_back(topLeft + corner * size, corner);
    }
}

}  // namespace

DrawingFloor::DrawingFloor()
    : m_program(kVertexShader, kFragmentShader),
      m_background(LoadTexture(ForestPicture())),
      m_cell(LoadTexture("BurgerSprite.png")) {
    std::vector<glm::vec4> vertices;
    // The background has to come first, since Draw finds the cells by skipping exactly one quad.
    AddQuad(vertices, {0, 0}, kWindow);
    for (int cell = 0; cell < kCells; ++cell) {
        // Fills row by row: cell 13 is in column 1 of row 1, with its corner at (45, 45).
        AddQuad(vertices, Vec2(glm::ivec2(cell % kColumns, cell / kColumns)) * kCellSide, Vec2(kCellSide));
    }
    glGenBuffers(1, &m_buffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices) * GLsizeiptr{sizeof(glm::vec4)}, vertices.data(),
                 GL_STATIC_DRAW);
}

DrawingFloor::~DrawingFloor() {
    glDeleteBuffers(1, &m_buffer);
}

void DrawingFloor::Draw() const {
    glClear(GL_COLOR_BUFFER_BIT);
    // With the bottom at 960 and the top at 0, y grows downwards, as the quads' top-left corners
    // expect.
    m_program.Use(glm::ortho(0.0f, kWindow.x, kWindow.y, 0.0f), {});
    glBindBuffer(GL_ARRAY_BUFFER, m_buffer);
    glEnableVertexAttribArray(GlProgram::kPosition);
    glVertexAttribPointer(GlProgram::kPosition, 4, GL_FLOAT, GL_FALSE, 0, nullptr);

    glDisable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, m_background->GetName());
    glDrawArrays(GL_TRIANGLES, 0, kVerticesPerQuad);

    glEnable(GL_BLEND);
    glBindTexture(GL_TEXTURE_2D, m_cell->GetName());
    glDrawArrays(GL_TRIANGLES, kVerticesPerQuad, kCells * kVerticesPerQuad);
    glFinish();
}

}  // namespace crumb::bench
