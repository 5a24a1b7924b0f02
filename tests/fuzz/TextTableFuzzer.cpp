#include "engine/widgets/Label.h"
#include "foundation/Widgets.h"
#include "foundation/ZoUtils.h"
#include "fuzz/Fuzzer.h"
#include "support/Harness.h"

using namespace crumb;

/// Looks texts up in the input, and lays them out and draws them at the size that it asks for.
int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Harness& game = *new Harness({.record = false});

    for (const char* key : {"PlayButtonText", "GameExitTextPc"}) {
        float multiplier = 0;
        const std::string text = ZoUtils::FindInTextTable({data, data + size}, key, multiplier);
        const float fontSize = LocalizedText{text, multiplier}.FontSize();
        Label* label = Stage().GetRunningScene()->AddChild(MakeLabel(text, fontSize, /*outline=*/2));
        label->SetPosition(VisibleArea().Center());
    }
    Engine::Get().Draw();
    Stage().GetRunningScene()->RemoveAllChildren();
    game.Frames();
    return 0;
}
