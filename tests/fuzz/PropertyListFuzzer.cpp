/*
 * Parses the input as one property list and uses it in turn as a sprite sheet, as a particle
 * definition and as physics shapes. The first two leave nodes in the running scene, which then
 * runs for three frames and is drawn, while each shape gets a physics world of its own. Input that
 * does not parse is skipped.
 */
#include <box2d/b2_body.h>
#include <box2d/b2_world.h>

#include "engine/resources/PhysicsShapeCache.h"
#include "engine/resources/PropertyList.h"
#include "engine/widgets/ParticleEmitter.h"
#include "engine/widgets/Sprite.h"
#include "fuzz/Fuzzer.h"
#include "support/Harness.h"

using namespace crumb;

namespace {

void UseAsSheet(const PropertyList& file) {
    Engine& engine = Engine::Get();
    // Local to the call, so the frames of one input are not looked up for the next.
    Assets assets(engine.GetHost().assetFolder + "/Res_Small", engine.GetHost().graphics, engine.GetView());
    assets.AddSpriteFrames(file);
    for (const PropertyList& frame : file["frames"].Items()) {
        Sprite* sprite = Stage().GetRunningScene()->AddChild(Sprite::create("star.png"));
        sprite->SetSpriteFrame(*assets.GetSpriteFrame(frame.Name()));
        sprite->SetPosition(VisibleArea().Center());
    }
}

void UseAsParticles(const PropertyList& file) {
    const auto emitter = ParticleEmitter::create("particles_fire.plist", "star.png", {{0, 0}, {16, 16}});
    // The emitter is made from a known file first, then its whole definition is replaced by the
    // input's before it joins the scene.
    emitter->Definition() = ParticleDefinition::Read(file);
    Stage().GetRunningScene()->AddChild(emitter);
}

/// Two bodies of each shape overlap, so that the solver gets to use every number.
void UseAsShapes(const PropertyList& file) {
    PhysicsShapeCache shapes;
    shapes.AddShapes(file);
    for (const PropertyList& shape : file["shapes"].Items()) {
        b2World world({0, 0});
        for (const float x : {0.0f, 0.01f}) {
            b2BodyDef definition;
            definition.type = b2_dynamicBody;
            definition.position = {x, 0};
            shapes.AddFixturesToBody(world.CreateBody(&definition), shape.Name());
        }
        world.Step(Engine::Get().GetFrameInterval(), /*velocityIterations=*/4, /*positionIterations=*/1);
    }
}

}  // namespace

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Made once and never deleted, so all inputs share one running game.
    static Harness& game = *new Harness({.record = false});

    if (const auto file = PropertyList::Parse(std::string(data, data + size))) {
        UseAsSheet(*file);
        UseAsParticles(*file);
        UseAsShapes(*file);
        game.Frames(3);
        Engine::Get().Draw();
        // Clears what this input added, so that the nodes do not pile up from one input to the
        // next.
        Stage().GetRunningScene()->RemoveAllChildren();
        game.Frames();
    }
    return 0;
}
